/*
 * Builds the parts that settings windows share: an Enter-key focus order, a clickable help
 * picture, a set of buttons with two states and a scoped wait cursor. The button set creates its
 * buttons under the window, and row() later lays them out beside a new help picture. It picks no
 * starting state itself, so setEditing(false) has to be called once before the user sees it.
 */
#include "admin/windowparts.h"

#include "core/globals.h"
#include "platform/picture/picture.h"
#include "platform/ui/windowclose.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

EnterSequence::EnterSequence(const QList<QWidget *> &order, QObject *parent) : QObject(parent)
{
    // The entries are dereferenced here, so none may be null.
    for (QWidget *w : order) {
        mOrder << w;
        w->installEventFilter(this);
    }
}

bool EnterSequence::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (qsizetype i = 0; i < mOrder.size(); ++i) {
                if (mOrder[i] == watched) {
                    // With three boxes, index 2 gives (2 + 1) % 3 = 0, the first box. If the next
                    // box was destroyed, its QPointer is null and the focus stays put.
                    if (QWidget *next = mOrder[(i + 1) % mOrder.size()])
                        next->setFocus(Qt::TabFocusReason);
                    // Consumed, so that Enter does not also reach the box or press a default
                    // button.
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

HelpPicture::HelpPicture(void (*launcher)(), QWidget *parent) : QLabel(parent), mLauncher(launcher)
{
    setObjectName(QStringLiteral("ImageHelp"));
    // A null picture leaves an empty label that still takes clicks.
    const QImage picture = Picture::load(appFile(QStringLiteral("pict_help.jpg")));
    if (!picture.isNull())
        setPixmap(QPixmap::fromImage(picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    setCursor(Qt::PointingHandCursor);
}

void HelpPicture::mousePressEvent(QMouseEvent *event)
{
    mLauncher();
    QLabel::mousePressEvent(event);
}

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

EditButtons::EditButtons(QWidget *window, bool english, bool withRefresh) : mWindow(window)
{
    auto t = [english](const char *thai, const char *eng) {
        return english ? QString::fromUtf8(eng) : QString::fromUtf8(thai);
    };
    edit = namedButton("BtnEdit", t("แ&ก้ไข", "&Edit"), window);
    cancel = namedButton("BtnCancel", t("&ยกเลิก", "&Cancel"), window);
    save = namedButton("BtnSave", t("บัน&ทึก", "&Save"), window);
    exit = namedButton("BtnExit", t("เ&ลิก", "E&xit"), window);
    // Otherwise refresh stays null, which row() tests for.
    if (withRefresh)
        refresh = namedButton("BtnRefresh", t("แสดงใหม่", "&Refresh"), window);
    QObject::connect(exit, &QPushButton::clicked, window, [window] { closeWindow(window); });
}

void EditButtons::setEditing(bool editing)
{
    edit->setEnabled(!editing);
    exit->setEnabled(!editing);
    cancel->setEnabled(editing);
    save->setEnabled(editing);
}

// The layout has no owner until the caller installs it.
QBoxLayout *EditButtons::row(void (*helpLauncher)()) const
{
    auto *r = new QHBoxLayout;
    r->addWidget(new HelpPicture(helpLauncher, mWindow));
    r->addStretch();
    for (QPushButton *b : {edit, cancel, save, refresh, exit})
        if (b)
            r->addWidget(b);
    return r;
}

// Override cursors stack, so nested objects each undo just their own.
BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}
