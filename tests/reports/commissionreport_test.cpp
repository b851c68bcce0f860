/*
 * Checks the commission of teachers on their sales documents, from the amounts per row to the
 * totals, the list of teacher codes, the CSV export and the printed pages. The fixture stores
 * teachers with their rates and documents around January 2568; a request then picks the date
 * column and, if wanted, one teacher. Totals are taken from the open listing and passed to the
 * layout along with the period. A last test needs no database and checks the conditions in the SQL
 * text for each provider.
 */
#include "core/globals.h"
#include "reportlistsfixture.h"
#include "reports/commissionlayout.h"
#include "reports/commissionreport.h"
#include "reports/reportframe.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

namespace {

using DateColumn = CommissionRequest::DateColumn;

// January 2568 with its neighbours: two offices, every kind of the sales
// table (kind 2 also for a credit note), partial registrations of both VAT
// settings, a document without a teacher and one whose teacher is not in
// the register.
class CommissionTest : public ReportListsTest
{
protected:
    void SetUp() override
    {
        ReportListsTest::SetUp();
        // A skip in the base set-up does not leave this function, so the inserts below have to be
        // kept from running.
        if (IsSkipped())
            return;
        // The rates are percentages: 2.5 on a sale of 50 earns 1.25.
        insert("sale", {{"sale_no", "T1"}, {"sale_name", "ครูสมชาย"}, {"sale_com", 2.5}, {"sale_tel", "081"}});
        insert("sale", {{"sale_no", "T2"}, {"sale_name", "ครูสมหญิง"}, {"sale_com", 3.5}});
        insert("sale", {{"sale_no", "T3"}, {"sale_name", "ครูสมศรี"}, {"sale_com", 10.0}});
        struct Doc
        {
            const char *no, *office, *date, *due, *teacher;
            double total;
        };
        // The fifth character is the kind, after four digits for the year. Two documents tell the
        // date columns apart: 25671000009 is dated in December but due in January, 25681000001 is
        // dated in January but due in February. 25681000004 lies outside the month by both dates
        // and should not turn up in a listing.
        const Doc docs[] = {
            {"25671000009", "001", "31/12/2567", "05/01/2568", "T1", 10},
            {"25681000001", "001", "01/01/2568", "15/02/2568", "T1", 100.01},
            {"25681000002", "002", "20/01/2568", "20/01/2568", "", 80},
            {"25681000003", "002", "21/01/2568", "21/01/2568", "T9", 70},
            {"25682000001", "001", "31/01/2568", "31/01/2568", "T2", 1234.56},
            {"25682000002", "002", "15/01/2568", "15/01/2568", "T1", 50}, // credit note
            {"25689000001", "001", "10/01/2568", "10/01/2568", "T1", 300},
            {"25680000001", "002", "11/01/2568", "11/01/2568", "T2", 400},
            {"25689000002", "001", "12/01/2568", "12/01/2568", "T3", 500},
            {"25681000004", "001", "01/02/2568", "01/02/2568", "T2", 90},
        };
        for (const Doc &d : docs)
            header("invoice", d.no, d.office, d.date,
                   {{"due_date", d.due}, {"sale_no", d.teacher}, {"cust_no", "C1"}, {"total", d.total}});
    }

    // An empty teacher code means all teachers, so the flag and the code cannot disagree in
    // requests made here.
    CommissionRequest request(DateColumn column = DateColumn::DocumentDate, const QString &teacher = {}) const
    {
        CommissionRequest r;
        r.from = "01/01/2568";
        r.to = "31/01/2568";
        r.dateColumn = column;
        r.oneTeacher = !teacher.isEmpty();
        r.teacher = teacher;
        return r;
    }
    // listingSql fills params while it builds the text, so the two belong together and are opened
    // as a pair.
    void openListing(DataSet &data, const CommissionRequest &r)
    {
        SqlParams params;
        const SqlText sql = CommissionReport::listingSql(dialect(), r, params);
        open(data, sql, params);
    }
};

TEST_P(CommissionTest, ListsTheDocumentsWithTheirTeacherRateAndCommission)
{
    DataSet data(*conn);
    openListing(data, request());
    struct Row
    {
        const char *no, *name;
        double rate, commission;
    };
    // Commission is value times rate over 100, kept to four decimals: 1234.56 x 3.5 / 100 =
    // 43.2096. Documents without a known teacher stay in the listing with an empty name and a rate
    // of 0.
    const Row want[] = {
        {"25681000001", "ครูสมชาย", 2.5, 2.5002}, // 250.025 / 100: the half goes to the even neighbour
        {"25681000002", "", 0, 0},               // no teacher code
        {"25681000003", "", 0, 0},               // a code the register does not hold
        {"25682000001", "ครูสมหญิง", 3.5, 43.2096},
        {"25682000002", "ครูสมชาย", 2.5, 1.25}, // the credit note with the value it carries
    };
    // Fatal on purpose: the loop below uses the row number as an index into want, and more rows
    // than expected would read past its end.
    ASSERT_EQ(data.recordCount(), int(std::size(want)));
    int i = 0;
    for (data.first(); !data.eof(); data.next(), ++i) {
        SCOPED_TRACE(want[i].no);
        EXPECT_EQ(data.text("INV_NO"), want[i].no);
        EXPECT_EQ(data.text("msale_name"), QString::fromUtf8(want[i].name));
        EXPECT_DOUBLE_EQ(data.value("SALE_COM").toDouble(), want[i].rate);
        EXPECT_DOUBLE_EQ(data.value("Value_Com").toDouble(), want[i].commission);
    }
    const CommissionTotals t = CommissionReport::totals(data);
    // Compared as Money, so to the last decimal without a tolerance. Sales include the two
    // documents that earn nothing, 100.01 + 80 + 70 + 1234.56 + 50 = 1534.57, and commission is
    // 2.5002 + 43.2096 + 1.25 = 46.9598.
    EXPECT_EQ(t.sales, *Money::fromText("1534.57"));
    EXPECT_EQ(t.commission, *Money::fromText("46.9598"));
    // The walk over the rows has to end on the first one again, since the same data set goes on to
    // the layout.
    EXPECT_EQ(data.recNo(), 1);
}

// Partial registrations (kinds 9 and 0) are out in every mode, on both
// databases: the same documents and the same totals.
TEST_P(CommissionTest, EveryModeLeavesPartialRegistrationsOut)
{
    struct Case
    {
        const char *name;
        CommissionRequest request;
        QStringList numbers;
        const char *sales, *commission;
    };
    // By due date 25671000009 comes in and 25681000001 drops out. Sales are then 10 + 80 + 70 +
    // 1234.56 + 50 = 1444.56 and commission 0.25 + 43.2096 + 1.25 = 44.7096. T3 has a rate but a
    // single document of kind 9, so the listing is empty and both sums are 0.
    const Case cases[] = {
        {"document date",
         request(),
         {"25681000001", "25681000002", "25681000003", "25682000001", "25682000002"},
         "1534.57",
         "46.9598"},
        {"due date",
         request(DateColumn::DueDate),
         {"25671000009", "25681000002", "25681000003", "25682000001", "25682000002"},
         "1444.56",
         "44.7096"},
        {"one teacher",
         request(DateColumn::DocumentDate, "T1"),
         {"25681000001", "25682000002"},
         "150.01",
         "3.7502"},
        {"one teacher by due date",
         request(DateColumn::DueDate, "T2"),
         {"25682000001"},
         "1234.56",
         "43.2096"},
        {"a teacher with partial registrations only", request(DateColumn::DocumentDate, "T3"), {}, "0", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DataSet data(*conn);
        openListing(data, c.request);
        EXPECT_EQ(column(data, "INV_NO"), c.numbers);
        const CommissionTotals t = CommissionReport::totals(data);
        EXPECT_EQ(t.sales, *Money::fromText(c.sales));
        EXPECT_EQ(t.commission, *Money::fromText(c.commission));
    }
}

TEST_P(CommissionTest, TeacherListHoldsTheCodesOfTheListedDocuments)
{
    QString error;
    // By document date in both modes; T3 has only a partial registration.
    for (DateColumn column : {DateColumn::DocumentDate, DateColumn::DueDate})
        EXPECT_EQ(CommissionReport::teachers(*conn, dialect(), request(column), &error),
                  QStringList({"T1", "T2", "T9"}))
            << error.toStdString();
}

TEST_P(CommissionTest, CsvHoldsEveryColumnInBothLanguages)
{
    // The heading joins the columns of the document and of the teacher. Both tables have a
    // SALE_NO, and the second one appears as SALE_NO_1, which is why T1 stands twice in a row.
    const QString head = "'INV_NO','OF_NO','RET_NO','REF_BILL','P_BILL','INV_TYPE','INV_DATE','INV_TIME','"
                         "WARN_DATE','RET_DATE',"
                         "'CUST_NO','SALE_NO','REF_ORDER','TAX_RATE','TOTAL','DISCOUNT','TAX','SUM_TOTAL','"
                         "DUE_DATE','GET_BILL',"
                         "'FG_BILL','GET_MONEY','FG_MONEY','MONEY_OK','FG_OK','CUST_CRE','CUST_DISC','EARN','"
                         "FP','FG_END','FG_BYE',"
                         "'SALE_NO_1','SALE_COM','SALE_ADD1','SALE_ADD2','SALE_ADD3','SALE_ADD4','SALE_ZIP','"
                         "SALE_TEL','SALARY',"
                         "'Value_Com','msale_name'\r\n";
    // Builds one line of the export. The value comes before the due date in the columns, so the
    // arguments change places in the arg call: %4 is the total, %5 the due date.
    auto row = [](const char *no, const char *office, const char *date, const char *due, const char *total,
                  const char *value) {
        return QString("'%1','%2','','','','','%3','','','','C1','T1','','','%4','','','','%5','','','','',''"
                       ",'','',"
                       "'','','','','','T1','2.5','','','','','','081','','%6','ครูสมชาย';\r\r\n")
            .arg(no, office, date, total, due, value);
    };
    // The computed commission keeps its four decimals here, 2.5002, while the printed report
    // rounds it to 2.50.
    const QByteArray want =
        cp874(head + row("25681000001", "001", "01/01/2568", "15/02/2568", "100.01", "2.5002") +
              row("25682000002", "002", "15/01/2568", "15/01/2568", "50", "1.25"));
    struct Case
    {
        const char *flag;
        bool english;
        const char *file;
    };
    const Case cases[] = {{"0", false, "ผลงานครู.csv"}, {"1", true, "Teacher Commission.csv"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // The language is set in the global settings too, besides being passed to csvFileName. The
        // expected bytes are the same for both, so the headings must not follow it.
        G.SysSettings.LANGQUE = c.flag;
        DataSet data(*conn);
        openListing(data, request(DateColumn::DocumentDate, "T1"));
        const QString name = CommissionReport::csvFileName(c.english);
        EXPECT_EQ(name, QString::fromUtf8(c.file));
        EXPECT_EQ(exportCsv(data, name), want);
    }
}

TEST_P(CommissionTest, LayoutPrintsTheRowsAndTheWindowsTotals)
{
    struct Case
    {
        bool english;
        DateColumn column;
        QStringList heads;
        QString period, totalCaption;
    };
    // The date column given to the layout chooses the words of the period line; the English case
    // asks for the due-date wording.
    const Case cases[] = {
        {false,
         DateColumn::DocumentDate,
         {"ผลงานครู / พนักงาน", "เลขใบสำคัญ", "ชื่อครู/พนักงาน", "จำนวนเงิน", "อัตราคอมฯ", "เงินค่าคอมฯ", "หมายเหตุ"},
         "วันที่ส่งของ ตั้งแต่วันที่ 01/01/2568 ถึงวันที่  31/01/2568",
         "รวมเงินที่ขายสินค้า"},
        {true,
         DateColumn::DueDate,
         {"Report Teacher / Staff Commission", "Bill No.", "Teacher Name", "Price", "Com.%", "Commission",
          "Remark"},
         "Due Date start 01/01/2568 to  31/01/2568",
         "Total Price"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        DataSet data(*conn);
        // Both cases list by document date. The layout prints the rows it is given and does not
        // select them again by its own date column.
        openListing(data, request(DateColumn::DocumentDate));
        CommissionLayoutRequest r;
        r.from = "01/01/2568";
        r.to = "31/01/2568";
        r.dateColumn = c.column;
        r.english = c.english;
        r.totals = CommissionReport::totals(data);
        const PreparedReport pages = makeCommissionReport(data, r)->preparePages();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        for (const QString &h : c.heads)
            EXPECT_TRUE(texts.contains(h)) << h.toStdString();
        EXPECT_TRUE(texts.contains(c.period));
        // A row: number, name, value, rate and commission as the grid shows them.
        const int at = int(texts.indexOf("25681000001"));
        ASSERT_GE(at, 0);
        // Figures are rounded to two decimals for print alone: 2.5002 shows as 2.50 and 43.2096 as
        // 43.21.
        EXPECT_EQ(texts.mid(at, 5), QStringList({"25681000001", "ครูสมชาย", "100.01", "2.50", "2.50"}));
        EXPECT_EQ(texts.mid(texts.indexOf("25682000001"), 5),
                  QStringList({"25682000001", "ครูสมหญิง", "1,234.56", "3.50", "43.21"}));
        const int total = int(texts.indexOf(c.totalCaption));
        ASSERT_GE(total, 0);
        // The printed total is the rounded sum, 46.9598 as 46.96, and not a sum of the rounded
        // rows, though both agree here.
        EXPECT_EQ(texts.mid(total, 4),
                  QStringList({c.totalCaption, "1,534.57", c.english ? "Total Commission" : "รวมเงินค่าคอมมิสชั่น",
                               "46.96"}));
    }
}

TEST_P(CommissionTest, LayoutRepeatsTheTotalsOnEveryPage)
{
    // The counter starts at 100 and is padded to four digits, so the numbers run from 25681000100
    // and cannot meet those of the set-up. The fifth character stays 1, which keeps the documents
    // in the listing.
    for (int i = 0; i < 60; ++i)
        header("invoice", QStringLiteral("2568100%1").arg(i + 100, 4, 10, QLatin1Char('0')), "001",
               "05/01/2568", {{"sale_no", "T2"}, {"total", 100.0}});
    DataSet data(*conn);
    openListing(data, request());
    CommissionLayoutRequest r{"01/01/2568", "31/01/2568", DateColumn::DocumentDate, false,
                              CommissionReport::totals(data)};
    // 1534.57 from the set-up and 60 x 100 from the new documents.
    EXPECT_EQ(r.totals.sales, *Money::fromText("7534.57"));
    const PreparedReport pages = makeCommissionReport(data, r)->preparePages();
    // Without a second page the loop below would prove nothing about repetition.
    ASSERT_GE(pages.pageCount(), 2);
    for (int p = 0; p < pages.pageCount(); ++p) {
        SCOPED_TRACE(p);
        const QStringList texts = pages.texts(p);
        EXPECT_TRUE(texts.contains(QStringLiteral("หน้า %1").arg(p + 1)));
        const int total = int(texts.indexOf("รวมเงินที่ขายสินค้า"));
        ASSERT_GE(total, 0);
        // Each page carries the totals of the whole listing. Commission grows by 60 x 3.50 = 210,
        // so 46.9598 becomes 256.9598, printed as 256.96.
        EXPECT_EQ(texts.mid(total, 4),
                  QStringList({"รวมเงินที่ขายสินค้า", "7,534.57", "รวมเงินค่าคอมมิสชั่น", "256.96"}));
    }
}

KADRILO_ON_BOTH_BACKENDS(CommissionTest);

// The kind conditions as the server receives them, in every dialect and mode.
TEST(CommissionSql, KindsNineAndZeroAreLeftOutInEveryDialectAndMode)
{
    struct Case
    {
        const char *provider;
        const char *nine, *zero;
    };
    // Providers differ in the name of the substring function and in how the digit is written:
    // double quotes for 1 and 3, a bare number for 2, single quotes for 4.
    const Case cases[] = {
        {"1", "not (substring(invoice.inv_no,5,1) = \"9\")", "not (substring(invoice.inv_no,5,1) = \"0\")"},
        {"2", "not (substring(invoice.inv_no,5,1) = 9)", "not (substring(invoice.inv_no,5,1) = 0)"},
        {"3", "not (substr(invoice.inv_no,5,1) = \"9\")", "not (substr(invoice.inv_no,5,1) = \"0\")"},
        {"4", "not (substr(invoice.inv_no,5,1) = '9')", "not (substr(invoice.inv_no,5,1) = '0')"},
    };
    for (const Case &c : cases) {
        const SqlDialect d = ReportFrame::dialect(c.provider);
        for (DateColumn column : {DateColumn::DocumentDate, DateColumn::DueDate}) {
            for (bool one : {false, true}) {
                SCOPED_TRACE(std::string(c.provider) + (column == DateColumn::DueDate ? " due" : " date") +
                             (one ? " one" : " all"));
                // The teacher is filled in even when one is false; the count of bound values below
                // shows that it is then ignored.
                CommissionRequest r{"01/01/2568", "31/01/2568", column, one, "T1"};
                SqlParams params;
                const QString text = CommissionReport::listingSql(d, r, params).text();
                EXPECT_TRUE(text.contains(c.nine)) << text.toStdString();
                EXPECT_TRUE(text.contains(c.zero));
                // The mode decides which column the period is applied to, and dateKey gives the
                // expression that the dialect compares.
                EXPECT_TRUE(text.contains(
                    d.dateKey(column == DateColumn::DueDate ? "invoice.due_date" : "invoice.inv_date")));
                // The two ends of the period are bound, and the teacher's code makes a third. The
                // kinds stand in the text itself.
                EXPECT_EQ(params.values().size(), one ? 3u : 2u);
                // Separate from params, which already holds the values of the listing.
                SqlParams listParams;
                EXPECT_TRUE(CommissionReport::teacherListSql(d, r, listParams).text().contains(c.nine));
            }
        }
    }
    // An unknown provider adds neither the period nor the kinds.
    SqlParams params;
    // Such a provider gets a query with no where clause at all and nothing to bind, so it would
    // list every document.
    const QString text =
        CommissionReport::listingSql(
            ReportFrame::dialect("7"),
            CommissionRequest{"01/01/2568", "31/01/2568", DateColumn::DocumentDate, false, {}}, params)
            .text();
    EXPECT_FALSE(text.contains("where"));
    EXPECT_TRUE(params.isEmpty());
}

} // namespace
