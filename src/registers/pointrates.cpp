/*
 * Moves the point rates between the database row and the texts of the window. Reading and writing
 * share one list of grade letters, which keeps array places, columns and parameters in step. Dates
 * are stored as Thai date texts and converted on the way in and out.
 */
#include "registers/pointrates.h"

#include "platform/messages.h"
#include "platform/money/money.h"
#include "platform/sql/dataset.h"
#include "registers/scalemix.h"

namespace {

// The position is the index into PointRates::rates, and the letter is the column name. Lower-cased
// it also ends the parameter name: index 2 is column C and :ppoint_c.
const char *const grades[] = {"A", "B", "C", "D", "E"};

QString saveFailedMessage()
{
    return QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
}

} // namespace

namespace PointRateStore {

std::optional<PointRates> load(SqlConnection &connection)
{
    DataSet row(connection);
    if (!row.open(SqlText(" select * from point "))) {
        Messages::error(row.lastError());
        return std::nullopt;
    }
    // An empty table gives no message, unlike the failed read above.
    if (row.isEmpty())
        return std::nullopt;
    PointRates r;
    for (int i = 0; i < 5; ++i) {
        const QVariant v = row.value(QLatin1String(grades[i]));
        // NULL becomes an empty box rather than a zero, and save() refuses it until a rate is
        // typed.
        r.rates[size_t(i)] = v.isNull() ? QString() : row.money(QLatin1String(grades[i]), RoundingMode::HalfEven).toPlainText();
    }
    r.periodType = row.value(QStringLiteral("POINT_TYPE")).toInt();
    r.begin = ThaiTextToDate(row.text(QStringLiteral("POINT_BEG")));
    r.end = ThaiTextToDate(row.text(QStringLiteral("POINT_END")));
    return r;
}

// All five rates are checked before the single update runs, so a bad one leaves the table
// untouched.
bool save(SqlConnection &connection, const PointRates &values)
{
    SqlParams params;
    for (int i = 0; i < 5; ++i) {
        const QString text = values.rates[size_t(i)].trimmed();
        if (text.isEmpty()) {
            Messages::warning(incompleteDataMessage());
            return false;
        }
        const std::optional<Money> rate = Money::fromText(text);
        if (!rate) {
            Messages::warning(saveFailedMessage());
            return false;
        }
        params.set(QStringLiteral("ppoint_") + QString::fromLatin1(grades[i]).toLower(), *rate);
    }
    params.set(QStringLiteral("ppoint_type"), values.periodType);
    params.set(QStringLiteral("ppoint_beg"), DateToThaiText(values.begin));
    params.set(QStringLiteral("ppoint_end"), DateToThaiText(values.end));
    SqlText sql(" update point set A = :ppoint_a, B = :ppoint_b, C = :ppoint_c, D = :ppoint_d, E = :ppoint_e, ");
    sql << " POINT_TYPE = :ppoint_type, POINT_BEG = :ppoint_beg, POINT_END = :ppoint_end ";
    if (connection.exec(sql, params))
        return true;
    Messages::warning(saveFailedMessage());
    return false;
}

std::pair<DateValue, DateValue> monthOf(const QDate &today)
{
    // The month is read at positions 3-4 and the year at 6-9 of the date text. 15 March 2024 gives
    // month 3 and year 2567, and the result is 1 and 31 March. The year stays in the Buddhist era
    // because the month routines take it so.
    const QString text = DateToThaiText(today);
    const int month = text.mid(3, 2).toInt();
    const int year = text.mid(6, 4).toInt();
    return {ThaiTextToDate(FirstDayOfMonthText(month, year)), ThaiTextToDate(LastDayOfMonthText(month, year))};
}

} // namespace PointRateStore
