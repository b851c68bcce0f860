#pragma once

#include <QString>
#include <QStringList>

// The drivers a stored connection string may name. The ODBC driver manager
// takes a `DRIVER=` value that is not a registered driver name for the file
// name of a shared library and loads it, so a connection string that anyone
// could edit would run any library. A connection string is checked here
// before it reaches the driver manager: every `DRIVER=` must be the name of a
// driver registered with the driver manager (letter case aside, as the
// driver manager looks names up), never a path; `FILEDSN=`, which reads the
// driver from a file, and `SAVEFILE=`, which writes one, are refused. The
// string is read twice, once with values in braces ("{a;b}", "}}" for "}")
// and once split at every ";", so that no reading of it a driver manager
// might make hides a driver from the check. A data
// source name (`DSN=`) stays allowed: its driver is what the machine's ODBC
// set-up says.
namespace OdbcDrivers {

// The driver names registered with the driver manager (SQLDrivers), in its
// order; empty when it lists none.
QStringList installed();

// Empty when `connString` may be opened against the drivers `registered`;
// otherwise the reason, in Thai and English (it can be shown before the
// settings row tells the language).
QString refusal(const QString &connString, const QStringList &registered);
// The same against the drivers installed here.
QString refusal(const QString &connString);

// A value for a connection string attribute: a value holding ";", a brace
// or outer blanks would end or bend its attribute, so it goes whole in
// braces with "}" doubled; any other value as it is.
QString attributeValue(const QString &value);

} // namespace OdbcDrivers
