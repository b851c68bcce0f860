/*
 * Sets up the teacher income variant of the shared staff listing window, with a single report
 * button, a CSV button and a grid worded for students, teachers and courses. The base receives the
 * TeacherIncome kind, while the handlers and the grid work on the same mListing rows. The report
 * is built when its button is pressed, from whatever rows are loaded then.
 */
#include "reports/crbuy_sale_sn2.h"

#include "platform/sql/dataset.h"
#include "platform/text/language.h"
#include "reports/stafflistinglayout.h"

Trbuy_sale_sn2::Trbuy_sale_sn2(QWidget *parent) : StaffListingWindow(StaffListKind::TeacherIncome, parent)
{
    addReportButton(QStringLiteral("BitBtn1"), lang(QStringLiteral("รายงาน"), QStringLiteral("Report")),
                    [this] { return makeTeacherIncomeReport(mListing.rows(), print()); });
    addCsvButton(lang(QStringLiteral("Export  CSV"), QStringLiteral("Export CSV")), [this] { exportCsv(); });
}

// Picks the title and the column titles by english(), while the field names stay the same in both
// languages.
void Trbuy_sale_sn2::applyCaptions()
{
    const bool en = english();
    setWindowTitle(en ? QStringLiteral("Receipts show the teacher name and details")
                      : QStringLiteral("รายงานรายรับตามครูและรายละเอียดคอร์ส"));
    // The 13 fields pair by position with the 13 titles of either language. INV_TIME stands last,
    // away from the date, and keeps its field name as its title in both languages. SALE_NO is
    // titled as the teacher's code here.
    setGrid(mListing.rows(),
            {QStringLiteral("INV_NO"), QStringLiteral("INV_DATE"), QStringLiteral("CUST_NAME"),
             QStringLiteral("SALE_NO"), QStringLiteral("PRO_NAME"), QStringLiteral("ATTRIB2"),
             QStringLiteral("PRO_QTY"), QStringLiteral("Tt_price"), QStringLiteral("DISCOUNT"),
             QStringLiteral("Total_price"), QStringLiteral("TAX"), QStringLiteral("tgrand_total"),
             QStringLiteral("INV_TIME")},
            en ? QStringList{QStringLiteral("Bill No"), QStringLiteral("Date"),
                             QStringLiteral("Student Name"), QStringLiteral("Teacher Id."),
                             QStringLiteral("Course/Product"), QStringLiteral("SN2"), QStringLiteral("QTY"),
                             QStringLiteral("Price"), QStringLiteral("disc%"), QStringLiteral("Total"),
                             QStringLiteral("TAX"), QStringLiteral("Grand Total"), QStringLiteral("INV_TIME")}
               : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อนักเรียน"),
                             QStringLiteral("รหัสครู"), QStringLiteral("รายการคอร์ส/สินค้า"),
                             QStringLiteral("รายละเอียดคอร์ส"), QStringLiteral("จำนวน"),
                             QStringLiteral("เป็นเงิน"), QStringLiteral("ลด%"), QStringLiteral("รวม"),
                             QStringLiteral("ภาษี"), QStringLiteral("รวมสุทธิ"), QStringLiteral("INV_TIME")},
            {QStringLiteral("Tt_price"), QStringLiteral("Total_price"), QStringLiteral("tgrand_total")});
}
