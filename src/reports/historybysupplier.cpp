/*
 * Supplies the fixed parts of the purchase history by supplier group: query settings, texts,
 * result grid, search list and printed columns. config() extends the shared counterparty columns,
 * and the skeleton in History builds its select and totals from it. The grid and the printed list
 * pick up those columns by field name, so a field renamed in config() has to be renamed there as
 * well. The printed list takes totals that were worked out beforehand from the same rows.
 */
#include "reports/historybysupplier.h"

#include "reports/historyreportlayout.h"

namespace HistoryBySupplier {

using namespace History;

const Config &config()
{
    static const Config config = [] {
        // The subject test compares the party table's cust_group. The totals rule keeps line
        // amounts at four decimals, rounds each line's tax to cents and takes the discount off the
        // net: 100 plus tax 7 less discount 10 gives 97.
        Config c{partyColumns(),
                 Table::Party,
                 "cust_group",
                 "CUST_GROUP",
                 KindRule::ByVat,
                 lineOrders(),
                 {"price", "DISCOUNT", false, true, true}};
        c.columns.insert(c.columns.end(), {{Table::Party, "cust_group", "CUST_GROUP"},
                                           {Table::Header, "discount", "DISCOUNT"},
                                           {Table::Line, "tax", "TAX"}});
        return c;
    }();
    return config;
}

const Text caption{QStringLiteral(" ประวัติการซื้อสินค้า (โดยกลุ่มผู้ขาย)"),
                   QStringLiteral(" Report History Buy by Group")};
const Text csvFile{QStringLiteral("ประวัติการซื้อ - ขาย (โดยผู้ขาย).csv"),
                   QStringLiteral("Analysis Buying history by Supply.csv")};

std::vector<GridColumn> grid()
{
    return {{"CUST_GROUP", {QStringLiteral("กลุ่ม"), QStringLiteral("Group")}},
            {"cust_no", {QStringLiteral("รหัสผู้ขาย"), QStringLiteral("VendorId ")}},
            {"cust_name", {QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("Vendor name")}},
            {"pro_name", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}},
            {"attrib", {QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No-S/N")}},
            {"REF_ORDER", {QStringLiteral("อ้างถึง"), QStringLiteral("Ref.")}},
            {"inv_no", {QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("Bill No")}},
            {"inv_date", {QStringLiteral("วันที่"), QStringLiteral("Date")}},
            {"pro_qty", {QStringLiteral("จำนวน"), QStringLiteral("Qty")}},
            {"m_price", {QStringLiteral("ราคา"), QStringLiteral("Price")}}};
}

// Suppliers can share a group, so cust_no is the key that settles ties: the list by group is
// ordered by cust_group, then cust_no.
const SearchList search{Table::Party,
                        "cust_group",
                        "cust_name",
                        "cust_no",
                        {QStringLiteral("กลุ่มผู้ขาย"), QStringLiteral("กลุ่มผู้ขาย")},
                        {QStringLiteral("ชื่อผู้ขาย"), QStringLiteral("ชื่อผู้ขาย")},
                        "cust_group"};

// Joins the path the way History::exportCsv does, without adding a separator, so appPath must
// already end with one.
QString csvWrittenMessage(const QString &appPath)
{
    return QStringLiteral("ดำเนินการสร้างแฟ้ม ") + appPath + QStringLiteral("CSV\\") + csvFile.thai +
           QStringLiteral(" เรียบร้อยแล้ว...");
}

std::unique_ptr<Report> makeReport(DataSet &rows, const Request &request, const Totals &totals)
{
    using HistoryLayout::PrintColumn;
    HistoryLayout::Print print = HistoryLayout::printOf(rows, request, caption.in(request.english));
    print.rightMargin = 5;
    // The empty heading of cust_name lets the heading before it spread over both columns, from 10
    // to 27 + 35 = 62.
    print.columns = {
        {"CUST_GROUP", {QStringLiteral("กลุ่ม"), QStringLiteral("Group")}, 0, 9},
        {"cust_no", {QStringLiteral("รหัสผู้ขาย - ชื่อผู้ขาย"), QStringLiteral("Vendor Id./Name")}, 10, 16},
        {"cust_name", {}, 27, 35},
        {"pro_name", {QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")}, 63, 35},
        {"attrib", {QStringLiteral("Lot No. - S/N"), QStringLiteral("Lot No. - S/N")}, 99, 20},
        {"inv_no", {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill No.")}, 120, 22, Qt::AlignHCenter},
        {"inv_date", {QStringLiteral("วันที่"), QStringLiteral("Date")}, 143, 17, Qt::AlignHCenter},
        {"pro_qty", {QStringLiteral("จำนวน"), QStringLiteral("Quantity")}, 161, 18, Qt::AlignRight, true},
        {"m_price", {QStringLiteral("ราคา"), QStringLiteral("Amount")}, 180, 20, Qt::AlignRight, true},
    };
    print.summary = HistoryLayout::moneySummary(totals, request,
                                                {QStringLiteral("รวมเงินสุทธิ"), QStringLiteral("Grand total")});
    return HistoryLayout::makeReport(print);
}

} // namespace HistoryBySupplier
