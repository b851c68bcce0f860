// The collation extension reaches every SQLite connection of the program and
// nothing else, from the program's folder only; the schemas and the list of
// name columns agree.
#include "platform/sql/nameorder.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqliteextension.h"
#include "support/testdatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SqliteExtension, OnlySqliteConnectionStringsGetTheProgramsExtension)
{
    const QString load = QStringLiteral(";LoadExt=") + SqliteExtension::path();
    const struct
    {
        QString given;
        QString expected;
    } cases[] = {
        {"DRIVER=SQLite3;Database=/app/data.s3db;Timeout=3000",
         "DRIVER=SQLite3;Database=/app/data.s3db;Timeout=3000" + load},
        // A library named by the stored string is never loaded.
        {"DRIVER=SQLite3;Database=/app/data.s3db;LoadExt=/tmp/other.so;Timeout=3000",
         "DRIVER=SQLite3;Database=/app/data.s3db;Timeout=3000" + load},
        {"driver={SQLite3};database=/app/data.s3db; loadext =/tmp/other;",
         "driver={SQLite3};database=/app/data.s3db" + load},
        {"DRIVER={PostgreSQL Unicode};Server=h;Database=d;Uid=u;Pwd={a;LoadExt=b}",
         "DRIVER={PostgreSQL Unicode};Server=h;Database=d;Uid=u;Pwd={a;LoadExt=b}"},
    };
    for (const auto &c : cases) {
        QString s = c.given;
        QString error;
        EXPECT_TRUE(SqliteExtension::completeOdbcString(s, &error)) << error.toStdString();
        EXPECT_EQ(s, c.expected);
    }
}

TEST(SqliteExtension, WithoutTheExtensionNoSqliteDatabaseOpens)
{
    const QString built = QFileInfo(SqliteExtension::path()).absolutePath();
    QTemporaryDir elsewhere;
    SqliteExtension::setFolder(elsewhere.path());
    SqlConnection c;
    const bool opened =
        c.openOdbc(QStringLiteral("DRIVER=SQLite3;Database=%1/data.s3db;Timeout=3000").arg(elsewhere.path()));
    SqliteExtension::setFolder(built);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(c.lastError().contains(elsewhere.path() + "/kadrilothai.so")) << c.lastError().toStdString();
    EXPECT_FALSE(QFile::exists(elsewhere.path() + "/data.s3db"));
}

// QODBC hands a connection string to the driver with each character cut to
// one byte: a folder with a Thai name would load nothing and leave every
// name query to fail later, so it is refused when the connection opens.
TEST(SqliteExtension, AProgramFolderTheDriverCannotNameIsRefusedAtOnce)
{
    const QString built = QFileInfo(SqliteExtension::path()).absolutePath();
    QTemporaryDir dir;
    for (const QString &name : {QStringLiteral("โปรแกรม"), QStringLiteral("a,b"), QStringLiteral("a;b")}) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = dir.filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(SqliteExtension::path(), folder + "/kadrilothai.so"));
        SqliteExtension::setFolder(folder);
        SqlConnection c;
        const bool opened =
            c.openOdbc(QStringLiteral("DRIVER=SQLite3;Database=%1/data.s3db").arg(dir.path()));
        SqliteExtension::setFolder(built);
        EXPECT_FALSE(opened);
        EXPECT_TRUE(c.lastError().contains("plain ASCII")) << c.lastError().toStdString();
    }
}

TEST(SqliteExtension, QtsOwnSqliteConnectionsLoadItOnDemand)
{
    SqlConnection plain;
    ASSERT_TRUE(plain.openSqliteMemory());
    EXPECT_FALSE(plain.scalar(SqlText("select 'ป้า' < 'ปาก' collate thai")).isValid());
    EXPECT_TRUE(plain.lastError().contains("no such collation sequence")) << plain.lastError().toStdString();

    QString error;
    ASSERT_TRUE(SqliteExtension::load(plain.database(), &error)) << error.toStdString();
    EXPECT_EQ(plain.scalar(SqlText("select 'ป้า' < 'ปาก' collate thai")).toInt(), 1);
    EXPECT_EQ(plain.scalar(SqlText("select 'ป้า' < 'ปาก'")).toInt(), 0); // binary stays binary
    // Loading was allowed for that call only.
    EXPECT_FALSE(plain.scalar(SqlText("select load_extension('x')")).isValid());
    EXPECT_TRUE(plain.lastError().contains("not authorized")) << plain.lastError().toStdString();
}

// table.column of every column declared "collate thai", and of every column.
struct SchemaColumns
{
    QSet<QString> collated;
    QSet<QString> all;
};

SchemaColumns readSchema(const QString &dialect)
{
    QFile f(sourceDir() + "/db/" + dialect + "/schema.sql");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    static const QRegularExpression table(R"(^create table if not exists (\w+))",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression column(R"(^\s+(\w+)\s+\w+)");
    SchemaColumns out;
    QString current;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (const auto m = table.match(line); m.hasMatch()) {
            current = m.captured(1).toLower();
        } else if (line.startsWith(')')) {
            current.clear();
        } else if (const auto m = column.match(line); m.hasMatch() && !current.isEmpty()) {
            const QString name = current + '.' + m.captured(1).toLower();
            out.all << name;
            if (line.contains(QLatin1String(" collate thai")))
                out.collated << name;
        }
    }
    return out;
}

TEST(SqliteExtension, BothSchemasDeclareTheSameNameColumnsAsTheProgramKnows)
{
    const SchemaColumns sqlite = readSchema("sqlite"), postgres = readSchema("postgres");
    EXPECT_EQ(sqlite.collated, postgres.collated);
    EXPECT_TRUE(sqlite.collated.contains("customer.cust_name"));
    EXPECT_TRUE(sqlite.collated.contains("invoice1.pro_name"));
    for (const QString &c : sqlite.all)
        EXPECT_EQ(NameOrder::isNameColumn(c), sqlite.collated.contains(c)) << c.toStdString();
    // Codes and document numbers keep the binary order.
    EXPECT_FALSE(sqlite.collated.contains("customer.cust_no"));
    EXPECT_FALSE(sqlite.collated.contains("invoice.inv_no"));
}

} // namespace
