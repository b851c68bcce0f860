/*
 * Sets up the attendance history for the shared history code: the fields to select, the grid
 * headings and two printed designs. One configuration serves each subject, student or course, and
 * the field names it assigns are the ones by which the grid and print columns find their data.
 */
#include "reports/attendancehistory.h"

#include "reports/historyreportlayout.h"

namespace AttendanceHistory {

using namespace History;

namespace {

// The selected fields are the same for both subjects. Only the three choices after the list
// differ: a student is matched on the party's `cust_name`, a course on the product's `pro_name`.
Config makeConfig(Subject subject)
{
    const bool student = subject == Subject::Student;
    // Each entry gives a table, its column and the name used in the result. Two columns appear
    // twice and need distinct names: `price` as `m_price` and `PRICE`, and `inv_no` as `INV_NO`
    // from the line and `INV_NO_1` from the header.
    return Config{
        {{Table::Line, "price", "m_price"},
         {Table::Product, "pro_no", "PRO_NO"},
         {Table::Product, "pro_name", "PRO_NAME"},
         {Table::Line, "attrib", "ATTRIB"},
         {Table::Header, "of_no", "OF_NO"},
         {Table::Line, "pro_qty", "PRO_QTY"},
         {Table::Line, "price", "PRICE"},
         {Table::Line, "total", "TOTAL"},
         {Table::Line, "inv_no", "INV_NO"},
         {Table::Line, "tax_rate", "TAX_RATE"},
         {Table::Line, "tax", "TAX"},
         {Table::Header, "inv_no", "INV_NO_1"},
         {Table::Header, "inv_date", "INV_DATE"},
         {Table::Header, "ref_order", "REF_ORDER"},
         {Table::Party, "cust_name", "CUST_NAME"},
         {Table::Header, "cust_no", "CUST_NO"},
         {Table::Header, "cust_disc", "CUST_DISC"},
         {Table::Header, "discount", "DISCOUNT"}},
        student ? Table::Party : Table::Product,
        student ? "cust_name" : "pro_name",
        student ? "CUST_NAME" : "PRO_NAME",
        KindRule::None,
        {{Table::Header, "inv_no", ""}, {Table::Party, "cust_name", ""}, {Table::Product, "pro_name", ""}},
        {"PRICE", "DISCOUNT", false, true, true},
    };
}

} // namespace

const Config &config(Subject subject)
{
    // Both are built on the first call and live until the program ends, so callers may keep the
    // returned reference.
    static const Config student = makeConfig(Subject::Student);
    static const Config course = makeConfig(Subject::Course);
    return subject == Subject::Student ? student : course;
}

const Text caption{QStringLiteral(" รายงานประวัติการเข้าเรียน"),
                   QStringLiteral(" Report History Attend Buy by Name")};
const Text csvFile{QStringLiteral("ประวัติการเข้าเรียนโดยชื่อนักเรียน.csv"),
                   QStringLiteral("Analysis history Attend by Student name.csv")};

std::vector<GridColumn> grid()
{
    // Puts one text in both language slots, so these headings stay Thai in English too; only the
    // student column changes.
    const auto thaiOnly = [](const QString &text) { return Text{text, text}; };
    return {{"CUST_NAME", {QStringLiteral("นักเรียน"), QStringLiteral("Student")}},
            {"PRO_NAME", thaiOnly(QStringLiteral("ชื่อวิชา"))},
            {"REF_ORDER", thaiOnly(QStringLiteral("อ้างถึง"))},
            {"INV_NO", thaiOnly(QStringLiteral("เลขที่ใบสำคัญ"))},
            {"INV_DATE", thaiOnly(QStringLiteral("วันที่"))},
            {"PRO_QTY", thaiOnly(QStringLiteral("จำนวน"))}};
}

// `second` picks between two designs that show the same six fields but differ in widths, alignment
// of the document number and date, and some captions. `printOf` fills the common part first; the
// columns and the total are then set on its result.
std::unique_ptr<Report> makeReport(DataSet &rows, const Request &request, bool second)
{
    const Qt::Alignment docAlign = second ? Qt::AlignLeft : Qt::AlignHCenter;
    HistoryLayout::Print print = HistoryLayout::printOf(rows, request, caption.in(request.english));
    // The first design keeps the Thai heading in English as well; only the second has "Ref.".
    const Text reference{QStringLiteral("อ้างถึง"), second ? QStringLiteral("Ref.") : QStringLiteral("อ้างถึง")};
    // The two numbers of a column are its start and its width, and each column starts 1 after the
    // previous one ends: 0 + 40 is followed by 41, and 41 + 55 by 97. Both designs end at 193.9
    // (172 + 21.9 and 165 + 28.9), so widening one column means moving those after it and
    // narrowing another.
    if (second)
        print.columns = {
            {"CUST_NAME", {QStringLiteral("ชื่อนักเรียน"), QStringLiteral("Customer")}, 0, 40},
            {"PRO_NAME", {QStringLiteral("ชื่อวิชา"), QStringLiteral("Product Name")}, 41, 55},
            {"REF_ORDER", reference, 97, 30},
            {"INV_NO", {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No.")}, 128, 24, docAlign},
            {"INV_DATE", {QStringLiteral("วันที่"), QStringLiteral("Date")}, 153, 18, docAlign},
            {"PRO_QTY",
             {QStringLiteral("จำนวน"), QStringLiteral("Quantity")},
             172,
             21.9,
             Qt::AlignRight,
             true},
        };
    else
        print.columns = {
            {"CUST_NAME", {QStringLiteral("ชื่อนักเรียน"), QStringLiteral("Customer")}, 0, 45},
            {"PRO_NAME", {QStringLiteral("ชื่อวิชา"), QStringLiteral("Product Name")}, 46, 45},
            {"REF_ORDER", reference, 92, 25},
            {"INV_NO", {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No.")}, 118, 25, docAlign},
            {"INV_DATE", {QStringLiteral("วันที่"), QStringLiteral("Date")}, 144, 20, docAlign},
            {"PRO_QTY",
             {QStringLiteral("จำนวน"), QStringLiteral("Quantity")},
             165,
             28.9,
             Qt::AlignRight,
             true},
        };
    // Must name a field of the rows; it is the quantity column, the last in both designs.
    print.sumField = "PRO_QTY";
    // "Grand total" needs both English and the first design; the second prints the Thai word in
    // either language.
    print.sumCaption = request.english && !second ? QStringLiteral("Grand total") : QStringLiteral("รวม");
    return HistoryLayout::makeReport(print);
}

} // namespace AttendanceHistory
