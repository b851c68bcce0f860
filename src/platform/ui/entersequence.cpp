/*
 * Makes Enter move the focus along a list of boxes and press the focused push button. One event
 * filter serves the window and the boxes: in a box Enter goes to the next one that can take the
 * focus, at the window it clicks the button that holds it.
 */
#include "platform/ui/entersequence.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

EnterSequence::EnterSequence(QWidget *window, const QList<QWidget *> &boxes, QAbstractButton *end)
    : QObject(window), mWindow(window), mEnd(end)
{
    // Key presses a focused button leaves alone travel up to the window.
    window->installEventFilter(this);
    for (QWidget *box : boxes)
        append(box);
}

void EnterSequence::append(QWidget *box)
{
    mBoxes << box;
    box->installEventFilter(this);
}

void EnterSequence::setEnd(QAbstractButton *end)
{
    mEnd = end;
}

bool EnterSequence::takesFocus(const QWidget *w) const
{
    // isVisibleTo() ignores whether the window itself is shown yet, but refuses a box inside a
    // hidden parent.
    return w && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(mWindow);
}

QWidget *EnterSequence::nextAfter(QWidget *box) const
{
    const qsizetype at = mBoxes.indexOf(box);
    if (at < 0)
        return nullptr;
    for (qsizetype i = at + 1; i < mBoxes.size(); ++i)
        if (takesFocus(mBoxes[i]))
            return mBoxes[i];
    // An end button closes the sequence: if it cannot take the focus the answer is null, and the
    // search does not wrap. Without one it goes on from the start: after the last of three boxes
    // it tries the first, then the second.
    if (mEnd)
        return takesFocus(mEnd) ? mEnd.data() : nullptr;
    for (qsizetype i = 0; i < at; ++i)
        if (takesFocus(mBoxes[i]))
            return mBoxes[i];
    return nullptr;
}

bool EnterSequence::pressFocusedButton()
{
    auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (!button || !button->isEnabled() || !mWindow->isAncestorOf(button))
        return false;
    button->click();
    return true;
}

bool EnterSequence::eventFilter(QObject *watched, QEvent *event)
{
    if (!isEnterKey(event))
        return QObject::eventFilter(watched, event);
    if (watched == mWindow)
        return pressFocusedButton() || QObject::eventFilter(watched, event);
    if (QWidget *next = nextAfter(static_cast<QWidget *>(watched)))
        next->setFocus(Qt::TabFocusReason);
    // Consumed even when no next box was found, so the key neither acts in the box nor travels up
    // to the window.
    return true;
}
