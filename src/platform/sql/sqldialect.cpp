/*
 * Writes the pieces of SQL text whose syntax depends on the server. fromProvider() turns the
 * provider text into a dialect, and the writers build on one another: dateKey() passes substr()
 * pieces to concat(), and periodCondition() compares that key with two bound ones. No method
 * changes the object, so one dialect can serve many statements; values go into the caller's
 * SqlParams. The listing conditions come back empty for an unknown provider, so a caller joins
 * them only when they hold text.
 */
#include "platform/sql/sqldialect.h"

#include <QRegularExpression>

SqlDialect::SqlDialect(Code code, ReservedForm reservedAs, bool known)
    : mCode(code), mReservedAs(reservedAs), mKnown(known)
{
}

SqlDialect SqlDialect::fromProvider(const QString &providerNo, ReservedForm reservedAs)
{
    const QString p = providerNo.trimmed();
    if (p == QLatin1String("1"))
        return SqlDialect(Reserved, reservedAs);
    if (p == QLatin1String("2"))
        return SqlDialect(MsSql, reservedAs);
    if (p == QLatin1String("3"))
        return SqlDialect(Sqlite, reservedAs);
    if (p == QLatin1String("4"))
        return SqlDialect(Postgres, reservedAs);
    // Blank or unlisted text such as "7" still gets SQLite syntax from substr() and limit(); only
    // the listing conditions look at the false flag.
    return SqlDialect(Sqlite, reservedAs, false);
}

bool SqlDialect::writesSubstring() const
{
    return mCode == MsSql || (mCode == Reserved && mReservedAs == ReservedForm::Substring);
}

QString SqlDialect::substrFunction() const
{
    // Wider than writesSubstring(): provider "1" in the Concat form also takes "substring",
    // although concat() joins its pieces with the function and not with "+".
    const bool substring = mCode == MsSql || (mCode == Reserved && mReservedAs != ReservedForm::Substr);
    return substring ? QStringLiteral("substring") : QStringLiteral("substr");
}

QString SqlDialect::substr(const QString &expr, int start, int length) const
{
    if (mCode == Reserved && mReservedAs == ReservedForm::ConcatFromFor)
        return QStringLiteral("substring(%1 from %2 for %3)").arg(expr).arg(start).arg(length);
    return QStringLiteral("%1(%2,%3,%4)").arg(substrFunction(), expr).arg(start).arg(length);
}

QString SqlDialect::concat(const QStringList &operands) const
{
    if (writesSubstring())
        return operands.join(QStringLiteral(" + "));
    if (mCode == Reserved && mReservedAs == ReservedForm::Concat)
        return QStringLiteral("concat(%1 )").arg(operands.join(QStringLiteral(" , ")));
    if (mCode == Reserved && mReservedAs == ReservedForm::ConcatFromFor)
        return QStringLiteral("concat(%1)").arg(operands.join(QStringLiteral(", ")));
    return operands.join(QStringLiteral(" || "));
}

QString SqlDialect::limit(const QString &select, int count, int offset) const
{
    if (!isMsSql())
        return QStringLiteral("%1 limit %2 offset %3").arg(select).arg(count).arg(offset);
    // Offset 0 takes the "top" path below: with count 5, "select a from t" becomes "select top 5 a
    // from t".
    if (offset > 0)
        return QStringLiteral("%1 offset %2 rows fetch next %3 rows only").arg(select).arg(offset).arg(count);
    static const QRegularExpression head(QStringLiteral("^\\s*select\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = select;
    const auto m = head.match(out);
    if (m.hasMatch())
        out.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("select top %1 ").arg(count));
    return out;
}

QString SqlDialect::dateKey(const QString &column) const
{
    // Day, month and year start at positions 1, 4 and 7, so "25/12/2567" gives "25671225".
    return concat({substr(column, 7, 4), substr(column, 4, 2), substr(column, 1, 2)});
}

QString SqlDialect::dateKeyOf(const QString &thaiDate)
{
    // QString::mid counts from 0 and SQL from 1, hence 6, 3 and 0 here for the 7, 4 and 1 of
    // dateKey(); both must cut alike or the keys cannot be compared.
    return thaiDate.mid(6, 4) + thaiDate.mid(3, 2) + thaiDate.mid(0, 2);
}

QString SqlDialect::periodCondition(const QString &column, const QString &from, const QString &to,
                                    SqlParams &params, const QString &beginName, const QString &endName) const
{
    if (!mKnown)
        return {};
    // set() replaces a value already held under the same name, so two periods in one statement
    // need different parameter names.
    params.set(beginName, dateKeyOf(from)).set(endName, dateKeyOf(to));
    return QStringLiteral("%1 between :%2 and :%3").arg(dateKey(column), beginName, endName);
}

QString SqlDialect::kindTest(const QString &column, int digit, DigitQuote quote) const
{
    if (!mKnown)
        return {};
    const QString d = QString::number(digit % 10);
    QString literal;
    // PostgreSQL reads double quotes as a column name, so it gets single quotes whatever the
    // caller asked for.
    if (quote == DigitQuote::Single || mCode == Postgres)
        literal = QLatin1Char('\'') + d + QLatin1Char('\'');
    else if (mCode == MsSql)
        literal = d; // the server converts the character for the comparison
    else
        literal = QLatin1Char('"') + d + QLatin1Char('"');
    return QStringLiteral("%1 = %2").arg(substr(column, 5, 1), literal);
}

QString SqlDialect::officeCondition(const QString &column, const QString &office, SqlParams &params,
                                    const QString &name) const
{
    const QString code = office.trimmed();
    // Tested after trimming, so an office of blanks also means all offices.
    if (!mKnown || code.isEmpty())
        return {};
    params.set(name, code);
    return QStringLiteral("%1 = :%2").arg(column, name);
}
