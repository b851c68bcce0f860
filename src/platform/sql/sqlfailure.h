#pragma once

#include <QString>

class QSqlError;

// Why a statement, a commit or a connection failed, in the words a user can
// act on. The drivers report their own codes (the server's SQLSTATE through
// psqlODBC, SQLite's result code through the SQLite ODBC driver); this is
// the one place that reads them.
enum class SqlFailure
{
    None,
    NotANumber,  // a box that must hold a number holds other text
    TooLong,     // a text is longer than its column
    Locked,      // another desk holds the row (the lock wait ran out)
    RowChanged,  // another desk changed the row since it was read
    RowGone,     // another desk deleted the row
    Unreachable, // the server (or the database file) cannot be reached
    DiskFull,    // the disk of the database is full
    FileMissing, // the database file does not exist
    Other,       // anything else: the driver's text tells
};

// What a driver said about one failure.
struct SqlDiagnostic
{
    QString sqlState;        // five characters; "S1000"/"HY000" when the driver has none
    QString nativeCode;      // the driver's own number
    bool connecting = false; // the failure came from opening the connection
    bool sqlite = false;     // reported by the SQLite ODBC driver
};

SqlFailure classifySqlFailure(const SqlDiagnostic &diagnostic);

// True when the failure shows that the statement never reached a server
// that could run it (the server had ended the session before, or nothing
// was sent), so running it again on a new connection cannot run it twice.
bool failedBeforeSending(const SqlDiagnostic &diagnostic);

// The reason line shown under a failure message, in the language of the
// program; empty for None and Other (the caller shows the driver's text).
QString sqlFailureReason(SqlFailure failure);

// `message` with the reason on a second line: the reason of `failure`, or
// `detail` when the failure has no words of its own.
QString withFailureReason(const QString &message, SqlFailure failure, const QString &detail = {});

// What a data set shows when its rows fail part-way: what is listed is
// incomplete, and why.
QString rowsIncompleteMessage(SqlFailure failure, const QString &detail);
