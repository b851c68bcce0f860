/*
 * Values the stock on hand of each product and lot at its average purchase price. build() reads
 * purchases and sales from the server in one statement, works out the averages in memory, writes
 * the rows to the table `cost` on the work connection and opens the caller's data set on that
 * table. The rows need two passes, since the price of a row without a lot depends on every lot of
 * its product. exportCsv() writes the data set it is given, so build() has to come first.
 */
#include "reports/inventorycost.h"

#include "platform/sql/dataset.h"
#include "platform/sql/rowinsert.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"
#include "reports/stockreportcsv.h"

#include <QHash>
#include <QSqlQuery>
#include <vector>

namespace InventoryCost {

namespace {

// Used for the insert and for the final select. build() splits it at ", " and fills the columns by
// place, so the separators must stay exact and the order must match its values array.
const char *const resultColumns = "pro_no, pro_name, attrib, inv_no, pro_unit, unit_price, m_unit_price, "
                                  "pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5, m_pro_total, m_sum_price";

SqlText serverSelect(const Request &request, SqlParams &params)
{
    // One pass over the purchase lines: per product and lot its sums and its
    // first line (the earliest written, of the chosen name when one is
    // chosen), which gives the row its name, unit, document and sale prices.
    // A lot with no line of that name has no first line: it counts in its
    // product's average but has no row. build() reads the columns by their
    // place in this list.
    QString firstLine = QStringLiteral("auto");
    if (request.oneProduct) {
        firstLine = QStringLiteral("case when pro_name = :pname then auto end");
        params.set(QStringLiteral("pname"), request.name);
    }
    SqlText sql(
        "select b.pro_no, b.lot, b.first_line, f.pro_name, f.inv_no, f.pro_unit, f.pro_sprice, f.pro_sp2,");
    // The left join keeps a lot that has sold nothing; its missing sum becomes 0. A lot that was
    // sold but has no purchase line gets no row, as purchases lead the join.
    sql << "  f.pro_sp3, f.pro_sp4, f.pro_sp5, b.qty as bought_qty, b.val as bought_val,"
        << "  coalesce(s.qty, 0) as sold_qty"
        << QStringLiteral("from (select pro_no, coalesce(attrib, '') as lot, min(%1) as first_line, "
                          "sum(pro_qty) as qty,")
               .arg(firstLine)
        << "  sum(pro_qty * unit_price) as val from order1 group by pro_no, coalesce(attrib, '')) b"
        << "left join order1 f on f.auto = b.first_line"
        << QStringLiteral("left join %1 s on s.pro_no = b.pro_no and s.lot = b.lot").arg(soldByLot());
    // This order carries through to the result: build() inserts the rows in it and reads them back
    // by seq.
    sql << (request.order == Order::Name ? "order by f.pro_name, b.pro_no, b.lot"
                                         : "order by b.pro_no, b.lot");
    return sql;
}

// One product and lot as the statement gives it.
struct LotRow
{
    // False for a lot without a line of the chosen name: it still counts in the product's sums but
    // is not written.
    bool listed = false;
    QVariant proNo, proName, invNo, unit;
    QVariant prices[5];
    QString lot;
    Money boughtQty, boughtValue, soldQty;
};

Money amount(const QSqlQuery &q, int column)
{
    // Null, or a value that does not convert, counts as 0.
    return Money::fromDouble(q.value(column).toDouble(), RoundingMode::HalfEven).value_or(Money());
}

// The weighted average price: value / quantity, 0 for a quantity of 0.
Money averagePrice(Money value, Money quantity)
{
    return quantity.isZero() ? Money() : value / quantity;
}

bool recreateTable(SqlConnection &work)
{
    // seq is left out of the inserts, so SQLite numbers the rows itself, rising in the order they
    // are written.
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
    // A null lot is read as an empty one here and in the purchase sums. Nulls do not compare equal
    // in a join, so without this the sales of such lots would be lost.
    return QStringLiteral("(select pro_no, coalesce(attrib, '') as lot, sum(pro_qty) as qty from invoice1 "
                          "group by pro_no, coalesce(attrib, ''))");
}

bool build(SqlConnection &server, SqlConnection &work, DataSet &rows, const Request &request, Totals *totals,
           QString *error)
{
    *totals = {};
    // The data set may still be open on `cost` from an earlier run, and SQLite refuses to drop a
    // table that a statement is reading.
    rows.close();
    // Failures below leave through here, so the caller gets an error text and zero totals instead
    // of sums from part of the rows.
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

    // The rows, and every product's sums over all its lots. Columns are read
    // by their place in the select.
    enum Column
    {
        ProNo,
        Lot,
        FirstLine,
        ProName,
        InvNo,
        Unit,
        FirstPrice,
        // The five sale prices take places 6 to 10, which puts the bought quantity at 11. A column
        // added to the select must be added here at the same place.
        BoughtQty = FirstPrice + 5,
        BoughtValue,
        SoldQty
    };
    std::vector<LotRow> lots;
    QHash<QString, std::pair<Money, Money>> products; // quantity, value
    while (lines.next()) {
        LotRow r;
        r.proNo = lines.value(ProNo);
        r.lot = lines.value(Lot).toString();
        r.listed = !lines.value(FirstLine).isNull();
        r.proName = lines.value(ProName);
        r.invNo = lines.value(InvNo);
        r.unit = lines.value(Unit);
        for (int p = 0; p < 5; ++p)
            r.prices[p] = lines.value(FirstPrice + p);
        r.boughtQty = amount(lines, BoughtQty);
        r.boughtValue = amount(lines, BoughtValue);
        r.soldQty = amount(lines, SoldQty);
        // Unlisted lots are added too, so choosing one name does not change the product's average.
        auto &product = products[r.proNo.toString()];
        product.first += r.boughtQty;
        product.second += r.boughtValue;
        lots.push_back(std::move(r));
    }
    // next() returns false at the end and on an error alike, so the two are told apart here.
    if (server.takeQueryError(lines))
        return failed(server.lastError());

    // One transaction for the inserts; otherwise SQLite would commit each row by itself.
    Transaction t(work);
    RowInsert insert(work, QStringLiteral("cost"),
                     QString::fromLatin1(resultColumns).split(QStringLiteral(", ")));
    if (!insert.isValid())
        return failed(insert.lastError());
    const QString noLot = QString(QLatin1String(""));
    for (const LotRow &r : lots) {
        if (!r.listed)
            continue;
        const auto &product = products[r.proNo.toString()];
        // A row with a lot uses that lot's own average, a row without one the average over the
        // whole product. With 10 bought for 100 without a lot and 10 for 140 in lot A, the first
        // costs 240 / 20 = 12 each and lot A 14.
        const Money unitCost = r.lot.isEmpty() ? averagePrice(product.second, product.first)
                                               : averagePrice(r.boughtValue, r.boughtQty);
        // Negative when more was sold than bought; the cost and the totals then go down with it.
        // In the example, 4 sold without a lot leave 6 on hand, worth 72.
        const Money onHand = r.boughtQty - r.soldQty;
        const Money cost = onHand * unitCost;
        totals->quantity += onHand;
        totals->cost += cost;
        // A plain sum of the unit costs of the rows, not weighted by quantity: 12 and 14 give 26.
        totals->unitCosts += unitCost;

        // In the order of resultColumns. The unit cost fills both unit_price and m_unit_price, and
        // a row without a lot gets no document number.
        const QVariant values[] = {r.proNo,
                                   r.proName,
                                   r.lot,
                                   r.lot.isEmpty() ? noLot : r.invNo.toString(),
                                   r.unit,
                                   unitCost.toDouble(),
                                   unitCost.toDouble(),
                                   r.prices[0],
                                   r.prices[1],
                                   r.prices[2],
                                   r.prices[3],
                                   r.prices[4],
                                   onHand.toDouble(),
                                   cost.toDouble()};
        for (int c = 0; c < int(std::size(values)); ++c)
            insert.set(c, values[c]);
        if (!insert.exec())
            return failed(insert.lastError());
    }
    if (!t.commit())
        return failed(work.lastError());
    // Opened after the commit, so the caller browses the finished table.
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
    // Writes the rows as they stand; the language chooses the file name and is passed on to the
    // writer.
    return StockReportCsv::writeAndConfirm(rows, StockReportCsv::path(appPath, csvFileName(english)), english,
                                           QStringLiteral(" completed..."));
}

} // namespace InventoryCost
