/*
 * Finds purchase lines by expiry date and works out how much of each product and lot is left. run
 * has select build a single statement and opens it in the caller's dataset; exportCsv later walks
 * that same open dataset and writes it as a file. Both show their own messages and return false on
 * failure, so a caller need not report the error again.
 */
#include "reports/expiryreport.h"

#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqldialect.h"
#include "platform/text/codepage874.h"
#include "platform/text/filewrite.h"
#include "reports/inventorycost.h"
#include "reports/stockreportcsv.h"

#include <QStringList>

namespace ExpiryReport {

namespace {

// Names and order of the CSV columns, used for the heading line and for reading the values. Each
// must be a column that select returns.
const char *const fields[] = {"pro_no", "pro_name", "ATTRIB", "pro_unit", "EXP_DATE", "mtotal", "INV_NO"};

// The balance belongs to product and lot, not to the single line. With 15 bought and 4 sold of one
// lot, each of its lines shows 11, so adding up mtotal over the rows would count that stock
// repeatedly.
SqlText select(const Request &request, SqlParams &params)
{
    const SqlDialect dialect =
        SqlDialect::fromProvider(request.providerNo, SqlDialect::ReservedForm::ConcatFromFor);
    QStringList conditions{
        dialect.periodCondition(QStringLiteral("exp_date"), request.from, request.to, params)};
    if (request.search != Search::All) {
        conditions << (request.search == Search::Code ? QStringLiteral("pro_no like :pattern")
                                                      : QStringLiteral("pro_name like :pattern"));
        // The pattern is bound as a parameter, so quotes in it cannot break the statement, while
        // LIKE wildcards keep their meaning: "AB%" finds codes that begin with AB.
        params.set(QStringLiteral("pattern"), request.pattern);
    }
    // An empty condition would leave a dangling "and" after the join below. If none remain, the
    // where clause is left out altogether.
    conditions.removeAll(QString());

    SqlText sql("select d.pro_no, d.pro_name, d.\"ATTRIB\", d.pro_unit, d.\"EXP_DATE\",");
    // Left joins keep lots without a match, and coalesce turns the missing sum into 0: 10 bought
    // and none sold gives 10, not NULL. The lot is coalesced to '' because NULL never equals NULL
    // in a join condition.
    sql << "  coalesce(b.qty, 0) - coalesce(s.qty, 0) as mtotal, d.\"INV_NO\""
        << "from (select distinct pro_no, pro_name, coalesce(attrib, '') as \"ATTRIB\", pro_unit,"
        << QStringLiteral("  exp_date as \"EXP_DATE\", %1 as exp_key, inv_no as \"INV_NO\" from order1%2) d")
               .arg(dialect.dateKey(QStringLiteral("exp_date")),
                    conditions.isEmpty()
                        ? QString()
                        : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and ")))
        << QStringLiteral("left join %1 b on b.pro_no = d.pro_no and b.lot = d.\"ATTRIB\"")
               .arg(InventoryCost::purchasedByLot())
        << QStringLiteral("left join %1 s on s.pro_no = d.pro_no and s.lot = d.\"ATTRIB\"")
               .arg(InventoryCost::soldByLot());
    // Sorting uses exp_key because dates as day-first text sort wrongly: "02/01/2568" would come
    // before "31/12/2567". The further columns settle ties.
    switch (request.order) {
    case Order::Code:
        sql << "order by d.pro_no, d.exp_key, d.\"INV_NO\"";
        break;
    case Order::Name:
        sql << "order by d.pro_name, d.pro_no, d.exp_key, d.\"INV_NO\"";
        break;
    case Order::ExpiryAscending:
        sql << "order by d.exp_key, d.pro_no, d.\"INV_NO\"";
        break;
    case Order::ExpiryDescending:
        sql << "order by d.exp_key desc, d.pro_no, d.\"INV_NO\"";
        break;
    }
    return sql;
}

QString quoted(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

bool run(DataSet &rows, const Request &request)
{
    SqlParams params;
    if (rows.open(select(request, params), params))
        return true;
    Messages::error(
        (request.english ? QStringLiteral("Cannot Process...") : QStringLiteral("ไม่สามารถดำเนินการได้...")) +
        QLatin1Char('\n') + rows.lastError());
    rows.close();
    return false;
}

QString csvFileName()
{
    return QStringLiteral("รายการทะเบียนสินค้าหมดอายุเฉพาะที่มีการนำเข้า.csv");
}

bool exportCsv(DataSet &rows, const QString &appPath)
{
    QStringList names;
    for (const char *f : fields)
        names << quoted(QString::fromLatin1(f));
    QString text = names.join(QLatin1Char(',')) + QLatin1String("\r\n");
    // Moves the dataset's own cursor through all rows; it is put back on the first row afterwards.
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList values;
        for (const char *f : fields) {
            const QString field = QString::fromLatin1(f);
            // Up to 15 significant digits without trailing zeros, so 12.50 is written as 12.5.
            values << quoted(field == QLatin1String("mtotal")
                                 ? QString::number(rows.value(field).toDouble(), 'g', 15)
                                 : rows.text(field));
        }
        text += values.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    rows.first();
    const QString path = StockReportCsv::path(appPath, csvFileName());
    const auto bytes = Cp874::encode(text);
    // The whole text is built and encoded before the file is touched, so a failed read or an
    // unencodable character writes nothing. The test of bytes must stay ahead of the call that
    // dereferences it.
    if (rows.readFailed() || !bytes || !FileWrite::replace(path, *bytes)) {
        Messages::error(QStringLiteral("ไม่สามารถดำเนินการได้..."));
        return false;
    }
    Messages::info(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."));
    return true;
}

} // namespace ExpiryReport
