#pragma once

#include <QString>
#include <QStringList>

// The provider number also picks the SQL syntax: "2" Microsoft SQL Server
// (substring, +, top), "3" SQLite and "4" PostgreSQL (substr, ||, limit with
// offset); "1" is reserved and treated like "3"/"4" except where a caller
// asks for its own form. Every dialect-dependent piece of SQL text comes from
// here so that the choice is made in one place.
class SqlDialect
{
public:
    enum Code { Reserved = 1, MsSql = 2, Sqlite = 3, Postgres = 4 };

    explicit SqlDialect(Code code = Sqlite) : mCode(code) {}
    // From the provider number text ("1" to "4", blanks ignored); anything
    // else counts as SQLite, the embedded default.
    static SqlDialect fromProvider(const QString &providerNo);

    Code code() const { return mCode; }
    bool isMsSql() const { return mCode == MsSql; }

    // Name of the substring function: "substring" or "substr".
    QString substrFunction() const;
    // substr(expr, start, length) in this dialect (start counts from 1).
    QString substr(const QString &expr, int start, int length) const;
    // The operands joined with "+" or "||".
    QString concat(const QStringList &operands) const;
    // A select limited to `count` rows starting after `offset` rows. `select`
    // must begin with the word "select"; SQL Server gets "top" (or
    // offset/fetch when an offset is asked, which needs an order by).
    QString limit(const QString &select, int count, int offset = 0) const;

private:
    Code mCode;
};
