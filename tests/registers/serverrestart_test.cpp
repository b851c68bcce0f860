// Open register windows while their PostgreSQL server restarts or is down
// for a while: on a server of the test's own (scripts/pg-server.sh), so that
// the tests running beside it keep theirs.
#include "core/globals.h"
#include "platform/sql/sqlfailure.h"
#include "platform/sql/sqlscript.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A PostgreSQL server of one test, stopped and started at will.
class OwnServer
{
public:
    // The server is stopped before its directory is removed, and this also runs when an ASSERT
    // leaves the test early.
    ~OwnServer()
    {
        script("stop");
        QDir(mDir).removeRecursively();
    }
    bool start(QString *why)
    {
        // The process id keeps test programs running side by side apart: process 4242 uses
        // kadrilo-restart-4242. Two servers inside one process would share the directory.
        mDir =
            QDir::tempPath() + QStringLiteral("/kadrilo-restart-%1").arg(QCoreApplication::applicationPid());
        // A directory left by an earlier process with the same id would otherwise be taken over.
        QDir(mDir).removeRecursively();
        QString out;
        if (!script("start", &out)) {
            *why = out;
            return false;
        }
        // The script prints its settings as KEY=value lines. Only the first '=' splits, so A=b=c
        // stores b=c under A.
        for (const QString &line : out.split('\n', Qt::SkipEmptyParts))
            mSettings.insert(line.section('=', 0, 0), line.section('=', 1));
        return true;
    }
    bool restart() { return script("restart"); }
    bool stop() { return script("stop"); }
    bool resume() { return script("resume"); }
    // Works only after start() has filled the settings. They are not read again after restart() or
    // resume(), so one string serves the whole test.
    QString connString(const QString &database) const
    {
        return QStringLiteral(
                   "DRIVER={PostgreSQL Unicode};Server=127.0.0.1;Port=%1;Database=%2;Uid=%3;Pwd=%4")
            .arg(mSettings.value("KADRILO_PG_PORT"), database, mSettings.value("KADRILO_PG_USER"),
                 mSettings.value("KADRILO_PG_PASSWORD"));
    }

private:
    // Waits for the script to end, two minutes at most, so a step after it meets the server in its
    // new state. A timeout, a crash or a non-zero exit code counts as failure.
    bool script(const char *command, QString *out = nullptr)
    {
        if (mDir.isEmpty())
            return false;
        QProcess p;
        p.start("bash", {sourceDir() + "/scripts/pg-server.sh", command, mDir});
        const bool ok =
            p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        // On success the caller gets the settings, on failure the script's error text, which
        // start() hands on as the reason.
        if (out)
            *out = QString::fromUtf8(ok ? p.readAllStandardOutput() : p.readAllStandardError());
        return ok;
    }

    QString mDir;
    QMap<QString, QString> mSettings;
};

QString boxText(QWidget *w, const char *name)
{
    return w->findChild<QLineEdit *>(name)->text();
}
void type(QWidget *w, const char *name, const QString &text)
{
    w->findChild<QLineEdit *>(name)->setText(text);
}
void click(QWidget *w, const char *name)
{
    w->findChild<QAbstractButton *>(name)->click();
}

// One register as the test drives it. open returns a new window that the caller owns.
struct Register
{
    const char *name;
    const char *table;
    const char *codeColumn;
    const char *nameColumn;
    std::function<PartyRegisterWindow *()> open;
};

TEST(ServerRestart, AnOpenRegisterSavesAgainAfterTheServerRestartsAndKeepsWhatWasTypedWhileItIsDown)
{
    // With KADRILO_REQUIRE_PG set to 1 the test is not skipped, so a server that can't start is a
    // failure.
    if (qEnvironmentVariable("KADRILO_PG_PORT").isEmpty() &&
        qEnvironmentVariable("KADRILO_REQUIRE_PG") != "1")
        GTEST_SKIP() << "no PostgreSQL here";
    OwnServer server;
    QString why;
    ASSERT_TRUE(server.start(&why)) << why.toStdString();
    const QString connString = server.connString("postgres");
    {
        SqlConnection setup;
        ASSERT_TRUE(setup.openOdbc(connString)) << setup.lastError().toStdString();
        for (const char *file : {"/db/postgres/schema.sql", "/db/postgres/seed.sql"})
            ASSERT_TRUE(SqlScript::runFile(setup, sourceDir() + file, &why)) << why.toStdString();
        ASSERT_TRUE(setup.exec(SqlText("insert into sale (sale_no, sale_name) values ('T1', 'Teacher')")));
        ASSERT_TRUE(setup.exec(SqlText("insert into supply (cust_no, cust_name, cust_cre, cust_disc) values "
                                       "('V1', 'Vendor', '30 ว.', 0)")));
    }
    resetGlobals();
    G.ConnString = connString;
    G.ProviderNo = QStringLiteral("4");
    G.setLanguageFlag(QStringLiteral("0"));
    QTemporaryDir app;
    G.AppPath = app.path() + QLatin1Char('/');

    // The staff register writes in a transaction, the supplier register
    // with a single statement.
    const Register registers[] = {
        {"staff", "sale", "sale_no", "sale_name", [] { return new TRef_Sale_Sql; }},
        {"supplier", "supply", "cust_no", "cust_name", [] { return new TRef_Supply_Sql; }},
    };
    constexpr int rounds = 3;
    int cuts = 0;
    int saves = 0;
    // Separate from the windows' connections, so it reads only what they have committed.
    SqlConnection check;
    for (const Register &r : registers) {
        SCOPED_TRACE(r.name);
        // Declared before the window, so it outlives it and can still take a message shown while
        // the window goes away.
        ScriptedMessages box;
        std::unique_ptr<PartyRegisterWindow> w(r.open());
        w->show();
        const auto stored = [&] {
            if (!check.isOpen())
                check.openOdbc(connString);
            return check.scalar(SqlText(QStringLiteral("select %1 from %2").arg(r.nameColumn, r.table)))
                .toString();
        };
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(round);
            // A restart between the edit and the save.
            click(w.get(), "SpeedButton3");
            // The text differs from every earlier one, so a save that wrote nothing can't pass by
            // finding the last round's name.
            const QString typed = QStringLiteral("After restart %1").arg(round);
            type(w.get(), "DBEdit2", typed);
            ASSERT_TRUE(server.restart());
            ++cuts;
            click(w.get(), "Button8");
            // The box is not cleared first: the save has to get over the lost connection without
            // any message.
            EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
            EXPECT_EQ(w->entryStateText(), "normal");
            EXPECT_EQ(stored(), typed);
            ++saves;

            // A save while the server is down fails with its reason and
            // keeps the edit; once the server is back the same save works.
            click(w.get(), "SpeedButton3");
            const QString whileDown = QStringLiteral("While down %1").arg(round);
            type(w.get(), "DBEdit2", whileDown);
            ASSERT_TRUE(server.stop());
            ++cuts;
            box.clear();
            click(w.get(), "Button8");
            // Stops here unless there is exactly one message, as the next line indexes the first.
            ASSERT_EQ(box.texts().size(), 1);
            // Drops the message's first line and compares the rest, the reason.
            EXPECT_EQ(box.texts()[0].section('\n', 1), sqlFailureReason(SqlFailure::Unreachable));
            // Still in edit, so the second click on Button8 saves the same text without a new edit
            // or retyping.
            EXPECT_EQ(w->entryStateText(), "edit");
            EXPECT_EQ(boxText(w.get(), "DBEdit2"), whileDown);
            // Not start(), which would first delete the server's directory and the rows in it.
            ASSERT_TRUE(server.resume());
            box.clear();
            click(w.get(), "Button8");
            EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
            EXPECT_EQ(w->entryStateText(), "normal");
            EXPECT_EQ(stored(), whileDown);
            ++saves;
        }
        w->close();
        w.reset();
        // No event loop runs here, so objects waiting for a deferred delete are freed by hand
        // before the next register opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Two registers, three rounds and two cuts a round make 12, and the saves come to the same.
    EXPECT_EQ(cuts, 2 * rounds * 2);
    EXPECT_EQ(saves, 2 * rounds * 2);
    resetGlobals();
}

} // namespace
