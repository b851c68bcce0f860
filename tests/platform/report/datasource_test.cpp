/*
 * Stores the lines of two documents in a test database, prints one document through a report and
 * compares every text on the page. The query is opened by the report's own before-print handler,
 * so the number of the document is bound only when the pages are prepared. The same expected texts
 * serve for each server the suite runs on, whatever types its driver returns.
 */
#include "platform/report/report.h"
#include "platform/sql/dataset.h"
#include "reporttestutil.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>

namespace {

// A document's lines read the way the layouts read them, through ODBC from
// each database server: the values arrive as each driver types them, and
// must print alike.
class ReportOnDatabase : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or fatal failure in the base class only returns from its SetUp(), so it has to be
        // checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        struct Line
        {
            const char *invNo, *proNo, *name;
            double qty, discount, price;
            QVariant attrib2;
        };
        // The line of the other document stands between the wanted ones, so the filter is tested
        // too. The last field covers NULL, a text and an empty string; NULL and empty must both
        // print as nothing.
        const Line lines[] = {
            {"IV652000001", "P001", "น้ำดื่มบรรจุขวด ตราช้าง", 2, 0, 1234.5, QVariant()},
            {"IV652000001", "P002", "ค่าเรียน คอร์ส ก", 1.5, 7.5, 0.125, QStringLiteral("ครั้งที่ 1")},
            {"IV652000002", "P009", "other document", 1, 0, 1, QVariant()},
            {"IV652000001", "P003", "สมุด", 1000, 5, 98765.4, QString()},
        };
        // A failed ASSERT leaves SetUp() with a fatal failure, and the test body is then not run
        // on half the lines.
        for (const Line &l : lines)
            ASSERT_TRUE(conn->exec(
                SqlText("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, discount, price, "
                        "attrib2)")
                    << "values (:inv, :pro, :name, :qty, :disc, :price, :a2)",
                {{"inv", l.invNo},
                 {"pro", l.proNo},
                 {"name", QString::fromUtf8(l.name)},
                 {"qty", l.qty},
                 {"disc", l.discount},
                 {"price", l.price},
                 {"a2", l.attrib2}}))
                << conn->lastError().toStdString();
    }

    // The data set and the report are gone when this returns, so the prepared pages have to hold
    // their texts themselves.
    PreparedReport print(const QString &invNo)
    {
        DataSet lines(*conn);
        Report report;
        report.setDataSet(&lines);
        report.setPrintIfEmpty(true);
        report.onBeforePrint([&](bool &go) {
            // The result of open() decides whether the report goes on: a query that fails cancels
            // it instead of printing an empty document.
            go = lines.open(SqlText("select * from invoice1 where inv_no = :mInv_No order by auto"),
                            {{"mInv_No", invNo}});
        });
        Band *row = report.addBand(BandKind::Detail, 6);
        row->addSystemData({0, 0, 8, 5}, SystemData::Kind::DetailNumber);
        // The mask puts dashes between the characters: IV652000001 becomes IV65-2-000001.
        row->addField({10, 0, 20, 5}, nullptr, "inv_no")->setEditMask("####-#-######");
        row->addField({32, 0, 15, 5}, nullptr, "pro_no");
        row->addField({48, 0, 50, 5}, nullptr, "pro_name");
        row->addField({100, 0, 20, 5}, nullptr, "pro_qty", {}, Qt::AlignRight, "###,###,##0.00");
        row->addField({122, 0, 10, 5}, nullptr, "discount");
        row->addField({134, 0, 25, 5}, nullptr, "price", {}, Qt::AlignRight, "###,###,##0.00");
        row->addField({160, 0, 30, 5}, nullptr, "attrib2");
        report.addBand(BandKind::Summary, 6)->addTotal({134, 0, 25, 5}, nullptr, "price", "##,###,##0.00");
        return report.preparePages();
    }
};

TEST_P(ReportOnDatabase, FieldsPrintTheSameFromEveryServer)
{
    const PreparedReport r = print("IV652000001");
    ASSERT_EQ(r.pageCount(), 1);
    // The mask rounds a half up, so 0.125 prints as 0.13. The total adds the stored values, 1234.5
    // + 0.125 + 98765.4 = 100000.025, and is rounded the same way to 100,000.03.
    EXPECT_EQ(r.texts(0), (QStringList{
                              "1",          "IV65-2-000001",
                              "P001",       "น้ำดื่มบรรจุขวด ตราช้าง",
                              "2.00",       "0",
                              "1,234.50",   "",
                              "2",          "IV65-2-000001",
                              "P002",       "ค่าเรียน คอร์ส ก",
                              "1.50",       "7.5",
                              "0.13",       "ครั้งที่ 1",
                              "3",          "IV65-2-000001",
                              "P003",       "สมุด",
                              "1,000.00",   "5",
                              "98,765.40",  "",
                              "100,000.03",
                          }));
}

TEST_P(ReportOnDatabase, ANumberWithoutLinesPrintsItsPageWithZeroTotals)
{
    const PreparedReport r = print("IV652999999");
    ASSERT_EQ(r.pageCount(), 1);
    // No line means no detail band, but the summary still prints and its total over no records is
    // 0.00, not blank.
    EXPECT_EQ(r.texts(0), QStringList{"0.00"});
}

KADRILO_ON_BOTH_BACKENDS(ReportOnDatabase);

} // namespace
