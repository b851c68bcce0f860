/*
 * Reads a document's stored lines and writes the header totals worked out from them. The kind
 * picks the table pair, and figures() feeds headerTotals(), whose result rewriteTotals() stores.
 * No transaction is opened here, so a caller that needs lines and totals to change together must
 * hold one around the calls.
 */
#include "documents/documentlines.h"

#include "documents/documentkind.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

namespace DocumentLines {

namespace {

// A table name cannot be bound as a parameter, so it goes into the SQL as text from the fixed kind
// table, while the number is always bound.
QString lineTable(int kind)
{
    return QString::fromLatin1(documentKind(kind).lineTable);
}

QString headerTable(int kind)
{
    return QString::fromLatin1(documentKind(kind).headerTable);
}

} // namespace

std::optional<std::vector<LineFigures>> figures(SqlConnection &db, int kind, const QString &number)
{
    DataSet set(db);
    SqlText sql(
        QStringLiteral(" select pro_qty, unit_price, discount, tax_rate from %1 ").arg(lineTable(kind)));
    sql << " where inv_no = :pinv_no order by auto ";
    if (!set.open(sql, {{QStringLiteral("pinv_no"), number}}))
        return std::nullopt;
    std::vector<LineFigures> lines;
    // Half-even sends a tie to the even neighbour, 2.5 to 2 and 3.5 to 4. rewriteTotals() reads
    // the header amounts in the same mode.
    const auto m = RoundingMode::HalfEven;
    for (set.first(); !set.eof(); set.next())
        lines.push_back({set.money(QStringLiteral("pro_qty"), m), set.money(QStringLiteral("unit_price"), m),
                         set.money(QStringLiteral("discount"), m), set.money(QStringLiteral("tax_rate"), m)});
    // A document without lines gives an empty vector, not nullopt, so its totals are still
    // recomputed and written.
    return lines;
}

std::optional<qint64> count(SqlConnection &db, int kind, const QString &number)
{
    const QVariant n = db.scalar(
        SqlText(QStringLiteral(" select count(*) from %1 where inv_no = :pinv_no ").arg(lineTable(kind))),
        {{QStringLiteral("pinv_no"), number}});
    // count(*) returns a row even when nothing matches, so an invalid value means the select
    // failed and not that there are no lines.
    if (!n.isValid())
        return std::nullopt;
    return n.toLongLong();
}

std::optional<DocumentTotals> rewriteTotals(SqlConnection &db, int kind, const QString &number,
                                            const QString &typeVat)
{
    DataSet header(db);
    if (!header.open(SqlText(QStringLiteral(" select discount, earn from %1 where inv_no = :pinv_no ")
                                 .arg(headerTable(kind))),
                     {{QStringLiteral("pinv_no"), number}}) ||
        header.isEmpty())
        return std::nullopt;
    const auto m = RoundingMode::HalfEven;
    const Money discount = header.money(QStringLiteral("discount"), m);
    // The amount paid only enters the calculation; the update below does not write it back.
    const Money earn = header.money(QStringLiteral("earn"), m);
    const auto lines = figures(db, kind, number);
    if (!lines)
        return std::nullopt;
    const DocumentTotals t = headerTotals(kind, typeVat, *lines, discount, earn);
    SqlText sql(QStringLiteral(" update %1 set ").arg(headerTable(kind)));
    sql << " total = :ptotal, discount = :pdiscount, after_discount = :pafter_discount, "
        << " tax = :ptax, sum_total = :psum_total, payable = :ppayable "
        << " where inv_no = :pinv_no ";
    // Exactly one header must be hit. Zero rows, as when the header has gone since the select,
    // gives nullopt like a failed statement.
    int rows = 0;
    if (!db.exec(sql,
                 {{QStringLiteral("ptotal"), t.total},
                  {QStringLiteral("pdiscount"), t.discount},
                  {QStringLiteral("pafter_discount"), t.afterDiscount},
                  {QStringLiteral("ptax"), t.tax},
                  {QStringLiteral("psum_total"), t.sumTotal},
                  {QStringLiteral("ppayable"), t.payable},
                  {QStringLiteral("pinv_no"), number}},
                 &rows) ||
        rows != 1)
        return std::nullopt;
    return t;
}

} // namespace DocumentLines
