/*
 * Writes the query that ranks products and adds up its result, and supplies the caption and CSV
 * name. The mode picks the pair of tables, the document kinds and the wording. A caller opens the
 * text from rankingSql() together with the parameters it filled, then passes the open rows to
 * grandTotal().
 */
#include "reports/bestsellers.h"

#include "platform/sql/dataset.h"
#include "reports/reportframe.h"

namespace BestSellers {

SqlText rankingSql(const SqlDialect &dialect, const BestSellersRequest &request, SqlParams &params)
{
    const bool sellers = request.mode == BestSellersRequest::Mode::Sellers;
    const QString head = sellers ? QStringLiteral("invoice") : QStringLiteral("order0");
    const QString lines = sellers ? QStringLiteral("invoice1") : QStringLiteral("order1");

    // Kinds come in pairs with the one without VAT first, so adding 1 gives the VAT kind: 1 and 2
    // for sales, 3 and 4 for purchases.
    const int withoutVat = sellers ? 1 : 3;
    const QStringList conditions{
        dialect.periodCondition(head + ".inv_date", request.from, request.to, params),
        ReportFrame::vatKindTest(dialect, head + ".inv_no", request.vatFlag, withoutVat, withoutVat + 1)};

    // The period's sums per product, then the product's sums over all its
    // lines, once per run rather than once per row.
    SqlText sql(
        " select r.pro_no as \"pro_no\", r.pro_name as \"pro_name\", r.sqty as \"sqty\", r.st as \"st\", ");
    sql << " cast(null as float) as \"mcount_pro_no\", a.q as \"msum_pro_qty\", a.t as \"msum_total\" ";
    sql << QStringLiteral(
               " from (select %1.pro_no, %1.pro_name, sum(%1.pro_qty) as sqty, sum(%1.total) as st ")
               .arg(lines);
    sql << QStringLiteral(" from %1 join %2 on %1.inv_no = %2.inv_no ").arg(head, lines);
    ReportFrame::addConditions(sql, conditions);
    // Grouping by code and name splits a product whose name differs between lines. P1 sold as
    // "Pen" (3) and "Pens" (2) gives two rows, and both carry the same overall sums from the join
    // below.
    sql << QStringLiteral(" group by %1, %2.pro_name) r ")
               .arg(ReportFrame::groupedWithoutIndex(dialect, lines + ".pro_no"), lines);
    // This side has one row per code, so the join cannot multiply the ranking. As a left join it
    // also keeps a ranked row without a code, whose overall sums are then null.
    sql << QStringLiteral(
               " left join (select pro_no, sum(pro_qty) as q, sum(total) as t from %1 group by %2) a ")
               .arg(lines, ReportFrame::groupedWithoutIndex(dialect, QStringLiteral("pro_no")));
    sql << " on a.pro_no = r.pro_no ";
    sql << (request.rankBy == BestSellersRequest::RankBy::Value ? " order by r.st desc "
                                                                : " order by r.sqty desc ");
    return sql;
}

// Walks the whole ranking, so the rows must be open; with no rows the result is 0. The field
// position is looked up once, before the loop.
double grandTotal(DataSet &ranking)
{
    double total = 0;
    const int st = ranking.fieldIndex(QStringLiteral("st"));
    for (ranking.first(); !ranking.eof(); ranking.next())
        total += ranking.value(st).toDouble();
    // The loop ends past the last row; a grid or report that uses the same rows next needs to
    // start at the top.
    ranking.first();
    return total;
}

QString caption(BestSellersRequest::Mode mode, bool english)
{
    const bool sellers = mode == BestSellersRequest::Mode::Sellers;
    if (english)
        return sellers ? QStringLiteral(" Best Sale") : QStringLiteral(" Best buy");
    return sellers ? QStringLiteral(" สินค้าที่ขายดี") : QStringLiteral(" สินค้าที่ซื้อมาก");
}

QString csvFileName(BestSellersRequest::Mode mode, bool english)
{
    const bool sellers = mode == BestSellersRequest::Mode::Sellers;
    if (english)
        return sellers ? QStringLiteral("best sale.csv") : QStringLiteral("best buy.csv");
    return sellers ? QStringLiteral("รายงานการขายมาก.csv") : QStringLiteral("รายงานการซื้อมาก.csv");
}

} // namespace BestSellers
