#pragma once

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>

class QBoxLayout;
class QPushButton;

// Small parts every settings window uses.

// Enter in one box of `order` moves the focus to the next, the last one
// back to the first.
class EnterSequence : public QObject
{
    Q_OBJECT
public:
    EnterSequence(const QList<QWidget *> &order, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> mOrder;
};

// The help picture "pict_help.jpg" of the application folder; a click runs
// the window's help launcher (ShowHelpVideoRefSys and the like).
class HelpPicture : public QLabel
{
    Q_OBJECT
public:
    HelpPicture(void (*launcher)(), QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void (*mLauncher)();
};

// A push button with its object name, for tests and the Enter sequences.
QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent);

// The Edit, Cancel, Save, Exit and (optionally) Refresh buttons of a
// settings window. Normal state: Edit and Exit enabled; editing: Cancel and
// Save. Exit closes the window.
class EditButtons
{
public:
    EditButtons(QWidget *window, bool english, bool withRefresh);

    void setEditing(bool editing);
    // The help picture and the buttons in one row.
    QBoxLayout *row(void (*helpLauncher)()) const;

    QPushButton *edit, *cancel, *save, *exit;
    QPushButton *refresh = nullptr;

private:
    QWidget *mWindow;
};

// The busy cursor for as long as it lives.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
