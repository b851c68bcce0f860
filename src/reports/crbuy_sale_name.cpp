/*
 * Sets up the staff sales variant of the shared staff listing window: its buttons, title and grid.
 * The constructor hands the base the StaffSales kind and registers the button handlers, which read
 * mListing when pressed, so a report shows the rows loaded at that moment. applyCaptions() ties
 * the same rows to column titles in the current language.
 */
#include "reports/crbuy_sale_name.h"

#include "platform/sql/dataset.h"
#include "platform/text/language.h"
#include "reports/stafflistinglayout.h"

Trbuy_sale_name::Trbuy_sale_name(QWidget *parent) : StaffListingWindow(StaffListKind::StaffSales, parent)
{
    // Indexed by n - 1, and the numbering differs by language: for n = 3 the button is BitBtn3,
    // captioned "รายงาน 2" in Thai and "Report &3" in English.
    const QString thai[] = {QStringLiteral("รายงาน 1"), QStringLiteral("รายงานสรุป 1"),
                            QStringLiteral("รายงาน 2"), QStringLiteral("รายงานสรุป 2")};
    // n is captured by value because the handler runs after the loop has ended; a reference would
    // dangle.
    for (int n = 1; n <= 4; ++n)
        addReportButton(QStringLiteral("BitBtn%1").arg(n),
                        lang(thai[n - 1], QStringLiteral("Report &%1").arg(n)),
                        [this, n] { return makeStaffSalesReport(n, mListing.rows(), print()); });
    addCsvButton(lang(QStringLiteral("Export  CSV"), QStringLiteral("Export CSV")), [this] { exportCsv(); });
}

void Trbuy_sale_name::applyCaptions()
{
    const bool en = english();
    setWindowTitle(en ? QStringLiteral("Product out stock by Date/Time and Sale")
                      : QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
    // Fields and titles pair by position, 13 in each list, so adding or moving a column means
    // changing all three. The last list repeats names from the first and must follow a rename
    // there.
    setGrid(mListing.rows(),
            {QStringLiteral("INV_NO"), QStringLiteral("INV_DATE"), QStringLiteral("INV_TIME"),
             QStringLiteral("CUST_NO"), QStringLiteral("CUST_NAME"), QStringLiteral("SALE_NO"),
             QStringLiteral("PRO_NAME"), QStringLiteral("PRO_QTY"), QStringLiteral("Tt_price"),
             QStringLiteral("DISCOUNT"), QStringLiteral("Total_price"), QStringLiteral("Total_rate_vat"),
             QStringLiteral("TOTAL")},
            en ? QStringList{QStringLiteral("Bill No"), QStringLiteral("Date"), QStringLiteral("Time"),
                             QStringLiteral("Cust."), QStringLiteral("Cust. Name"), QStringLiteral("Sales"),
                             QStringLiteral("Descript"), QStringLiteral("Qty"), QStringLiteral("Price"),
                             QStringLiteral("disc%"), QStringLiteral("Sub Total"), QStringLiteral("Tax"),
                             QStringLiteral("Total")}
               : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("เวลา"),
                             QStringLiteral("ลูกค้า"), QStringLiteral("ชื่อลูกค้า"), QStringLiteral("รหัสพนักงาน"),
                             QStringLiteral("รายการสินค้า"), QStringLiteral("จำนวน"), QStringLiteral("เป็นเงิน"),
                             QStringLiteral("ลด%"), QStringLiteral("รวม"), QStringLiteral("ภาษี"),
                             QStringLiteral("รวมสุทธิ")},
            {QStringLiteral("Tt_price"), QStringLiteral("Total_price"), QStringLiteral("Total_rate_vat"),
             QStringLiteral("TOTAL")});
}
