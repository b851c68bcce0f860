/*
 * Makes named push buttons and switches two sets of widgets between browsing and editing. Adding a
 * widget to a set does not change its state; only setEditing() enables and disables.
 * SettingsButtons fills the sets with its own buttons and connects just the exit button itself.
 */
#include "platform/ui/editbuttons.h"

#include "platform/ui/helppicture.h"
#include "platform/ui/windowclose.h"

#include <QHBoxLayout>
#include <QPushButton>

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

void EditButtons::addBrowsing(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        mBrowsingSet << w;
}

void EditButtons::addEditing(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets)
        mEditingSet << w;
}

void EditButtons::setEditing(bool editing)
{
    mEditing = editing;
    // The sets hold QPointers, which turn null when a widget is deleted, hence the test. as_const
    // keeps the loop from detaching the list.
    for (QWidget *w : std::as_const(mBrowsingSet))
        if (w)
            w->setEnabled(!editing);
    for (QWidget *w : std::as_const(mEditingSet))
        if (w)
            w->setEnabled(editing);
}

SettingsButtons::SettingsButtons(QWidget *window, bool english, bool withRefresh) : mWindow(window)
{
    // The "&" stands before the letter that works with Alt, a different one in each language.
    auto t = [english](const char *thai, const char *eng) {
        return english ? QString::fromUtf8(eng) : QString::fromUtf8(thai);
    };
    edit = namedButton("BtnEdit", t("แ&ก้ไข", "&Edit"), window);
    cancel = namedButton("BtnCancel", t("&ยกเลิก", "&Cancel"), window);
    save = namedButton("BtnSave", t("บัน&ทึก", "&Save"), window);
    exit = namedButton("BtnExit", t("เ&ลิก", "E&xit"), window);
    if (withRefresh)
        refresh = namedButton("BtnRefresh", t("แสดงใหม่", "&Refresh"), window);
    // Nothing is disabled yet: all the buttons stay enabled until setEditing() is called for the
    // first time.
    addBrowsing({edit, exit});
    addEditing({cancel, save});
    QObject::connect(exit, &QPushButton::clicked, window, [window] { closeWindow(window); });
}

QBoxLayout *SettingsButtons::row(std::function<void()> help) const
{
    // Made without a parent, so the caller has to put it into a layout or a widget, which then
    // owns it.
    auto *r = new QHBoxLayout;
    r->addWidget(new HelpPicture(std::move(help), mWindow));
    r->addStretch();
    // refresh is null when the bar was made without it.
    for (QPushButton *b : {edit, cancel, save, refresh, exit})
        if (b)
            r->addWidget(b);
    return r;
}
