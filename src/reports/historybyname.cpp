/*
 * Describes the history by party name as data for the shared history code, and lays out its
 * printed page. The configuration starts from the common party columns and adds two of its own;
 * grid and print pick from the selected columns by name. The printed page comes in two forms, with
 * or without a reference column, and the other columns make room for it.
 */
#include "reports/historybyname.h"

#include "reports/historyreportlayout.h"

namespace HistoryByName {

using namespace History;

const Config &config()
{
    // A lambda builds the value because columns must be appended before it becomes const. It runs
    // once, on the first call.
    static const Config config = [] {
        // Each line's amount to two decimals, the tax as it is.
        Config c{partyColumns(),
                 Table::Party,
                 "cust_name",
                 "cust_name",
                 KindRule::ByVat,
                 lineOrders(),
                 {"price", "discount", true, false, true}};
        // The amount settings above refer to "discount", which is supplied here from the document
        // header, so this entry cannot be dropped on its own.
        c.columns.insert(c.columns.end(),
                         {{Table::Line, "tax", "TAX"}, {Table::Header, "discount", "discount", false}});
        return c;
    }();
    return config;
}

// Also heads the printed page, since makeReport has no separate title here; changing a caption
// changes the print too.
const SideText caption{
    {QStringLiteral(" ประวัติการซื้อสินค้า (โดยชื่อผู้ขาย)"), QStringLiteral(" Report History Buy by Name")},
    {QStringLiteral(" ประวัติการลงทะเบียน/ขายสินค้า (โดยชื่อนักเรียน)"),
     QStringLiteral(" Report History Registration/Sale by Name")}};
// Used for the printed column only. The grid has its own wording for sales, "Student" where the
// print says "Customer".
const SideText partyHeading{{QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Vendor")},
                            {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("Customer")}};
const SideText csvFile{{QStringLiteral("ประวัติการซื้อโดยชื่อนักเรียน.csv"),
                        QStringLiteral("Analysis Buying history by Customer name.csv")},
                       {QStringLiteral("ประวัติการขายโดยชื่อนักเรียน.csv"),
                        QStringLiteral("Analysis Sales history by Customer name.csv")}};

const SearchList search{Table::Party,
                        "cust_no",
                        "cust_name",
                        "cust_no",
                        {QStringLiteral("รหัส"), QStringLiteral("รหัส")},
                        {QStringLiteral("ชื่อ"), QStringLiteral("ชื่อ")},
                        "cust_name"};

// The reference column is part of the grid on both sides, while the print includes it only on
// request.
std::vector<GridColumn> grid(Side side)
{
    const Text party = side == Side::Purchase ? Text{QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Vendor")}
                                              : Text{QStringLiteral("ชื่อนักเรียน"), QStringLiteral("Student")};
    return {{"cust_name", party},
            {"pro_name", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}},
            {"attrib", {QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No-S/N")}},
            {"REF_ORDER", {QStringLiteral("อ้างถึง"), QStringLiteral("Ref")}},
            {"inv_no", {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("Bill No.")}},
            {"inv_date", {QStringLiteral("วันที่"), QStringLiteral("Date")}},
            {"pro_qty", {QStringLiteral("จำนวน"), QStringLiteral("Qty")}},
            {"m_price", {QStringLiteral("ราคา"), QStringLiteral("Price")}}};
}

std::unique_ptr<Report> makeReport(DataSet &rows, const Request &request, const Totals &totals,
                                   bool withReference)
{
    const Qt::Alignment docAlign = withReference ? Qt::AlignLeft : Qt::AlignHCenter;
    // Taking 20 from the product name makes room for the reference. The name shrinks from 50 to 30
    // and the lot moves from 97 to 77, ending at 99. The reference then fills 100 to 119, just
    // before the bill number at 120. Without it the lot itself ends at 119, so the columns from
    // 120 on never move.
    const double shift = withReference ? 20 : 0;
    HistoryLayout::Print print =
        HistoryLayout::printOf(rows, request, caption.in(request.side, request.english));
    print.columns = {
        {"cust_name", request.side == Side::Purchase ? partyHeading.purchase : partyHeading.sale, 0, 45},
        {"pro_name", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}, 46, 50 - shift},
        {"attrib", {QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No. - S/N")}, 97 - shift, 22},
        {"inv_no", {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No.")}, 120, 24, docAlign},
        {"inv_date", {QStringLiteral("วันที่"), QStringLiteral("Date")}, 145, 18, docAlign},
        {"pro_qty", {QStringLiteral("จำนวน"), QStringLiteral("Quantity")}, 164, 13, Qt::AlignRight, true},
        {"m_price", {QStringLiteral("ราคา"), QStringLiteral("Amount")}, 178, 15.9, Qt::AlignRight, true},
    };
    // Offset 3 puts the reference after name, product and lot and before the bill number, in step
    // with its position at 100. Adding a column ahead of it means adjusting the offset.
    if (withReference)
        print.columns.insert(print.columns.begin() + 3,
                             HistoryLayout::PrintColumn{
                                 "REF_ORDER", {QStringLiteral("อ้างถึง"), QStringLiteral("Ref.")}, 100, 19});
    const Text net{QStringLiteral("รวมเงินสุทธิ"),
                   withReference ? QStringLiteral("Grand Total") : QStringLiteral("Grand total")};
    // The totals come from the caller and are not recomputed from the rows. The summary must be
    // set before the page description is handed over below.
    print.summary = HistoryLayout::moneySummary(totals, request, net, true);
    return HistoryLayout::makeReport(print);
}

} // namespace HistoryByName
