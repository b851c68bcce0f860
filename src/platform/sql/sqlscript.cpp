/*
 * Cuts a script into statements and runs them in one transaction. runFile() reads the text and
 * hands it to run(), which executes what split() returns in script order and stops at the first
 * failure.
 */
#include "platform/sql/sqlscript.h"

#include "platform/sql/sqlconnection.h"
#include "platform/text/textfile.h"

namespace SqlScript {

QStringList split(const QString &script)
{
    QStringList statements;
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        if (!current.isEmpty() || !line.trimmed().isEmpty())
            current += line + QLatin1Char('\n');
        // Only a ";" at the end of a line closes a statement: "a; b;" on one line stays one
        // statement, "a; b".
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            // A ";" standing alone gives no statement.
            if (!current.trimmed().isEmpty())
                statements << current;
            current.clear();
        }
    }
    // The last statement may lack its ";".
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

bool run(SqlConnection &db, const QString &script, QString *error)
{
    if (!db.begin()) {
        if (error)
            *error = db.lastError();
        return false;
    }
    for (const QString &statement : split(script)) {
        if (!db.exec(SqlText(statement))) {
            // Copied before rollback(), because lastError() lasts only until the next call on the
            // connection.
            if (error)
                *error = db.lastError() + QStringLiteral("\n") + statement;
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        if (error)
            *error = db.lastError();
        // A failed commit can leave the transaction open, and the connection needs the rollback
        // before it can be used again.
        db.rollback();
        return false;
    }
    return true;
}

bool runFile(SqlConnection &db, const QString &path, QString *error)
{
    const auto text = TextFile::read(path, error);
    if (!text)
        return false;
    return run(db, *text, error);
}

} // namespace SqlScript
