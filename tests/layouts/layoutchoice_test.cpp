/*
 * Checks how a print button, a document kind and the layout settings lead to the reports that are
 * opened. chooseLayout() and choosePurchaseLayout() name up to two layouts, a fixed one and one
 * picked by number; createLayout() builds a report from such a step, and plannedLayouts() turns a
 * whole choice into reports in running order. Layouts that aren't available are dropped from the
 * choice and named in its answer, so the tables list what was wanted and the checks ask
 * layoutAvailable(). No database is opened for any of it.
 */
#include "layouts/layoutchoice.h"
#include "layouts/layoutfactory.h"
#include "platform/report/report.h"

#include <gtest/gtest.h>

namespace {

using B = SalesPrintButton;
using L = LayoutId;

// One press of a sales button: the first five fields go into chooseLayout(), the rest is what must
// come out.
struct Case
{
    B button;
    int kind;
    // Kept as text because the setting can hold anything: the receipt cases with "12" and "x" must
    // choose nothing instead of failing.
    const char *number;
    const char *view1;
    // Only the cover cases vary this: with 0 lines there is no cover, with 3 there is one.
    int lines;
    // Expected: the fixed and the numbered layout before the "not
    // available" answer cleared them, kind and type handed to the numbered
    // one, its numbering options, and the message.
    L fixed, numbered;
    // What the numbered layout is to be built with. The type follows the button: 2 for a receipt,
    // 1 for a delivery, 0 for a document set.
    int docKind, docType;
    const char *rowNo, *attribLine;
    const char *message;
};

// What the layout would be before availability drops it: run the choice
// and read the class name from the "not available" answer as well.
TEST(LayoutChoice, ButtonsKindsAndLayoutNumbers)
{
    // The number picks both the layout and its options. 1, 3 and 5 all lead to PrnDO8 but set row
    // number and attribute line to 0/0, 1/0 and 1/1; 0 leads to PrnDO9s, and 9 leads to PrnDO8b
    // with both options empty.
    const Case cases[] = {
        {B::Receipt, 2, "1", "0", 1, L::None, L::PrnDO8, 2, 2, "0", "0", ""},
        {B::Receipt, 1, "3", "1", 1, L::None, L::PrnDO8, 1, 2, "1", "0", ""},
        {B::Receipt, 4, "5", "0", 1, L::None, L::PrnDO8, 4, 2, "1", "1", ""},
        {B::Receipt, 5, "1", "0", 1, L::None, L::None, 0, 1, "", "", ""},
        {B::Receipt, 2, "12", "0", 1, L::None, L::None, 0, 1, "", "", ""},
        {B::Receipt, 2, "x", "0", 1, L::None, L::None, 0, 1, "", "", ""},
        {B::Receipt, 2, "0", "0", 1, L::None, L::PrnDO9s, 2, 2, "0", "0", ""},
        {B::Receipt, 2, "9", "0", 1, L::None, L::PrnDO8b, 2, 2, "", "", ""},
        // Preview setting "2" or anything else: nothing at all.
        {B::Receipt, 2, "1", "2", 1, L::None, L::None, 0, 1, "", "", ""},
        {B::Deposit, 1, "1", "", 1, L::None, L::None, 0, 1, "", "", ""},
        {B::Delivery, 2, "1", "0", 1, L::None, L::PrnDO8, 2, 1, "0", "0", ""},
        {B::Delivery, 5, "1", "0", 1, L::PrnORD3, L::None, 0, 1, "", "", ""},
        {B::Delivery, 8, "1", "1", 1, L::PrnQUO3, L::None, 0, 1, "", "", ""},
        // Booking kinds: the booking receipt, then the layout of the number.
        {B::Delivery, 9, "1", "0", 1, L::PrnBOOK8, L::PrnDO8, 9, 1, "0", "0", ""},
        // A document set prints as kind 2 whatever the window's kind.
        {B::DocumentSet, 1, "1", "0", 1, L::None, L::PrnDO8, 2, 0, "0", "0", ""},
        {B::DocumentSet, 6, "1", "0", 1, L::None, L::None, 0, 1, "", "", ""},
        {B::DocumentSet, 2, "8", "0", 1, L::None, L::None, 0, 1, "", "", "ไม่มีรายการนี้..."},
        {B::Deposit, 2, "1", "0", 1, L::PrnEARN8, L::None, 0, 1, "", "", ""},
        {B::Deposit, 0, "1", "0", 1, L::Paid9s, L::None, 0, 1, "", "", ""},
        {B::Deposit, 4, "1", "0", 1, L::None, L::None, 0, 1, "", "", ""},
        {B::LongCover, 2, "1", "0", 0, L::None, L::None, 0, 1, "", "", ""},
        {B::ShortCover, 2, "1", "0", 3, L::Cover4s, L::None, 0, 1, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " kind " << c.kind << " number " << c.number
                                        << " view1 " << c.view1);
        const LayoutChoice choice = chooseLayout(c.button, c.kind, c.number, c.view1, c.lines, false);
        EXPECT_EQ(choice.message, QString::fromUtf8(c.message));
        // A layout not built yet is named in the answer and not opened.
        for (const auto &[wanted, got] :
             {std::pair{c.fixed, choice.fixed}, std::pair{c.numbered, choice.numbered}}) {
            // Asking here keeps the table valid when a layout becomes available: its rows then
            // have to give the layout itself instead of its name in the answer. Rows that want
            // None pass only if nothing was chosen, whichever branch they take.
            if (layoutAvailable(wanted)) {
                EXPECT_EQ(got.layout, wanted);
            } else {
                EXPECT_EQ(got.layout, L::None);
                if (wanted != L::None)
                    EXPECT_TRUE(choice.notAvailable.contains(layoutClassName(wanted)))
                        << choice.notAvailable.toStdString();
            }
        }
        // Where nothing was wanted, nothing may be reported as unavailable either. An unknown
        // number is silent.
        if (c.fixed == L::None && c.numbered == L::None)
            EXPECT_TRUE(choice.notAvailable.isEmpty());
        if (layoutAvailable(c.numbered)) {
            EXPECT_EQ(choice.numbered.docKind, c.docKind);
            EXPECT_EQ(choice.numbered.docType, c.docType);
            EXPECT_EQ(choice.numbered.rowNo, QString::fromUtf8(c.rowNo));
            EXPECT_EQ(choice.numbered.attribLine, QString::fromUtf8(c.attribLine));
            // A layout picked by number leaves the preview to the user's setting, unlike the fixed
            // ones.
            EXPECT_FALSE(choice.numbered.alwaysPreview);
        }
    }
}

// Every step a choice names can be built from a request: the dispatch and
// the factory agree.
TEST(LayoutChoice, EveryAvailableLayoutIsBuilt)
{
    // Walks the ids by value, so PrnDO9s has to stay the first and PrnDO9sReport the last of the
    // layouts. An id added outside these two would not be tried.
    for (int id = int(LayoutId::PrnDO9s); id <= int(LayoutId::PrnDO9sReport); ++id) {
        SCOPED_TRACE(layoutClassName(LayoutId(id)).toStdString());
        LayoutStep step;
        step.layout = LayoutId(id);
        step.docKind = 2;
        // No database: a layout that counts its pages first counts none.
        DocumentPrintRequest request;
        request.connString = QStringLiteral("DRIVER=none");
        const std::unique_ptr<Report> layout = createLayout(step, request);
        // The factory must give a report for exactly those ids that layoutAvailable() accepts, and
        // nullptr for the others. If the two disagreed, a choice could name a step that can't be
        // built.
        EXPECT_EQ(layout != nullptr, layoutAvailable(LayoutId(id)));
        // The title doubles as the class name, which shows that the id led to the right class.
        if (layout)
            EXPECT_EQ(layout->title(), layoutClassName(LayoutId(id)));
    }
}

// A booking's delivery button: the booking receipt, always previewed, then
// the layout of the number, printed at once by the preview setting "1";
// each built with its own kind, type and numbering options.
TEST(LayoutChoice, PlannedLayoutsRunInOrderWithTheirPreviewChoice)
{
    DocumentPrintRequest request;
    request.connString = QStringLiteral("DRIVER=none");
    request.rowNo = QStringLiteral("0");
    const LayoutChoice choice =
        chooseLayout(B::Delivery, 9, QStringLiteral("3"), QStringLiteral("1"), 1, false);
    const std::vector<PlannedLayout> planned = plannedLayouts(choice, QStringLiteral("1"), request);
    // Both entries are indexed below, so anything but two ends the test here.
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[0].report->title(), QStringLiteral("TfPrnBOOK8"));
    // The setting "1" prints at once, but the booking receipt is still previewed. The second
    // layout follows the setting.
    EXPECT_TRUE(planned[0].preview);
    EXPECT_EQ(planned[1].report->title(), QStringLiteral("TfPrnDO8"));
    EXPECT_FALSE(planned[1].preview);
    // Setting "2" turns the button off altogether. Not even the booking receipt is planned,
    // although it doesn't depend on the layout number.
    EXPECT_TRUE(
        plannedLayouts(chooseLayout(B::Delivery, 9, QStringLiteral("12"), QStringLiteral("2"), 1, false),
                       QStringLiteral("2"), request)
            .empty());
}

TEST(LayoutChoice, PurchaseButtonsKindsAndLayoutNumbers)
{
    using P = PurchasePrintButton;
    // Shorter than the sales case: there is no line count, and no expected kind, because a
    // purchase layout gets the window's own kind.
    struct PurchaseCase
    {
        P button;
        int kind;
        const char *number, *view1;
        L fixed, numbered;
        int docType;
        const char *message;
    };
    // For receipts the numbers 0 to 5 and 8 each have a layout, 6 answers with a message and 9
    // gives nothing. A delivery of kind 3 or 4 ignores the number: 12 and 1 both lead to
    // PrnIN4sfPage. Kinds 6 and 7 get a fixed layout instead.
    const PurchaseCase cases[] = {
        {P::Receipt, 3, "0", "0", L::None, L::PrnDO9sReport, 2, ""},
        {P::Receipt, 4, "1", "1", L::None, L::PrnDO8Report, 2, ""},
        {P::Receipt, 2, "2", "0", L::None, L::PrnDO4sReport, 2, ""},
        {P::Receipt, 1, "3", "0", L::None, L::PrnDO9Report, 2, ""},
        {P::Receipt, 3, "4", "0", L::None, L::PrnDO2Report, 2, ""},
        {P::Receipt, 3, "5", "0", L::None, L::PrnDO1Report, 2, ""},
        {P::Receipt, 3, "6", "0", L::None, L::None, 1, "ไม่มีใบเสร็จรับเงิน สำหรับรายการเบิกสินค้า..."},
        {P::Receipt, 3, "8", "0", L::None, L::PosSlipReport, 2, ""},
        {P::Receipt, 3, "9", "0", L::None, L::None, 1, ""},
        {P::Receipt, 5, "1", "0", L::None, L::None, 1, ""},
        {P::Receipt, 3, "1", "2", L::None, L::None, 1, ""},
        {P::DocumentSet, 3, "7", "0", L::None, L::None, 1, "ไม่มีเอกสารชุด สำหรับรายการเบิกสินค้า..."},
        {P::DocumentSet, 3, "8", "0", L::None, L::PrnDO8Report, 0, ""},
        {P::DocumentSet, 4, "3", "1", L::None, L::PrnDO9Report, 0, ""},
        {P::DocumentSet, 6, "1", "0", L::None, L::None, 1, ""},
        {P::Delivery, 3, "12", "0", L::None, L::PrnIN4sfPage, 1, ""},
        {P::Delivery, 4, "1", "1", L::None, L::PrnIN4sfPage, 1, ""},
        {P::Delivery, 6, "1", "1", L::PrnORD3, L::None, 1, ""},
        {P::Delivery, 7, "1", "0", L::PrnQUO3, L::None, 1, ""},
        {P::Delivery, 1, "1", "0", L::None, L::None, 1, ""},
    };
    for (const PurchaseCase &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.button) << " kind " << c.kind << " number " << c.number
                                        << " view1 " << c.view1);
        const LayoutChoice choice = choosePurchaseLayout(c.button, c.kind, c.number, c.view1, false);
        EXPECT_EQ(choice.message, QString::fromUtf8(c.message));
        // The wanted and the chosen layout are compared in pairs, so one set of checks serves the
        // fixed and the numbered one.
        for (const auto &[wanted, got] :
             {std::pair{c.fixed, choice.fixed}, std::pair{c.numbered, choice.numbered}}) {
            if (layoutAvailable(wanted))
                EXPECT_EQ(got.layout, wanted);
            else if (wanted != L::None)
                EXPECT_TRUE(choice.notAvailable.contains(layoutClassName(wanted)));
        }
        if (layoutAvailable(c.numbered) && c.numbered != L::None) {
            // The kind passes through unchanged, for a document set too; the sales side turns that
            // one into kind 2.
            EXPECT_EQ(choice.numbered.docKind, c.kind);
            EXPECT_EQ(choice.numbered.docType, c.docType);
        }
        // The order layout is tried with setting "1", which would print at once, and must be
        // previewed all the same.
        if (c.fixed != L::None && layoutAvailable(c.fixed))
            EXPECT_TRUE(choice.fixed.alwaysPreview);
    }
}

} // namespace
