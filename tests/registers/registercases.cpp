#include "registercases.h"

#include "registers/cRef_Cust_Sql.h"
#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

namespace {

QStringList names(const char *blankSeparated)
{
    return QString::fromLatin1(blankSeparated).split(QLatin1Char(' '));
}

} // namespace

const std::vector<RegisterCase> &registerCases()
{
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
         names("sale_name sale_add1 sale_add2 sale_add4 sale_zip")},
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
         names("cust_name cust_add1 cust_add2 cust_add4 cust_zip")},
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
         names("cust_name cust_add1 cust_add2 cust_add4 cust_zip")},
    };
    return cases;
}
