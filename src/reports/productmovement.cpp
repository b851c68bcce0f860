/*
 * Copies purchase or sale lines of a period from the report server into a local work table and
 * serves the grid from that copy. The server select and its parameters are built separately and
 * share the parameter names, and fill() runs them and stores the rows. After that, filtering and
 * totals touch only the work table, so changing the cell filter needs no new query on the server.
 * fill() must have succeeded before openRows() is used, and totals() works on whatever rows are
 * open.
 */
#include "reports/productmovement.h"

#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ProductMovement {

namespace {

// Indexed by the Column enum: columnOfField casts the position to a Column and fieldOf casts back.
// Both lists must keep the same order, or a click would filter on the wrong field.
const char *const fields[] = {"pro_no", "Pro_Name", "inv_no", "inv_Date", "Pro_Qty", "Price"};

// The header date key year + month + day, as the server computes it.
QString serverDateKey(const QString &column)
{
    // Dates are stored day first, which does not sort as text. "05/03/2567" becomes "2567" + "03"
    // + "05" = "25670305", so that between and order by follow the calendar. The positions count
    // from 1 and need two-digit days and months.
    return QStringLiteral("concat(substring(%1,7,4), substring(%1,4,2), substring(%1,1,2))").arg(column);
}

} // namespace

SqlText serverSelect(Direction direction, Order order)
{
    const bool purchases = direction == Direction::Purchases;
    const QString lines = purchases ? QStringLiteral("order1") : QStringLiteral("invoice1");
    const QString headers = purchases ? QStringLiteral("order0") : QStringLiteral("invoice");
    SqlText sql(QStringLiteral("select p.pro_no, p.pro_name as Pro_Name, p.last_buy as Last_Buy, "
                               "p.last_sale as Last_Sale, l.pro_qty as Pro_Qty, l.price as Price, l.inv_no, "
                               "h.inv_no as inv_no_1, h.inv_date as inv_Date, %1 as FInv_Date")
                    .arg(serverDateKey(QStringLiteral("h.inv_date"))));
    // Inner joins: a line appears only when both its product and its header exist. The fifth
    // character of the document number is its kind, and the two kinds accepted come from
    // serverParams.
    sql << QStringLiteral("from product p, %1 l, %2 h").arg(lines, headers)
        << "where p.pro_no = l.pro_no and l.inv_no = h.inv_no"
        << "and substring(h.inv_no,5,1) in (:mType1, :mType2)"
        << QStringLiteral("and %1 between :mBegin and :mEnd")
               .arg(serverDateKey(QStringLiteral("h.inv_date")));
    // The direction is part of each sort, and rows that tie on the sort column have no fixed order
    // among themselves.
    switch (order) {
    case Order::Date:
        sql << "order by FInv_Date desc";
        break;
    case Order::Code:
        sql << "order by p.pro_no desc";
        break;
    case Order::Name:
        sql << "order by p.pro_name desc";
        break;
    }
    return sql;
}

SqlParams serverParams(const Request &request)
{
    // Numbers, not texts: Qt's ODBC layer hands the MariaDB driver a text
    // parameter with its terminating NUL counted in its length, which that
    // driver compares as a character. The server compares a text with a
    // number as numbers, so the digit and the date keys match as they are.
    const bool purchases = request.direction == Direction::Purchases;
    // Gives the same year-month-day key as the select computes, but as a number. Both ends of the
    // period are included, since between is inclusive.
    const auto key = [](const QString &date) { return SqlDialect::dateKeyOf(date).toLongLong(); };
    return {{QStringLiteral("mType1"), purchases ? 3 : 1},
            {QStringLiteral("mType2"), purchases ? 4 : 2},
            {QStringLiteral("mBegin"), key(request.from)},
            {QStringLiteral("mEnd"), key(request.to)}};
}

bool fill(SqlConnection &server, SqlConnection &work, const Request &request, QString *error)
{
    // Stores the reason and returns false, so that each failing step can leave fill() in one
    // statement.
    const auto failed = [&](const QString &text) {
        *error = text;
        return false;
    };
    // The table is rebuilt before the server is asked, so a failed select leaves it empty. SQLite
    // numbers `seq` itself as rows are inserted, and openRows sorts by it to repeat the server's
    // order.
    if (!work.exec(SqlText("drop table if exists movement")) ||
        !work.exec(SqlText("create table movement (seq integer primary key, pro_no text, Pro_Name text, "
                           "Last_Buy text, Last_Sale text, Pro_Qty double, Price double, inv_no text, "
                           "inv_no_1 text, inv_Date text)")))
        return failed(work.lastError());

    QSqlQuery rows;
    if (!server.select(rows, serverSelect(request.direction, request.order), serverParams(request)))
        return failed(server.lastError());

    Transaction t(work);
    QSqlQuery insert(work.database());
    insert.prepare(
        QStringLiteral("insert into movement (pro_no, Pro_Name, Last_Buy, Last_Sale, Pro_Qty, Price, "
                       "inv_no, inv_no_1, inv_Date) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Must follow the column order of the insert above, since values are bound by position, 0 to
    // 8. The names are the aliases given in serverSelect.
    const char *const columns[] = {"pro_no", "Pro_Name", "Last_Buy", "Last_Sale", "Pro_Qty",
                                   "Price",  "inv_no",   "inv_no_1", "inv_Date"};
    while (rows.next()) {
        const QSqlRecord r = rows.record();
        for (size_t i = 0; i < std::size(columns); ++i)
            insert.bindValue(int(i), r.value(QString::fromLatin1(columns[i])));
        if (!insert.exec())
            return failed(insert.lastError().text());
    }
    // next() returns false at the end of the rows and also when reading breaks off. Without this
    // check a lost connection would pass for a short but complete list.
    if (server.takeQueryError(rows))
        return failed(server.lastError());
    if (!t.commit())
        return failed(work.lastError());
    return true;
}

bool columnOfField(const QString &field, Column *column)
{
    // Names are compared without regard to case. When none matches, `*column` is left as it was.
    for (size_t i = 0; i < std::size(fields); ++i)
        if (field.compare(QString::fromLatin1(fields[i]), Qt::CaseInsensitive) == 0) {
            *column = Column(i);
            return true;
        }
    return false;
}

QString fieldOf(Column column)
{
    return QString::fromLatin1(fields[int(column)]);
}

QString conditionLabel(Column column)
{
    switch (column) {
    case Column::ProNo:
        return QStringLiteral("รหัสสินค้า =");
    case Column::ProName:
        return QStringLiteral("ชื่อสินค้า =");
    case Column::InvNo:
        return QStringLiteral("เลขใบสำคัญ =");
    case Column::InvDate:
        return QStringLiteral("วันที่ขาย =");
    case Column::ProQty:
        return QStringLiteral("จำนวน =");
    case Column::Price:
        return QStringLiteral("ราคา =");
    }
    return {};
}

QString conditionText(Column column, const QVariant &value)
{
    // Up to 15 significant digits without trailing zeros: 2.50 shows as "2.5" and 100.00 as "100".
    if (column == Column::ProQty || column == Column::Price)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

bool openRows(DataSet &rows, const Filter &filter)
{
    SqlText sql("select * from movement");
    SqlParams params;
    if (filter.on) {
        // A column name cannot be a query parameter, so it is put into the text; it comes from the
        // fixed list above. The clicked value is bound.
        sql << QStringLiteral("where %1 = :mValue").arg(fieldOf(filter.column));
        params.set(QStringLiteral("mValue"), filter.value);
    }
    sql << "order by seq";
    return rows.open(sql, params);
}

Totals totals(DataSet &rows)
{
    // The fixed 7 % of the VAT kinds, whatever rate the lines carry.
    const Money withVat = Money::fromUnits(10700);
    // Units are ten-thousandths: 10700 is 1.07 and 700 is 0.07. A price of 100 on a kind 2 line
    // adds 107 to the amount and 7 to the VAT; on a kind 1 line it adds 100 and no VAT.
    const Money vatOnly = Money::fromUnits(700);
    Totals t;
    for (rows.first(); !rows.eof(); rows.next()) {
        t.qty += rows.money(QStringLiteral("Pro_Qty"), RoundingMode::HalfEven);
        const Money price = rows.money(QStringLiteral("Price"), RoundingMode::HalfEven);
        const QString number = rows.text(QStringLiteral("inv_no"));
        // Position 4 counted from 0 is the same fifth character the server select tests. A number
        // too short to have one gives a null kind, and its line then counts in the quantity only.
        const QChar kind = number.size() > 4 ? number.at(4) : QChar();
        if (kind == QLatin1Char('1') || kind == QLatin1Char('3')) {
            t.amount += price;
        } else if (kind == QLatin1Char('2') || kind == QLatin1Char('4')) {
            t.amount += price * withVat;
            t.vat += price * vatOnly;
        }
    }
    // The loop leaves the cursor past the last row; whoever shows or prints these rows next starts
    // at the first again.
    rows.first();
    return t;
}

} // namespace ProductMovement
