#include "app/startup.h"

#include "core/globals.h"
#include "core/settingsrow.h"
#include "platform/local/localfiles.h"
#include "platform/messages.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/paths.h"
#include "platform/text/textfile.h"

#include <QDir>

namespace {

// The text of the box shown for a file that cannot be read.
void reportUnreadable(const QString &path, const QString &reason)
{
    Messages::error(
        QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
}

std::optional<QString> readFolderFile(const QString &path)
{
    QString reason;
    auto text = TextFile::read(path, &reason);
    if (!text)
        reportUnreadable(path, reason);
    return text;
}

// Finds the connection string of the provider; false when the control
// database cannot be read (the message is already shown).
bool readConnectionString()
{
    SqlConnection control;
    if (!LocalFiles::open(control, G.AppPath, QString::fromLatin1(LocalFiles::ControlDatabase), true)) {
        reportUnreadable(appFile(QString::fromLatin1(LocalFiles::ControlDatabase)), control.lastError());
        return false;
    }
    DataSet provider(control);
    SqlText sql(" select * from provider ");
    sql << " order by prov_no ";
    if (!provider.open(sql)) {
        reportUnreadable(appFile(QString::fromLatin1(LocalFiles::ControlDatabase)), provider.lastError());
        return false;
    }
    if (provider.locate(QStringLiteral("prov_no"), G.ProviderNo, DataSet::CaseInsensitive))
        G.ConnString = provider.text(QStringLiteral("PROV_NAME"));
    else
        Messages::info(G.ProviderNo + QStringLiteral("   ไม่พบข้อมูล PROVIDER ..."));
    return true;
}

} // namespace

QString startupFailureReason(SqlFailure failure, const QString &detail)
{
    const QString reason = sqlFailureReason(failure);
    if (reason.isEmpty())
        return detail.trimmed();
    return detail.trimmed().isEmpty() ? reason
                                      : reason + QStringLiteral(" (") + detail.trimmed() + QLatin1Char(')');
}

QString appPathFromFile(const QString &content)
{
    if (content.endsWith(QLatin1String("\r\n")))
        return content.chopped(2);
    if (content.endsWith(QLatin1Char('\n')) || content.endsWith(QLatin1Char('\r')))
        return content.chopped(1);
    return content;
}

StartupResult runStartup(const QString &workingFolder)
{
    StartupResult result;
    G.BrowseMode = QStringLiteral("0");
    G.ProductVariant = QStringLiteral("Quorin");
    G.ThaiFormat = FormatSettings{};

    const auto appPath = readFolderFile(Paths::join(workingFolder, QStringLiteral("app_path.txt")));
    if (!appPath) {
        result.outcome = StartupResult::FilesUnreadable;
        return result;
    }
    G.AppPath = appPathFromFile(*appPath);

    const auto provider = readFolderFile(appFile(QStringLiteral("App_Database.txt")));
    if (!provider) {
        result.outcome = StartupResult::FilesUnreadable;
        return result;
    }
    G.ProviderNo = provider->trimmed();

    if (!readConnectionString()) {
        result.outcome = StartupResult::FilesUnreadable;
        return result;
    }

    const auto branch = readFolderFile(appFile(QStringLiteral("App_Branch.txt")));
    if (!branch) {
        result.outcome = StartupResult::FilesUnreadable;
        return result;
    }
    G.BranchNo = branch->trimmed();

    const auto cash = readFolderFile(appFile(QStringLiteral("App_Cash.txt")));
    if (!cash) {
        result.outcome = StartupResult::FilesUnreadable;
        return result;
    }
    G.CashDrawerPort = cash->trimmed();
    G.OfficeNo = G.BranchNo;

    // The business database is opened as it stands: a missing SQLite file
    // is told, never replaced by an empty database.
    SqlConnection db;
    bool usable = db.openOdbcExisting(G.ConnString);
    QString why = db.lastError();
    SqlFailure failure = db.failure();
    if (usable) {
        DataSet probe(db);
        usable = probe.open(SqlText(" select of_version from tarnsys "));
        why = probe.lastError();
        failure = probe.failure();
    }
    if (!usable) {
        Messages::info(QStringLiteral("ฐานข้อมูลไม่รองรับ ...") + QLatin1Char('\n') +
                       startupFailureReason(failure, why));
        result.outcome = StartupResult::EndProgram;
        return result;
    }

    G.SysSettings = readStartupSettings(db);
    G.setLanguageFlag(G.SysSettings.LANGQUE);
    result.englishCaptions = G.english();
    db.close();
    return result;
}
