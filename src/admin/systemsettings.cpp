/*
 * Saves the system settings to two places that must agree: the settings row and the cash-drawer
 * port file. save() checks the prefixes, writes the row, then the file, and commits last, so a
 * failed file write can still roll the row back. The file lies outside the transaction, so
 * PortFileBackup keeps its old content for the case that the commit fails.
 */
#include "admin/systemsettings.h"

#include "admin/settingsmessages.h"
#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"
#include "platform/text/paths.h"
#include "platform/text/textfile.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace SystemSettingsSave {

namespace {

// The port file as it was before the save, put back when the transaction
// does not commit, so that a failed save changes neither the row nor the file.
class PortFileBackup
{
public:
    // Reads at construction, so the object must exist before the file is written. An empty
    // optional records that there was nothing to read.
    explicit PortFileBackup(const QString &path) : mPath(path), mBefore(TextFile::read(path)) {}

    void restore() const
    {
        // Without earlier content the file is removed, not left holding the new port.
        if (mBefore)
            TextFile::write(mPath, *mBefore);
        else
            QFile::remove(mPath);
    }

private:
    QString mPath;
    std::optional<QString> mBefore;
};

} // namespace

Prefixes prefixesOf(const SettingsRow &row)
{
    Prefixes p;
    // Maps a box index to a kind number: box 5 reads PREFIX[7], because kind 6 has no box of its
    // own.
    for (std::size_t i = 0; i < prefixKinds.size(); ++i)
        p[i] = row.PREFIX[std::size_t(prefixKinds[i])];
    return p;
}

QString readCashDrawerPort(const QString &appPath)
{
    const auto text = TextFile::read(Paths::join(appPath, QString::fromLatin1(cashDrawerFile)));
    return text ? text->trimmed() : QString();
}

QString posNoStockCheckMessage(bool english)
{
    return english
               ? QStringLiteral("P.O.S.... If choose no check stock before sale ...  << System do not check "
                                "stock >>")
               : QStringLiteral("เลือกไม่ตรวจนับสินค้าก่อนการขาย เฉพาะระบบ ( P.O.S เท่านั้น )  "
                                "จะไม่ตรวจว่ามีจำนวนจริงใน Stock หรือไม่ "
                                "ถ้าจะเลือกใช้งานต้องแน่ใจว่ามีสินค้าอยู่จริง...");
}

QString prefixLengthMessage()
{
    return QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
}

QString prefixChangedMessage(bool english)
{
    return english ? QStringLiteral("Goto Menu Fix Bill No. and process it... ")
                   : QStringLiteral("มีการเปลี่ยนหมวด ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / "
                                    "ปรับปัจจุบัน ... ");
}

Outcome save(SqlConnection &db, SettingsRow row, const QString &port, const Prefixes &remembered,
             const QString &appPath, bool english)
{
    if (row.POS_CHK_STK == QLatin1String("0"))
        Messages::info(posNoStockCheckMessage(english));

    // Every prefix heads the numbers of its kinds: a shorter one never
    // matches a stored number, so numbering and listing of the kind break.
    const Prefixes typed = prefixesOf(row);
    for (const QString &prefix : typed) {
        if (prefix.size() != 4) {
            Messages::warning(prefixLengthMessage());
            return Outcome::Refused;
        }
    }
    // Done on the by-value copy, after `typed` was taken, so the caller's row does not show these
    // changes until it is loaded again.
    row.PREFIX[6] = row.PREFIX[5];
    row.PREFIX[8] = row.PREFIX[7];
    row.COM_PORT = port;

    const QString portFile = Paths::join(appPath, QString::fromLatin1(cashDrawerFile));
    const PortFileBackup backup(portFile);
    bool rowWritten = false;
    bool fileWritten = false;
    Transaction t(db);
    // The chain stops at the first failure, and the two flags record how far it got: row written
    // but file not written means the file is the cause.
    const bool ok = t.started() && (rowWritten = writeSettings(db, row, SettingsGroup::System)) &&
                    (fileWritten = TextFile::write(portFile, port)) && t.commit();
    if (!ok) {
        // Read the reason before the rollback, which may replace it.
        const bool fileFailed = rowWritten && !fileWritten;
        // For a file failure the connection holds no fitting reason, so one is made up here from
        // the path.
        const SqlFailure failure = fileFailed ? SqlFailure::Other : db.failure();
        const QString detail = fileFailed
                                   ? QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(portFile))
                                   : db.lastError();
        t.rollback();
        if (fileWritten)
            backup.restore();
        Messages::warning(withFailureReason(SettingsMessages::saveFailed(), failure, detail));
        return failure == SqlFailure::RowChanged ? Outcome::Changed : Outcome::Failed;
    }

    if (typed != remembered)
        Messages::info(prefixChangedMessage(english));
    Messages::info(SettingsMessages::programWillClose(english));
    return Outcome::Saved;
}

} // namespace SystemSettingsSave
