/*
 * Gives each register test its own database, an open connection and known global settings,
 * together with helpers that work a window through the object names of its widgets. SetUp builds
 * from the database upwards, and TearDown goes the other way, so windows are gone before the
 * connection they may use. A helper that finds no widget of the right kind records a test failure.
 * TestOpener plays the document window that a register hands its picked row to and notes what it
 * receives.
 */
#include "registerfixture.h"

#include "platform/sql/sqlconnection.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>

void RegisterTest::SetUp()
{
    const Backend backend = GetParam().backend;
    QString reason;
    db = TestDatabase::create(backend, true, &reason);
    if (!db) {
        // SQLite must be there, so its absence is a failure. Postgres may be missing on a
        // developer's machine and then only skips the test, unless KADRILO_REQUIRE_PG is 1.
        if (backend == Backend::Sqlite || qEnvironmentVariable("KADRILO_REQUIRE_PG") == QLatin1String("1"))
            FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    conn = std::make_unique<SqlConnection>();
    ASSERT_TRUE(conn->openOdbc(db->connString())) << conn->lastError().toStdString();
    resetGlobals();
    // These have to follow resetGlobals(), which would otherwise wipe them.
    G.ConnString = db->connString();
    G.ProviderNo = providerNo(backend);
    G.AppPath = db->folder();
    G.setLanguageFlag(QStringLiteral("0"));
    writePicture(QStringLiteral("pict_cust\\temp.jpg"), qRgb(128, 128, 128));
}

void RegisterTest::writePicture(const QString &name, QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    // The folder is made first because QImage::save doesn't create one.
    ASSERT_TRUE(QFileInfo(appFile(name)).dir().mkpath(QStringLiteral(".")));
    ASSERT_TRUE(image.save(appFile(name), "JPG", 95)) << appFile(name).toStdString();
}

void RegisterTest::TearDown()
{
    // A window already freed by closeAndFree has left its QPointer null, and deleting null does
    // nothing.
    for (QPointer<QWidget> &w : mWindows)
        delete w.data();
    mWindows.clear();
    // Objects waiting for deleteLater are freed now, while the connection and the globals still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetGlobals();
    conn.reset();
    db.reset();
}

// Closing may only queue the window's deletion, and no event loop is running to carry it out, so
// the queue is emptied here. Callers must not use the pointer afterwards.
void RegisterTest::closeAndFree(QWidget *window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString RegisterTest::cell(const QString &sql, const SqlParams &params)
{
    return conn->scalar(SqlText(sql), params).toString();
}

qlonglong RegisterTest::count(const QString &sql, const SqlParams &params)
{
    return conn->scalar(SqlText(sql), params).toLongLong();
}

// The assertion leaves only this helper: the test is marked as failed but carries on with its next
// statement.
void RegisterTest::exec(const QString &sql, const SqlParams &params)
{
    ASSERT_TRUE(conn->exec(SqlText(sql), params)) << conn->lastError().toStdString();
}

QLineEdit *RegisterTest::edit(QWidget *w, const char *name)
{
    auto *e = w->findChild<QLineEdit *>(QLatin1String(name));
    EXPECT_NE(e, nullptr) << name;
    return e;
}

QAbstractButton *RegisterTest::button(QWidget *w, const char *name)
{
    auto *b = w->findChild<QAbstractButton *>(QLatin1String(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

void RegisterTest::click(QWidget *w, const char *name)
{
    // button() has already reported a missing button; the check only keeps the click off a null
    // pointer.
    if (QAbstractButton *b = button(w, name))
        b->click();
}

// Tries each kind of widget in turn. A name that isn't found gives null, which every cast passes
// on, so it ends in the failure below just like a widget of another kind.
QString RegisterTest::text(QWidget *w, const char *name)
{
    QObject *o = w->findChild<QObject *>(QLatin1String(name));
    if (auto *label = qobject_cast<QLabel *>(o))
        return label->text();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(o))
        return c->currentText();
    if (auto *m = qobject_cast<QPlainTextEdit *>(o))
        return m->toPlainText();
    ADD_FAILURE() << "no text component " << name;
    return {};
}

// Writes straight into the widget without key presses, so it also reaches boxes that are hidden,
// disabled or read-only.
void RegisterTest::setText(QWidget *w, const char *name, const QString &text)
{
    QObject *o = w->findChild<QObject *>(QLatin1String(name));
    if (auto *e = qobject_cast<QLineEdit *>(o))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(o))
        c->setCurrentText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(o))
        m->setPlainText(text);
    else
        ADD_FAILURE() << "no box " << name;
}

QString RegisterTest::focusName()
{
    QWidget *f = QApplication::focusWidget();
    // With nothing focused, a comparison then fails with a readable name and not with a crash.
    return f ? f->objectName() : QStringLiteral("(none)");
}

void RegisterTest::pressEnter(QWidget *target)
{
    QTest::keyClick(target, Qt::Key_Return);
}

// The three methods share the calls list, which keeps their order, for example whether the due
// date was set after the party arrived; the vectors of rows can't show that.
void TestOpener::takeParty(const PickedParty &party)
{
    parties.push_back(party);
    calls << QStringLiteral("party");
}

void TestOpener::takeStaff(const PickedStaff &s)
{
    staff.push_back(s);
    calls << QStringLiteral("staff");
}

void TestOpener::SetDueDateFromTerm()
{
    calls << QStringLiteral("due date");
}
