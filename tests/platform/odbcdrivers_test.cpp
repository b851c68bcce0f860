#include "platform/sql/odbcdrivers.h"
#include "platform/sql/sqlconnection.h"
#include "support/testdatabase.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The drivers the installation registers (Debian's unixodbc packages).
TEST(OdbcDrivers, TheDriversOfTheInstallationAreRegistered)
{
    const QStringList names = OdbcDrivers::installed();
    EXPECT_TRUE(names.contains("SQLite3")) << names.join(", ").toStdString();
    EXPECT_TRUE(names.contains("PostgreSQL Unicode")) << names.join(", ").toStdString();
}

TEST(OdbcDrivers, OnlyRegisteredDriverNamesPass)
{
    const QStringList registered{"SQLite3", "PostgreSQL Unicode"};
    struct Case
    {
        const char *connString;
        const char *refusedFor; // a text the refusal names; nullptr when accepted
    };
    const Case cases[] = {
        {"DRIVER=SQLite3;Database=/srv/shop/data.s3db;Timeout=3000", nullptr},
        {"driver=sqlite3;Database=x", nullptr}, // the driver manager ignores letter case
        {"DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=5432;Pwd={ ab;c}}d=e{ }", nullptr},
        {"DSN=shop;Uid=desk", nullptr},
        {"", nullptr},
        {"DRIVER=/tmp/evil.so;Database=x", "/tmp/evil.so"},
        {"DRIVER={/tmp/evil.so};Database=x", "/tmp/evil.so"},
        {"DRIVER=C:\\evil\\odbc.dll", "C:\\evil\\odbc.dll"},
        {"Database=x;DRIVER=libevil.so", "libevil.so"},
        {"DRIVER= SQLite3;Database=x", " SQLite3"}, // loaded as a file name, blank and all
        // The driver manager takes the last DRIVER=.
        {"DRIVER=SQLite3;Database=x;DRIVER=/tmp/evil.so", "/tmp/evil.so"},
        // Read with braces this is one value; split at ";" it names a driver.
        {"DRIVER=SQLite3;Pwd={a}};DRIVER=/tmp/evil.so}", "/tmp/evil.so"},
        {"DRIVER=SQLite3; driver =/tmp/evil.so", "/tmp/evil.so"},
        {"FILEDSN=/tmp/shop.dsn", "FILEDSN"},
        {"DRIVER=SQLite3;SAVEFILE=/home/desk/.bashrc", "SAVEFILE"},
    };
    for (const Case &c : cases) {
        const QString why = OdbcDrivers::refusal(QString::fromUtf8(c.connString), registered);
        if (!c.refusedFor) {
            EXPECT_TRUE(why.isEmpty()) << c.connString << ": " << why.toStdString();
            continue;
        }
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.refusedFor)))
            << c.connString << ": " << why.toStdString();
        // Told in both languages: it can come before the settings row says which.
        EXPECT_TRUE(why.contains(QStringLiteral("ไดรเวอร์")) || why.contains(QStringLiteral("ไม่อนุญาต")))
            << why.toStdString();
        EXPECT_TRUE(why.contains("driver") || why.contains("not allowed")) << why.toStdString();
    }
}

// A connection string that names a library by its path: the driver manager
// would load it (and run its code); the connection refuses before that.
TEST(OdbcDrivers, ALibraryNamedByItsPathIsNeverLoaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mark = dir.filePath("loaded");
    qputenv("KADRILO_DRIVER_PROBE", mark.toLocal8Bit());
    const QString library = QStringLiteral(KADRILO_DRIVER_PROBE_LIBRARY);
    ASSERT_TRUE(QFileInfo::exists(library));

    for (const QString &connString :
         {QStringLiteral("DRIVER=%1;Database=x").arg(library), QStringLiteral("DRIVER={%1}").arg(library),
          QStringLiteral("DRIVER=SQLite3;DRIVER=%1").arg(library)}) {
        SqlConnection db;
        EXPECT_FALSE(db.openOdbc(connString)) << connString.toStdString();
        EXPECT_TRUE(db.lastError().contains(library)) << db.lastError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(mark)) << "loaded through " << connString.toStdString();
    }
    qunsetenv("KADRILO_DRIVER_PROBE");

    // The registered driver still opens.
    SqlConnection sqlite;
    EXPECT_TRUE(sqlite.openOdbc(sqliteConnString(dir.filePath("data.s3db"))))
        << sqlite.lastError().toStdString();
}

} // namespace
