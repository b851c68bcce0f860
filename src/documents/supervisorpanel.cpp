/*
 * Turns a user's name and password into the global flag G.CanEditLines and back. The frame has two
 * faces: the entry boxes that open() sets up, and the withdraw button that enter() switches to
 * once the check succeeds. The grant itself lives only in the global flag, not in the panel.
 */
#include "documents/supervisorpanel.h"

#include "core/globals.h"
#include "documents/documentwindowparts.h"
#include "documents/supervisoroverride.h"
#include "platform/messages.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

SupervisorPanel::SupervisorPanel(SqlConnection &db, const Names &names, QWidget *parent)
    : QFrame(parent), mDb(db)
{
    setObjectName(QStringLiteral("Panel17"));
    setFrameShape(QFrame::Box);
    auto *form = new QFormLayout(this);
    mUser = DocumentWindowParts::namedEdit(names.user, this);
    mPassword = DocumentWindowParts::namedEdit(names.password, this);
    mPassword->setEchoMode(QLineEdit::Password);
    mEnter = namedButton(names.enter, QStringLiteral("เข้าใช้งาน"), this);
    mQuit = namedButton(names.quit, QStringLiteral("เลิก"), this);
    mWithdraw =
        namedButton(names.withdraw, QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."), this);
    form->addRow(QStringLiteral("ชื่อผู้ใช้งาน"), mUser);
    form->addRow(QStringLiteral("รหัสผ่าน"), mPassword);
    auto *row = new QHBoxLayout;
    row->addWidget(mEnter);
    row->addWidget(mQuit);
    form->addRow(row);
    form->addRow(mWithdraw);
    new EnterSequence(this, {mUser, mPassword}, mEnter);
    connect(mEnter, &QPushButton::clicked, this, &SupervisorPanel::enter);
    connect(mQuit, &QPushButton::clicked, this, &SupervisorPanel::withdraw);
    connect(mWithdraw, &QPushButton::clicked, this, &SupervisorPanel::withdraw);
}

void SupervisorPanel::open()
{
    // The flag is left alone here, so opening the panel neither grants nor withdraws anything.
    mUser->clear();
    mPassword->clear();
    mUser->show();
    mPassword->show();
    mEnter->show();
    mWithdraw->hide();
    show();
    mUser->setFocus();
}

void SupervisorPanel::enter()
{
    const auto allowed = SupervisorOverride::allows(mDb, mUser->text(), mPassword->text());
    // Cleared on both outcomes, before the answer is looked at.
    mPassword->clear();
    // A failed select counts as a refusal, and a refused try also ends a grant that was given
    // earlier.
    G.CanEditLines = allowed.value_or(false);
    if (G.CanEditLines) {
        mUser->hide();
        mPassword->hide();
        mEnter->hide();
        mWithdraw->show();
        return;
    }
    // The panel stays open with the typed name still in its box for another try.
    Messages::warning(SupervisorOverride::refusedText());
    mUser->setFocus();
}

void SupervisorPanel::withdraw()
{
    G.CanEditLines = false;
    hide();
}
