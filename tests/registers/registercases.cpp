/*
 * Describes the person registers to the shared tests and turns that table into test parameters,
 * test names and database rows. A parameter holds a backend and an index into the table, and the
 * fixture and the name function both look the register up by that index. The fixture's helpers
 * build their SQL from the table and column names in the entry and bind the values, so one test
 * body can run on registers with different tables.
 */
#include "registercases.h"

#include "registers/cRef_Cust_Sql.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

#include <algorithm>

namespace {

// Splits at each single blank, so a double blank or one at the end would add an empty name. Where
// a list runs over two literals, the blank at the join must be kept, as in "DBComboBox1 " followed
// by "DBEdit7".
QStringList names(const char *blankSeparated)
{
    return QString::fromLatin1(blankSeparated).split(QLatin1Char(' '));
}

} // namespace

// The table is built on the first call and lives until the program ends, so references to its
// entries stay valid and the order in which source files are initialised doesn't matter.
const std::vector<RegisterCase> &registerCases()
{
    // The values are matched to the fields of RegisterCase by position, so a field added or moved
    // there has to be added or moved in each entry here. Every insertSql must use :c and :n, since
    // seed() binds just these two; the supplier and student statements use :c twice, so the card
    // number equals the code. The supplier's enterOrder leaves out DBEdit8 because that box is
    // hidden there, although its label still has an English text.
    static const std::vector<RegisterCase> cases = {
        {"staff",
         [] { return new TRef_Sale_Sql; },
         [](RegisterOpener *o) { return new TRef_Sale_Sql(o, nullptr); },
         QStringLiteral("sale"),
         QStringLiteral("sale_no"),
         QStringLiteral("sale_name"),
         &AppGlobals::SalePickMode,
         QStringLiteral("2"),
         true,
         QStringLiteral("insert into sale (sale_no, sale_name, sale_add1, salary, sale_com) "
                        "values (:c, :n, 'addr', 100, 5)"),
         QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "),
         QStringLiteral("รหัสข้อมูลซ้ำ ..."),
         {QStringLiteral("sale_no"), QStringLiteral("sale_name")},
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("ชื่อที่ต้องการค้นหา")},
         names("DBEdit1 DBEdit2 DBEdit3 DBEdit4 DBEdit6 DBEdit11 DBEdit9 Edit1 DBEdit8 DBEdit7"),
         names("sale_name sale_add1 sale_add2 sale_add4 sale_zip"),
         QStringLiteral(" Teacher/Staff"),
         QStringLiteral("Search Name ..."),
         {{"Label_DBEdit1", "Sales No."},
          {"Note_DBEdit1", "(Max 8 Digit)"},
          {"Label_DBEdit2", "Name"},
          {"Label_DBEdit3", "Address"},
          {"Label_DBEdit6", "Province"},
          {"Label_DBEdit11", "Zip"},
          {"Label_DBEdit9", "Tel"},
          {"Label_Edit1", "Division"},
          {"Note_Edit1", "(Max 3 Degit)"},
          {"Label_DBEdit8", "Salary"},
          {"Label_DBEdit7", "Commission %"},
          {"SpeedButton9", "Letter"},
          {"RadioGroup1_0", "Sale No"},
          {"RadioGroup1_1", "Sale Name"}}},
        {"supplier",
         [] { return new TRef_Supply_Sql; },
         [](RegisterOpener *o) { return new TRef_Supply_Sql(o, nullptr); },
         QStringLiteral("supply"),
         QStringLiteral("cust_no"),
         QStringLiteral("cust_name"),
         &AppGlobals::SupplyPickMode,
         QStringLiteral("1"),
         false,
         QStringLiteral("insert into supply (cust_no, cust_name, cust_card, cust_add1, cust_cre, cust_disc) "
                        "values (:c, :n, :c, 'addr', '30 ว.', 0)"),
         QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "),
         QStringLiteral("รหัสข้อมูลซ้ำ ..."),
         {QStringLiteral("cust_no"), QStringLiteral("cust_name")},
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("ชื่อที่ต้องการค้นหา")},
         names("DBEdit1 Edit2 Edit3 DBEdit2 DBEdit3 DBEdit4 DBEdit6 DBEdit11 DBEdit9 DBEdit5 DBComboBox1 "
               "DBEdit7"),
         names("cust_name cust_add1 cust_add2 cust_add4 cust_zip"),
         QStringLiteral(" Vendor Registration"),
         QStringLiteral("Search Name ..."),
         {{"Label_DBEdit1", "Vendor Id."},
          {"Note_DBEdit1", "(Max 8 Digit)"},
          {"Label_Edit2", "Id Card."},
          {"Label_Edit3", "Branch"},
          {"Note_Edit3", "Head office or Branch no."},
          {"Label_DBEdit2", "Name"},
          {"Label_DBEdit3", "Address"},
          {"Label_DBEdit6", "Province"},
          {"Label_DBEdit11", "Zip"},
          {"Label_DBEdit9", "Tel"},
          {"Label_DBEdit5", "Fax"},
          {"Label_DBComboBox1", "Credit"},
          {"Label_DBEdit8", "Discount Percent"},
          {"SpeedButton9", "Letter"},
          {"RadioGroup1_0", "Vendor Id."},
          {"RadioGroup1_1", "Vendor Name"}}},
        {"student",
         [] { return new TRef_Cust_Sql; },
         [](RegisterOpener *o) { return new TRef_Cust_Sql(o, nullptr); },
         QStringLiteral("customer"),
         QStringLiteral("cust_no"),
         QStringLiteral("cust_name"),
         &AppGlobals::CustPickMode,
         QStringLiteral("1"),
         false,
         QStringLiteral(
             "insert into customer (cust_no, cust_name, cust_card, cust_add1, cust_cre, cust_disc, "
             "cust_group) values (:c, :n, :c, 'addr', '30 ว.', 0, 'A')"),
         QStringLiteral("ไม่มีข้อมูลรหัสนักเรียน ... "),
         QStringLiteral("รหัสข้อมูลซ้ำ ..."),
         {QStringLiteral("cust_no"), QStringLiteral("cust_name"), QStringLiteral("cust_card")},
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("ชื่อที่ต้องการค้นหา"),
          QStringLiteral("ID Card ที่ต้องการค้นหา")},
         names(
             "DBEdit1 Edit2 Edit3 DBEdit2 DBEdit3 DBEdit4 DBEdit6 DBEdit11 DBEdit9 DBEdit5 Edit1 DBComboBox1 "
             "DBEdit8 DBEdit7 Memo1 Edit4 Edit5"),
         names("cust_name cust_add1 cust_add2 cust_add4 cust_zip"),
         QStringLiteral(" Students Registration "),
         QStringLiteral("Search Student Name ..."),
         {{"Label_DBEdit1", "Student No."},
          {"Note_DBEdit1", "(Max 8 Digits)"},
          {"Label_Edit2", "ID. Card"},
          {"Note_Edit2", "Max 13 Digits"},
          {"Label_Edit3", "ref."},
          {"Label_DBEdit2", "Student Name"},
          {"Label_DBEdit3", "Address"},
          {"Label_DBEdit6", "Province"},
          {"Label_DBEdit11", "Zip"},
          {"Label_DBEdit9", "Tel"},
          {"Label_DBEdit5", "Fax"},
          {"Label_Edit1", "Email/Facebook"},
          {"Label_DBComboBox1", "Credit"},
          {"Label_DBEdit8", "Discount Percent"},
          {"Label_DBEdit7", "Grade"},
          {"Label_Memo1", "Favorite"},
          {"Label_Edit4", "Issue date"},
          {"Label_Edit5", "Expire date"},
          {"Button2", "Picture"},
          {"SpeedButton7", "Print Card #1"},
          {"SpeedButton5", "Print Card #2"},
          {"SpeedButton8", QStringLiteral(" บัตรแบบที่ 3")},
          {"SpeedButton9", "Print Envelope"},
          {"RadioGroup1_0", "Student Id."},
          {"RadioGroup1_1", "Student Name"},
          {"RadioGroup1_2", "ID Card"}}},
    };
    return cases;
}

// Gives the parameters backend by backend. For {"supplier", "student"} that is Sqlite with 1 and
// 2, then Postgres with 1 and 2, four in all, where the numbers are places in registerCases() and
// not in the list given. A name that matches no entry adds nothing.
std::vector<RegisterParam> registerParams(std::initializer_list<const char *> names)
{
    std::vector<RegisterParam> params;
    for (const Backend backend : {Backend::Sqlite, Backend::Postgres}) {
        for (size_t i = 0; i < registerCases().size(); ++i) {
            // Both sides are wrapped because == on two const char pointers would compare addresses
            // and not the text.
            const bool named = std::any_of(names.begin(), names.end(), [i](const char *n) {
                return QLatin1String(n) == QLatin1String(registerCases()[i].name);
            });
            // The size is asked separately, since any_of over an empty list is false and would
            // otherwise leave out every register.
            if (names.size() == 0 || named)
                params.push_back({backend, int(i)});
        }
    }
    return params;
}

// Index 1 gives the backend's name followed by "_supplier". GoogleTest takes only letters, digits
// and underscores here and wants each name once in a suite, so a register's name has to keep to
// that as well. An index outside the table makes at() throw.
std::string registerParamName(const ::testing::TestParamInfo<RegisterParam> &info)
{
    const RegisterParam &p = info.param;
    return backendName(p.backend).toStdString() + "_" + registerCases().at(size_t(p.reg)).name;
}

// Only the first element spells out std::pair; the list takes its type from it and the other
// braces are converted. A failed insert marks the test as failed, but the loop goes on to the next
// row.
void RegisterCaseTest::seed(const RegisterCase &r)
{
    for (const auto &[code, name] : {std::pair{"A01", "Anan"}, {"B02", "Boonmee"}, {"C03", "Chai"}})
        exec(r.insertSql, {{"c", QString::fromLatin1(code)}, {"n", QString::fromLatin1(name)}});
}

// The rows go in before the window is made, so that it finds them when it opens. Each call inserts
// the same three codes again, so it suits one call for an empty table.
PartyRegisterWindow *RegisterCaseTest::open(const RegisterCase &r)
{
    seed(r);
    return shown(r.fromMenu());
}

// Table and column names can't be bound as parameters, so they are put into the text, and only the
// code is bound. For the staff register, "salary" and "T1" give "select salary from sale where
// sale_no = :c" with c set to T1.
QString RegisterCaseTest::column(const RegisterCase &r, const QString &col, const QString &code)
{
    return cell(QStringLiteral("select %1 from %2 where %3 = :c").arg(col, r.table, r.codeColumn),
                {{"c", code}});
}

// Counts the whole table, whoever wrote the rows: 3 after seed(), and 2 once a test has deleted
// one of them behind the window's back.
qlonglong RegisterCaseTest::rows(const RegisterCase &r)
{
    return count(QStringLiteral("select count(*) from %1").arg(r.table));
}
