#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;
class SqlConnection;

// The supervisor panel of the document windows (`Panel17`): a user who
// holds the line right types name and password to grant the line-edit
// right (`G.CanEditLines`) without logging in; "เลิก" and the withdraw
// button take it back. The password is never shown or kept after the check.
class SupervisorPanel : public QFrame
{
    Q_OBJECT
public:
    // The names the window's boxes and buttons are known by.
    struct Names
    {
        const char *user, *password, *enter, *quit, *withdraw;
    };

    SupervisorPanel(SqlConnection &db, const Names &names, QWidget *parent);

    // Shows the panel with empty boxes and the focus on the user box.
    void open();
    // "เข้าใช้งาน": grants the right, or tells it is refused.
    void enter();

private:
    void withdraw();

    SqlConnection &mDb;
    QLineEdit *mUser, *mPassword;
    QPushButton *mEnter, *mQuit, *mWithdraw;
};
