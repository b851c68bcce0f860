/*
 * Runs the expiry report against a small stock database and checks its query, error message, CSV
 * file and printed pages. fill() writes the documents and lines, range() builds the request that
 * the tests vary, and run() turns a request into an open DataSet that exportCsv and
 * makeExpiryReport read. The expected rows are worked out by hand from the lines in fill(), so a
 * changed quantity, lot or date there has to be carried into the tests.
 */
#include "core/globals.h"
#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/text/codepage874.h"
#include "reports/expiryreport.h"
#include "reports/expiryreportlayout.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QDir>

using namespace ExpiryReport;

namespace {

// Range 20/12/2567 to 10/01/2568. A1 lot L1 bought on two documents of two
// offices (and twice alike on the first), 12 sold; A2 without a lot, its
// lines NULL and empty; B1 sold out; B2 2.5 on hand; A3 expires the day
// after the range, C1 has no expiry date.
class ExpiryReportTest : public StockLinesTest
{
protected:
    void fill() override
    {
        // The second purchase goes to another office to show that the balance spans offices: A1 L1
        // has 10 + 10 on the first document and 5 here, less 22 sold, which gives 3 on both listed
        // rows.
        Header second{buy2, QStringLiteral("02/12/2567")};
        second.office = QStringLiteral("002");
        header({buy1, QStringLiteral("01/12/2567")});
        header(second);
        header({sale, QStringLiteral("05/12/2567")});
        // Sale lines carry an empty expiry date, so the balance has to be summed without the date
        // range; otherwise the 22 sold would be missed and A1 would show 25. A NULL lot and an
        // empty one count as the same lot: A2 has 2 + 3 - 1 = 4.
        const struct
        {
            QString no;
            const char *pro, *name;
            QVariant lot;
            double qty;
            const char *exp;
        } lines[] = {
            {buy1, "A1", "ยาแก้ไอ", QStringLiteral("L1"), 10, "20/12/2567"},
            {buy1, "A1", "ยาแก้ไอ", QStringLiteral("L1"), 10, "20/12/2567"},
            {buy2, "A1", "ยาแก้ไอ", QStringLiteral("L1"), 5, "20/12/2567"},
            {sale, "A1", "ยาแก้ไอ", QStringLiteral("L1"), 22, ""},
            {buy1, "A2", "ยาดม", QVariant(), 2, "10/01/2568"},
            {buy1, "A2", "ยาดม", QStringLiteral(""), 3, "10/01/2568"},
            {sale, "A2", "ยาดม", QVariant(), 1, ""},
            {buy1, "B1", "ยาหม่อง", QStringLiteral("S"), 4, "05/01/2568"},
            {sale, "B1", "ยาหม่อง", QStringLiteral("S"), 4, ""},
            {buy1, "B2", "ยาน้ำ", QStringLiteral("H"), 2.5, "01/01/2568"},
            {buy1, "A3", "ยาหยอด", QStringLiteral(""), 1, "11/01/2568"},
            {buy1, "C1", "สำลี", QStringLiteral(""), 1, ""},
        };
        for (const auto &l : lines)
            line({l.no, QString::fromLatin1(l.pro), QString::fromUtf8(l.name), l.lot, l.qty, 1, 0,
                  QString::fromLatin1(l.exp)});
    }

    // Both ends belong to the range: A1 expires on the first day and A2 on the last, and both are
    // listed, while A3 on 11/01/2568 is not.
    Request range() const
    {
        Request r;
        r.providerNo = providerNo(GetParam());
        r.from = QStringLiteral("20/12/2567");
        r.to = QStringLiteral("10/01/2568");
        return r;
    }

    static QStringList listed(DataSet &rows)
    {
        return rowTexts(rows, {"pro_no", "ATTRIB", "EXP_DATE", "mtotal", "INV_NO"});
    }

    const QString buy1 = docNo(3, 1), buy2 = docNo(4, 2), sale = docNo(1, 1);
};

// A row stands for one lot on one document: the two equal A1 lines of buy1 give a single row, and
// buy2 gives a second with the same balance. A lot that is sold out stays listed with 0.
TEST_P(ExpiryReportTest, LinesOfTheRangeWithTheirLotsOnHand)
{
    const QString a1 = QStringLiteral("A1 L1 20/12/2567 3 "), a2 = QStringLiteral("A2  10/01/2568 4 "),
                  b1 = QStringLiteral("B1 S 05/01/2568 0 "), b2 = QStringLiteral("B2 H 01/01/2568 2.5 ");
    const auto with = [this](Search search, const char *pattern, Order order = Order::Code) {
        Request r = range();
        r.search = search;
        r.pattern = QString::fromUtf8(pattern);
        r.order = order;
        return r;
    };
    Request oneDay = range();
    oneDay.from = oneDay.to = QStringLiteral("05/01/2568");
    // Expiry order goes by calendar date, not by text: 20/12/2567 comes before 01/01/2568. The two
    // A1 rows keep buy1 before buy2 in both directions. The pattern is used as given, so "A%"
    // finds A1 and A2 while "A" finds nothing.
    const struct
    {
        const char *name;
        Request request;
        QStringList rows;
    } cases[] = {
        {"by code", range(), {a1 + buy1, a1 + buy2, a2 + buy1, b1 + buy1, b2 + buy1}},
        {"expiry ascending",
         with(Search::All, "", Order::ExpiryAscending),
         {a1 + buy1, a1 + buy2, b2 + buy1, b1 + buy1, a2 + buy1}},
        {"expiry descending",
         with(Search::All, "", Order::ExpiryDescending),
         {a2 + buy1, b1 + buy1, b2 + buy1, a1 + buy1, a1 + buy2}},
        {"code pattern", with(Search::Code, "A%"), {a1 + buy1, a1 + buy2, a2 + buy1}},
        {"code as typed", with(Search::Code, "A"), {}},
        {"name", with(Search::Name, "ยาดม"), {a2 + buy1}},
        {"one day", oneDay, {b1 + buy1}},
    };
    ScriptedMessages messages(ScriptedMessages::Strict);
    DataSet rows(*conn);
    for (const auto &c : cases) {
        ASSERT_TRUE(run(rows, c.request)) << c.name;
        EXPECT_EQ(listed(rows), c.rows) << c.name;
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_P(ExpiryReportTest, AFailedQueryShowsOneMessage)
{
    // The report's query needs this table, so renaming it makes run() fail. The DataSet must then
    // be closed and the message be in the language of the request.
    exec(QStringLiteral("alter table invoice1 rename to invoice1_gone"));
    const struct
    {
        bool english;
        const char *text;
    } cases[] = {{false, "ไม่สามารถดำเนินการได้...\n"}, {true, "Cannot Process...\n"}};
    for (const auto &c : cases) {
        ScriptedMessages messages(ScriptedMessages::Strict);
        Request r = range();
        r.english = c.english;
        DataSet rows(*conn);
        EXPECT_FALSE(run(rows, r));
        EXPECT_FALSE(rows.isOpen());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.last().startsWith(QString::fromUtf8(c.text))) << messages.last();
    }
}

TEST_P(ExpiryReportTest, CsvInItsOwnFormat)
{
    Request r = range();
    r.search = Search::Code;
    r.pattern = QStringLiteral("B%");
    DataSet rows(*conn);
    ASSERT_TRUE(run(rows, r));
    // exportCsv writes into the CSV folder below the given root and does not create it, as the
    // missing/ case below shows, so the folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(db->folder() + QStringLiteral("CSV")));
    ScriptedMessages messages(ScriptedMessages::Strict);
    ASSERT_TRUE(exportCsv(rows, db->folder()));
    const QString path = db->folder() + QStringLiteral("CSV/") + csvFileName();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว...")});
    // Numbers are quoted like texts, and quantities drop trailing zeros: 0 and 2.5, where the
    // printed pages have 0.00 and 2.50.
    const QString bytes =
        QStringLiteral("'pro_no','pro_name','ATTRIB','pro_unit','EXP_DATE','mtotal','INV_NO'\r\n"
                       "'B1','ยาหม่อง','S','ชิ้น','05/01/2568','0','%1'\r\n"
                       "'B2','ยาน้ำ','H','ชิ้น','01/01/2568','2.5','%1'\r\n")
            .arg(buy1);
    // Compared as code page 874 bytes, so a file written in UTF-8 would fail on the Thai text.
    EXPECT_EQ(fileBytes(path), *Cp874::encode(bytes));

    // A folder that is missing: one message, nothing written.
    ScriptedMessages failure(ScriptedMessages::Strict);
    EXPECT_FALSE(exportCsv(rows, db->folder() + QStringLiteral("missing/")));
    EXPECT_EQ(failure.texts(), QStringList{QStringLiteral("ไม่สามารถดำเนินการได้...")});
}

TEST_P(ExpiryReportTest, LayoutPerLanguage)
{
    DataSet rows(*conn);
    ASSERT_TRUE(run(rows, range()));
    const struct
    {
        bool english;
        QStringList texts;
    } cases[] = {
        {false,
         {" สินค้าหมดอายุ", "เลขที่ใบสำคัญ", "รหัสสินค้า", "ชื่อสินค้า", "Lot No-S/N", "จำนวนคงเหลือ", "หน่วยนับ", "วันหมดอายุ",
          "หน้า 1"}},
        {true,
         {"Report Product Expire", "Item", "Product Id.", "Product Name", "Lot No.-S/N", "Balance", "Unit",
          "Expire Date", "Page 1"}},
    };
    // The same open rows are printed once per language, so the second report has to begin at the
    // first row again.
    for (const auto &c : cases) {
        const PreparedReport pages = makeExpiryReport(rows, c.english)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &text : c.texts)
            EXPECT_TRUE(texts.contains(text)) << text;
        for (const char *text : {"A1", "ยาแก้ไอ", "L1", "3.00", "2.50", "0.00", "20/12/2567"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    }
}

KADRILO_ON_BOTH_BACKENDS(ExpiryReportTest);

} // namespace
