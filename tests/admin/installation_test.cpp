#include "admin/installation.h"
#include "admin/userpasswords.h"
#include "platform/picture/picture.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/textfile.h"
#include "support/installedfolder.h"
#include "support/qtmessagelog.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

class Installation : public ::testing::TestWithParam<Backend>
{
};

// Options for a fresh SQLite installation in `dir`, folder "app".
InstallOptions optionsIn(const QTemporaryDir &dir, const QString &appFolder = QStringLiteral("app"))
{
    InstallOptions o;
    o.workingFolder = dir.path();
    o.appFolder = dir.path() + "/" + appFolder;
    o.schemaFolder = sourceDir() + "/db";
    o.adminUser = "admin";
    o.adminPassword = "x";
    return o;
}

TEST_P(Installation, LaysOutTheFolderAndTheDatabase)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    const QString app = folder->appFolder();
    EXPECT_EQ(TextFile::read(folder->workingFolder() + "/app_path.txt"), app);
    EXPECT_EQ(TextFile::read(app + "App_Database.txt"), providerNo(GetParam()));
    EXPECT_EQ(TextFile::read(app + "App_Branch.txt"), "000");
    EXPECT_EQ(TextFile::read(app + "App_Cash.txt"), "0");
    for (const char *f :
         {"data_control.abs", "App_Database.txt", "App_Branch.txt", "App_Cash.txt", "kadrilo.ini"}) {
        const auto p = QFileInfo(app + f).permissions();
        EXPECT_TRUE(p.testFlag(QFileDevice::ReadOwner)) << f;
        EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                          QFileDevice::WriteOther))
            << f << " is readable by others";
    }

    // The placeholder the windows show where a picture of their own is missing.
    for (const char *f : {"temp.jpg", "pict_cust/temp.jpg", "picture/temp.jpg"}) {
        QString error;
        EXPECT_FALSE(Picture::load(app + f, &error).isNull()) << f << ": " << error.toStdString();
    }

    SqlConnection control;
    ASSERT_TRUE(control.openSqliteFile(app + "data_control.abs", true));
    DataSet providers(control);
    ASSERT_TRUE(providers.open(SqlText("select prov_no, PROV_NAME from provider order by prov_no")));
    ASSERT_TRUE(providers.locate("prov_no", "3"));
    EXPECT_EQ(providers.text("PROV_NAME"), sqliteConnectionString(app));
    EXPECT_TRUE(providers.text("PROV_NAME").contains("Timeout=3000"));
    EXPECT_EQ(providers.locate("prov_no", "4"), GetParam() == Backend::Postgres);

    SqlConnection db;
    ASSERT_TRUE(db.openOdbc(folder->connString())) << db.lastError().toStdString();
    EXPECT_EQ(db.scalar(SqlText("select count(*) from tarnsys where of_id = 1")).toLongLong(), 1);
    EXPECT_EQ(db.scalar(SqlText("select count(*) from que")).toLongLong(), 1);

    // The order import's own file starts with the same settings and counter rows.
    SqlConnection orders;
    ASSERT_TRUE(orders.openSqliteFile(app + "data_dunmere.abs", true));
    for (const char *column : {"OF_NO", "PREFIX5", "HAVE_VAT"}) {
        const SqlText sql(
            QStringLiteral("select %1 from tarnsys where of_id = 1").arg(QLatin1String(column)));
        EXPECT_EQ(orders.scalar(sql).toString(), db.scalar(sql).toString()) << column;
    }
    EXPECT_EQ(orders.scalar(SqlText("select count(*) from que where que_id = 1")).toLongLong(), 1);
    DataSet admin(db);
    ASSERT_TRUE(admin.open(SqlText("select * from market")));
    ASSERT_EQ(admin.recordCount(), 1);
    EXPECT_EQ(admin.text("usrname"), "Admin");
    EXPECT_EQ(admin.text("type_user"), "1");
    EXPECT_EQ(admin.value("ac30").toInt(), 1);
    const QString stored = admin.text("passwd");
    EXPECT_FALSE(stored.contains(InstalledFolder::adminPassword, Qt::CaseInsensitive));
    EXPECT_EQ(UserPasswords::check("SECRET-PASS1", stored), UserPasswords::Match::Hashed);
    EXPECT_EQ(UserPasswords::check("wrong", stored), UserPasswords::Match::No);
}

TEST_P(Installation, SecondRunChangesNothing)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    const QString app = folder->appFolder();
    folder->writeAppFile("App_Branch.txt", "005");
    InstallOptions again = folder->options();
    again.branch = "009";
    const InstallResult r = install(again);
    EXPECT_EQ(r.outcome, InstallResult::AlreadyInstalled);
    EXPECT_TRUE(r.report.join(" ").contains("nothing was changed"));
    EXPECT_EQ(TextFile::read(app + "App_Branch.txt"), "005");
    SqlConnection db;
    ASSERT_TRUE(db.openOdbc(folder->connString()));
    EXPECT_EQ(db.scalar(SqlText("select count(*) from market")).toLongLong(), 1);
}

// The installer looks before it creates; looking prints nothing, so a user
// sees the installer's own report and no server error on the way.
TEST_P(Installation, AFreshInstallPrintsOnlyItsReport)
{
    QtMessageLog log;
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
}

KADRILO_ON_BOTH_BACKENDS(Installation);

TEST(InstallationRefusals, NeedsAnAdministratorPassword)
{
    QTemporaryDir dir;
    InstallOptions o = optionsIn(dir);
    o.adminPassword.clear();
    const InstallResult r = install(o);
    EXPECT_EQ(r.outcome, InstallResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app_path.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app"));
}

TEST(InstallationRefusals, TlsModeOutsideTheListIsRefused)
{
    for (const char *mode : {"disable", "allow", "", "require;Pwd=x"}) {
        QTemporaryDir dir;
        InstallOptions o = optionsIn(dir);
        o.pgSslMode = mode;
        const InstallResult r = install(o);
        EXPECT_EQ(r.outcome, InstallResult::Failed) << mode;
        EXPECT_TRUE(r.report.join(" ").contains("verify-full")) << r.report.join("\n").toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app")) << mode;
    }
}

TEST(InstallationRefusals, FailedSchemaLeavesNoControlDatabase)
{
    QTemporaryDir dir, scripts;
    InstallOptions o = optionsIn(dir);
    o.schemaFolder = scripts.path(); // no scripts there
    EXPECT_EQ(install(o).outcome, InstallResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app/data_control.abs"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app_path.txt"));
}

// A fresh, empty database on the PostgreSQL test server.
class InstallationOnPostgres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString why;
        server = TestDatabase::create(Backend::Postgres, false, &why);
        if (!server) {
            if (qEnvironmentVariable("KADRILO_REQUIRE_PG") == "1")
                FAIL() << why.toStdString();
            GTEST_SKIP() << why.toStdString();
        }
        for (const QString &kv : server->connString().split(';')) {
            if (kv.startsWith("Database="))
                database = kv.mid(9);
            if (kv.startsWith("Port="))
                port = kv.mid(5);
            if (kv.startsWith("Uid="))
                user = kv.mid(4);
            if (kv.startsWith("Pwd="))
                password = kv.mid(4);
        }
    }
    InstallOptions serverOptionsIn(const QTemporaryDir &dir) const
    {
        InstallOptions o = optionsIn(dir);
        o.provider = "4";
        o.pgPort = port;
        o.pgDatabase = database;
        o.pgUser = user;
        o.pgPassword = password;
        return o;
    }

    std::unique_ptr<TestDatabase> server;
    QString database, port, user, password;
};

// The server's password and names go into the connection string as they are typed, ";" and "}" included.
TEST_F(InstallationOnPostgres, PasswordWithConnectionStringCharacters)
{
    const QString role = QStringLiteral("desk_%1").arg(QRandomGenerator::global()->bounded(1000000));
    password = QStringLiteral(" ab;c}d=e{ ");
    SqlConnection admin;
    ASSERT_TRUE(admin.openOdbc(server->connString()));
    ASSERT_TRUE(admin.exec(SqlText(QStringLiteral("create role %1 login password ' ab;c}d=e{ '").arg(role))))
        << admin.lastError().toStdString();
    ASSERT_TRUE(admin.exec(SqlText(QStringLiteral("alter database %1 owner to %2").arg(database, role))))
        << admin.lastError().toStdString();
    admin.close();

    user = role;
    QTemporaryDir dir;
    const InstallResult r = install(serverOptionsIn(dir));
    EXPECT_EQ(r.outcome, InstallResult::Installed) << r.report.join("\n").toStdString();

    // A desk connects with the provider row the installer stored.
    SqlConnection control;
    ASSERT_TRUE(control.openSqliteFile(dir.path() + "/app/data_control.abs", true));
    const QString stored =
        control.scalar(SqlText("select PROV_NAME from provider where prov_no = '4'")).toString();
    control.close();
    SqlConnection desk;
    EXPECT_TRUE(desk.openOdbc(stored)) << desk.lastError().toStdString();
    EXPECT_EQ(desk.scalar(SqlText("select count(*) from market")).toLongLong(), 1);
    desk.close();

    server.reset(); // drops the database, so the role can go
    SqlConnection again;
    ASSERT_TRUE(again.openOdbc(postgresConnString("postgres")));
    EXPECT_TRUE(again.exec(SqlText(QStringLiteral("drop role %1").arg(role))))
        << again.lastError().toStdString();
}

// A private PostgreSQL server that offers TLS, with a certificate made for
// 127.0.0.1 (scripts/pg-server.sh start <folder> --tls); stopped and removed
// at the end.
class TlsServer
{
public:
    TlsServer()
        : mFolder(QDir::tempPath() +
                  QStringLiteral("/kadrilo-tls-%1").arg(QRandomGenerator::global()->bounded(100000000)))
    {
        QProcess start;
        start.start(script(), {"start", mFolder, "--tls"});
        if (!start.waitForFinished(120000) || start.exitCode() != 0) {
            mWhy = QString::fromLocal8Bit(start.readAllStandardError());
            return;
        }
        for (const QString &line : QString::fromLocal8Bit(start.readAllStandardOutput()).split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq > 0)
                mValues.insert(line.left(eq), line.mid(eq + 1).trimmed());
        }
    }
    ~TlsServer()
    {
        QProcess::execute(script(), {"stop", mFolder});
        QDir(mFolder).removeRecursively();
    }
    bool running() const { return mValues.contains("KADRILO_PG_PORT"); }
    QString why() const { return mWhy; }
    QString value(const char *key) const { return mValues.value(QString::fromLatin1(key)); }

private:
    static QString script() { return sourceDir() + "/scripts/pg-server.sh"; }
    QString mFolder, mWhy;
    QMap<QString, QString> mValues;
};

// "yes" when the connection's own session runs over TLS.
QString overTls(SqlConnection &c)
{
    return c
        .scalar(SqlText("select case when ssl then 'yes' else 'no' end from pg_stat_ssl "
                        "where pid = pg_backend_pid()"))
        .toString();
}

// The installer's connection string uses TLS whenever the server offers it
// (the driver's own default never does), and can require it: a server
// without TLS is then refused, one with it accepted.
TEST_F(InstallationOnPostgres, TheConnectionStringUsesTlsWhereTheServerOffersIt)
{
    // A desk of the installation in `dir` connects with the stored string,
    // which holds `mode`; "yes" or "no" as `tlsUsed` tells.
    const auto checkDesk = [](const QTemporaryDir &dir, const QString &mode, const char *tlsUsed) {
        SqlConnection control;
        ASSERT_TRUE(control.openSqliteFile(dir.path() + "/app/data_control.abs", true));
        const QString stored =
            control.scalar(SqlText("select PROV_NAME from provider where prov_no = '4'")).toString();
        EXPECT_TRUE(stored.endsWith(";SSLmode=" + mode)) << stored.toStdString();
        SqlConnection desk;
        ASSERT_TRUE(desk.openOdbc(stored)) << desk.lastError().toStdString();
        EXPECT_EQ(overTls(desk), tlsUsed);
        EXPECT_EQ(desk.scalar(SqlText("select count(*) from market")).toLongLong(), 1);
    };

    // This server offers no TLS: "require" stops the installation.
    QTemporaryDir refused;
    InstallOptions strict = serverOptionsIn(refused);
    strict.pgSslMode = "require";
    const InstallResult no = install(strict);
    EXPECT_EQ(no.outcome, InstallResult::Failed);
    EXPECT_TRUE(no.report.join(" ").contains("SSL", Qt::CaseInsensitive))
        << no.report.join("\n").toStdString();

    // The default asks for TLS and goes on without it where there is none.
    QTemporaryDir plain;
    const InstallResult r = install(serverOptionsIn(plain));
    ASSERT_EQ(r.outcome, InstallResult::Installed) << r.report.join("\n").toStdString();
    checkDesk(plain, "prefer", "no");

    TlsServer tls;
    if (!tls.running()) {
        if (qEnvironmentVariable("KADRILO_REQUIRE_PG") == "1")
            FAIL() << "no TLS server: " << tls.why().toStdString();
        GTEST_SKIP() << "no TLS server: " << tls.why().toStdString();
    }
    const auto tlsConnString = [&tls](const QString &mode) {
        return postgresConnectionString("127.0.0.1", tls.value("KADRILO_PG_PORT"), "postgres",
                                        tls.value("KADRILO_PG_USER"), tls.value("KADRILO_PG_PASSWORD"), mode);
    };
    SqlConnection preferred;
    ASSERT_TRUE(preferred.openOdbc(tlsConnString("prefer"))) << preferred.lastError().toStdString();
    EXPECT_EQ(overTls(preferred), "yes") << "the server offers TLS: the default takes it";
    preferred.close();

    // "require" installs on the TLS server, and the desks connect over TLS.
    QTemporaryDir secured;
    InstallOptions onTls = serverOptionsIn(secured);
    onTls.pgPort = tls.value("KADRILO_PG_PORT");
    onTls.pgDatabase = "postgres";
    onTls.pgUser = tls.value("KADRILO_PG_USER");
    onTls.pgPassword = tls.value("KADRILO_PG_PASSWORD");
    onTls.pgSslMode = "require";
    const InstallResult yes = install(onTls);
    ASSERT_EQ(yes.outcome, InstallResult::Installed) << yes.report.join("\n").toStdString();
    checkDesk(secured, "require", "yes");

    // "verify-full" checks the certificate and the name against the root
    // certificate the desk's user trusts.
    const QByteArray trusted = qgetenv("PGSSLROOTCERT");
    qputenv("PGSSLROOTCERT", QFile::encodeName(refused.path() + "/no-such-root.crt"));
    SqlConnection unverified;
    EXPECT_FALSE(unverified.openOdbc(tlsConnString("verify-full")));
    qputenv("PGSSLROOTCERT", QFile::encodeName(tls.value("KADRILO_PG_SSL_CERT")));
    SqlConnection verified;
    EXPECT_TRUE(verified.openOdbc(tlsConnString("verify-full"))) << verified.lastError().toStdString();
    if (trusted.isNull())
        qunsetenv("PGSSLROOTCERT");
    else
        qputenv("PGSSLROOTCERT", trusted);
}

// A run that stopped half-way is not taken for an installation: the next run completes it.
TEST(InstallationRefusals, RunAfterAFailedOneCompletesTheFolder)
{
    QTemporaryDir dir;
    InstallOptions o = optionsIn(dir);
    o.workingFolder = dir.path() + "/no-such-folder";
    EXPECT_EQ(install(o).outcome, InstallResult::Failed);

    o.workingFolder = dir.path();
    const InstallResult r = install(o);
    EXPECT_EQ(r.outcome, InstallResult::Installed) << r.report.join("\n").toStdString();
    EXPECT_EQ(TextFile::read(dir.path() + "/app_path.txt"), dir.path() + "/app/");
    EXPECT_EQ(TextFile::read(dir.path() + "/app/App_Database.txt"), "3");
    EXPECT_EQ(TextFile::read(dir.path() + "/app/App_Branch.txt"), "000");
}

// An administrator the server refuses (a login name over 16 characters)
// leaves the tables without a user; the next run adds one.
TEST_F(InstallationOnPostgres, RunAfterARefusedAdministratorAddsOne)
{
    QTemporaryDir first, second;
    InstallOptions o = serverOptionsIn(first);
    o.adminUser = "administrator-one";
    EXPECT_EQ(install(o).outcome, InstallResult::Failed);

    const InstallResult r = install(serverOptionsIn(second));
    EXPECT_EQ(r.outcome, InstallResult::Installed) << r.report.join("\n").toStdString();
    SqlConnection db;
    ASSERT_TRUE(db.openOdbc(server->connString()));
    EXPECT_EQ(db.scalar(SqlText("select usrname from market")).toString(), "admin");
    EXPECT_EQ(db.scalar(SqlText("select count(*) from tarnsys")).toLongLong(), 1);
}

// Folder names the SQLite3 driver cannot take as they stand (it reads its
// file name as plain text up to the first ";"): the database is made inside
// the folder, and a desk connects with the stored provider row.
TEST(InstallationFolders, NamesWithThaiLettersAndConnectionStringCharacters)
{
    for (const QString &name :
         {QStringLiteral("shop;2"), QStringLiteral("ร้านค้า"), QStringLiteral("50% off?#1")}) {
        QTemporaryDir dir;
        const InstallResult r = install(optionsIn(dir, name));
        ASSERT_EQ(r.outcome, InstallResult::Installed)
            << name.toStdString() << ": " << r.report.join("\n").toStdString();
        const QString app = dir.path() + "/" + name + "/";
        EXPECT_TRUE(QFileInfo::exists(app + "data.s3db")) << name.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2)
            << name.toStdString() << ": " << QDir(dir.path()).entryList().join(" ").toStdString();

        SqlConnection control;
        ASSERT_TRUE(control.openSqliteFile(app + "data_control.abs", true));
        const QString stored =
            control.scalar(SqlText("select PROV_NAME from provider where prov_no = '3'")).toString();
        control.close();
        SqlConnection desk;
        ASSERT_TRUE(desk.openOdbc(stored)) << name.toStdString() << ": " << desk.lastError().toStdString();
        EXPECT_EQ(desk.scalar(SqlText("select count(*) from tarnsys")).toLongLong(), 1) << name.toStdString();
    }
}

} // namespace
