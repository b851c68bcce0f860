/*
 * Checks the attendance history at three levels: the rows its query returns, the bytes of its CSV
 * export and the texts on its printed pages. A test fills a Request, opens a DataSet with the
 * config of a Subject, and hands the same request on to the totals, the export or the layout. The
 * fixture supplies the connection and the documents, so the expected rows hold for its data alone.
 */
#include "historyfixture.h"

#include "platform/sql/dataset.h"
#include "reports/attendancehistory.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

using namespace History;
using AttendanceHistory::Subject;

namespace {

using AttendanceHistoryTest = HistoryTest;

// Kinds 7 and 8 alike whatever the VAT setting, and a count of lines.
TEST_P(AttendanceHistoryTest, ListsAttendanceLinesOfTheStudentOrCourse)
{
    struct Case
    {
        const char *name;
        Subject subject;
        const char *haveVat;
        const char *value; // nullptr: all
        int order;
        QStringList rows;
    } const cases[] = {
        {"all, by number",
         Subject::Student,
         "1",
         nullptr,
         0,
         {"QUOV8000001|นักเรียน สาม|คอร์สเรียน", "TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน",
          "TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน", "TQUO7000001|นักเรียน หนึ่ง|สมุด"}},
        {"all, without VAT, by course name",
         Subject::Course,
         "0",
         nullptr,
         2,
         {"TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน", "TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน",
          "QUOV8000001|นักเรียน สาม|คอร์สเรียน", "TQUO7000001|นักเรียน หนึ่ง|สมุด"}},
        {"one student",
         Subject::Student,
         "1",
         "นักเรียน หนึ่ง",
         0,
         {"TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน", "TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน",
          "TQUO7000001|นักเรียน หนึ่ง|สมุด"}},
        {"one course",
         Subject::Course,
         "1",
         "คอร์สเรียน",
         0,
         {"QUOV8000001|นักเรียน สาม|คอร์สเรียน", "TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน",
          "TQUO7000001|นักเรียน หนึ่ง|คอร์สเรียน"}},
        {"a name that is not whole", Subject::Student, "1", "นักเรียน", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Request r = request(Side::Attendance, QString::fromLatin1(c.haveVat));
        // A null value clears oneSubject, and fromUtf8 turns the null pointer into a null QString,
        // so the unfiltered cases need no branch of their own.
        r.oneSubject = c.value != nullptr;
        r.subject = QString::fromUtf8(c.value);
        r.order = c.order;
        DataSet rows(*conn);
        open(rows, AttendanceHistory::config(c.subject), r);
        // The fifth character of a number is its kind: 8 in QUOV8000001, 7 in TQUO7000001.
        // TQUO7000001 stands twice with the same course because the listing gives one row per line
        // and does not merge equal ones.
        EXPECT_EQ(rowsOf(rows, {"INV_NO_1", "CUST_NAME", "PRO_NAME"}), c.rows);
        // Lines are counted, not documents: the first case gives 4 from two documents. The last
        // gives 0, since นักเรียน begins both names but equals neither.
        EXPECT_EQ(totals(rows, AttendanceHistory::config(c.subject), r).rows, c.rows.size());
    }
}

TEST_P(AttendanceHistoryTest, CsvBytesAndFileNamePerLanguage)
{
    Request r = request(Side::Attendance);
    r.oneSubject = true;
    r.subject = QStringLiteral("สมุด");
    // Compared byte for byte in the Thai code page. The heading line ends in \r\n, a data row in a
    // semicolon and \r\r\n.
    const QByteArray want = cp874(
        "'m_price','PRO_NO','PRO_NAME','ATTRIB','OF_NO','PRO_QTY','PRICE','TOTAL','INV_NO','TAX_RATE','TAX',"
        "'INV_NO_1','INV_DATE','REF_ORDER','CUST_NAME','CUST_NO','CUST_DISC','DISCOUNT'\r\n"
        "'0','P1','สมุด','','001','1','0','0','TQUO7000001','7','0','TQUO7000001','10/06/2567','A1',"
        "'นักเรียน หนึ่ง','C1','0','0';\r\r\n");
    // The course config is exported under the same csvFile, although its two names speak of the
    // student.
    expectCsv(AttendanceHistory::config(Subject::Course), r, AttendanceHistory::csvFile, want);
    EXPECT_EQ(AttendanceHistory::csvFile.thai, QStringLiteral("ประวัติการเข้าเรียนโดยชื่อนักเรียน.csv"));
    EXPECT_EQ(AttendanceHistory::csvFile.english,
              QStringLiteral("Analysis history Attend by Student name.csv"));
}

TEST_P(AttendanceHistoryTest, LayoutsSumTheQuantityPerLanguage)
{
    Request r = request(Side::Attendance);
    DataSet rows(*conn);
    // Opened once and printed four times: the loop switches the language on r alone, so each
    // report has to find all the rows again, wherever the one before left the cursor.
    open(rows, AttendanceHistory::config(Subject::Student), r);
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "layout 2" : "layout 1");
        r.english = false;
        QStringList texts = printedTexts(*AttendanceHistory::makeReport(rows, r, second));
        // contains compares whole texts, so the leading space of the title counts and "5" has to
        // be a text of its own.
        for (const char *text : {" รายงานประวัติการเข้าเรียน", "ชื่อนักเรียน", "ชื่อวิชา", "อ้างถึง", "เลขใบสำคัญ", "A2",
                                 "11/06/2567", "2.00", "รวม", "5", "หน้า 1"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;

        r.english = true;
        texts = printedTexts(*AttendanceHistory::makeReport(rows, r, second));
        for (const char *text : {" Report History Attend Buy by Name", "Customer", "Product Name", "Bill No.",
                                 "Date", "Quantity", "5", "Page 1"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
        // The English layouts differ in two texts: "Ref." belongs to the second, "Grand total" to
        // the first.
        EXPECT_EQ(texts.contains(QStringLiteral("Ref.")), second);
        EXPECT_EQ(texts.contains(QStringLiteral("Grand total")), !second);
    }
}

KADRILO_ON_BOTH_BACKENDS(AttendanceHistoryTest);

} // namespace
