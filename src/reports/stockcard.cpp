/*
 * Computes the stock card of one product over a period and turns it into rows for the CSV file and
 * the printed card. build() reads one ordered result from the server, adds up the balances on the
 * way, and copies each period line with its computed quantities into the table stock of the work
 * connection. Both data sets are then opened on that table, so the next build() replaces what they
 * read. exportCsv() writes the period rows and so follows a successful build().
 */
#include "reports/stockcard.h"

#include "platform/sql/dataset.h"
#include "platform/sql/rowinsert.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqldialect.h"
#include "platform/sql/transaction.h"
#include "reports/stockreportcsv.h"

#include <QSqlQuery>
#include <algorithm>

namespace StockCard {

namespace {

// The values go into the SQL as the side column and are read back in build(). As a sort key they
// also put a receipt before an issue with the same date, time and document number.
enum Side
{
    Received = 1,
    Issued = 2
};

// The lines of one side of the card: purchases or sales of the product,
// of the side's two kinds, with `dateTest` on the header date key.
QString sideSelect(const SqlDialect &dialect, Side side, const QString &columns, const QString &dateTest)
{
    const bool in = side == Received;
    const QString kinds = QStringLiteral("(%1 or %2)")
                              .arg(dialect.kindTest(QStringLiteral("h.inv_no"), in ? 3 : 1),
                                   dialect.kindTest(QStringLiteral("h.inv_no"), in ? 4 : 2));
    // The counterparty is a left join, so a line whose supplier or customer is not registered
    // still counts. dateTest carries a %1 that becomes 1 for purchases and nothing for sales: "<=
    // :mEnd%1" turns into :mEnd1 or :mEnd, which keeps the placeholders of the two halves apart.
    return QStringLiteral(
               "select %1 from %2 h join %3 l on l.inv_no = h.inv_no%4 where l.pro_no = :%5 and %6 and %7 %8")
        .arg(columns, in ? QStringLiteral("order0") : QStringLiteral("invoice"),
             in ? QStringLiteral("order1") : QStringLiteral("invoice1"),
             in ? QStringLiteral(" left join supply c on c.cust_no = h.cust_no")
                : QStringLiteral(" left join customer c on c.cust_no = h.cust_no"),
             in ? QStringLiteral("mPro1") : QStringLiteral("mPro"), kinds,
             dialect.dateKey(QStringLiteral("h.inv_date")),
             dateTest.arg(in ? QStringLiteral("1") : QString()));
}

// Rounds a database double to Money, a tie going to the even digit. A value that does not convert
// counts as zero.
Money quantity(double value)
{
    return Money::fromDouble(value, RoundingMode::HalfEven).value_or(Money());
}

// Starts from an empty table, so no line of an earlier card survives. The insert leaves seq out;
// as SQLite's integer primary key it then numbers the rows as they arrive, and ordering by seq
// gives back the card order.
bool recreateTable(SqlConnection &work)
{
    return work.exec(SqlText("drop table if exists stock")) &&
           work.exec(SqlText(
               "create table stock (seq integer primary key, Inv_no varchar(20), "
               "Inv_Date varchar(10), Inv_Time varchar(11), Due_Date varchar(10), Cust_no varchar(10), "
               "Cust_Name varchar(100), Sum_Total double, Fg_Ok integer, Pro_No varchar(15), "
               "Pro_Name varchar(50), Pro_Qty double, Pro_Unit varchar(10), Price double, "
               "min double, mout double, mbalance double, run_balance double)"));
}

} // namespace

bool productCodes(SqlConnection &server, QStringList *codes, QString *error)
{
    QSqlQuery q;
    if (!server.select(q, SqlText("select pro_no from order1 where pro_no is not null union "
                                  "select pro_no from invoice1 where pro_no is not null order by 1"))) {
        *error = server.lastError();
        return false;
    }
    *codes = QStringList{QString(QLatin1String(""))};
    while (q.next())
        *codes << q.value(0).toString();
    // next() also returns false when a fetch fails, so this tells an error from the end of the
    // rows. The codes are complete only when true is returned.
    if (server.takeQueryError(q)) {
        *error = server.lastError();
        return false;
    }
    return true;
}

// Reads the product register and not the lines, so a code that occurs only on documents is in
// productCodes() but not here.
KeyedQuery productList(const QString &providerNo)
{
    KeyedQuery q;
    q.table = QStringLiteral("product");
    q.columns = QStringList{QStringLiteral("pro_no"), QStringLiteral("pro_name")};
    q.order = QStringList{QStringLiteral("pro_no")};
    q.dialect = SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::Concat);
    // Each test is one probe of the lines' (pro_no, attrib) index.
    q.filter = QStringLiteral(
        "(exists (select 1 from order1 l where l.pro_no = product.pro_no) or "
        "exists (select 1 from invoice1 l where l.pro_no = product.pro_no))");
    return q;
}

bool build(SqlConnection &server, SqlConnection &work, DataSet &periodRows, DataSet &printedRows,
           const Request &request, Balances *balances, QString *error)
{
    *balances = {};
    // A reader still open on stock would make SQLite refuse to drop the table in recreateTable().
    periodRows.close();
    printedRows.close();
    const auto failed = [&](const QString &why) {
        *error = why;
        *balances = {};
        periodRows.close();
        printedRows.close();
        return false;
    };
    const SqlDialect dialect = SqlDialect::fromProvider(request.providerNo, SqlDialect::ReservedForm::Concat);
    if (!dialect.isKnown())
        return failed(
            QStringLiteral("no stock card queries for provider number \"%1\"").arg(request.providerNo));
    const QString begin = SqlDialect::dateKeyOf(request.from), end = SqlDialect::dateKeyOf(request.to);

    // One statement reads the product's lines up to the period's end once:
    // first the sums brought forward, one row per side (part 0), then every
    // line of the period (part 1) in card order. The columns are in the
    // order they are read; the two sort keys come last, so that they are
    // never fetched.
    const QString lineColumns = QStringLiteral(
        "%1 as side, h.inv_no as inv_no, h.inv_date as inv_date, h.inv_time as inv_time, h.due_date as "
        "due_date, h.cust_no as cust_no, l.pro_no as pro_no, l.pro_name as pro_name, l.pro_unit as "
        "pro_unit, c.cust_name as cust_name, h.sum_total as sum_total, h.fg_ok as fg_ok, "
        "l.pro_qty as pro_qty, l.price as price, %2 as finv_date, l.auto as line_no");
    const QString key = dialect.dateKey(QStringLiteral("h.inv_date"));
    SqlText card("with x as (");
    card << sideSelect(dialect, Received, lineColumns.arg(int(Received)).arg(key),
                       QStringLiteral("<= :mEnd%1"))
         << "union all"
         << sideSelect(dialect, Issued, lineColumns.arg(int(Issued)).arg(key), QStringLiteral("<= :mEnd%1"))
         << ")"
         << "select 0 as part, side, null as inv_no, null as inv_date, null as inv_time, null as due_date,"
         << "  null as cust_no, null as pro_no, null as pro_name, null as pro_unit, null as cust_name,"
         << "  null as sum_total, null as fg_ok, sum(pro_qty) as pro_qty, null as price, null as finv_date,"
         << "  null as line_no from x where finv_date < :mBegin group by side"
         << "union all"
         << "select 1, side, inv_no, inv_date, inv_time, due_date, cust_no, pro_no, pro_name, pro_unit,"
         << "  cust_name, sum_total, fg_ok, pro_qty, price, finv_date, line_no from x"
         << "  where finv_date >= :mBegin1 and finv_date <= :mEnd2"
         << "order by part, finv_date, inv_time, inv_no, side, line_no";
    // A period that ends before it begins brings forward what precedes its
    // beginning: the lines are read up to the later of the two days.
    const QString last = std::max(begin, end);
    // Each placeholder occurs once in the statement, so a value needed twice is bound under two
    // names. With from 10/02/2567 and to 05/02/2567, last is the key of the 10th: part 0 sums the
    // lines through the 9th, and part 1 is empty because no date meets both of its limits.
    const SqlParams cardParams{{QStringLiteral("mPro1"), request.proNo},
                               {QStringLiteral("mEnd1"), last},
                               {QStringLiteral("mPro"), request.proNo},
                               {QStringLiteral("mEnd"), last},
                               {QStringLiteral("mBegin"), begin},
                               {QStringLiteral("mBegin1"), begin},
                               {QStringLiteral("mEnd2"), end}};
    if (!recreateTable(work))
        return failed(work.lastError());
    QSqlQuery q;
    if (!server.select(q, card, cardParams))
        return failed(server.lastError());

    const QString pack = request.pack.trimmed();
    Transaction t(work);
    // The scratch columns from Inv_no to Price follow the statement's, then
    // the four computed quantities.
    RowInsert insert(work, QStringLiteral("stock"),
                     {"Inv_no", "Inv_Date", "Inv_Time", "Due_Date", "Cust_no", "Pro_No", "Pro_Name",
                      "Pro_Unit", "Cust_Name", "Sum_Total", "Fg_Ok", "Pro_Qty", "Price", "min", "mout",
                      "mbalance", "run_balance"});
    if (!insert.isValid())
        return failed(insert.lastError());
    // Positions in the server's result. The eight texts take 2 to 9, so Cust_Name is 10.
    // Subtracting FirstText gives the insert position: Price is 14 - 2 = 12, and the four computed
    // quantities follow at 13 to 16. A change to the statement's columns has to move this list and
    // the insert list together.
    enum Column
    {
        PartColumn,
        SideColumn,
        FirstText,
        CustName = 10,
        SumTotal,
        FgOk,
        ProQty,
        PriceColumn
    };
    const QVariant noQuantity{QMetaType(QMetaType::Double)};
    Money runIn, runOut;
    while (q.next()) {
        const bool received = q.value(SideColumn).toInt() == Received;
        const double qtyValue = q.value(ProQty).toDouble();
        const Money qty = quantity(qtyValue);
        // Part 0 sorts first, so the opening balance is complete before a period line uses it. A
        // side with no earlier lines has no row here and stays at zero; 10 received and 4 issued
        // before the period give an opening of 6.
        if (q.value(PartColumn).toInt() == 0) {
            (received ? balances->openingIn : balances->openingOut) += qty;
            balances->opening = balances->openingIn - balances->openingOut;
            continue;
        }
        (received ? balances->periodIn : balances->periodOut) += qty;
        QVariant in = noQuantity, out = noQuantity, rowBalance = noQuantity, run = noQuantity;
        // With an opening of 6, a receipt of 5 and then an issue of 3 give row balances of 5 and
        // -3 and running balances of 11 and 8.
        if (pack == QLatin1String("1")) {
            const Money i = received ? qty : Money(), o = received ? Money() : qty;
            runIn += i;
            runOut += o;
            in = i.toDouble();
            out = o.toDouble();
            rowBalance = (i - o).toDouble();
            run = (balances->opening + runIn - runOut).toDouble();
        } else if (pack == QLatin1String("0")) {
            // Both sums grow by the same amount, so the running balance stays 0 and the opening is
            // left out. The totals in balances are still kept by side.
            runIn += qty;
            runOut += qty;
            in = out = qty.toDouble();
            rowBalance = 0.0;
            run = (runIn - runOut).toDouble();
        }
        for (int c = FirstText; c < CustName; ++c)
            insert.set(c - FirstText, q.value(c).toString());
        // The left join gives null when no counterparty matches; the row gets an empty name
        // instead.
        const QString cust = q.value(CustName).toString();
        insert.set(CustName - FirstText, cust.isNull() ? QString(QLatin1String("")) : cust);
        insert.set(SumTotal - FirstText, q.value(SumTotal).toDouble());
        insert.set(FgOk - FirstText, q.value(FgOk).toInt());
        insert.set(ProQty - FirstText, qtyValue);
        insert.set(PriceColumn - FirstText, q.value(PriceColumn).toDouble());
        const QVariant computed[] = {in, out, rowBalance, run};
        for (int c = 0; c < 4; ++c)
            insert.set(PriceColumn - FirstText + 1 + c, computed[c]);
        if (!insert.exec())
            return failed(insert.lastError());
    }
    if (server.takeQueryError(q))
        return failed(server.lastError());
    if (!t.commit())
        return failed(work.lastError());
    // Does not depend on pack: in the example above 6 + 5 - 3 = 8, which under pack "1" is also
    // the last running balance.
    balances->closing = balances->opening + balances->periodIn - balances->periodOut;

    // Both sets read the same rows but differ in mbalance: the first takes the row's own received
    // minus issued, the second the running balance. makeStockCardReport() prints the field
    // mbalance, so it has to be given the second.
    if (!periodRows.open(
            SqlText("select Inv_no as Inv_No, Inv_Date, Due_Date, Cust_no as Cust_No, Sum_Total, "
                    "Fg_Ok, Pro_No, Pro_Name, Pro_Qty, Pro_Unit, Price, min, mout, mbalance, "
                    "Inv_Time as INV_TIME, Cust_Name as mcust_name from stock order by seq")) ||
        !printedRows.open(
            SqlText("select Inv_no, Inv_Date, Inv_Time, Due_Date, Cust_no, Cust_Name, Sum_Total, "
                    "Fg_Ok, Pro_No, Pro_Name, Pro_Qty, Pro_Unit, Price, min, mout, "
                    "run_balance as mbalance from stock order by seq")))
        return failed(work.lastError());
    return true;
}

QString csvFileName(bool english)
{
    return english ? QStringLiteral("Report_Stock_Card.csv") : QStringLiteral("รายงานสินค้าและวัตถุดิบคงเหลือ.csv");
}

bool exportCsv(DataSet &periodRows, const QString &appPath, bool english)
{
    return StockReportCsv::writeAndConfirm(periodRows, StockReportCsv::path(appPath, csvFileName(english)),
                                           english, QStringLiteral(" complete..."));
}

} // namespace StockCard
