/*
 * Checks the sign-in sheet of one course, from its query through the title and the CSV export to
 * the printed page. The course helper narrows a sale request to a product code, the config turns
 * that into rows, and the title is read from the open rows before it is passed to the layout.
 */
#include "historyfixture.h"

#include "platform/sql/dataset.h"
#include "reports/attendancesheet.h"
#include "support/printqstring.h"

#include <gtest/gtest.h>

using namespace History;

namespace {

using SignInSheet = HistoryTest;

// Takes the request by value, so it can be wrapped around a fresh request(...) call in one
// expression.
Request course(Request r, const char *code)
{
    r.oneSubject = true;
    r.subject = QString::fromLatin1(code);
    return r;
}

// Each student's phone comes by the document's customer code: two students
// of one name keep their own phones.
TEST_P(SignInSheet, ListsTheCoursesStudentsWithTheirOwnPhones)
{
    DataSet rows(*conn);
    open(rows, AttendanceSheet::config(), course(request(Side::Sale), "P2"));
    EXPECT_EQ(rowsOf(rows, {"inv_no_1", "cust_no", "CUST_NAME", "cust_tel"}),
              QStringList({"VAT-2000001|C1|นักเรียน หนึ่ง|081", "VAT-2000002|C2|นักเรียน หนึ่ง|082"}));
    // The title joins the course name and the teacher from the rows. P2 has no teacher, so the
    // text ends in the space after อาจารย์, while P1 below ends in ครูเอ.
    EXPECT_EQ(AttendanceSheet::title(rows), QStringLiteral("วิชา คอร์สเรียน  อาจารย์ "));

    // a course name in the box is not a code
    open(rows, AttendanceSheet::config(), course(request(Side::Sale), "คอร์สเรียน"));
    EXPECT_TRUE(rows.isEmpty());

    open(rows, AttendanceSheet::config(), course(request(Side::Sale), "P1"));
    EXPECT_EQ(AttendanceSheet::title(rows), QStringLiteral("วิชา สมุด  อาจารย์ ครูเอ"));
}

TEST_P(SignInSheet, CsvKeepsTheHistoryColumnsAndTheStaffCode)
{
    Request r = course(request(Side::Sale), "P1");
    // The negative line of VAT-2000003 stays a row of its own and is not set off against the
    // first. TAX follows the sign: 7 percent of 10 is 0.7, of -10 is -0.7.
    const QByteArray want = cp874(
        "'pro_no','pro_name','attrib','pro_qty','price','total','inv_no','tax_rate','inv_no_1','inv_date',"
        "'cust_disc','m_Price','TAX','CUST_NAME','SALE_NO'\r\n"
        "'P1','สมุด','L1','1','10','10','VAT-2000001','7','VAT-2000001','15/06/2567','0','10','0.7','นักเรียน "
        "หนึ่ง',"
        "'T01';\r\r\n"
        "'P1','สมุด','L1','-1','-10','-10','VAT-2000003','7','VAT-2000003','20/06/2567','0','-10','-0.7',"
        "'นักเรียน หนึ่ง','T01';\r\r\n");
    expectCsv(AttendanceSheet::config(), r, byProductCsv.sale, want);
}

TEST_P(SignInSheet, SheetNumbersTheRowsWithFiveBoxesEach)
{
    DataSet rows(*conn);
    open(rows, AttendanceSheet::config(), course(request(Side::Sale), "P2"));
    QStringList texts = printedTexts(*AttendanceSheet::makeReport(rows, AttendanceSheet::title(rows), false));
    for (const char *text :
         {"วิชา คอร์สเรียน  อาจารย์ ", "ลำดับ", "ชื่อนักเรียน", "เบอร์โทร.", "สมาชิก", "รายมือชื่อผู้เข้าอบรม", "เลขใบสำคัญ",
          "ราคา", "1", "2", "081", "082", "VAT-2000002", "100.00", "หน้า 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(texts.count(QStringLiteral("[                ]")), 15);
    // Both students bear this name, so a count of 2 shows that neither row was merged into the
    // other.
    EXPECT_EQ(texts.count(QStringLiteral("นักเรียน หนึ่ง")), 2);

    // The last argument changes the captions to English; the title is passed in ready-made and
    // comes from the data in either language.
    texts = printedTexts(*AttendanceSheet::makeReport(rows, AttendanceSheet::title(rows), true));
    for (const char *text : {"No.", "Student Name", "Phone", "Member", "Bill No.", "Amount", "Page 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

// The suite is registered under the alias SignInSheet, which keeps its tests apart from others
// that share the HistoryTest fixture.
KADRILO_ON_BOTH_BACKENDS(SignInSheet);

} // namespace
