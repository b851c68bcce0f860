/*
 * Works out which stocked products have fallen below their reorder level and opens them as a list.
 * The figures pass through the table rep_pro_point, where each desk key marks its own set of rows,
 * so several desks can use the table at once. run() ties the steps together: check that there are
 * products, refill the desk's rows in one transaction, then open those with a shortfall. After a
 * success the rows stay in the table until clear() or the next refill with the same key.
 */
#include "reports/reorderpoint.h"

#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

#include <QUuid>

namespace ReorderPoint {

QString newDeskKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Replaces the desk's rows as one unit, so old and new rows are not mixed if the insert fails.
// `insert` has to write the same desk key into sess_no, or the next delete will miss its rows. The
// first failing step skips the rest, and `error` must point to a string.
bool refillDeskRows(SqlConnection &db, const QString &table, const QString &desk, const SqlText &insert,
                    const SqlParams &params, QString *error)
{
    Transaction t(db);
    if (!t.started() ||
        !db.exec(SqlText(QStringLiteral("delete from %1 where sess_no = :desk").arg(table)),
                 {{QStringLiteral("desk"), desk}}) ||
        !db.exec(insert, params) || !t.commit()) {
        *error = db.lastError();
        return false;
    }
    return true;
}

bool clearDeskRows(SqlConnection &db, const QString &table, const QString &desk)
{
    return db.exec(SqlText(QStringLiteral("delete from %1 where sess_no = :desk").arg(table)),
                   {{QStringLiteral("desk"), desk}});
}

bool refill(SqlConnection &db, const QString &desk, QString *error)
{
    SqlText insert("insert into rep_pro_point (sess_no, pro_no, pro_name, pro_rorder, pro_total, pro_fill)");
    // Stock is bought less sold. With a reorder level of 10, 30 bought and 22 sold, pro_total is 8
    // and pro_fill is 2. Lines are summed per product before the join, since joining raw lines of
    // both tables would count them repeatedly; coalesce turns the NULL of a product without lines
    // into 0.
    insert << "select :desk, p.pro_no, p.pro_name, coalesce(p.pro_rorder, 0),"
           << "  coalesce(b.qty, 0) - coalesce(s.qty, 0),"
           << "  coalesce(p.pro_rorder, 0) - (coalesce(b.qty, 0) - coalesce(s.qty, 0))"
           << "from product p"
           << "left join (select pro_no, sum(pro_qty) as qty from order1 group by pro_no) b on b.pro_no = "
              "p.pro_no"
           << "left join (select pro_no, sum(pro_qty) as qty from invoice1 group by pro_no) s on s.pro_no = "
              "p.pro_no"
           << "where p.cut_stock = '1'";
    return refillDeskRows(db, QStringLiteral("rep_pro_point"), desk, insert, {{QStringLiteral("desk"), desk}},
                          error);
}

bool openResult(DataSet &rows, const QString &desk, Order order)
{
    // Quantities are kept to four decimals: a shortfall below half of the
    // last one is the rounding of sums of doubles, not something to order.
    SqlText sql("select pro_no, pro_name, pro_rorder, pro_total, pro_fill from rep_pro_point");
    sql << "where sess_no = :desk and pro_fill >= 0.00005";
    // pro_no settles ties, so products with equal names or shortfalls keep a steady order.
    switch (order) {
    case Order::Code:
        sql << "order by pro_no";
        break;
    case Order::Name:
        sql << "order by pro_name, pro_no";
        break;
    case Order::FillAscending:
        sql << "order by pro_fill, pro_no";
        break;
    case Order::FillDescending:
        sql << "order by pro_fill desc, pro_no";
        break;
    }
    return rows.open(sql, {{QStringLiteral("desk"), desk}});
}

bool clear(SqlConnection &db, const QString &desk)
{
    return db.exec(SqlText("delete from rep_pro_point where sess_no = :desk"),
                   {{QStringLiteral("desk"), desk}});
}

Outcome run(SqlConnection &db, DataSet &rows, const QString &desk, Order order, QString *error)
{
    const QVariant products = db.scalar(SqlText("select count(*) from product where cut_stock = '1'"));
    if (!products.isValid()) {
        *error = db.lastError();
        rows.close();
        return Outcome::Failed;
    }
    if (products.toLongLong() == 0) {
        rows.close();
        return Outcome::NoProducts;
    }
    if (!refill(db, desk, error) || !openResult(rows, desk, order)) {
        // refill() sets the text itself, but openResult() does not, so an empty text points to the
        // data set. This works only if the caller passes in an empty string.
        if (error->isEmpty())
            *error = rows.lastError();
        rows.close();
        clear(db, desk);
        return Outcome::Failed;
    }
    return Outcome::Shown;
}

} // namespace ReorderPoint
