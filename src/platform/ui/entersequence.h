#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// Enter moves the focus along a window's fixed sequence of boxes. At the last
// box the sequence ends by choice: it wraps to the first box, or it moves to
// an end button (save, "Login"), where the next Enter presses it. An end
// button that is disabled (save while browsing) keeps the focus in the last
// box. Boxes that are hidden or disabled are passed over.
//
// Besides, Enter on any focused push button of the window presses it: Qt
// leaves Enter on a button to a dialog's default button, which these windows
// do not have.
//
//     new EnterSequence(this, {mCode, mName, mPhone}, mSave); // ends at save
//     new EnterSequence(this, {mName, mOfficeNo, mTaxId});    // wraps
//
// A window that builds its boxes one at a time appends them in order. The
// sequence belongs to the window; a window may hold several (one per panel).
class EnterSequence : public QObject
{
    Q_OBJECT
public:
    EnterSequence(QWidget *window, const QList<QWidget *> &boxes = {}, QAbstractButton *end = nullptr);

    void append(QWidget *box);
    // nullptr: the sequence wraps to its first box.
    void setEnd(QAbstractButton *end);

    // Where Enter in `box` sends the focus; nullptr when it stays (a box of
    // another sequence, or a disabled end button).
    QWidget *nextAfter(QWidget *box) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takesFocus(const QWidget *w) const;
    bool pressFocusedButton();

    QPointer<QWidget> mWindow;
    QList<QPointer<QWidget>> mBoxes;
    QPointer<QAbstractButton> mEnd;
};

// True for the Return key and the keypad's Enter.
bool isEnterKey(const QEvent *event);
