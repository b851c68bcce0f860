#include "reports/inventorycost.h"

#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"
#include "reports/stockreportcsv.h"

#include <QSqlError>
#include <QSqlQuery>

namespace InventoryCost {

namespace {

const char *const resultColumns = "pro_no, pro_name, attrib, inv_no, pro_unit, unit_price, m_unit_price, "
                                  "pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, m_pro_total, m_sum_price";

SqlText serverSelect(const Request &request, SqlParams &params)
{
    // One pass over the purchase lines: per product and lot its sums, the
    // product's sums beside them, and its first line (the earliest written,
    // of the chosen name when one is chosen), which gives the row its name,
    // unit, document and sale prices. Lots with no line of that name have
    // no first line and no row.
    QString firstLine = QStringLiteral("auto");
    if (request.oneProduct) {
        firstLine = QStringLiteral("case when pro_name = :pname then auto end");
        params.set(QStringLiteral("pname"), request.name);
    }
    SqlText sql(
        "select g.pro_no, g.lot, f.pro_name, f.inv_no, f.pro_unit, f.pro_sprice, f.pro_sp2, f.pro_sp3,");
    sql << "  f.pro_sp4, f.pro_sp5, g.qty as bought_qty, g.val as bought_val, coalesce(s.qty, 0) as sold_qty,"
        << "  g.product_qty, g.product_val"
        << "from (select pro_no, lot, first_line, qty, val, sum(qty) over (partition by pro_no) as "
           "product_qty,"
        << "  sum(val) over (partition by pro_no) as product_val"
        << QStringLiteral("  from (select pro_no, coalesce(attrib, '') as lot, min(%1) as first_line, "
                          "sum(pro_qty) as qty,")
               .arg(firstLine)
        << "    sum(pro_qty * unit_price) as val from order1 group by pro_no, coalesce(attrib, '')) b) g"
        << "join order1 f on f.auto = g.first_line"
        << QStringLiteral("left join %1 s on s.pro_no = g.pro_no and s.lot = g.lot").arg(soldByLot());
    sql << (request.order == Order::Name ? "order by f.pro_name, g.pro_no, g.lot"
                                         : "order by g.pro_no, g.lot");
    return sql;
}

Money amount(const QSqlQuery &q, const char *column)
{
    return Money::fromDouble(q.value(QString::fromLatin1(column)).toDouble(), RoundingMode::HalfEven)
        .value_or(Money());
}

// The weighted average price: value / quantity, 0 for a quantity of 0.
Money averagePrice(Money value, Money quantity)
{
    return quantity.isZero() ? Money() : value / quantity;
}

bool recreateTable(SqlConnection &work)
{
    return work.exec(SqlText("drop table if exists cost")) &&
           work.exec(
               SqlText("create table cost (seq integer primary key, pro_no varchar(15), "
                       "pro_name varchar(50), attrib varchar(50), inv_no varchar(20), pro_unit varchar(10), "
                       "unit_price double, m_unit_price double, pro_sprice double, pro_sp2 double, "
                       "pro_sp3 double, pro_sp4 double, pro_sp5 double, m_pro_total double, "
                       "m_sum_price double)"));
}

} // namespace

QString purchasedByLot()
{
    return QStringLiteral(
        "(select pro_no, coalesce(attrib, '') as lot, sum(pro_qty) as qty, "
        "sum(pro_qty * unit_price) as val from order1 group by pro_no, coalesce(attrib, ''))");
}

QString soldByLot()
{
    return QStringLiteral("(select pro_no, coalesce(attrib, '') as lot, sum(pro_qty) as qty from invoice1 "
                          "group by pro_no, coalesce(attrib, ''))");
}

bool build(SqlConnection &server, SqlConnection &work, DataSet &rows, const Request &request, Totals *totals,
           QString *error)
{
    *totals = {};
    rows.close();
    const auto failed = [&](const QString &why) {
        *error = why;
        *totals = {};
        work.exec(SqlText("delete from cost"));
        return false;
    };
    if (!recreateTable(work))
        return failed(work.lastError());

    SqlParams params;
    const SqlText select = serverSelect(request, params);
    QSqlQuery lines;
    if (!server.select(lines, select, params))
        return failed(server.lastError());

    Transaction t(work);
    QSqlQuery insert(work.database());
    insert.prepare(
        QStringLiteral("insert into cost (%1) values (:pro_no, :pro_name, :attrib, :inv_no, :pro_unit, "
                       ":unit_price, :m_unit_price, :pro_sprice, :pro_sp2, :pro_sp3, :pro_sp4, "
                       ":pro_sp5, :m_pro_total, :m_sum_price)")
            .arg(QLatin1String(resultColumns)));
    while (lines.next()) {
        const QString lot = lines.value(QStringLiteral("lot")).toString();
        const Money unitCost = lot.isEmpty()
                                   ? averagePrice(amount(lines, "product_val"), amount(lines, "product_qty"))
                                   : averagePrice(amount(lines, "bought_val"), amount(lines, "bought_qty"));
        const Money onHand = amount(lines, "bought_qty") - amount(lines, "sold_qty");
        const Money cost = onHand * unitCost;
        totals->quantity += onHand;
        totals->cost += cost;
        totals->unitCosts += unitCost;

        insert.bindValue(QStringLiteral(":pro_no"), lines.value(QStringLiteral("pro_no")));
        insert.bindValue(QStringLiteral(":pro_name"), lines.value(QStringLiteral("pro_name")));
        insert.bindValue(QStringLiteral(":attrib"), lot);
        insert.bindValue(QStringLiteral(":inv_no"), lot.isEmpty()
                                                        ? QString(QLatin1String(""))
                                                        : lines.value(QStringLiteral("inv_no")).toString());
        insert.bindValue(QStringLiteral(":pro_unit"), lines.value(QStringLiteral("pro_unit")));
        insert.bindValue(QStringLiteral(":unit_price"), unitCost.toDouble());
        insert.bindValue(QStringLiteral(":m_unit_price"), unitCost.toDouble());
        for (const char *price : {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"})
            insert.bindValue(QLatin1Char(':') + QLatin1String(price), lines.value(QLatin1String(price)));
        insert.bindValue(QStringLiteral(":m_pro_total"), onHand.toDouble());
        insert.bindValue(QStringLiteral(":m_sum_price"), cost.toDouble());
        if (!insert.exec())
            return failed(insert.lastError().text());
    }
    if (server.takeQueryError(lines))
        return failed(server.lastError());
    if (!t.commit())
        return failed(work.lastError());
    if (!rows.open(
            SqlText(QStringLiteral("select %1 from cost order by seq").arg(QLatin1String(resultColumns)))))
        return failed(rows.lastError());
    return true;
}

QString csvFileName(bool english)
{
    return english ? QStringLiteral("Report_Product_Cost.csv") : QStringLiteral("ต้นทุนสินค้าคงเหลือ.csv");
}

bool exportCsv(DataSet &rows, const QString &appPath, bool english)
{
    return StockReportCsv::writeAndConfirm(rows, StockReportCsv::path(appPath, csvFileName(english)), english,
                                           QStringLiteral(" completed..."));
}

} // namespace InventoryCost
