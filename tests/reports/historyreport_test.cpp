/*
 * Checks what the history reports list, total, export and print, using the documents the fixture
 * writes before each test. Most tests build a Request, open the listing of a report's Config into
 * a DataSet, and compare the rows or what is computed or laid out from them. The reports run
 * through the same calls on the same documents, so a difference between two cases comes from the
 * Config and the Request. Totals and layouts work on an opened DataSet, so a changed request must
 * be opened again before they are asked for.
 */
#include "historyfixture.h"

#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "reports/attendancehistory.h"
#include "reports/attendancesheet.h"
#include "reports/historybygroup.h"
#include "reports/historybyname.h"
#include "reports/historybysupplier.h"
#include "reports/historyreportlayout.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace History;

namespace {

using ByProductHistory = HistoryTest;

// Joined by rowsOf, these read "document|product|lot"; a row that ends in a bar, such as
// "ORV-4000001|P1|", has the empty lot.
const QStringList rowFields{"inv_no_1", "pro_no", "attrib"};

// One request and the rows it must list. The rows are compared in sequence, so a case checks the
// sorting as well as the filter.
struct ListingCase
{
    const char *name;
    Side side;
    // "1" lists the ORV and VAT documents, "0" the ORD and INV ones, and the empty text both.
    const char *haveVat;
    // Empty for every office. Blanks around the number do not count: " 002 " finds office 002.
    const char *office;
    const char *subject; // nullptr: all
    // 0 sorts by document number with the lines as written, 1 by quantity and 2 by amount, both
    // ascending. By amount the credit note's -10 therefore comes before 10 and 100.
    int order;
    QStringList rows;
};

// Every line is kept (two identical purchase lines stay two rows), both ends
// of the period count, a NULL lot reads as the empty one, "all" keeps the
// line whose product has no name, and a credit note of the kind is listed.
TEST_P(ByProductHistory, ListsEveryLineOfTheKindPeriodOfficeAndSubject)
{
    const ListingCase cases[] = {
        {"purchase with VAT",
         Side::Purchase,
         "1",
         "",
         nullptr,
         0,
         {"ORV-4000001|P1|L1", "ORV-4000001|P1|L1", "ORV-4000001|P1|", "ORV-4000002|P1|",
          "ORV-4000002|P3|L2"}},
        {"purchase without VAT", Side::Purchase, "0", "", nullptr, 0, {"ORD-3000001|P2|"}},
        {"any other VAT flag lists every kind",
         Side::Purchase,
         "",
         "",
         nullptr,
         0,
         {"ORD-3000001|P2|", "ORV-4000001|P1|L1", "ORV-4000001|P1|L1", "ORV-4000001|P1|", "ORV-4000002|P1|",
          "ORV-4000002|P3|L2"}},
        {"one office", Side::Purchase, "1", " 002 ", nullptr, 0, {"ORV-4000002|P1|", "ORV-4000002|P3|L2"}},
        {"one product, typed with blanks",
         Side::Purchase,
         "1",
         "",
         " สมุด ",
         0,
         {"ORV-4000001|P1|L1", "ORV-4000001|P1|L1", "ORV-4000001|P1|", "ORV-4000002|P1|"}},
        {"by quantity, ties as written",
         Side::Purchase,
         "1",
         "",
         nullptr,
         1,
         {"ORV-4000001|P1|", "ORV-4000002|P3|L2", "ORV-4000001|P1|L1", "ORV-4000001|P1|L1",
          "ORV-4000002|P1|"}},
        {"sale with VAT, the credit note included",
         Side::Sale,
         "1",
         "",
         nullptr,
         0,
         {"VAT-2000001|P2|", "VAT-2000001|P1|L1", "VAT-2000002|P2|", "VAT-2000003|P1|L1"}},
        {"sale without VAT", Side::Sale, "0", "", nullptr, 0, {"INV-1000001|P2|"}},
        {"sale by amount",
         Side::Sale,
         "1",
         "",
         nullptr,
         2,
         {"VAT-2000003|P1|L1", "VAT-2000001|P1|L1", "VAT-2000001|P2|", "VAT-2000002|P2|"}},
        {"a name nobody has", Side::Sale, "1", "", "ไม่มี", 0, {}},
    };
    for (const ListingCase &c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(c.side, QString::fromLatin1(c.haveVat));
        r.office = QString::fromLatin1(c.office);
        // A null pointer, not an empty text, means every subject, so the two request fields are
        // set from the same test.
        r.oneSubject = c.subject != nullptr;
        r.subject = c.subject ? QString::fromUtf8(c.subject) : QString();
        r.order = c.order;
        // A new DataSet for each case, so no rows or cursor position carry over from the case
        // before.
        DataSet rows(*conn);
        open(rows, byProduct(), r);
        EXPECT_EQ(rowsOf(rows, rowFields), c.rows);
    }
}

// A line written with a NULL lot comes as the empty lot, so that a caller
// comparing lots sees one "no lot".
TEST_P(ByProductHistory, ANullLotComesAsTheEmptyLot)
{
    DataSet rows(*conn);
    open(rows, byProduct(), request(Side::Purchase));
    // Records count from 1: the third is the line of ORV-4000001 written with a NULL lot, after
    // the two L1 lines. The document number is checked first because the fourth record, of
    // ORV-4000002, was written with an empty lot and would pass the lot checks by itself.
    ASSERT_TRUE(rows.moveTo(3));
    EXPECT_EQ(rows.text(QStringLiteral("inv_no_1")), QStringLiteral("ORV-4000001"));
    // A null QString equals an empty one, so the text comparison below cannot tell NULL from the
    // empty lot; this check can.
    EXPECT_FALSE(rows.value(QStringLiteral("attrib")).isNull());
    EXPECT_EQ(rows.text(QStringLiteral("attrib")), QString(""));
}

// A provider number the system does not know adds neither the period, the
// office nor the kind test: every line of the header table.
TEST_P(ByProductHistory, AnUnknownProviderListsEveryDocument)
{
    Request r = request(Side::Purchase);
    r.providerNo = QStringLiteral("9");
    // Set to show that it has no effect: office 001 is listed too, as are the May and July
    // documents. ORV-4000005 stays out even here, because a row comes from a document line and it
    // has none.
    r.office = QStringLiteral("002");
    DataSet rows(*conn);
    open(rows, byProduct(), r);
    EXPECT_EQ(rowsOf(rows, {"inv_no_1"}),
              QStringList({"ORD-3000001", "ORV-4000001", "ORV-4000001", "ORV-4000001", "ORV-4000002",
                           "ORV-4000002", "ORV-4000003", "ORV-4000004"}));
}

// Dates are stored day first, so their text order is not their time order. The two sales added
// here lie on either side of the new year.
TEST_P(ByProductHistory, PeriodKeysCompareAcrossTheYearEnd)
{
    // These headers name no office, which must not hide them while the request asks for none.
    run("insert into invoice (inv_no, inv_date, cust_no, discount) values ('VAT-2000010', '31/12/2567', "
        "'C1', 0), "
        "('VAT-2000011', '01/01/2568', 'C1', 0)");
    run("insert into invoice1 (inv_no, pro_no, pro_qty, price, tax) values ('VAT-2000010', 'P2', 1, 1, 0), "
        "('VAT-2000011', 'P2', 1, 1, 0)");
    Request r = request(Side::Sale);
    r.from = QStringLiteral("20/12/2567");
    r.to = QStringLiteral("15/01/2568");
    DataSet rows(*conn);
    open(rows, byProduct(), r);
    EXPECT_EQ(rowsOf(rows, {"inv_no_1"}), QStringList({"VAT-2000010", "VAT-2000011"}));

    // With the ends swapped the period holds nothing. Compared as plain text, "15/06/2567" would
    // fall between "15/01/2568" and "20/12/2567", and the June sales would be listed.
    r.from = QStringLiteral("15/01/2568");
    r.to = QStringLiteral("20/12/2567");
    open(rows, byProduct(), r);
    EXPECT_TRUE(rows.isEmpty());
}

// One report's config and request with the five totals expected of it. The numbers are kept as
// decimal text, so none of them passes through a binary fraction.
struct TotalsCase
{
    const char *name;
    const Config *config;
    Side side;
    const char *haveVat;
    const char *subject;
    const char *qty, *amount, *tax, *discount, *net;
};

// The text must read as a number, since the result is dereferenced directly.
Money money(const char *text)
{
    return *Money::fromText(QString::fromLatin1(text));
}

// Each report's rule on the same lines. The discount counts the documents
// listed, each once: never ORV-4000005 (no line), nor the documents outside
// the period, nor those of another kind.
TEST_P(ByProductHistory, TotalsFollowEachReportsRule)
{
    // The five VAT purchase lines give 20 + 20 + 7 + 33.333 + 10 = 90.333 and a tax of 1.4 + 1.4 +
    // 0.49 + 2.3333 + 0.7 = 6.3233, or 6.32 with each line rounded first. The net is 90.333 + 6.32
    // = 96.653 by product, and 88.653 where the discount of 8 is taken off. For the one name,
    // three documents carry discounts of 4, 6 and 0.
    const TotalsCase cases[] = {
        // tax rounded per line to 2.33; the net does not subtract the discount
        {"by product", &byProduct(), Side::Purchase, "1", nullptr, "9", "90.333", "6.32", "8", "96.653"},
        {"by supplier group", &HistoryBySupplier::config(), Side::Purchase, "1", nullptr, "9", "90.333",
         "6.32", "8", "88.653"},
        // amount rounded per line to 33.33, tax as it is
        {"by name", &HistoryByName::config(), Side::Purchase, "1", nullptr, "9", "90.33", "6.3233", "8",
         "88.6533"},
        // purchases of both kinds
        {"by product group", &HistoryByGroup::config(), Side::Purchase, "1", nullptr, "10", "140.333", "6.32",
         "10", "136.653"},
        // namesakes: the discounts of both students' documents
        {"one name, credit note", &HistoryByName::config(), Side::Sale, "1", "นักเรียน หนึ่ง", "2", "200", "14",
         "10", "204"},
        {"no VAT counts no tax", &byProduct(), Side::Purchase, "0", nullptr, "1", "50", "0", "2", "50"},
    };
    for (const TotalsCase &c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(c.side, QString::fromLatin1(c.haveVat));
        r.oneSubject = c.subject != nullptr;
        r.subject = c.subject ? QString::fromUtf8(c.subject) : QString();
        DataSet rows(*conn);
        open(rows, *c.config, r);
        // Takes the config and request the rows were opened with, so that the totals describe
        // these rows.
        const Totals t = totals(rows, *c.config, r);
        // The comparison is exact: 88.6533 and 88.653 differ here, though both print as 88.65.
        EXPECT_EQ(t.qty, money(c.qty));
        EXPECT_EQ(t.amount, money(c.amount));
        EXPECT_EQ(t.tax, money(c.tax));
        EXPECT_EQ(t.discount, money(c.discount));
        EXPECT_EQ(t.net, money(c.net));
    }
}

TEST_P(ByProductHistory, CsvHoldsTheListedFieldsInEachLanguagesFile)
{
    Request r = request(Side::Sale);
    r.oneSubject = true;
    r.subject = QStringLiteral("สมุด");
    // The match is byte for byte, line ends included: the heading row ends in \r\n, each data row
    // in a semicolon and \r\r\n. The two rows are the June sale of P1 and the credit note against
    // it, with negative quantity and amounts.
    const QByteArray want = cp874(
        "'pro_no','pro_name','attrib','pro_qty','price','total','inv_no','tax_rate','inv_no_1','inv_date',"
        "'cust_disc','m_Price','TAX','CUST_NAME'\r\n"
        "'P1','สมุด','L1','1','10','10','VAT-2000001','7','VAT-2000001','15/06/2567','0','10','0.7',"
        "'นักเรียน หนึ่ง';\r\r\n"
        "'P1','สมุด','L1','-1','-10','-10','VAT-2000003','7','VAT-2000003','20/06/2567','0','-10','-0.7',"
        "'นักเรียน หนึ่ง';\r\r\n");
    expectCsv(byProduct(), r, byProductCsv.sale, want);
    // The names are written out because expectCsv uses whatever name byProductCsv holds for both
    // writing and reading, so a changed name would go unnoticed there.
    EXPECT_EQ(byProductCsv.sale.thai, QStringLiteral("ประวัติการขาย (โดยการลงทะเบียนและซื้อ-ขายสินค้า).csv"));
    EXPECT_EQ(byProductCsv.sale.english, QStringLiteral("Analysis Sales history by Product.csv"));
    EXPECT_EQ(byProductCsv.purchase.english, QStringLiteral("Analysis Buying history by Product.csv"));

    // no rows: the export says so and writes nothing
    r.subject = QStringLiteral("ไม่มี");
    // expectCsv ends on its English turn and leaves G in English; the message expected below is
    // the Thai one.
    G.SysSettings.LANGQUE = QStringLiteral("0");
    {
        // The inner block ends this box before the next one is made, so each list of messages
        // belongs to one export.
        ScriptedMessages box(ScriptedMessages::Strict);
        EXPECT_EQ(exportCsv(*conn, byProduct(), r, G.AppPath, QStringLiteral("empty.csv")),
                  CsvOutcome::NotWritten);
        EXPECT_EQ(box.texts(), QStringList({QStringLiteral("ไม่มีรายการ...")}));
    }
    // a listing the database refuses: nothing written, for the window to say
    run("drop table supply");
    // The purchase side takes its party from supply, the table just dropped, so this listing can
    // no longer open.
    r.side = Side::Purchase;
    // Back to every subject, so that the result cannot come from a name that matches nothing.
    r.oneSubject = false;
    ScriptedMessages box(ScriptedMessages::Strict);
    EXPECT_EQ(exportCsv(*conn, byProduct(), r, G.AppPath, QStringLiteral("failed.csv")), CsvOutcome::Failed);
    EXPECT_TRUE(box.texts().isEmpty());
    EXPECT_FALSE(QFile::exists(db->folder() + QStringLiteral("CSV/failed.csv")));
    EXPECT_FALSE(QFile::exists(db->folder() + QStringLiteral("CSV/empty.csv")));
}

TEST_P(ByProductHistory, LayoutPrintsTitlePeriodRowsAndTotalsPerLanguage)
{
    Request r = request(Side::Purchase);
    DataSet rows(*conn);
    open(rows, byProduct(), r);
    // The figures are exact here and are cut to two decimals only in print: the net of 96.653 is
    // looked for as "96.65".
    const Totals t = totals(rows, byProduct(), r);

    QStringList texts = printedTexts(*HistoryLayout::makeByProductReport(rows, r, t));
    // contains() compares whole texts, so the leading blank of the title and of the period line is
    // part of what is checked.
    for (const char *text : {" รายงาน ประวัติการซื้อโดยชื่อสินค้า", " ระหว่างวันที่ 01/06/2567 ถึงวันที่ 30/06/2567",
                             "รหัสสินค้า", "เลขใบสำคัญ", "ORV-4000002", "30/06/2567", "33.33", "รวม (ก่อน Vat)",
                             "90.33", "ภาษี", "6.32", "ส่วนลด", "8.00", "รวมสุทธิ", "96.65", "หน้า 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // One for each line of the document, the two identical ones included.
    EXPECT_EQ(texts.count(QStringLiteral("ORV-4000001")), 3);

    // Leaves only ORD-3000001: amount 50, discount 2. The grand total stays 50.00, as this report
    // prints the discount without taking it off.
    r.english = true;
    r.haveVat = QStringLiteral("0");
    open(rows, byProduct(), r);
    texts = printedTexts(*HistoryLayout::makeByProductReport(rows, r, totals(rows, byProduct(), r)));
    for (const char *text :
         {"Report History Buy by Product", " Begin Date 01/06/2567  End Date 30/06/2567", "Product Id.",
          "Bill No.", "Amount", "Total", "Discount", "2.00", "Grand total", "50.00", "Page 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(texts.contains(QStringLiteral("Tax")));

    // an empty result still prints its page with zero totals
    r.oneSubject = true;
    // The request is still English and without VAT, so no tax figure is among the zeros counted
    // below.
    r.subject = QStringLiteral("ไม่มี");
    open(rows, byProduct(), r);
    texts = printedTexts(*HistoryLayout::makeByProductReport(rows, r, totals(rows, byProduct(), r)));
    EXPECT_TRUE(texts.contains(QStringLiteral("Report History Buy by Product")));
    EXPECT_EQ(texts.count(QStringLiteral("0.00")), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("Page 1")));
}

// What a click on a result row puts into the subject box: the value the
// subject test compares, so that the next run lists that row's subject.
TEST_P(ByProductHistory, ARowClickGivesWhatTheSubjectTestCompares)
{
    // A config, the side it is opened for and the subject its first row must give. Rows come by
    // document number, so attendance starts with QUOV8000001, ahead of TQUO7000001, and its
    // student is C3.
    struct Case
    {
        const char *name;
        const Config *config;
        Side side;
        const char *first;
    } const cases[] = {
        {"by product", &byProduct(), Side::Sale, "คอร์สเรียน"},
        {"by supplier group", &HistoryBySupplier::config(), Side::Purchase, "A"},
        {"by product group", &HistoryByGroup::config(), Side::Sale, "G2"},
        {"by name", &HistoryByName::config(), Side::Sale, "นักเรียน หนึ่ง"},
        {"sign-in sheet: the course code", &AttendanceSheet::config(), Side::Sale, "P2"},
        {"attendance by student", &AttendanceHistory::config(AttendanceHistory::Subject::Student),
         Side::Attendance, "นักเรียน สาม"},
        {"attendance by course", &AttendanceHistory::config(AttendanceHistory::Subject::Course),
         Side::Attendance, "คอร์สเรียน"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(c.side);
        DataSet rows(*conn);
        open(rows, *c.config, r);
        // Read straight after opening, while the cursor is on the first row.
        const QString clicked = rows.text(QLatin1String(c.config->subjectField));
        EXPECT_EQ(clicked, QString::fromUtf8(c.first));
        // Kept now, because the second open replaces the rows.
        const int all = rows.recordCount();

        r.oneSubject = true;
        r.subject = clicked;
        open(rows, *c.config, r);
        EXPECT_GT(rows.recordCount(), 0);
        // Equal is allowed: both students of the VAT sales in June have the same name, so choosing
        // it lists the same four rows again.
        EXPECT_LE(rows.recordCount(), all);
        // The counts alone would accept a filter that kept the wrong rows, so each remaining row
        // is checked for the subject.
        for (rows.first(); !rows.eof(); rows.next())
            EXPECT_EQ(rows.text(QLatin1String(c.config->subjectField)), clicked);
    }
}

// Every grid and layout column names a field the listing gives.
TEST_P(ByProductHistory, GridsShowFieldsOfTheirListings)
{
    // Pairs a listing with the grid shown over it. The two meet only through field names given as
    // text, so a wrong name shows up at run time and not when compiling.
    struct Case
    {
        const char *name;
        const Config *config;
        Side side;
        std::vector<GridColumn> grid;
    } const cases[] = {
        {"by product", &byProduct(), Side::Purchase, byProductGrid(Side::Purchase)},
        {"by supplier group", &HistoryBySupplier::config(), Side::Purchase, HistoryBySupplier::grid()},
        {"by product group", &HistoryByGroup::config(), Side::Sale, HistoryByGroup::grid(Side::Sale)},
        {"by name", &HistoryByName::config(), Side::Sale, HistoryByName::grid(Side::Sale)},
        {"sign-in sheet", &AttendanceSheet::config(), Side::Sale, byProductGrid(Side::Sale)},
        {"attendance", &AttendanceHistory::config(AttendanceHistory::Subject::Student), Side::Attendance,
         AttendanceHistory::grid()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataSet rows(*conn);
        open(rows, *c.config, request(c.side));
        for (const GridColumn &g : c.grid)
            EXPECT_GE(rows.fieldIndex(QLatin1String(g.field)), 0) << g.field;
        // The subject field need not be a grid column, but a row click reads it, so it is checked
        // separately.
        EXPECT_GE(rows.fieldIndex(QLatin1String(c.config->subjectField)), 0);
    }
}

// The search panels: Enter locates the first row beginning with the text,
// "กลับ ใช้งาน" takes the value the subject test compares.
TEST_P(ByProductHistory, SearchPanelsGiveTheSubjectOfTheRowFound)
{
    // `typed` is the beginning of a code or name, and `use` the value handed back, often from
    // another column: "S3" gives a supplier's name, "ร้านส" the group B.
    struct Case
    {
        const char *name;
        const SearchList *list;
        // Some lists change register with the side: the search by name reads suppliers for
        // purchases and students for sales.
        Side side;
        bool byName;
        const char *typed, *use;
    } const cases[] = {
        {"product by name", &productSearch, Side::Sale, true, "สม", "สมุด"},
        {"product by code", &productSearch, Side::Sale, false, "P2", "คอร์สเรียน"},
        {"supplier group by group", &HistoryBySupplier::search, Side::Purchase, false, "B", "B"},
        {"supplier group by name", &HistoryBySupplier::search, Side::Purchase, true, "ร้านส", "B"},
        {"supplier by code", &HistoryByName::search, Side::Purchase, false, "S3", "ร้านหนึ่ง"},
        {"student by name", &HistoryByName::search, Side::Sale, true, "นักเรียน ส", "นักเรียน สาม"},
        {"course for the sign-in sheet", &AttendanceSheet::search, Side::Sale, true, "คอร์ส", "P2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KeyedDataSet list(*conn);
        // The query is built for the column searched as well as for the side and the backend, so
        // byName must be the same here and in searchColumn below.
        ASSERT_TRUE(list.open(searchQuery(*c.list, c.side, c.byName, providerNo(GetParam()))))
            << list.lastError().toStdString();
        // PartialKey accepts a row that begins with the text, so "สม" finds "สมุด". If no row is
        // found the test ends here, as the value read next would belong to some other row.
        ASSERT_TRUE(list.locate(searchColumn(*c.list, c.byName), QString::fromUtf8(c.typed),
                                KeyedDataSet::PartialKey));
        EXPECT_EQ(list.text(QLatin1String(c.list->useColumn)), QString::fromUtf8(c.use));
    }
}

// The tests above are only patterns until parameters are given to them; GetParam() in the fixture
// then tells which backend a run is for.
KADRILO_ON_BOTH_BACKENDS(ByProductHistory);

} // namespace
