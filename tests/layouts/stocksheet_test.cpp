/*
 * Prints stock sheets through the layout classes and checks the texts, page counts and margins
 * that come out. Each test stores a sale, builds a print request from its number, kind and type,
 * and searches the prepared report for texts that must or must not be there. The Letter
 * requisition belongs to another layout class than the other sheets, so tests that mix them name a
 * sheet by an int and leave the choice to printAny. Settings are written before the print that
 * they are to affect.
 */
#include "layoutfixture.h"
#include "layouts/lettersaleslayout.h"
#include "layouts/stocksheetlayout.h"
#include "platform/sql/sqlconnection.h"

#include <gtest/gtest.h>

namespace {

using Sheet = StockSheetLayout::Variant;

// The sheets without money: the half-letter and Letter requisitions and
// the two parcel covers.
class StockSheetTest : public LayoutTest
{
protected:
    PreparedReport print(Sheet v, const DocumentPrintRequest &r) { return printAs<StockSheetLayout>(v, r); }
    PreparedReport printLetter(const DocumentPrintRequest &r)
    {
        return printAs<LetterSalesLayout>(LetterSalesLayout::Variant::Requisition, r);
    }
    // Prints the Letter requisition for -1, else the sheet.
    PreparedReport printAny(int sheet, const DocumentPrintRequest &r)
    {
        return sheet < 0 ? printLetter(r) : print(Sheet(sheet), r);
    }
};

// Has to stay negative: printAny casts every value from zero up to a Sheet.
constexpr int kLetter = -1;

TEST_P(StockSheetTest, TitlesAndCaptionsPerSheetKindAndLanguage)
{
    struct Case
    {
        int sheet;
        int kind, type;
        const char *langque;
        // The first list must be found in the print, the second must not.
        std::vector<const char *> texts, absent;
    };
    // Expected on both covers, and in Thai even where LANGQUE is 1, as the ShortCover case shows.
    const char *notice = "อย่ารับสินค้า ถ้าภาชนะบรรจุฉีกขาดหรือไม่มีใบแสดงสินค้าปะหน้ากล่อง";
    const Case cases[] = {
        {int(Sheet::Requisition),
         2,
         2,
         "1",
         {"REQUISITION", "Name", "Officer", "Predecessor", "No.", "Address"},
         {}},
        {int(Sheet::Requisition), 1, 1, "0", {"ใบส่งของชั่วคราว", "ชื่อลูกค้า", "สังกัด", "เจ้าหน้าที่"}, {}},
        {int(Sheet::Requisition), 1, 2, "0", {"ใบเบิกสินค้า", "ผู้เบิก"}, {"ชื่อลูกค้า"}},
        // The document set: no title, captions or signatures.
        {int(Sheet::Requisition),
         2,
         0,
         "0",
         {"สถาบันกวดวิชา", "เลขประจำตัวผู้เสียภาษี  0105551234567", "นักเรียน หนึ่ง", "คอร์สเรียน "},
         {"ใบเบิกสินค้า", "ชื่อลูกค้า", "เจ้าหน้าที่", "รายการ"}},
        {kLetter,
         2,
         2,
         "0",
         {"ใบเบิกสินค้า", "** ได้รับสินค้าตามรายการข้างบนนี้แล้ว", "เจ้าหน้าที่", "ผู้เบิก", "รหัสสินค้า", "พนักงานขาย"},
         {"ผู้รับของ", "ผู้รับเงิน", "กำหนดชำระเงิน", "เลขประจำตัวผู้เสียภาษี"}},
        {kLetter, 1, 1, "1", {"REQUISITION", "Name", "Officer", "Predecessor", "Code", "Sale"}, {"Receiver"}},
        {int(Sheet::LongCover),
         1,
         1,
         "0",
         {"ใบปะหน้ากล่อง", "ชื่อผู้รับ", "ผู้บรรจุ", "ผู้ตรวจสอบ", "อ้างถึง PO", "เลขที่ INV", "ชื่อสินค้า", notice},
         {}},
        {int(Sheet::ShortCover),
         1,
         1,
         "1",
         {"DELIVERY ORDER", "Cust Name", "Delivered By", "Receiver", "อ้างถึง PO", "No", notice},
         {"ผู้บรรจุ"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sheet << " kind " << c.kind << " type " << c.type << " lang " << c.langque);
        // Each case stores a sale of its own, so those of the case before go first.
        clearSales();
        setSettings(QStringLiteral("LANGQUE = '%1'").arg(c.langque));
        // Quantity 2 at 50 makes 100.00, and 107.00 with 7 percent on top. The checks below want
        // the 2.00 and refuse the three money figures.
        const QString no = sale(c.kind, {{"2", "50"}});
        DocumentPrintRequest r = request(no, c.kind, c.type);
        // The sale has a single line, so the last key is that line's key, and a cover that prints
        // one line has its goods.
        r.coverAuto = lastLineAuto(QStringLiteral("invoice1"), no);
        const PreparedReport pages = printAny(c.sheet, r);
        ASSERT_EQ(pages.pageCount(), 1);
        expectTextsInsideTheirBoxes(pages);
        expectPrinted(pages, c.texts);
        expectAbsent(pages, c.absent);
        // What left the stock, never what it cost.
        expectPrinted(pages, {"2.00"});
        expectAbsent(pages, {"50.00", "100.00", "107.00"});
        // The number is printed with dashes after its fourth and fifth characters: ABCDEFGH would
        // read ABCD-E-FGH.
        EXPECT_TRUE(printed(pages, no.left(4) + '-' + no.mid(4, 1) + '-' + no.mid(5)));
    }
}

TEST_P(StockSheetTest, CoversPrintTheCurrentLineOrEveryLine)
{
    // Quantity and last value differ in each line, so the print shows which lines were taken.
    const QString no =
        sale(1, {Line{"1", "10", "", "A1"}, Line{"2", "10", "", "A2"}, Line{"3", "10", "", "A3"}});
    const qint64 last = lastLineAuto(QStringLiteral("invoice1"), no);
    DocumentPrintRequest r = request(no, 1, 1);
    // Relies on the lines of one sale having consecutive keys: A3 has the last one, A2 the one
    // before.
    r.coverAuto = last - 1;
    const PreparedReport one = print(Sheet::ShortCover, r);
    expectPrinted(one, {"คอร์สเรียน A2", "2.00"});
    expectAbsent(one, {"คอร์สเรียน A1", "คอร์สเรียน A3"});
    // The same request, with coverAuto still on A2: the long cover prints all three lines in spite
    // of it.
    const PreparedReport all = print(Sheet::LongCover, r);
    expectPrinted(all, {"คอร์สเรียน A1", "คอร์สเรียน A2", "คอร์สเรียน A3"});
    // A key that matches no line: a cover without goods.
    r.coverAuto = last + 100;
    const PreparedReport none = print(Sheet::ShortCover, r);
    ASSERT_EQ(none.pageCount(), 1);
    expectAbsent(none, {"คอร์สเรียน A1", "คอร์สเรียน A2", "คอร์สเรียน A3"});
}

TEST_P(StockSheetTest, AttributeLinesDatesAndMargins)
{
    // The first line has only its third value, the second has both, so the cases show which value
    // each sheet prints and when.
    const QString no = sale(2, {Line{"1", "10", "L1", ""}, Line{"1", "10", "L2", "SN-2"}});
    setSettings("PRN_TOP = 5, HIDE_DATE = '0'");
    struct Case
    {
        int sheet;
        // Differs by sheet, 7.5 for Letter and 17 for the others here, while the top margin is the
        // 5 of PRN_TOP for all of them.
        double bottom;
        std::vector<const char *> texts, absent;
    };
    const Case cases[] = {
        {int(Sheet::Requisition), 17, {"คอร์สเรียน ", "คอร์สเรียน SN-2"}, {"L1", "L2"}},
        // The Letter requisition: both attribute lines only under a detail text.
        {kLetter, 7.5, {"L2", "SN-2"}, {"L1"}},
        {int(Sheet::LongCover), 17, {"คอร์สเรียน SN-2"}, {"L1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sheet);
        const PreparedReport pages = printAny(c.sheet, request(no, 2, 1));
        expectTextsInsideTheirBoxes(pages);
        expectPrinted(pages, c.texts);
        expectAbsent(pages, c.absent);
        expectAbsent(pages, {"15/06/2567"});
        EXPECT_DOUBLE_EQ(pages.page.topMargin(), 5);
        EXPECT_DOUBLE_EQ(pages.page.bottomMargin(), c.bottom);
    }
}

TEST_P(StockSheetTest, LongSheetsRepeatHeaderAndFooterOnEveryPage)
{
    // Enough lines to run past one page on each sheet below. ShortCover is left out, as it prints
    // one line of the sale only.
    const QString no = sale(1, std::vector<Line>(70, Line{"1", "10"}));
    for (int sheet : {int(Sheet::Requisition), int(Sheet::LongCover), kLetter}) {
        SCOPED_TRACE(sheet);
        const PreparedReport pages = printAny(sheet, request(no, 1, 2));
        // On a single page the loop below would prove nothing about repeating.
        ASSERT_GE(pages.pageCount(), 2);
        expectTextsInsideTheirBoxes(pages);
        for (int page = 0; page < pages.pageCount(); ++page)
            expectPrinted(pages, {"สถาบันกวดวิชา", "นักเรียน หนึ่ง"}, page);
    }
}

// Tests written with TEST_P run only once they are instantiated.
KADRILO_ON_BOTH_BACKENDS(StockSheetTest);

} // namespace
