/*
 * Describes the product-group history as data for the shared history code. The configuration says
 * which table columns to select and under which names; the grid and the printed page then refer to
 * those names. A renamed or removed column therefore has to be changed in all three places.
 */
#include "reports/historybygroup.h"

#include "reports/historyreportlayout.h"

namespace HistoryByGroup {

using namespace History;

// The configuration is built on the first call and lives until the program ends, so callers may
// keep the reference. The line price is selected twice: m_price is what grid and print show, while
// PRICE is named in the amount settings at the end. The document's discount gets the name
// doc_discount to keep it apart from the line's DISCOUNT.
const Config &config()
{
    // OF_NO is the document's office: lines carry none.
    static const Config config{
        {{Table::Line, "price", "m_price"},
         {Table::Product, "pro_no", "PRO_NO"},
         {Table::Product, "pro_name", "PRO_NAME"},
         {Table::Product, "pro_group", "PRO_GROUP"},
         {Table::Line, "attrib", "ATTRIB"},
         {Table::Header, "of_no", "OF_NO"},
         {Table::Line, "pro_qty", "PRO_QTY"},
         {Table::Line, "price", "PRICE"},
         {Table::Line, "total", "TOTAL"},
         {Table::Line, "discount", "DISCOUNT"},
         {Table::Line, "inv_no", "INV_NO"},
         {Table::Line, "tax_rate", "TAX_RATE"},
         {Table::Line, "tax", "TAX"},
         {Table::Header, "inv_no", "INV_NO_1"},
         {Table::Header, "inv_date", "INV_DATE"},
         {Table::Party, "cust_name", "CUST_NAME"},
         {Table::Header, "cust_no", "CUST_NO"},
         {Table::Header, "cust_disc", "CUST_DISC"},
         {Table::Header, "discount", "doc_discount", false}},
        Table::Product,
        "pro_group",
        "PRO_GROUP",
        KindRule::SalesOnly,
        lineOrders(),
        {"PRICE", "doc_discount", false, true, true},
    };
    return config;
}

// The purchase texts come first, then the sale texts, each as Thai and English. These constants
// are visible to other sources only because the header declares them extern; a namespace-level
// const is otherwise local to its source. They are built at program start, so other static
// initializers should not rely on them.
const SideText caption{
    {QStringLiteral(" ประวัติการซื้อสินค้า (โดยกลุ่มสินค้า)"), QStringLiteral(" Report History Buy by Group Product")},
    {QStringLiteral(" ประวัติการขายสินค้า (โดยกลุ่มสินค้า)"),
     QStringLiteral(" Report History Sale by Group  Product")}};
// Heads the printed page; makeReport uses this and not the caption.
const SideText title{
    {QStringLiteral(" รายงาน ประวัติการซื้อโดยกลุ่มสินค้า"), QStringLiteral("Report History Buy by Group Product")},
    {QStringLiteral(" ประวัติการขายโดยกลุ่มสินค้า"), QStringLiteral("Report History Sale by Group Product")}};
const SideText csvFile{{QStringLiteral("ประวัติการซื้อ (โดยกลุ่มสินค้า).csv"),
                        QStringLiteral("Analysis Buying history by Product Group.csv")},
                       {QStringLiteral("ประวัติการขาย (โดยกลุ่มสินค้า).csv"),
                        QStringLiteral("Analysis Sales history by Product Group.csv")}};

// The order here is the order on screen. Only the party heading depends on the side: vendor for
// purchases, student for sales.
std::vector<GridColumn> grid(Side side)
{
    const Text party = side == Side::Purchase
                           ? Text{QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Vendor")}
                           : Text{QStringLiteral("ชื่อนักเรียน"), QStringLiteral("Student name")};
    return {{"PRO_NO", {QStringLiteral("รหัสสินค้า"), QStringLiteral("Product ID")}},
            {"PRO_NAME", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}},
            {"ATTRIB", {QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No-S/N")}},
            {"CUST_NAME", party},
            {"PRO_GROUP", {QStringLiteral("กลุ่มสินค้า"), QStringLiteral("Group")}},
            {"INV_NO", {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("Bill No")}},
            {"INV_DATE", {QStringLiteral("วันที่"), QStringLiteral("Date")}},
            {"PRO_QTY", {QStringLiteral("จำนวน"), QStringLiteral("QTY")}},
            {"m_price", {QStringLiteral("ราคา"), QStringLiteral("Price")}}};
}

// Prints eight of the nine grid columns; the party name is left out. The numbers are left edge and
// width, with a gap of 1 between columns: 26 + 48 = 74, so the lot starts at 75. Widening one
// column means moving all that follow, and the last ends at 174 + 19.9 = 193.9.
std::unique_ptr<Report> makeReport(DataSet &rows, const Request &request, const Totals &totals)
{
    HistoryLayout::Print print =
        HistoryLayout::printOf(rows, request, title.in(request.side, request.english));
    print.columns = {
        {"PRO_NO", {QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No")}, 0, 25},
        {"PRO_NAME", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}, 26, 48},
        {"ATTRIB", {QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No. - S/N")}, 75, 22},
        {"PRO_GROUP", {QStringLiteral("กลุ่มสินค้า"), QStringLiteral("Group")}, 98, 14, Qt::AlignHCenter},
        {"INV_NO", {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No.")}, 113, 24, Qt::AlignHCenter},
        {"INV_DATE", {QStringLiteral("วันที่"), QStringLiteral("Date")}, 138, 18, Qt::AlignHCenter},
        {"PRO_QTY", {QStringLiteral("จำนวน"), QStringLiteral("Quantity")}, 157, 16, Qt::AlignRight, true},
        {"m_price", {QStringLiteral("ราคา"), QStringLiteral("Amount")}, 174, 19.9, Qt::AlignRight, true},
    };
    // The summary takes the totals handed in by the caller and does not add up the printed rows,
    // so both must come from the same run.
    print.summary = HistoryLayout::moneySummary(totals, request,
                                                {QStringLiteral("รวมเงินสุทธิ"), QStringLiteral("Grand total")});
    return HistoryLayout::makeReport(print);
}

} // namespace HistoryByGroup
