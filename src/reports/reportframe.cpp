/*
 * Supplies report windows with period texts, office choices, SQL fragments and the steps that
 * open, walk, sum and export rows. The helpers hold no state of their own, though csvPath() reads
 * the program-wide AppPath and exportCsv() may show messages. In SQL, amountUnits() turns an
 * amount into whole units that add up without fractions, and unitsToAmount() turns the result
 * back. openRows(), walkRows() and sumOf() return false on failure and leave the reason in
 * `error`.
 */
#include "reports/reportframe.h"

#include "core/csvexport.h"
#include "core/globals.h"
#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/thaidate.h"

#include <QSqlQuery>
#include <exception>

namespace ReportFrame {

SqlDialect dialect(const QString &providerNo)
{
    return SqlDialect::fromProvider(providerNo, SqlDialect::ReservedForm::Concat);
}

QString firstDayOfMonth(const QDate &day)
{
    // The Buddhist year is the Gregorian one plus 543: 2024 becomes 2567.
    return FirstDayOfMonthText(day.month(), day.year() + 543);
}

QString lastDayOfMonth(const QDate &day)
{
    return LastDayOfMonthText(day.month(), day.year() + 543);
}

QString lastDayOfMonthOf(const QString &dateText)
{
    const auto parts = ThaiDateParts::fromText(dateText);
    if (!parts || !parts->isValid())
        return dateText;
    // The year is passed as it stands, without adding 543, because the text already carries the
    // Buddhist era.
    return LastDayOfMonthText(parts->month, parts->year);
}

QString allOfficesText(bool english)
{
    return english ? QStringLiteral("All") : QStringLiteral("ทั้งหมด");
}

QString NormalizeOfficeChoice(const QString &comboText)
{
    // Both words are recognised whatever the language of the window. A blank text also ends up
    // empty below, which means all offices.
    if (comboText == QStringLiteral("ทั้งหมด") || comboText == QLatin1String("All"))
        return QString();
    return comboText.trimmed();
}

QStringList officeChoices(SqlConnection &db, const QString &headerTable, bool english, QString *error)
{
    // The entry for all offices goes in before the statement runs, so the list has an item to
    // select even when the statement fails.
    QStringList items{allOfficesText(english)};
    QSqlQuery q;
    if (!db.select(
            q, SqlText(QStringLiteral(" select distinct(of_no) from %1 order by of_no ").arg(headerTable)))) {
        if (error)
            *error = db.lastError();
        return items;
    }
    while (q.next())
        items << q.value(0).toString();
    return items;
}

QString readHaveVat(SqlConnection &db)
{
    return db.scalar(SqlText(" select have_vat from tarnsys")).toString();
}

int listingKindDigit(bool sales, const QString &vatFlag)
{
    if (vatFlag == QLatin1String("0"))
        return sales ? 1 : 3;
    if (vatFlag == QLatin1String("1"))
        return sales ? 2 : 4;
    return -1;
}

QString shown(const Money &amount)
{
    return MoneyFormat::format(amount, windowMask);
}

Money amountAt(const DataSet &rows, int row, int column)
{
    return rows.moneyAt(row, column, RoundingMode::HalfEven);
}

QString vatKindTest(const SqlDialect &dialect, const QString &column, const QString &vatFlag, int withoutVat,
                    int withVat)
{
    // Trimmed first, so a flag padded with blanks still selects its kind.
    const QString vat = vatFlag.trimmed();
    if (vat == QLatin1String("0"))
        return dialect.kindTest(column, withoutVat);
    if (vat == QLatin1String("1"))
        return dialect.kindTest(column, withVat);
    return {};
}

QString groupedWithoutIndex(const SqlDialect &dialect, const QString &column)
{
    // In SQLite the unary plus leaves the value unchanged, text included; it only stops the term
    // from matching an index.
    return dialect.code() == SqlDialect::Sqlite ? QLatin1Char('+') + column : column;
}

QString halfEvenWhole(const SqlDialect &dialect, const QString &expression)
{
    // The brackets keep an expression such as a + b whole inside the arithmetic built around it.
    const QString x = QStringLiteral("(%1)").arg(expression);
    if (dialect.code() == SqlDialect::Sqlite) {
        // t cuts towards zero; at a half the even one of t and its
        // neighbour away from zero, else round() (halves away from zero,
        // never reached). Plain arithmetic: SQLite's round() to decimals
        // prints the number and would cost more than the whole select.
        const QString t = QStringLiteral("cast(%1 as integer)").arg(x);
        // 2.5 has t = 2, which is even, so 0 is added and it stays 2; 3.5 has t = 3, so 1 is added
        // and it gives 4; -3.5 gives -4. The blank in "% 2" matters: without it arg() would take
        // the modulo for a place marker.
        return QStringLiteral(
                   "(case when abs(abs(%1 - %2) - 0.5) < 0.000001 + abs(%1) * 0.000000000000005 "
                   "then %2 + ((%1 > 0) - (%1 < 0)) * abs(%2 % 2) else cast(round(%1) as integer) end)")
            .arg(x, t);
    }
    // To four decimals, then the whole number below raised when the rest is
    // above one half, or is one half and that number is odd.
    const QString v = QStringLiteral("(round(%1 * 10000) / 10000)").arg(x);
    // floor() goes down for negative values too, so the rest v - f is never negative: -2.5 has f =
    // -3 and rest 0.5, and as -3 is odd 1 is added, giving -2.
    const QString f = QStringLiteral("floor(%1)").arg(v);
    return QStringLiteral("(%2 + case when %1 - %2 > 0.5 then 1 when %1 - %2 < 0.5 then 0 "
                          "else %2 - 2 * floor(%2 / 2) end)")
        .arg(v, f);
}

QString amountUnits(const SqlDialect &dialect, const QString &column)
{
    return halfEvenWhole(dialect, QStringLiteral("coalesce(%1, 0) * 10000").arg(column));
}

QString unitsToAmount(const QString &units)
{
    // The cast comes before the division, since dividing two integers would drop the fraction:
    // 12345 gives 1.2345, not 1.
    return QStringLiteral("cast(%1 as float) / 10000").arg(units);
}

SqlText &addConditions(SqlText &sql, const QStringList &conditions)
{
    // Cleared by the first condition actually written, not the first in the list: "", "a = 1", "b
    // = 2" give "where a = 1" and "and b = 2". With only empty conditions the statement stays as
    // it was.
    bool first = true;
    for (const QString &c : conditions) {
        if (c.isEmpty())
            continue;
        sql << (first ? QStringLiteral("where ") : QStringLiteral("and ")) + c;
        first = false;
    }
    return sql;
}

bool openRows(DataSet &rows, const SqlText &sql, const SqlParams &params, QString &error)
{
    error.clear();
    if (rows.open(sql, params))
        return true;
    error = rows.lastError();
    return false;
}

bool walkRows(DataSet &rows, const std::function<void(int row)> &eachRow, QString &error)
{
    // recNo() counts from 1, the callback from 0. `eachRow` must not move the current record,
    // because this loop steps by it.
    for (rows.first(); !rows.eof(); rows.next())
        eachRow(rows.recNo() - 1);
    rows.first();
    // A failed read is looked for only after the loop, so `eachRow` may already have run for
    // earlier rows; on false the caller should discard what it gathered.
    if (!rows.readFailed())
        return true;
    error = rows.lastError();
    return false;
}

bool sumOf(SqlConnection &db, const SqlText &sql, const SqlParams &params, Money &sum, QString &error)
{
    // Zeroed before the statement, so a failure cannot leave the previous run's sum in place.
    sum = Money();
    QSqlQuery q;
    if (!db.select(q, sql, params)) {
        error = db.lastError();
        return false;
    }
    // A sum over no rows still returns one record holding NULL, hence the test besides next().
    if (q.next() && !q.value(0).isNull())
        sum = Money::fromDouble(q.value(0).toDouble(), RoundingMode::HalfEven).value_or(Money());
    return true;
}

QString csvPath(const QString &fileName)
{
    // Nothing is put between the two parts, so AppPath must end with its own separator.
    return G.AppPath + QStringLiteral("CSV\\") + fileName;
}

QString thaiCsvConfirmation(const QString &fileName)
{
    return QStringLiteral("ดำเนินการสร้างแฟ้ม ") + csvPath(fileName) + QStringLiteral(" เรียบร้อยแล้ว...");
}

QString cannotProcessText(bool english)
{
    return english ? QStringLiteral("Cannot Process...") : QStringLiteral("ไม่สามารถดำเนินการได้...");
}

bool exportCsv(DataSet &rows, const QString &fileName, const QString &confirmation, const QString &failure)
{
    // Stays false when the export throws, which holds back the confirmation. An export that
    // returns false without throwing shows no message here.
    bool written = false;
    try {
        rows.first();
        written = ExportDataSetToText(csvPath(fileName), rows);
    } catch (const std::exception &) {
        Messages::error(failure);
    }
    rows.first();
    if (written && !confirmation.isEmpty())
        Messages::info(confirmation);
    return written;
}

} // namespace ReportFrame
