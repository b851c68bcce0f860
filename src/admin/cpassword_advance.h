#pragma once

#include "admin/users.h"
#include "platform/sql/sqlconnection.h"
#include "platform/ui/editbuttons.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

class DataSet;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QWidget;
class WindowHost;

// Login and logout, and for administrators the user page: the users of
// `market` with their thirty rights (add, edit, delete, print the list).
// The main menu shows it modally; it frees itself when closed.
class Tpassword_advance : public QDialog
{
    Q_OBJECT
public:
    explicit Tpassword_advance(QWidget *parent = nullptr);
    ~Tpassword_advance() override;
    // A login window that tells the main window's menu who logged in or out.
    static Tpassword_advance *create(WindowHost &host);

    static constexpr int narrowWidth = 204;
    static constexpr int wideWidth = 792;

    QString mode() const { return mMode; }

    // The actions behind the buttons (tests call them directly too).
    void login();
    void logout();
    void addUser();
    void editUser();
    void saveUser();
    void cancelEdit();
    void deleteUser();
    void searchStaff();
    void staffBack();
    void toggleSelectAll();
    void printList();
    void priorUser();
    void nextUser();

    QCheckBox *rightBox(int right) const { return mRights[size_t(right - 1)]; }

signals:
    void loggedIn(const std::array<int, 30> &rights);
    void loggedOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLoginPanel(QWidget *panel);
    void buildUserPage(QWidget *page);
    void applyEnglishCaptions();
    void fitButtons();
    void setBrowseState();
    // Back to the narrow login panel, any edit on the user page dropped.
    void closeUserPage();
    void setEditState();
    // The staff picker in place of the rights, or the rights again.
    void showPicker(bool shown);
    // At least `width` wide, as high as what is shown.
    void fitWidth(int width);
    void reopenUsers();
    void showCurrentUser();
    void showRights(const Rights &rights);
    Rights rightsFromBoxes() const;
    void locateStaffPicker();

    SqlConnection mDb;
    std::unique_ptr<UserStore> mStore;
    std::unique_ptr<DataSet> mUsers;
    std::unique_ptr<DataSet> mStaff;
    QString mMode = QStringLiteral("normal");
    bool mSelectAllNext = true; // the next click on select all checks every box
    QString mEditPerNo, mEditUsrname;
    EditButtons mStates;

    QLineEdit *mUserName, *mPassword;
    QPushButton *mLoginButton, *mGoButton, *mLogoutButton;
    QLabel *mHello, *mStaffLine;
    QTabWidget *mPages;
    QWidget *mUserPage;
    QLineEdit *mStaffNo, *mStaffName, *mUsrname, *mPass1, *mPass2;
    QRadioButton *mTypeAdmin, *mTypeUser;
    std::array<QCheckBox *, 30> mRights{};
    QCheckBox *mSelectAll;
    QPushButton *mAdd, *mEdit, *mPrior, *mNext, *mDelete, *mPrint, *mSave, *mCancel, *mSearch;
    QStackedWidget *mRightsStack;
    QWidget *mPicker;
    QRadioButton *mByCode, *mByName;
    QLineEdit *mPickerSearch;
    QTableView *mPickerGrid;
    QPushButton *mBack;
};
