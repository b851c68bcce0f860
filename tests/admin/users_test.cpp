/*
 * Runs the user store against a real database and checks its answers together with the rows it
 * leaves. Staff live in sale and users in market, linked by the staff code, so the fixture inserts
 * staff first and the tests then add users for them. Results come back as a refusal value or a
 * login result, while the raw columns are read through the same connection to prove what was
 * stored. Older or damaged data is written by direct SQL, because the store would refuse or hash
 * it. The race test adds connections of its own, one for each thread.
 */
#include "admin/userpasswords.h"
#include "admin/users.h"
#include "platform/sql/dataset.h"
#include "support/testdatabase.h"

#include <gtest/gtest.h>
#include <latch>
#include <thread>

namespace {

class Users : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or failure in the base set-up returns from that function only, so it is checked
        // here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Only these three codes have staff rows; S77 and X99 in the tests below are deliberately
        // unknown.
        for (auto [no, name] : {std::pair{"S01", "ครูสมชาย"}, {"S02", "ครูสมหญิง"}, {"S03", "Staff Three"}})
            ASSERT_TRUE(conn->exec(SqlText("insert into sale (sale_no, sale_name) values (:n, :m)"),
                                   {{"n", no}, {"m", QString::fromUtf8(name)}}))
                << conn->lastError().toStdString();
        store = std::make_unique<UserStore>(*conn);
    }

    // Builds an edit that passes the store's checks for a known staff code, so a test changes just
    // the field it is about. Type item 0 is the administrator and is stored as type_user 1; item 1
    // is stored as 2.
    UserEdit user(const char *perNo, const char *usrname, const char *password, int typeItem = 1)
    {
        UserEdit u;
        u.perNo = perNo;
        u.name = QStringLiteral("Name of %1").arg(perNo);
        u.usrname = usrname;
        u.password = u.passwordAgain = password;
        u.typeItem = typeItem;
        u.rights[8] = 1; // ac9
        // Index 0 is the right ac1, granted here to administrators alone, so a login can show that
        // rights differ by user.
        u.rights[0] = typeItem == 0 ? 1 : 0;
        return u;
    }

    // Reads the stored value past the store. The column name is pasted into the statement, since a
    // name cannot be a bound parameter; the staff code is bound.
    QString column(const char *perNo, const char *col)
    {
        return conn
            ->scalar(SqlText(QStringLiteral("select %1 from market where per_no = :p").arg(col)),
                     {{"p", perNo}})
            .toString();
    }

    std::unique_ptr<UserStore> store;
};

// A hash can only be compared for equality, so letter case has to be evened out in the same way
// when a password is stored and when it is checked.
TEST_P(Users, LoginIgnoresLetterCaseOfNameAndPassword)
{
    ASSERT_EQ(store->add(user("S01", "Somchai", "Pass-Word", 0)), UserStore::Refusal::None);
    struct Case
    {
        const char *name, *password;
        bool matched;
    };
    // The misses are one wrong last letter, a name that is only the beginning of a stored one, and
    // nothing typed at all.
    const Case cases[] = {
        {"Somchai", "Pass-Word", true},  {"SOMCHAI", "pass-word", true}, {"somchai", "PASS-WORD", true},
        {"Somchai", "Pass-Wort", false}, {"Somcha", "Pass-Word", false}, {"", "", false},
    };
    for (const Case &c : cases) {
        const LoginResult r = store->login(c.name, c.password);
        EXPECT_EQ(r.matched, c.matched) << c.name << "/" << c.password;
        // The other fields are checked only for a match; a failed login promises nothing about
        // them.
        if (r.matched) {
            EXPECT_EQ(r.userType, 1);
            EXPECT_EQ(r.perNo, "S01");
            EXPECT_TRUE(r.staffFound);
            EXPECT_EQ(r.staffName, QStringLiteral("ครูสมชาย"));
            EXPECT_EQ(r.rights[0], 1);
            EXPECT_EQ(r.rights[8], 1);
            // Index 29 is ac30, the last right; it was not granted and must come back as 0.
            EXPECT_EQ(r.rights[29], 0);
        }
    }
    // "$y$" is the marker that crypt puts before a yescrypt hash, so the clear password was not
    // stored.
    EXPECT_TRUE(column("S01", "passwd").startsWith("$y$"));
}

TEST_P(Users, ClearPasswordOfOlderDataIsHashedAtItsFirstLogin)
{
    // Inserted directly because adding through the store would hash the password at once.
    ASSERT_TRUE(conn->exec(SqlText("insert into market (per_no, name, usrname, passwd, type_user, ac9) "
                                   "values ('S02', 'Old', 'old', 'Clear7', '2', 0)")));
    EXPECT_FALSE(store->login("old", "wrong").matched);
    // A failed login must not convert the value; only a password proven right may replace the
    // clear text.
    EXPECT_EQ(column("S02", "passwd"), "Clear7");
    // The clear value is also compared without regard to letter case, and this login is the one
    // that replaces it with a hash.
    const LoginResult r = store->login("OLD", "clear7");
    ASSERT_TRUE(r.matched);
    EXPECT_EQ(r.userType, 2);
    const QString stored = column("S02", "passwd");
    EXPECT_TRUE(stored.startsWith("$y$"));
    EXPECT_FALSE(stored.contains("Clear7", Qt::CaseInsensitive));
    EXPECT_TRUE(store->login("old", "CLEAR7").matched); // now against the hash
}

// A login reads the typed user's row alone: no other user's password hash
// leaves the server. Here another user's row fails when its hash is read
// (market becomes a view whose passwd of that row raises an error), and the
// typed user still logs in.
TEST_P(Users, LoginReadsOnlyTheTypedUsersRow)
{
    ASSERT_EQ(store->add(user("S01", "First", "one", 0)), UserStore::Refusal::None);
    ASSERT_EQ(store->add(user("S02", "other", "two")), UserStore::Refusal::None);

    // Both expressions raise an error when evaluated on the name 'other': it is neither JSON nor
    // an integer.
    const QString unreadable = GetParam() == Backend::Sqlite ? QStringLiteral("json(usrname)") // not JSON
                                                             : QStringLiteral("(usrname::integer)::text");
    // The case expression runs for a row when its passwd is read. For 'First' it gives the real
    // hash; for 'other' it fails the whole query.
    QStringList columns{
        "per_no",
        "name",
        "usrname",
        QStringLiteral("case when usrname = 'other' then %1 else passwd end as passwd").arg(unreadable),
        "type_user",
        "position"};
    // The view repeats the thirty right columns so that the login finds every column it reads from
    // the table.
    for (int i = 1; i <= 30; ++i)
        columns << QStringLiteral("ac%1").arg(i);
    // The table gives up its name first; the view then takes it, and the store's statements reach
    // the view unchanged.
    ASSERT_TRUE(conn->exec(SqlText("alter table market rename to market_rows")));
    ASSERT_TRUE(
        conn->exec(SqlText("create view market as select " + columns.join(", ") + " from market_rows")))
        << conn->lastError().toStdString();

    const LoginResult r = store->login("first", "one");
    EXPECT_TRUE(r.matched);
    EXPECT_EQ(r.perNo, "S01");
    // Proves that the trap works. Without this check the first login could pass even if reading
    // the other row raised no error.
    EXPECT_FALSE(store->login("other", "two").matched) << "the other row is unreadable";
}

TEST_P(Users, UserWithoutStaffRowLogsIn)
{
    // X99 has no row in sale, and adding it through the store would be refused, so the row and its
    // hash are written directly.
    ASSERT_TRUE(conn->exec(SqlText("insert into market (per_no, name, usrname, passwd, type_user) "
                                   "values ('X99', 'Ghost', 'ghost', :p, '2')"),
                           {{"p", UserPasswords::hash("boo")}}));
    const LoginResult r = store->login("ghost", "boo");
    EXPECT_TRUE(r.matched);
    // Missing staff data is reported in the result but does not turn the login down.
    EXPECT_FALSE(r.staffFound);
    EXPECT_EQ(r.perNo, "X99");
}

TEST_P(Users, AddRefusals)
{
    ASSERT_EQ(store->add(user("S01", "first", "a")), UserStore::Refusal::None);
    struct Case
    {
        UserEdit edit;
        UserStore::Refusal want;
    };
    // Differs from a valid edit only in the repeated password, so no other rule can explain the
    // refusal.
    UserEdit mismatch = user("S02", "second", "a");
    mismatch.passwordAgain = "b";
    // S77 has no staff row, S01 already has a user, and "FIRST" equals the stored "first" once
    // letter case is ignored. The cases for S02 fail before anything is written, so the code stays
    // free for the next one.
    const Case cases[] = {
        {user("S77", "nobody", "a"), UserStore::Refusal::StaffMissing},
        {user("S01", "again", "a"), UserStore::Refusal::StaffAlreadyUser},
        {user("S02", "", "a"), UserStore::Refusal::EmptyUserName},
        {mismatch, UserStore::Refusal::PasswordMismatch},
        {user("S02", "FIRST", "a"), UserStore::Refusal::UserNameTaken},
    };
    for (const Case &c : cases)
        EXPECT_EQ(store->add(c.edit), c.want)
            << c.edit.perNo.toStdString() << " " << c.edit.usrname.toStdString();
    // Still the one user from the start: no refused add left a row behind.
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from market")).toLongLong(), 1);
    // An empty password is stored as the hash of the empty text.
    ASSERT_EQ(store->add(user("S03", "third", "")), UserStore::Refusal::None);
    EXPECT_TRUE(store->login("third", "").matched);
}

// A password longer than the hash takes is refused, never stored as an
// empty value that an empty password would match.
TEST_P(Users, PasswordTooLongToHashIsRefused)
{
    const QString tooLong(200, QChar(0x0E01)); // 600 bytes of UTF-8
    UserEdit added = user("S01", "first", "");
    added.password = added.passwordAgain = tooLong;
    EXPECT_EQ(store->add(added), UserStore::Refusal::DatabaseError);
    // The refusal value is the general one, so the reason has to be found in the error text.
    EXPECT_FALSE(store->lastError().isEmpty());
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from market")).toLongLong(), 0);

    ASSERT_EQ(store->add(user("S01", "first", "one")), UserStore::Refusal::None);
    const QString before = column("S01", "passwd");
    // The name and staff code are unchanged, which leaves the password as the only thing that can
    // be refused.
    UserEdit edited = user("S01", "first", "");
    edited.password = edited.passwordAgain = tooLong;
    EXPECT_EQ(store->edit("S01", edited), UserStore::Refusal::DatabaseError);
    // The old hash must survive to the letter; the next two logins confirm that it still takes
    // "one" and does not take an empty password.
    EXPECT_EQ(column("S01", "passwd"), before);
    EXPECT_TRUE(store->login("first", "one").matched);
    EXPECT_FALSE(store->login("first", "").matched);

    // An old clear value that long still logs in; it just stays as it is.
    ASSERT_TRUE(conn->exec(SqlText("update market set passwd = :p where per_no = 'S01'"), {{"p", tooLong}}));
    EXPECT_TRUE(store->login("first", tooLong).matched);
    // A value that cannot be hashed is not converted after a good login, unlike a shorter clear
    // password.
    EXPECT_EQ(column("S01", "passwd"), tooLong);
}

TEST_P(Users, EditAddressesTheRowByItsOldStaffCode)
{
    ASSERT_EQ(store->add(user("S01", "first", "one", 0)), UserStore::Refusal::None);
    ASSERT_EQ(store->add(user("S02", "second", "two")), UserStore::Refusal::None);
    // Two rows that share a user name (older data) must not both change.
    ASSERT_TRUE(conn->exec(SqlText("update market set usrname = 'first' where per_no = 'S02'")));
    // The edit also moves the row to another staff code: the first argument of edit() finds the
    // row, and the code inside the edit is the new one.
    UserEdit e = user("S03", "First", "", 1);
    // The row's own present name is no excuse. "First" matches S01's "first" without regard to
    // letter case, so the edit is refused.
    EXPECT_EQ(store->edit("S02", e), UserStore::Refusal::UserNameTaken) << "first is S01's name";
    e.usrname = "renamed";
    EXPECT_EQ(store->edit("S02", e), UserStore::Refusal::None);
    EXPECT_EQ(column("S03", "usrname"), "renamed");
    EXPECT_EQ(column("S01", "usrname"), "first");
    EXPECT_TRUE(store->login("renamed", "two").matched) << "empty password boxes keep the password";
    e.password = e.passwordAgain = "new";
    // The row is now found under S03; its former code S02 no longer leads to it.
    EXPECT_EQ(store->edit("S03", e), UserStore::Refusal::None);
    EXPECT_TRUE(store->login("renamed", "NEW").matched);
    EXPECT_FALSE(store->login("renamed", "two").matched);
}

TEST_P(Users, TheOnlyAdministratorStays)
{
    ASSERT_EQ(store->add(user("S01", "boss", "x", 0)), UserStore::Refusal::None);
    ASSERT_EQ(store->add(user("S02", "clerk", "y", 1)), UserStore::Refusal::None);
    EXPECT_TRUE(store->isLastAdministrator("S01"));
    EXPECT_FALSE(store->isLastAdministrator("S02"));
    // Type item 1 takes the administrator role away; the empty password boxes leave the password
    // alone.
    UserEdit demote = user("S01", "boss", "", 1);
    EXPECT_EQ(store->edit("S01", demote), UserStore::Refusal::LastAdministrator);
    EXPECT_EQ(column("S01", "type_user"), "1");

    // With a second administrator present, the very edit refused above goes through, and the
    // protection passes to S03.
    ASSERT_EQ(store->add(user("S03", "boss2", "z", 0)), UserStore::Refusal::None);
    EXPECT_FALSE(store->isLastAdministrator("S01"));
    EXPECT_EQ(store->edit("S01", demote), UserStore::Refusal::None);
    EXPECT_EQ(column("S01", "type_user"), "2");
    EXPECT_TRUE(store->isLastAdministrator("S03"));

    EXPECT_TRUE(store->remove("S02"));
    // Three users were added and the clerk removed. The clerk was not an administrator, so nothing
    // held the delete back.
    EXPECT_EQ(conn->scalar(SqlText("select count(*) from market")).toLongLong(), 2);
}

// Two administrators demote each other at the same moment, each at a desk
// of its own: one of them stays an administrator, every run. The check and
// the update used to run apart, and both demotions went through.
TEST_P(Users, TwoAdministratorsDemotingEachOtherAtOnceLeaveOne)
{
    ASSERT_EQ(store->add(user("S01", "one", "pw", 0)), UserStore::Refusal::None);
    ASSERT_EQ(store->add(user("S02", "two", "pw", 0)), UserStore::Refusal::None);
    // Repeated because two threads meet at the critical moment only by chance, and a single run
    // could pass by luck.
    constexpr int runs = 40;
    int refused = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        // Both are made administrators again, since the run before left just one.
        ASSERT_TRUE(conn->exec(SqlText("update market set type_user = '1'")));
        // Counts two arrivals: neither thread goes on until both are ready, which brings the two
        // edits as close together as possible.
        std::latch start(2);
        UserStore::Refusal results[2];
        const auto demote = [&](int desk, const char *other, const char *otherName) {
            // Each thread has a connection and a store of its own, as two desks would, so the
            // database has to settle the contest.
            SqlConnection c;
            if (!c.openOdbc(db->connString()))
                return;
            UserStore deskStore(c);
            UserEdit edit = user(other, otherName, "", 1);
            start.arrive_and_wait();
            // Each thread writes its own slot, so the array needs no lock; it is read only after
            // both joins.
            results[desk] = deskStore.edit(other, edit);
        };
        // Desk 0 demotes S02 while desk 1 demotes S01.
        std::thread a(demote, 0, "S02", "two");
        std::thread b(demote, 1, "S01", "one");
        a.join();
        b.join();
        EXPECT_EQ(conn->scalar(SqlText("select count(*) from market where type_user = '1'")).toLongLong(), 1);
        // Losing the race must be reported as the last-administrator refusal. A lock or deadlock
        // error passed on as a database error would fail here.
        for (UserStore::Refusal r : results) {
            EXPECT_TRUE(r == UserStore::Refusal::None || r == UserStore::Refusal::LastAdministrator)
                << int(r);
            refused += r == UserStore::Refusal::LastAdministrator;
        }
    }
    // One refusal in each run adds up to 40; fewer would mean that both demotions went through in
    // some run.
    EXPECT_EQ(refused, runs);

    // A delete checks again under the same lock.
    ASSERT_TRUE(
        conn->exec(SqlText("update market set type_user = case when per_no = 'S01' then '1' else '2' end")));
    // remove() answers only yes or no; the reason is fetched from lastRefusal() afterwards.
    EXPECT_FALSE(store->remove("S01"));
    EXPECT_EQ(store->lastRefusal(), UserStore::Refusal::LastAdministrator);
    EXPECT_EQ(column("S01", "type_user"), "1");
}

KADRILO_ON_BOTH_BACKENDS(Users);

} // namespace
