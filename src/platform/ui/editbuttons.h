#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QPushButton;

// A push button with its object name, for tests and the Enter sequences.
// It is never a dialog's auto-default button: Enter presses the focused
// button through the window's Enter sequence.
QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent);

// The two button sets of a window that shows a record and edits it: the
// browsing set (add, edit, delete, navigation, exit ...) is enabled while
// the record is only shown, the editing set (save, cancel ...) while it is
// being changed; each set is disabled in the other state. Widgets in neither
// set are left alone.
class EditButtons
{
public:
    void addBrowsing(std::initializer_list<QWidget *> widgets);
    void addEditing(std::initializer_list<QWidget *> widgets);

    void setEditing(bool editing);
    bool isEditing() const { return mEditing; }

private:
    QList<QPointer<QWidget>> mBrowsingSet, mEditingSet;
    bool mEditing = false;
};

// The bar of a settings window: Edit, Cancel, Save, Exit and optionally
// Refresh ("BtnEdit", "BtnCancel", "BtnSave", "BtnExit", "BtnRefresh").
// Browsing: Edit and Exit; editing: Cancel and Save; Refresh stays enabled.
// Exit closes the window.
class SettingsButtons : public EditButtons
{
public:
    SettingsButtons(QWidget *window, bool english, bool withRefresh);

    // The help picture and the buttons in one row.
    QBoxLayout *row(std::function<void()> help) const;

    QPushButton *edit, *cancel, *save, *exit;
    QPushButton *refresh = nullptr;

private:
    QWidget *mWindow;
};
