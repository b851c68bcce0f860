#include "platform/ui/registercombobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

RegisterComboBox::RegisterComboBox(bool editable, QWidget *parent) : QComboBox(parent)
{
    setEditable(editable);
    // Typed text is checked by the register, never added to the list.
    setInsertPolicy(QComboBox::NoInsert);
}

void RegisterComboBox::setReadOnly(bool readOnly)
{
    mReadOnly = readOnly;
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
}

void RegisterComboBox::showPopup()
{
    if (!mReadOnly)
        QComboBox::showPopup();
}

void RegisterComboBox::hidePopup()
{
    QComboBox::hidePopup();
    emit listClosed();
}

void RegisterComboBox::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys and the like would change the item while browsing.
    if (mReadOnly && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void RegisterComboBox::wheelEvent(QWheelEvent *event)
{
    if (mReadOnly) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
