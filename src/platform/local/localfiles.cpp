/*
 * Resolves file names against the application folder, to open an SQLite file on the caller's
 * connection or to read a setting from the INI file.
 */
#include "platform/local/localfiles.h"

#include "platform/sql/sqlconnection.h"
#include "platform/text/paths.h"

#include <QSettings>

namespace LocalFiles {

bool open(SqlConnection &connection, const QString &appPath, const QString &fileName, bool readOnly)
{
    return connection.openSqliteFile(Paths::join(appPath, fileName), readOnly);
}

QString controlPassword(const QString &appPath)
{
    QSettings s(Paths::join(appPath, QString::fromLatin1(InstallationSettings)), QSettings::IniFormat);
    // A missing file or key gives an empty string.
    return s.value(QStringLiteral("control/password")).toString();
}

} // namespace LocalFiles
