#pragma once

#include "platform/sql/sqlfailure.h"

#include <QString>
#include <array>

class DataSet;
class SqlConnection;

// The users of table `market` with their thirty menu rights: login, and the
// administrator's add, edit and delete. GUI-free; the login window wires it.
using Rights = std::array<int, 30>; // ac1..ac30, 1 granted

// The rights of the current row of a select on market.
Rights rightsOf(const DataSet &row);

struct LoginResult
{
    bool matched = false;
    int userType = 0; // 1 administrator, 2 other user
    QString perNo, name, usrname;
    Rights rights{};
    bool staffFound = false;
    QString staffName; // sale_name of the user's staff row
};

struct UserEdit
{
    QString perNo, name, usrname;
    QString password, passwordAgain;
    int typeItem = 0; // item of the user type group: 0 administrator, 1 other user
    Rights rights{};
};

class UserStore
{
public:
    explicit UserStore(SqlConnection &db) : mDb(db) {}

    // Finds the user by name (letter case aside) whose password matches
    // (letter case aside); an old clear password is replaced by its hash at
    // once. A database error gives no match.
    LoginResult login(const QString &usrname, const QString &password);

    enum class Refusal
    {
        None,
        StaffMissing,     // the staff code is not in the staff register
        StaffAlreadyUser, // the staff code already has a login
        EmptyUserName,    // nothing is saved and nothing is shown
        PasswordMismatch,
        UserNameTaken,     // another user has this user name
        LastAdministrator, // the only administrator would become an ordinary user
        DatabaseError,
    };
    Refusal add(const UserEdit &user);
    // The row is addressed by the staff code it had when the edit began.
    // The last-administrator check and the update run in one transaction
    // that holds the administrators' rows, so two desks demoting each other
    // at once leave one administrator.
    Refusal edit(const QString &oldPerNo, const UserEdit &user);

    // True when `perNo` is an administrator and the only one.
    bool isLastAdministrator(const QString &perNo);
    // Deletes the user's row in one transaction that checks again, holding
    // the administrators' rows, that it is not the last administrator;
    // false (rolled back) on error or, with lastRefusal() LastAdministrator,
    // when it is.
    bool remove(const QString &perNo);
    Refusal lastRefusal() const { return mRefusal; }

    QString lastError() const { return mError; }
    // Why the last DatabaseError happened (Other when the text tells).
    SqlFailure lastFailure() const { return mFailure; }

private:
    bool staffExists(const QString &perNo);
    bool userNameTaken(const QString &usrname, const QString &exceptPerNo);
    int administratorCount();
    // In an open transaction: holds the administrators' rows until it ends
    // (on SQLite, the write lock of the whole database).
    bool holdAdministrators();
    Refusal checkPasswords(const UserEdit &user) const;
    // A password that could not be hashed is never stored (an empty value
    // would let anyone in with an empty password).
    Refusal hashFailed();
    // Keeps the connection's failure text and reason for the caller.
    void noteDatabaseError();

    SqlConnection &mDb;
    QString mError;
    Refusal mRefusal = Refusal::None;
    SqlFailure mFailure = SqlFailure::None;
};

// The refusal to delete the only administrator, the same in both languages.
QString lastAdministratorDeleteMessage();

// Caption of right ac<n> (1..30) on the user page.
QString rightCaption(int n, bool english);
