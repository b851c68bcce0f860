#include "registercases.h"

#include "registers/cRef_Sale_Sql.h"
#include "registers/cRef_Supply_Sql.h"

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
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("ชื่อที่ต้องการค้นหา")}},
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
         {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("ชื่อที่ต้องการค้นหา")}},
    };
    return cases;
}
