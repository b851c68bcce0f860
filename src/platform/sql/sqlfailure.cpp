/*
 * Turns a driver's codes into one SqlFailure and that into the text a user sees.
 * classifySqlFailure() reads SQLite's result code or the server's SQLSTATE, and
 * failedBeforeSending() answers the separate question of whether a statement may be run again.
 * sqlFailureReason() gives the words for a failure, and withFailureReason() adds them to a message
 * or falls back on the driver's own text. RowChanged, RowGone and FileMissing have words here but
 * are not results of the classification; other code has to set them.
 */
#include "platform/sql/sqlfailure.h"

#include "platform/text/language.h"

namespace {

// SQLite result codes (the low byte of an extended code).
enum SqliteCode
{
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteIoError = 10,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteTooBig = 18,
};

// psqlODBC's own number for a connection it found lost.
constexpr int psqlConnectionLost = 35;

SqlFailure classifySqlite(int code, bool connecting)
{
    // Extended codes carry the basic one in the low byte: 517 & 0xff is 5, which is SqliteBusy, so
    // it counts as Locked like a plain 5.
    switch (code & 0xff) {
    case SqliteBusy:
    case SqliteLocked:
        return SqlFailure::Locked;
    case SqliteFull:
        return SqlFailure::DiskFull;
    case SqliteIoError:
    case SqliteCantOpen:
        return SqlFailure::Unreachable;
    case SqliteTooBig:
        return SqlFailure::TooLong;
    default:
        break;
    }
    // While connecting, a code with no case of its own still means that the database was not
    // opened, so Unreachable tells more than Other.
    return connecting ? SqlFailure::Unreachable : SqlFailure::Other;
}

SqlFailure classifyState(const QString &state)
{
    // Connection exceptions, and the server ending the session (shutdown,
    // restart, an administrator's command).
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return SqlFailure::Unreachable;
    if (state == QLatin1String("22P02") || state == QLatin1String("22003"))
        return SqlFailure::NotANumber;
    if (state == QLatin1String("22001"))
        return SqlFailure::TooLong;
    // Lock not available (the lock wait ran out), deadlock, and a
    // serialisation failure: all another desk's hold on the rows.
    if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
        return SqlFailure::Locked;
    if (state == QLatin1String("53100"))
        return SqlFailure::DiskFull;
    // None means here that the state was not recognised, not that all went well;
    // classifySqlFailure() then goes on to its other tests.
    return SqlFailure::None;
}

} // namespace

SqlFailure classifySqlFailure(const SqlDiagnostic &d)
{
    bool numeric = false;
    const int native = d.nativeCode.toInt(&numeric);
    // For SQLite the SQLSTATE is not read at all. A native code that is no number becomes 0, which
    // has no case and ends as Unreachable or Other.
    if (d.sqlite)
        return classifySqlite(numeric ? native : 0, d.connecting);
    if (const SqlFailure f = classifyState(d.sqlState); f != SqlFailure::None)
        return f;
    // Comes after the state, so a specific reason wins: "53100" while connecting is DiskFull,
    // whereas "HY000" with native code 35 gets here and is Unreachable.
    if (d.connecting || (numeric && native == psqlConnectionLost))
        return SqlFailure::Unreachable;
    return SqlFailure::Other;
}

bool failedBeforeSending(const SqlDiagnostic &d)
{
    // 57P01..57P03: the server ended the session before this statement; a
    // prepare that finds the connection lost has sent nothing.
    if (d.sqlState.startsWith(QLatin1String("57P")))
        return true;
    // Both codes are needed. Narrower than the Unreachable of classifySqlFailure(): a link lost
    // with another native code may have dropped after the server got the statement, and a second
    // run could then repeat its work.
    return d.sqlState == QLatin1String("08S01") && d.nativeCode.toInt() == psqlConnectionLost;
}

QString sqlFailureReason(SqlFailure failure)
{
    switch (failure) {
    case SqlFailure::NotANumber:
        return lang(QStringLiteral("ช่องที่ต้องเป็นตัวเลข มีข้อความอื่นอยู่"),
                    QStringLiteral("A box that takes a number holds other text."));
    case SqlFailure::TooLong:
        return lang(QStringLiteral("ข้อความยาวเกินกว่าที่ช่องเก็บได้"),
                    QStringLiteral("A text is longer than its box can hold."));
    case SqlFailure::Locked:
        return lang(QStringLiteral("เครื่องอื่นกำลังใช้ข้อมูลนี้อยู่ (LOCK)"),
                    QStringLiteral("Another desk is holding this data (locked)."));
    case SqlFailure::RowChanged:
        return lang(
            QStringLiteral("เครื่องอื่นแก้ไขข้อมูลนี้ไปก่อนแล้ว จึงแสดงข้อมูลที่บันทึกไว้แทน"),
            QStringLiteral("Another desk changed this record meanwhile; the stored record is shown."));
    case SqlFailure::RowGone:
        return lang(QStringLiteral("เครื่องอื่นลบข้อมูลนี้ไปแล้ว"),
                    QStringLiteral("Another desk deleted this record."));
    case SqlFailure::Unreachable:
        return lang(QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้"),
                    QStringLiteral("The database server cannot be reached."));
    case SqlFailure::DiskFull:
        return lang(QStringLiteral("พื้นที่ดิสก์ของฐานข้อมูลเต็ม"), QStringLiteral("The database disk is full."));
    case SqlFailure::FileMissing:
        return lang(QStringLiteral("ไม่พบแฟ้มฐานข้อมูล"), QStringLiteral("The database file is missing."));
    // The empty text returned for these two makes withFailureReason() use the driver's detail.
    case SqlFailure::None:
    case SqlFailure::Other:
        break;
    }
    return {};
}

QString withFailureReason(const QString &message, SqlFailure failure, const QString &detail)
{
    QString reason = sqlFailureReason(failure);
    // The detail is used only when the failure has no words: DiskFull drops it, Other shows it
    // trimmed.
    if (reason.isEmpty())
        reason = detail.trimmed();
    if (reason.isEmpty())
        return message;
    // A blank message gives the reason alone, without an empty first line.
    return message.trimmed().isEmpty() ? reason : message + QLatin1Char('\n') + reason;
}

QString rowsIncompleteMessage(SqlFailure failure, const QString &detail)
{
    // With None or Other and an empty detail only this first line is shown, so the user still
    // learns that rows are missing.
    return withFailureReason(
        lang(QStringLiteral("อ่านข้อมูลได้ไม่ครบ รายการที่แสดงไม่สมบูรณ์"),
             QStringLiteral("Not every row could be read; what is shown is incomplete.")),
        failure, detail);
}
