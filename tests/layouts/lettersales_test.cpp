/*
 * Prints stored documents through the variants of one letter design and checks captions, amounts,
 * attributes, party lines, page breaks and the logo. A typical test changes settings or rows,
 * stores a document with sale(), adjusts the request and searches the prepared pages. Several
 * tests give the stored row and the request different values, so that the printed text shows which
 * of the two a variant reads. The last test leaves this design and takes a range of layout ids
 * through the factory instead.
 */
#include "core/bahttext.h"
#include "documents/documentkind.h"
#include "layoutfixture.h"
#include "layouts/layoutfactory.h"
#include "layouts/lettersaleslayout.h"
#include "platform/sql/sqlconnection.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Variant = LetterSalesLayout::Variant;

// The Letter layouts of one page design: the standard, big and extra-big
// font sales layouts and the deposit and booking receipts.
class LetterSalesTest : public LayoutTest
{
protected:
    PreparedReport print(Variant v, const DocumentPrintRequest &r)
    {
        return printAs<LetterSalesLayout>(v, r);
    }
};

TEST_P(LetterSalesTest, TitlesAndCaptionsPerVariantKindAndLanguage)
{
    // The request carries 1250 points, so the points text missing from the big font case is not
    // due to a customer without points. Deposit in language 1 is expected to mix English captions
    // with Thai signature captions.
    const std::vector<CaptionCase<Variant>> cases = {
        {Variant::Standard,
         2,
         2,
         "0",
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "รหัสนักเรียน", "ผู้รับเงิน"},
         {}},
        // The big font reads the branch and tax id of the customer row,
        // which has neither: an abbreviated tax invoice.
        {Variant::BigFont,
         2,
         1,
         "0",
         {"ใบส่งสินค้า/ใบกำกับภาษีอย่างย่อ", "รหัสลูกค้า", "ชื่อลูกค้า", "พนักงานขาย", "รหัสสินค้า", " Tel. 02-123-4567"},
         {"ผู้รับเงิน", "แต้มสะสม : 1,250"}},
        {Variant::BigFont,
         1,
         1,
         "1",
         {"DELIVERY ORDER", "Cust No", "Code", "Tax ID.", "Receiver"},
         {"รหัสสินค้า"}},
        // The extra-big font keeps the Thai tax-id caption and its own
        // signature spelling.
        {Variant::ExtraBigFont,
         1,
         1,
         "1",
         {"DELIVERY ORDER", "เลขประจำตัวผู้เสียภาษี", "Reciever", "Delivered By", "Manager"},
         {"Receiver"}},
        {Variant::Deposit,
         2,
         3,
         "0",
         {"ใบรับเงินชั่วคราว", "ได้ชำระมัดจำไว้เป็นจำนวนเงิน", "คงค้างชำระอีก", "บาท", "ผู้รับของ", "ผู้รับเงิน", "ผู้จัดการ"},
         {"ใบเสร็จรับเงิน/ใบกำกับภาษี", "ชำระเงินโดย"}},
        {Variant::Deposit,
         2,
         3,
         "1",
         {"Temp Reciepts", "Paid", "Payable", "Bath", "ผู้รับของ", "ผู้ส่งของ", "Cust Name"},
         {"Receiver", "Collector"}},
        {Variant::Booking,
         9,
         1,
         "1",
         {"Temp Reciepts", "Student No", "Student Name", "Staff", "Code", "Paid"},
         {}},
        {Variant::Booking, 9, 1, "0", {"ใบรับเงินชั่วคราว", "ครู/พนักงาน", "ได้ชำระไว้เป็นจำนวนเงิน", "Ref."}, {}},
    };
    expectCaptions(cases, [&](Variant v, const DocumentPrintRequest &r) { return print(v, r); });
}

TEST_P(LetterSalesTest, AmountsAndWordsForEachVatForm)
{
    struct Case
    {
        int kind;
        const char *typeVat, *headerDiscount;
        std::vector<Line> lines;
        std::vector<const char *> amounts;
        const char *grand;
    };
    // The first two cases reach the same figures from opposite sides. With TYPE_VAT 1 the prices
    // add up to 160.50, of which 7/107 is 10.50, leaving 150.00. With TYPE_VAT 0 they add up to
    // 150.00 and 7 percent, 10.50, is put on top. The third takes 10.00 off 100.00.
    const Case cases[] = {
        // VAT included: 107.00 + 53.50 hold 10.50 of VAT.
        {2, "1", "0", {{"1", "107"}, {"1", "53.5"}}, {"150.00", "10.50"}, "160.50"},
        {2, "0", "0", {{"1", "100"}, {"1", "50"}}, {"150.00", "10.50"}, "160.50"},
        // No VAT: the header discount comes off.
        {1, "0", "10", {{"1", "100"}}, {"100.00", "10.00", "90.00"}, "90.00"},
    };
    // Booking is not in this list; its amounts are checked for kinds 9 and 0 in the receipts test
    // below.
    for (Variant v : {Variant::Standard, Variant::BigFont, Variant::ExtraBigFont, Variant::Deposit}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << int(v) << " kind " << c.kind << " vat " << c.typeVat);
            clearSales();
            // The setting must be in place before the document is stored and printed, and it stays
            // for the following case, so every case sets it anew.
            setSettings(QStringLiteral("TYPE_VAT = '%1'").arg(c.typeVat));
            const QString no = sale(c.kind, c.lines, c.headerDiscount);
            const PreparedReport r = print(v, request(no, c.kind, 2));
            expectTextsInsideTheirBoxes(r);
            expectPrinted(r, c.amounts);
            expectPrinted(r, {c.grand});
            // The expected words come from BahtTextThai() itself, so this checks which amount is
            // spelled out and that it stands in angle brackets, not the wording.
            EXPECT_TRUE(printed(r, "<" + BahtTextThai(QString::fromLatin1(c.grand)) + ">"));
        }
    }
}

TEST_P(LetterSalesTest, ReceiptsPrintTheDepositTheWindowHandsOver)
{
    // A stored sale of 1,000.00 with 300.00 paid; the window holds a
    // deposit of 400.00 typed into its box and not saved yet.
    const QString no = sale(1, {{"1", "1000"}});
    // Written directly to the header so that stored and window figures differ. Stored: 1000 less
    // 300 leaves 700. Window: 400 paid and 600 payable. Printing 400.00 and 700.00 but not 600.00
    // shows where each amount was read.
    run(QStringLiteral("update invoice set sum_total = 1000, earn = 300 where inv_no = '%1'").arg(no));
    DocumentPrintRequest r = request(no, 1, 3);
    r.windowTotals.earn = Money::whole(400);
    r.windowTotals.payable = Money::whole(600);
    const PreparedReport deposit = print(Variant::Deposit, r);
    expectTextsInsideTheirBoxes(deposit);
    // Paid as the window holds it, outstanding from the stored header.
    expectPrinted(deposit, {"400.00", "700.00", "1,000.00"});
    expectAbsent(deposit, {"600.00"});

    // The booking receipt: both from the window; kind 9 takes the header
    // discount, kind 0 carries VAT.
    clearSales();
    // 100.00 less the discount of 10 gives 90.00; with 50 paid in the window, 40 stays payable.
    const QString booking = sale(9, {{"1", "100"}}, QStringLiteral("10"));
    DocumentPrintRequest b = request(booking, 9, 1);
    b.windowTotals.earn = Money::whole(50);
    b.windowTotals.payable = Money::whole(40);
    const PreparedReport r9 = print(Variant::Booking, b);
    expectPrinted(r9, {"100.00", "10.00", "90.00", "50.00", "40.00"});
    // Has to come before the next print, which overwrites the totals.
    EXPECT_EQ(totals.grandTotal, Money::whole(90));
    // The window totals stay at their defaults here, as only the VAT sum is of interest: 100.00
    // plus 7.00 makes 107.00.
    const QString vatBooking = sale(0, {{"1", "100"}});
    const PreparedReport r0 = print(Variant::Booking, request(vatBooking, 0, 1));
    expectPrinted(r0, {"100.00", "7.00", "107.00"});
}

TEST_P(LetterSalesTest, AttributeLinesPerVariant)
{
    // Both lines have the same quantity and price, so only the attributes tell them apart in
    // print.
    const QString no = sale(2, {Line{"1", "10", "L1", "SN-9"}, Line{"1", "10", "L2", ""}});
    struct Case
    {
        Variant variant;
        std::vector<const char *> texts, absent;
    };
    // Standard joins both attributes into one text, while BigFont and Deposit print them as two
    // and ExtraBigFont prints just the first. L1 can be absent beside the joined text only because
    // a search matches a whole text, not a part of it.
    const Case cases[] = {
        {Variant::Standard, {"L1  SN-9"}, {"L2", "L1"}},
        {Variant::BigFont, {"L1", "SN-9"}, {"L2", "L1  SN-9"}},
        {Variant::ExtraBigFont, {"L1"}, {"SN-9", "L2"}},
        {Variant::Deposit, {"L1", "SN-9"}, {"L2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.variant));
        DocumentPrintRequest r = request(no, 2, 1);
        // With this value the attributes of the first line are expected and those of the second,
        // L2, are not, in every variant.
        r.attribLine = QStringLiteral("1");
        const PreparedReport pages = print(c.variant, r);
        expectTextsInsideTheirBoxes(pages);
        expectPrinted(pages, c.texts);
        expectAbsent(pages, c.absent);
    }
}

TEST_P(LetterSalesTest, PartyLinesFromTheRequestOrTheCustomerRow)
{
    // The customer row gets another name and address than the request, so each printed line
    // reveals its source.
    run("update customer set cust_name = 'ลูกค้า จากทะเบียน', cust_add1 = 'ถนนสาทร', cust_add2 = 'แขวงยานนาวา', "
        "cust_add4 = 'กรุงเทพฯ', cust_zip = '10120', cust_tel = '02-999-0000' where cust_no = 'C0000001'");
    const QString no = sale(2, {{"1", "100"}});
    struct Case
    {
        Variant variant;
        std::vector<const char *> texts, absent;
    };
    // Standard takes name, address and branch from the request; its address line is CUST_ADD1 and
    // CUST_ZIP joined by a blank. BigFont takes name and address from the row. ExtraBigFont mixes
    // them: name and branch from the request, address from the row.
    const Case cases[] = {
        {Variant::Standard, {"นักเรียน หนึ่ง", "99 ถนนพระราม 4 10500", "สำนักงานใหญ่"}, {"ลูกค้า จากทะเบียน"}},
        {Variant::BigFont,
         {"ลูกค้า จากทะเบียน", "ถนนสาทร แขวงยานนาวา", " กรุงเทพฯ 10120 Tel. 02-999-0000"},
         {"นักเรียน หนึ่ง", "สำนักงานใหญ่"}},
        {Variant::ExtraBigFont,
         {"นักเรียน หนึ่ง", "สำนักงานใหญ่", "ถนนสาทร แขวงยานนาวา", " กรุงเทพฯ 10120 Tel. 02-999-0000"},
         {"ลูกค้า จากทะเบียน"}},
        // The deposit receipt names the customer handed over, nothing else.
        {Variant::Deposit, {"นักเรียน หนึ่ง", "ถนนสาทร แขวงยานนาวา"}, {"สำนักงานใหญ่", "1234567890123"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.variant));
        const PreparedReport r = print(c.variant, request(no, 2, 2));
        expectPrinted(r, c.texts);
        expectAbsent(r, c.absent);
    }
}

TEST_P(LetterSalesTest, PurchasesReadTheirOwnTablesAndSupplier)
{
    // The fixture's purchase of kind 3 lives in order0/order1; its party
    // is a supplier.
    run("insert into supply (cust_no, cust_name, cust_add1) values ('S001', 'ร้านขายส่ง', 'ถนนเจริญกรุง')");
    // The supplier is inserted first and then linked to the purchase by its number. No
    // clearSales() may run before this, as it would delete the purchase.
    run("update order0 set cust_no = 'S001' where inv_no = 'ORD-3000001'");
    for (Variant v : {Variant::Standard, Variant::BigFont}) {
        SCOPED_TRACE(int(v));
        const PreparedReport r = print(v, request(QStringLiteral("ORD-3000001"), 3, 1));
        // The printed number has a dash after its fourth character and another after its fifth:
        // ORD-3000001 becomes ORD- then 3 then 000001, hence the double dash.
        expectPrinted(r, {"สมุด", "30.00", "ORD--3-000001"});
        // Checked for BigFont alone, since Standard prints the party of the request, as the test
        // above shows.
        if (v == Variant::BigFont)
            expectPrinted(r, {"ร้านขายส่ง", "ถนนเจริญกรุง"});
    }
}

TEST_P(LetterSalesTest, LongDocumentsRepeatHeaderAndTotalsOnEveryPage)
{
    // 60 lines of 10.00 make 600.00, and 7 percent VAT brings that to 642.00. Each page must show
    // this total of the whole document, not a subtotal of its own.
    std::vector<Line> lines(60, Line{"1", "10"});
    const QString no = sale(2, lines);
    for (Variant v : {Variant::BigFont, Variant::ExtraBigFont, Variant::Deposit}) {
        SCOPED_TRACE(int(v));
        const PreparedReport r = print(v, request(no, 2, 1));
        // With a single page the loop below could not show that anything repeats.
        ASSERT_GE(r.pageCount(), 2);
        expectTextsInsideTheirBoxes(r);
        for (int page = 0; page < r.pageCount(); ++page)
            expectPrinted(r, {"642.00", "สถาบันกวดวิชา "}, page);
    }
}

TEST_P(LetterSalesTest, TheLogoPrintsOnlyWhenSwitchedOnAndReadable)
{
    const QString no = sale(2, {{"1", "100"}});
    QTemporaryDir dir;
    // The slash at the end matters, because the file name is appended directly.
    const QString appPath = dir.path() + '/';
    struct Case
    {
        const char *line4;
        enum
        {
            None,
            Picture,
            Garbage
        } file;
        bool image;
        double nameLeft;
    };
    // The left edge of the office name follows the switch, not the picture: 22.2 with LINE4 on,
    // even if the file is missing or unreadable, and 2.6 with it off.
    const Case cases[] = {
        {"1", Case::None, false, 22.2}, // missing: prints without it
        {"1", Case::Garbage, false, 22.2},
        {"1", Case::Picture, true, 22.2},
        {"0", Case::Picture, false, 2.6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.line4 << " file " << int(c.file));
        // Clears what the previous case left behind. When there is no file the call just returns
        // false, which is fine here.
        QFile::remove(appPath + "logo.bmp");
        if (c.file == Case::Picture) {
            QImage logo(8, 8, QImage::Format_RGB32);
            logo.fill(Qt::blue);
            ASSERT_TRUE(logo.save(appPath + "logo.bmp", "BMP"));
        } else if (c.file == Case::Garbage) {
            // The file object closes at the end of this block, which flushes the text to disk
            // before a layout tries to read it.
            QFile f(appPath + "logo.bmp");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        setSettings(QStringLiteral("LINE4 = '%1'").arg(c.line4));
        DocumentPrintRequest r = request(no, 2, 2);
        r.appPath = appPath;
        for (Variant v : {Variant::Standard, Variant::Deposit}) {
            const PreparedReport pages = print(v, r);
            ASSERT_EQ(pages.pageCount(), 1);
            EXPECT_EQ(elementsOf(pages, 0, PageElement::Kind::Image).size(), c.image ? 1u : 0u);
            const PageElement *name = findText(pages, 0, QStringLiteral("สถาบันกวดวิชา "));
            ASSERT_TRUE(name);
            EXPECT_NEAR(name->box.left(), c.nameLeft, 1e-6);
        }
    }
}

TEST_P(LetterSalesTest, EveryLayoutPrintsWithoutTheLogoFile)
{
    // An application folder without "logo.bmp", the logo switched on.
    QTemporaryDir dir;
    setSettings("LINE4 = '1'");
    // Walks the enum by number, both ends included, so an id added between these two is tested
    // without further work, while one placed outside them is not.
    for (int id = int(LayoutId::PrnDO9s); id <= int(LayoutId::PrnDO9sReport); ++id) {
        const LayoutId layout = LayoutId(id);
        SCOPED_TRACE(layoutClassName(layout).toStdString());
        // The kind chosen here is used for the stored document, the step and the request alike;
        // they have to agree for the layout to find its document.
        const int kind = layout == LayoutId::PrnORD3 || layout == LayoutId::PrnORD3Report   ? 6
                         : layout == LayoutId::PrnQUO3 || layout == LayoutId::PrnQUO3Report ? 8
                         : layout == LayoutId::PrnIN4sfPage                                 ? 4
                                                                                            : 2;
        clearSales();
        const QString no = sale(kind, {{"1", "100"}});
        LayoutStep step;
        step.layout = layout;
        step.docKind = kind;
        // The request is built here rather than by printStep(), because appPath and coverAuto must
        // be set before the factory receives it.
        DocumentPrintRequest r = request(no, kind, 1);
        r.appPath = dir.path() + '/';
        // The document has one line, so the last line is the only one it could name.
        r.coverAuto = lastLineAuto(QString::fromLatin1(documentKind(kind).lineTable), no);
        std::unique_ptr<Report> report = createLayout(step, r);
        ASSERT_TRUE(report);
        auto *document = dynamic_cast<DocumentLayout *>(report.get());
        const PreparedReport pages = prepare(*document);
        ASSERT_GE(pages.pageCount(), 1);
        EXPECT_TRUE(elementsOf(pages, 0, PageElement::Kind::Image).empty());
        // A prefix search accepts the office name with or without text after it, such as the blank
        // that follows it in the Letter design.
        EXPECT_FALSE(textsStartingWith(pages, 0, QStringLiteral("สถาบันกวดวิชา")).isEmpty());
        expectTextsInsideTheirBoxes(pages);
    }
}

// Tests written with TEST_P do not run until their suite is instantiated, which is left to this
// macro.
KADRILO_ON_BOTH_BACKENDS(LetterSalesTest);

} // namespace
