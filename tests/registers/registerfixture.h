#pragma once

#include "core/globals.h"
#include "registers/partyregisterwindow.h"
#include "registers/pickmode.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRgb>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Failures show the text itself (Thai included) instead of its bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// What a register test runs on: a backend, and the register of
// registerCases() it drives (one register per test instance, so that a
// fault of one register hides none of the others).
struct RegisterParam
{
    Backend backend;
    int reg;
};

inline void PrintTo(const RegisterParam &p, std::ostream *os)
{
    *os << backendName(p.backend).toStdString() << " register " << p.reg;
}

// Register windows on a fresh business database: the globals point at it,
// messages are answered by `box`, and windows still open at the end are
// freed.
class RegisterTest : public ::testing::TestWithParam<RegisterParam>
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<SqlConnection> conn;

    // Shows a window, active and focusable, and keeps it for the clean-up.
    template <class W> W *shown(W *window)
    {
        mWindows.emplace_back(window);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return window;
    }
    // Closes a window and lets it free itself.
    static void closeAndFree(QWidget *window);

    // A small JPEG of one colour as a file of the application folder
    // ("pict_cust\A01.jpg"), its folder made when missing; SetUp writes the
    // placeholder
    // "pict_cust\temp.jpg" in grey.
    static void writePicture(const QString &name, QRgb colour);

    QString cell(const QString &sql, const SqlParams &params = {});
    qlonglong count(const QString &sql, const SqlParams &params = {});
    void exec(const QString &sql, const SqlParams &params = {});

    static QLineEdit *edit(QWidget *w, const char *name);
    static QAbstractButton *button(QWidget *w, const char *name);
    static void click(QWidget *w, const char *name);
    static QString text(QWidget *w, const char *name); // a label's, button's or box's text
    // Types into a line edit, combo box or memo.
    static void setText(QWidget *w, const char *name, const QString &text);
    static QString focusName();
    static void pressEnter(QWidget *target);

    ScriptedMessages box{ScriptedMessages::Strict};

private:
    std::vector<QPointer<QWidget>> mWindows;
};

// An opener as a document window would be: it records what it was given.
class TestOpener : public QWidget, public RegisterOpener
{
    Q_OBJECT
public:
    void takeParty(const PickedParty &party) override;
    void takeStaff(const PickedStaff &staff) override;
    void SetDueDateFromTerm() override;

    std::vector<PickedParty> parties;
    std::vector<PickedStaff> staff;
    QStringList calls; // "party", "staff", "due date" in the order they came
};
