#include "admin/installation.h"
#include "admin/userpasswords.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/textfile.h"
#include "support/installedfolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class Installation : public ::testing::TestWithParam<Backend>
{
};

TEST_P(Installation, LaysOutTheFolderAndTheDatabase)
{
    KADRILO_MAKE_INSTALLED_FOLDER(folder, GetParam());
    const QString app = folder->appFolder();
    EXPECT_EQ(TextFile::read(folder->workingFolder() + "/app_path.txt"), app);
    EXPECT_EQ(TextFile::read(app + "App_Database.txt"), providerNo(GetParam()));
    EXPECT_EQ(TextFile::read(app + "App_Branch.txt"), "000");
    EXPECT_EQ(TextFile::read(app + "App_Cash.txt"), "0");
    for (const char *f : {"data_control.abs", "App_Database.txt", "App_Branch.txt", "App_Cash.txt", "kadrilo.ini"})
    {
        const auto p = QFileInfo(app + f).permissions();
        EXPECT_TRUE(p.testFlag(QFileDevice::ReadOwner)) << f;
        EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                          QFileDevice::WriteOther))
            << f << " is readable by others";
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

KADRILO_ON_BOTH_BACKENDS(Installation);

TEST(InstallationRefusals, NeedsAnAdministratorPassword)
{
    QTemporaryDir dir;
    InstallOptions o;
    o.workingFolder = dir.path();
    o.appFolder = dir.path() + "/app";
    o.schemaFolder = sourceDir() + "/db";
    o.adminUser = "admin";
    const InstallResult r = install(o);
    EXPECT_EQ(r.outcome, InstallResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app_path.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app"));
}

TEST(InstallationRefusals, FailedSchemaLeavesNoControlDatabase)
{
    QTemporaryDir dir, scripts;
    InstallOptions o;
    o.workingFolder = dir.path();
    o.appFolder = dir.path() + "/app";
    o.schemaFolder = scripts.path(); // no scripts there
    o.adminUser = "admin";
    o.adminPassword = "x";
    EXPECT_EQ(install(o).outcome, InstallResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app/data_control.abs"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/app_path.txt"));
}

} // namespace
