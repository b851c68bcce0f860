/*
 * Keeps the program's users in the market table: login, adding, editing and removing, and the
 * captions of the thirty rights. edit() and remove() share one pattern: begin a transaction, hold
 * the administrator rows, check that the last administrator is not lost, then write and commit.
 * Reasons for a failure are stored in mError and mFailure for the caller to read afterwards.
 * Rights travel as an array in which index i stands for column ac(i + 1).
 */
#include "admin/users.h"

#include "platform/text/language.h"

#include "admin/userpasswords.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/transaction.h"

namespace {

// Index 0 goes to ac1 and index 29 to ac30. rightsOf() reads back with the same shift, so the two
// must change together.
void bindRights(SqlParams &p, const Rights &rights)
{
    for (int i = 0; i < 30; ++i)
        p.set(QStringLiteral("ac%1").arg(i + 1), rights[size_t(i)]);
}

} // namespace

Rights rightsOf(const DataSet &row)
{
    Rights rights{};
    for (int i = 0; i < 30; ++i)
        rights[size_t(i)] = row.value(QStringLiteral("ac%1").arg(i + 1)).toInt();
    return rights;
}

// Walks the rows of that name in staff-code order and takes the first whose password fits, so
// names that differ only in letter case can still both log in. `matched` is set only on success; a
// failed query and a wrong password look alike to the caller.
LoginResult UserStore::login(const QString &usrname, const QString &password)
{
    LoginResult r;
    // Only the typed name's rows leave the server, never the other users'
    // password hashes. lower() folds ASCII letters on both servers; the
    // comparison below still decides, letter case aside.
    DataSet users(mDb);
    SqlText sql(" select * from market ");
    sql << " where lower(usrname) = lower(:usrname) "
        << " order by per_no ";
    if (!users.open(sql, {{"usrname", usrname}}))
        return r;
    for (; !users.eof(); users.next()) {
        if (users.text(QStringLiteral("usrname")).compare(usrname, Qt::CaseInsensitive) != 0)
            continue;
        const QString stored = users.text(QStringLiteral("passwd"));
        const UserPasswords::Match m = UserPasswords::check(password, stored);
        if (m == UserPasswords::Match::No)
            continue;
        r.perNo = users.text(QStringLiteral("per_no"));
        if (m == UserPasswords::Match::Clear) {
            // A clear value too long to hash stays as it is: never
            // replace it by an empty one.
            const QString hashed = UserPasswords::hash(password);
            SqlText update("update market set passwd = :passwd");
            update << "where per_no = :per_no";
            // With an empty hash the && skips the update and the login goes on. A failed update
            // discards the partly filled result, so no staff code is returned without a match.
            if (!hashed.isEmpty() && !mDb.exec(update, {{"passwd", hashed}, {"per_no", r.perNo}}))
                return LoginResult{};
        }
        r.matched = true;
        r.userType = users.text(QStringLiteral("type_user")).trimmed().toInt();
        r.name = users.text(QStringLiteral("name"));
        r.usrname = users.text(QStringLiteral("usrname"));
        r.rights = rightsOf(users);
        break;
    }
    if (!r.matched)
        return r;
    // The staff record is an extra: when it is missing or cannot be read, the login still stands
    // and staffFound is simply not set.
    DataSet staff(mDb);
    SqlText staffSql("select sale_no, sale_name from sale");
    staffSql << "where sale_no = :sale_no"
             << "order by sale_no";
    if (staff.open(staffSql, {{"sale_no", r.perNo}}) && !staff.isEmpty()) {
        r.staffFound = true;
        r.staffName = staff.text(QStringLiteral("sale_name"));
    }
    return r;
}

bool UserStore::staffExists(const QString &perNo)
{
    return mDb.scalar(SqlText("select count(*) from sale where sale_no = :sale_no"), {{"sale_no", perNo}})
               .toLongLong() > 0;
}

// exceptPerNo lets users keep their own name during an edit. add() passes the new staff code,
// which it has already found to have no row.
bool UserStore::userNameTaken(const QString &usrname, const QString &exceptPerNo)
{
    SqlText sql("select count(*) from market");
    sql << "where lower(usrname) = lower(:usrname) and per_no <> :per_no";
    return mDb.scalar(sql, {{"usrname", usrname}, {"per_no", exceptPerNo}}).toLongLong() > 0;
}

int UserStore::administratorCount()
{
    SqlText sql(" select count(*) from market ");
    sql << " where type_user = '1' ";
    return int(mDb.scalar(sql).toLongLong());
}

// Holds the administrator rows until the transaction ends. Otherwise two desks could each count
// two administrators, each take one away, and leave none. Call it inside a transaction and before
// isLastAdministrator(), so that the count is made under the lock. The update in the SQLite branch
// writes type_user back unchanged.
bool UserStore::holdAdministrators()
{
    // SQLite's deferred transaction would read first and fail to write
    // later; a first write takes the lock before anything is read.
    SqlText sql = mDb.isPostgres() ? SqlText(" select per_no from market ")
                                   : SqlText(" update market set type_user = type_user ");
    sql << " where type_user = '1' ";
    if (mDb.isPostgres())
        sql << " for update ";
    return mDb.exec(sql);
}

// No statement has failed at this point, so there is no database error to read; the reason is set
// by hand in place of noteDatabaseError().
UserStore::Refusal UserStore::hashFailed()
{
    mFailure = SqlFailure::Other;
    mError = lang(QStringLiteral("ไม่สามารถบันทึกรหัสผ่านนี้ได้ (ยาวเกินไป) กรุณาใช้รหัสผ่านที่สั้นกว่านี้"),
                  QStringLiteral("This password cannot be stored (too long). Please use a shorter one."));
    return Refusal::DatabaseError;
}

// Two empty passwords count as equal and pass; edit() relies on this to mean that the password
// stays as it is.
UserStore::Refusal UserStore::checkPasswords(const UserEdit &user) const
{
    if (user.usrname.isEmpty())
        return Refusal::EmptyUserName;
    if (user.password != user.passwordAgain)
        return Refusal::PasswordMismatch;
    return Refusal::None;
}

// The first failing check decides the refusal. The checks leave mError and mFailure alone; a
// failed hash or insert fills them.
UserStore::Refusal UserStore::add(const UserEdit &user)
{
    if (!staffExists(user.perNo))
        return Refusal::StaffMissing;
    if (mDb.scalar(SqlText("select count(*) from market where per_no = :per_no"), {{"per_no", user.perNo}})
            .toLongLong() > 0)
        return Refusal::StaffAlreadyUser;
    if (const Refusal r = checkPasswords(user); r != Refusal::None)
        return r;
    if (userNameTaken(user.usrname, user.perNo))
        return Refusal::UserNameTaken;

    // The column list and the placeholder list grow in the same loop, so ac7 sits opposite :ac7.
    // bindRights() later supplies the values under the same names.
    SqlText sql("insert into market (per_no, name, usrname, passwd, type_user");
    QString values = QStringLiteral("values (:per_no, :name, :usrname, :passwd, :type_user");
    for (int i = 1; i <= 30; ++i) {
        sql << QStringLiteral(", ac%1").arg(i);
        values += QStringLiteral(", :ac%1").arg(i);
    }
    sql << ")" << values + QStringLiteral(")");
    const QString hashed = UserPasswords::hash(user.password);
    if (hashed.isEmpty())
        return hashFailed();
    // typeItem counts from zero while type_user counts from one: item 0 is stored as "1", the
    // administrator level, and item 1 as "2".
    SqlParams p{{"per_no", user.perNo},
                {"name", user.name},
                {"usrname", user.usrname},
                {"passwd", hashed},
                {"type_user", QString::number(user.typeItem + 1)}};
    bindRights(p, user.rights);
    if (!mDb.exec(sql, p)) {
        noteDatabaseError();
        return Refusal::DatabaseError;
    }
    return Refusal::None;
}

void UserStore::noteDatabaseError()
{
    // Read before the transaction's rollback, which may replace it.
    mError = mDb.lastError();
    mFailure = mDb.failure();
}

UserStore::Refusal UserStore::edit(const QString &oldPerNo, const UserEdit &user)
{
    if (const Refusal r = checkPasswords(user); r != Refusal::None)
        return r;
    if (userNameTaken(user.usrname, oldPerNo))
        return Refusal::UserNameTaken;
    // The administrator check must see rows that no other desk can change before the commit, so it
    // runs inside the transaction, after the hold. The name and password checks come earlier, so
    // their refusals take no lock.
    Transaction t(mDb);
    if (!t.started() || !holdAdministrators()) {
        noteDatabaseError();
        return Refusal::DatabaseError;
    }
    // Only a change away from administrator can lose the last one, so item 0 skips the check. The
    // old staff code is used because user.perNo may be a new one that has no row yet.
    if (user.typeItem != 0 && isLastAdministrator(oldPerNo))
        return Refusal::LastAdministrator;

    // An empty password keeps the stored one: passwd is then left out of the statement and its
    // parameter out of the binding, so that SQL and parameters match.
    const bool newPassword = !user.password.isEmpty();
    SqlText sql("update market set per_no = :per_no, name = :name, usrname = :usrname,");
    if (newPassword)
        sql << "passwd = :passwd,";
    sql << "type_user = :type_user";
    for (int i = 1; i <= 30; ++i)
        sql << QStringLiteral(", ac%1 = :ac%1").arg(i);
    // The row is found by its old staff code while the same statement may give it a new one, hence
    // two separate parameters.
    sql << "where per_no = :old_per_no";
    SqlParams p{{"per_no", user.perNo},
                {"name", user.name},
                {"usrname", user.usrname},
                {"type_user", QString::number(user.typeItem + 1)},
                {"old_per_no", oldPerNo}};
    if (newPassword) {
        const QString hashed = UserPasswords::hash(user.password);
        if (hashed.isEmpty())
            return hashFailed();
        p.set(QStringLiteral("passwd"), hashed);
    }
    bindRights(p, user.rights);
    // The commit is tried only after the update succeeded. Either failure is noted here, while the
    // transaction object still exists.
    if (!mDb.exec(sql, p) || !t.commit()) {
        noteDatabaseError();
        return Refusal::DatabaseError;
    }
    return Refusal::None;
}

// True only when this user is of type 1 and the count is exactly 1. With one administrator left, a
// user of type 2 can therefore still be removed.
bool UserStore::isLastAdministrator(const QString &perNo)
{
    SqlText sql("select type_user from market where per_no = :per_no");
    const bool admin = mDb.scalar(sql, {{"per_no", perNo}}).toString().trimmed() == QLatin1String("1");
    return admin && administratorCount() == 1;
}

bool UserStore::remove(const QString &perNo)
{
    // Cleared first, so that a refusal from an earlier call is not taken for this one.
    mRefusal = Refusal::None;
    Transaction t(mDb);
    if (!t.started() || !holdAdministrators()) {
        noteDatabaseError();
        return false;
    }
    // Reported with mFailure set to None, so that a caller can tell this rule from a database
    // error; mError still carries the text to show.
    if (isLastAdministrator(perNo)) {
        mRefusal = Refusal::LastAdministrator;
        mFailure = SqlFailure::None;
        mError = lastAdministratorDeleteMessage();
        return false;
    }
    if (!mDb.exec(SqlText("delete from market where per_no = :per_no"), {{"per_no", perNo}}) || !t.commit()) {
        noteDatabaseError();
        mRefusal = Refusal::DatabaseError;
        return false;
    }
    return true;
}

QString lastAdministratorDeleteMessage()
{
    return QStringLiteral("ไม่สามารถลบข้อมูลได้...  ผู้ใช้งาน ระดับ Admin (ระดับ 1) มีเพียง USER เดียว ...");
}

QString rightCaption(int n, bool english)
{
    // The position carries the meaning: entry n - 1 is the caption of right n, so a text may be
    // reworded but not moved. Right 8 reads entry 7, "Registration Course" in English.
    static const char *const captions[30][2] = {
        {"กำหนดเลขใบสำคัญ", "Bill"},
        {"เลือกฐานข้อมูล", "Choose Database"},
        {"EXPORT ข้อมูลไป สนง.ใหญ่", "Export data"},
        {"ลดขนาดข้อมูล", "Cut Database"},
        {"ค้นหาคอร์ส/สินค้า", "Search"},
        {"ซื้อ / รับสินค้าเข้า", "In Stock <Buy>"},
        {"เปิดลิ้นชักเก็บเงิน", "Open Cashdrawer"},
        {"ขาย / ลงทะเบียนเรียน", "Registration Course"},
        {"แก้ไขการ ขาย / ลงทะเบียนเรียน", "Edit Registration Course"},
        {"ใบลดหนี้", "Credit Note"},
        {"ใบสั่งซื้อ", "Purchase Order"},
        {"ใบเสนอราคา", "Quotation"},
        {"ใบวางบิล", "Billing Note"},
        {"ใบรับวางบิล", "Planing Bill"},
        {"ขาย - จำหน่ายหน้าร้าน POS", "P.O.S"},
        {"ทะเบียนสินค้า/จัดชุด", "Product"},
        {"ทะเบียนนักเรียน / ลูกค้า", "Student"},
        {"ทะเบียนผู้ขาย  ", "Vendor"},
        {"ทะเบียนครู / พนักงาน", "Teacher / Staff"},
        {"ระดับราคาคอร์ส/สินค้า", "Level Price"},
        {"กำหนดปุ่มขายด่วน", "Hot Sale"},
        {"ตั้งค่าการพิมพ์", "Set Printing"},
        {"สถานประกอบการ / ลงทะเบียน", "Set Office"},
        {"ตั้งค่าระบบการทำงาน / ลงทะเบียน", "Set System"},
        {"รายงานคอร์ส/สินค้า", "Report Course/Product"},
        {"รายงาน ซื้อ - ขาย - ลงทะเบียน", "Report Buy-Sale"},
        {"รายงานทะเบียนลูกค้า ผู้ขาย พนักงาน", "Report Student"},
        {"รายงานรายรับ รายจ่าย", "Report Debit,Credit"},
        {"รายงานวิเคราะห์การขาย", "Report Analysis"},
        {"พิมพ์เช็ค", "Print Cheque"},
    };
    // Checked before indexing: 0 or 31 gives an empty string instead of a read outside the table.
    if (n < 1 || n > 30)
        return {};
    return QString::fromUtf8(captions[n - 1][english ? 1 : 0]);
}
