/*
 * Keeps the five connection values of the movement server in the installation's INI file and opens
 * the ODBC connection built from them. One list of key names drives reading, writing and checking,
 * so the three agree on names and order. Opening checks the values first and tries the network
 * only when none is missing; either failure is turned into a text for the user.
 */
#include "reports/movementserver.h"

#include "platform/local/localfiles.h"
#include "platform/sql/odbcdrivers.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/paths.h"

#include <QSettings>

namespace {

// The value arrays in fromSettings, writeSettings and missing list their members in this same
// order, because the loops pair them by index. A key added or moved here must be added or moved in
// all three.
const char *const keys[] = {"host", "port", "database", "user", "password"};

QString settingsFile(const QString &appPath)
{
    return Paths::join(appPath, QString::fromLatin1(LocalFiles::InstallationSettings));
}

QString key(const char *name)
{
    return QStringLiteral("movement/") + QString::fromLatin1(name);
}

} // namespace

MovementServer MovementServer::fromSettings(const QString &appPath)
{
    QSettings s(settingsFile(appPath), QSettings::IniFormat);
    MovementServer server;
    QString *values[] = {&server.host, &server.port, &server.database, &server.user, &server.password};
    // Absent keys give an empty string, and trimming makes a value of blanks empty too, so
    // missing() reports both alike.
    for (size_t i = 0; i < std::size(keys); ++i)
        *values[i] = s.value(key(keys[i])).toString().trimmed();
    return server;
}

bool MovementServer::writeSettings(const QString &appPath) const
{
    QSettings s(settingsFile(appPath), QSettings::IniFormat);
    const QString values[] = {host, port, database, user, password};
    for (size_t i = 0; i < std::size(keys); ++i)
        s.setValue(key(keys[i]), values[i]);
    // QSettings writes lazily; without the sync the status would not yet show a failed write.
    s.sync();
    return s.status() == QSettings::NoError;
}

QStringList MovementServer::missing() const
{
    QStringList names;
    const QString values[] = {host, port, database, user, password};
    for (size_t i = 0; i < std::size(keys); ++i)
        if (values[i].isEmpty())
            names << key(keys[i]);
    // An empty port is already in the list from the loop, so this test skips it and the name
    // appears once. "abc", "0" and "70000" are all reported here.
    bool number = false;
    const int p = port.toInt(&number);
    if (!port.isEmpty() && (!number || p <= 0 || p > 65535))
        names << key("port");
    return names;
}

QString MovementServer::connectionString() const
{
    using OdbcDrivers::attributeValue;
    // OPTION 2048 asks the driver for the compressed protocol.
    return QStringLiteral("DRIVER={MariaDB Unicode};SERVER=%1;PORT=%2;DATABASE=%3;UID=%4;PWD=%5;"
                          "OPTION=2048;CONN_TIMEOUT=30;CHARSET=utf8mb4")
        .arg(attributeValue(host), attributeValue(port), attributeValue(database), attributeValue(user),
             attributeValue(password));
}

bool openMovementServer(SqlConnection &db, const MovementServer &server, QString *reason)
{
    const QStringList missing = server.missing();
    if (!missing.isEmpty()) {
        *reason = QStringLiteral("ยังไม่ได้ตั้งค่าการเชื่อมต่อเครื่องแม่ข่ายรายงานสินค้าที่มีการซื้อ / ขาย\n"
                                 "ต้องกำหนดในไฟล์ %1: %2")
                      .arg(QString::fromLatin1(LocalFiles::InstallationSettings),
                           missing.join(QStringLiteral(", ")));
        return false;
    }
    if (db.openOdbc(server.connectionString()))
        return true;
    *reason = QStringLiteral("เชื่อมต่อเครื่องแม่ข่าย %1:%2 ไม่ได้\n%3")
                  .arg(server.host, server.port, withFailureReason(db.lastError(), db.failure()));
    return false;
}
