#pragma once

#include "platform/sql/sqltext.h"

#include <QString>
#include <QStringList>

// The provider number also picks the SQL syntax: "2" Microsoft SQL Server
// (substring, +, top), "3" SQLite and "4" PostgreSQL (substr, ||, limit with
// offset). "1" is reserved: no server answers to it, yet a provider file may
// hold it, and the statements of the system write it in different ways, so
// each caller names the form its statement takes (ReservedForm). Every
// dialect-dependent piece of SQL text comes from here so that the choice is
// made in one place.
class SqlDialect
{
public:
    enum Code
    {
        Reserved = 1,
        MsSql = 2,
        Sqlite = 3,
        Postgres = 4
    };

    // What provider "1" writes in one statement.
    enum class ReservedForm
    {
        Substr,        // substr and ||, as "3" and "4" (document lists, billing)
        Substring,     // substring and +, as "2" (the counter rebuild)
        Concat,        // substring pieces in concat( , ) (report periods)
        ConcatFromFor, // concat(substring(x from 7 for 4), ...) (expiry dates)
    };
    // How a kind test quotes its digit: as the dialect's reports do, or in
    // single quotes, as some listings do in every dialect.
    enum class DigitQuote
    {
        ByDialect,
        Single
    };

    explicit SqlDialect(Code code, ReservedForm reservedAs = ReservedForm::Substr, bool known = true);
    // From the provider number text ("1" to "4", blanks ignored); anything
    // else writes as SQLite, the embedded default, but adds no listing
    // condition (isKnown()).
    static SqlDialect fromProvider(const QString &providerNo, ReservedForm reservedAs);

    Code code() const { return mCode; }
    bool isMsSql() const { return mCode == MsSql; }
    // The provider number was "1" to "4". Listings built for any other add
    // neither the period, the office nor the kind condition.
    bool isKnown() const { return mKnown; }

    // Name of the substring function: "substring" or "substr".
    QString substrFunction() const;
    // substr(expr, start, length) in this dialect (start counts from 1).
    QString substr(const QString &expr, int start, int length) const;
    // The operands joined with "+", "||" or the concat function.
    QString concat(const QStringList &operands) const;
    // A select limited to `count` rows starting after `offset` rows. `select`
    // must begin with the word "select"; SQL Server gets "top" (or
    // offset/fetch when an offset is asked, which needs an order by).
    QString limit(const QString &select, int count, int offset = 0) const;

    // The Buddhist-era "dd/mm/yyyy" text of `column` turned into its
    // year-month-day key ("yyyymmdd"), which compares in date order.
    QString dateKey(const QString &column) const;
    // The key of a date text, to compare with dateKey().
    static QString dateKeyOf(const QString &thaiDate);
    // dateKey(column) between two named parameters, bound in `params` to the
    // keys of `from` and `to` (both days included); empty, binding nothing,
    // for an unknown provider.
    QString periodCondition(const QString &column, const QString &from, const QString &to, SqlParams &params,
                            const QString &beginName = QStringLiteral("mBegin"),
                            const QString &endName = QStringLiteral("mEnd")) const;
    // The 5th character of the document number in `column` equal to the kind
    // digit: "2" compares it with the bare number, "3" and "1" with the digit
    // in double quotes (text to SQLite), "4" in single quotes. Empty for an
    // unknown provider.
    QString kindTest(const QString &column, int digit, DigitQuote quote = DigitQuote::ByDialect) const;
    // `column` equal to a named parameter bound in `params` to the office
    // code, trimmed; empty, binding nothing, when no office is chosen (the
    // empty text: all offices) or the provider is unknown.
    QString officeCondition(const QString &column, const QString &office, SqlParams &params,
                            const QString &name = QStringLiteral("mOf_No")) const;

private:
    // substring and + (SQL Server, or "1" in that form).
    bool writesSubstring() const;

    Code mCode;
    ReservedForm mReservedAs;
    bool mKnown;
};
