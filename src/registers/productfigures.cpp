/*
 * Builds the SQL of the product report and the parameters that go with it. The search mode picks
 * one condition on product, which is reused under different aliases to limit both the listed
 * products and the lines summed for them. One parameter, pfind, serves every place where the
 * condition appears, so a statement must be opened with findParams of the same mode. The lot list
 * stands apart and takes mPro_No instead.
 */
#include "registers/productfigures.h"

#include <QStringList>

namespace {

// The columns of product in table order, which is the export's order.
const QStringList productColumns = {
    "pro_no",     "pro_name",   "attrib",     "pro_brand",   "pro_group",  "how_no",     "pro_type",
    "pro_function", "pro_search", "pro_bprice", "pro_sprice", "pro_rprice", "earn",       "fine",
    "f_vat",      "warn_term",  "pro_total",  "pro_unit",    "pro_pack",   "pro_rorder", "last_buy",
    "last_sale",  "inven_no",   "inv_no",     "fp",          "pro_sp2",    "pro_sp3",    "pro_sp4",
    "pro_sp5",    "cut_stock",  "tax_rate",   "lot_default", "scale1",     "scale2",     "scale3",
    "scale4",     "scale5",     "pro_mix",    "scale1_mix",  "scale2_mix", "scale3_mix", "scale4_mix",
    "scale5_mix", "price1_mix", "price2_mix", "price3_mix",  "price4_mix", "price5_mix", "type_price"};

// The column a mode compares, or empty for all products.
QString findCondition(ProductFind find, const QString &alias)
{
    // The typed text never enters the SQL; only :pfind does. The "like" modes differ in who
    // supplies the wildcard: findParams adds it for the two part modes, the user types it for
    // Group.
    switch (find) {
    case ProductFind::Name:
        return alias + ".pro_name = :pfind";
    case ProductFind::PartOfName:
        return alias + ".pro_name like :pfind";
    case ProductFind::Code:
        return alias + ".pro_no = :pfind";
    case ProductFind::PartOfCode:
        return alias + ".pro_no like :pfind";
    case ProductFind::Group:
        return alias + ".pro_group like :pfind";
    case ProductFind::All:
        break;
    }
    return {};
}

QString orderBy(ProductOrder order, const QString &alias)
{
    switch (order) {
    case ProductOrder::Name:
        // Names and groups can repeat, so the code settles the order among equal ones.
        return " order by " + alias + ".pro_name, " + alias + ".pro_no ";
    case ProductOrder::Code:
        break;
    case ProductOrder::Group:
        return " order by " + alias + ".pro_group, " + alias + ".pro_no ";
    }
    return " order by " + alias + ".pro_no ";
}

// Quantities of `table`'s lines per product, for the products of the
// search only (all lines are read once, never once per product).
QString linesPerProduct(const QString &table, ProductFind find)
{
    // For Code and order1 this gives "select pro_no, sum(pro_qty) as qty from order1 where pro_no
    // in (select f.pro_no from product f where f.pro_no = :pfind) group by pro_no". For All the
    // where part drops out.
    QString sql = " (select pro_no, sum(pro_qty) as qty from " + table;
    const QString condition = findCondition(find, QStringLiteral("f"));
    if (!condition.isEmpty())
        sql += " where pro_no in (select f.pro_no from product f where " + condition + ")";
    return sql + " group by pro_no) ";
}

// The figures of the list's row p, with the grouped sums b (order1) and
// s (invoice1) joined.
QStringList figureColumns()
{
    // Opens a case that each string below closes with "else 0 end". The order total, in, out
    // matters, as productListSql takes them by index. With 10 bought and 4 sold they are 6, 10 and
    // 4. A product without lines has NULL sums after the left join; coalesce turns them into 0,
    // since 10 - NULL would be NULL.
    const QString tracked = QStringLiteral("case when p.cut_stock = '1' then ");
    return {tracked + "coalesce(b.qty, 0) - coalesce(s.qty, 0) else 0 end as m_pro_total",
            tracked + "coalesce(b.qty, 0) else 0 end as m_pro_in_all",
            tracked + "coalesce(s.qty, 0) else 0 end as m_pro_out_all"};
}

void addFigureJoins(SqlText &sql, ProductFind find)
{
    // The aliases p, b and s are those figureColumns uses. Both sums are grouped before the join,
    // so each product stays one row; joining raw lines would pair 2 purchases with 3 sales into 6
    // rows and inflate both sums.
    sql << " from product p ";
    sql << " left join " + linesPerProduct(QStringLiteral("order1"), find) + " b on b.pro_no = p.pro_no ";
    sql << " left join " + linesPerProduct(QStringLiteral("invoice1"), find) + " s on s.pro_no = p.pro_no ";
}

void addWhere(SqlText &sql, ProductFind find)
{
    const QString condition = findCondition(find, QStringLiteral("p"));
    if (!condition.isEmpty())
        sql << " where " + condition;
}

} // namespace

namespace ProductFigures {

SqlParams findParams(ProductFind find, const QString &typed)
{
    switch (find) {
    case ProductFind::PartOfName:
    case ProductFind::PartOfCode:
        // The wildcard stands only at the end, so "ab" becomes "ab%" and finds texts that begin
        // with ab. An empty box becomes "%", which matches every text but NULL.
        return {{QStringLiteral("pfind"), QString(typed + QLatin1Char('%'))}};
    case ProductFind::All:
        return {};
    case ProductFind::Name:
    case ProductFind::Code:
    case ProductFind::Group:
        break;
    }
    // Never NULL: an empty name box finds the empty names.
    return {{QStringLiteral("pfind"), typed.isNull() ? QStringLiteral("") : typed}};
}

SqlText productListSql(ProductFind find, ProductOrder order)
{
    const QStringList figures = figureColumns();
    // The column order is the file's order: total, the empty price, the product columns, then in
    // and out. The cast gives the NULL column a definite type.
    QStringList columns{figures.at(0), QStringLiteral("cast(null as varchar(10)) as m_price_in")};
    // Quoted names keep their letter case on every server.
    for (const QString &c : productColumns)
        columns << "p." + c + " as \"" + c.toUpper() + "\"";
    columns << figures.at(1) << figures.at(2);

    SqlText sql(" select " + columns.join(QStringLiteral(", ")));
    addFigureJoins(sql, find);
    addWhere(sql, find);
    sql << orderBy(order, QStringLiteral("p"));
    return sql;
}

SqlText barcodeListSql(ProductFind find, ProductOrder order)
{
    // No figures are needed, so the joins are left out; the shared condition and sort give the
    // same products in the same order.
    SqlText sql(" select p.pro_no, p.pro_name, p.pro_sprice as \"Pro_Sprice\" from product p ");
    addWhere(sql, find);
    sql << orderBy(order, QStringLiteral("p"));
    return sql;
}

SqlText lotListSql()
{
    SqlText sql;
    // Three sums join each line: d is this document's purchases of the lot, a the lot's purchases
    // on all documents, s its sales. With 10 bought on one document, 5 on another and 4 sold, the
    // first line shows 10, 4 and 11, the second 5, 4 and 11; the total is therefore not the
    // difference of the two figures beside it. A price of 200 with a discount of 10 gives mbprice
    // 180, and a NULL discount counts as 0.
    sql << " select l.*, l.unit_price - l.unit_price * coalesce(l.discount, 0) / 100 as mbprice, ";
    sql << "   coalesce(d.qty, 0) as m_pro_instock, coalesce(s.qty, 0) as m_pro_outstock, ";
    sql << "   coalesce(a.qty, 0) - coalesce(s.qty, 0) as m_pro_total ";
    sql << " from order1 l ";
    sql << " left join (select inv_no, attrib, sum(pro_qty) as qty from order1 where pro_no = :mPro_No ";
    sql << "   group by inv_no, attrib) d on d.inv_no = l.inv_no and d.attrib = l.attrib ";
    sql << " left join (select attrib, sum(pro_qty) as qty from order1 where pro_no = :mPro_No ";
    sql << "   group by attrib) a on a.attrib = l.attrib ";
    sql << " left join (select attrib, sum(pro_qty) as qty from invoice1 where pro_no = :mPro_No ";
    sql << "   group by attrib) s on s.attrib = l.attrib ";
    sql << " where l.pro_no = :mPro_No ";
    sql << " order by l.auto ";
    return sql;
}

SqlText figuresSql()
{
    SqlText sql(" select p.pro_no, " + figureColumns().join(QStringLiteral(", ")));
    // All adds no condition, so this statement has no :pfind and needs no parameters.
    addFigureJoins(sql, ProductFind::All);
    sql << " order by p.pro_no ";
    return sql;
}

} // namespace ProductFigures
