#pragma once

#include <QString>
#include <QStringList>

class SqlConnection;

// Schema and seed scripts of db/: statements end with ";" at the end of a
// line, comments are whole lines starting with "--".
namespace SqlScript {

QStringList split(const QString &script);
// Runs every statement of the file in one transaction; on failure nothing
// stays and `error` names the statement that failed.
bool runFile(SqlConnection &db, const QString &path, QString *error = nullptr);
bool run(SqlConnection &db, const QString &script, QString *error = nullptr);

} // namespace SqlScript
