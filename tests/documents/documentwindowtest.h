#pragma once

#include "documentfixture.h"

#include "core/globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// A document window of type `Window` over the document fixture, driven
// offscreen: the globals of a logged-in desk, the window opened for a kind,
// its widgets found by name.
template <class Window> class DocumentWindowTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        if (!conn)
            return;
        resetGlobals();
        G.ConnString = db->connString();
        G.ProviderNo = providerNo(GetParam());
        G.AppPath = db->folder();
        G.setLanguageFlag(QStringLiteral("0"));
        G.CurStaffName = QStringLiteral("สมชาย ใจดี");
        setHaveVat("0");
    }
    void TearDown() override
    {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetGlobals();
        DocumentTest::TearDown();
    }

    void setHaveVat(const char *haveVat)
    {
        run(QStringLiteral("update tarnsys set HAVE_VAT = '%1', TYPE_VAT = '0' where OF_ID = 1")
                .arg(haveVat));
    }
    // The menu sets the requested kind, then the window opens.
    Window *open(int kind)
    {
        G.DocKind = kind;
        window = new Window;
        window->show();
        return window;
    }
    template <class T = QWidget> T *child(const char *name)
    {
        auto *w = window->template findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) { child<QAbstractButton>(name)->click(); }
    QString boxText(const char *name) { return child<QLineEdit>(name)->text(); }
    QString labelText(const char *name) { return child<QLabel>(name)->text(); }
    bool shown(const char *name) { return !child(name)->isHidden(); }
    bool enabled(const char *name) { return child(name)->isEnabled(); }

    // Closes the open registers of type `Register`; each hands its row
    // back to the window as it goes.
    template <class Register> static void closeRegisters()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Register *>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<Window> window;
};
