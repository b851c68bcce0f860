#include "app/mainmenu.h"

#include <cstring>

namespace MainMenu {

namespace {

// The tree in display order; separators are left out.
const std::vector<MenuItemDef> table = {
    {"Serv", 0, "", nullptr, 0, false},
    {"mmlogin", 0, "เริ่ม / เลิก", "Start", 0, false},
    {"mmlogin1", 1, "Login / Logout", nullptr, 0, false},
    {"mmCheck_Head", 1, "กำหนดเลขใบสำคัญ", "Fix Bill No.", 1, false},
    {"mmchoose_database", 1, "เลือกฐานข้อมูล", nullptr, 2, true},
    {"mmcut", 1, "ลดขนาดข้อมูล", "Cut Data", 4, false},
    {"N17", 1, "ภาพรวมของโปรแกรม", nullptr, 0, false},
    {"CannotReadThai1", 1, "Cannot Read Thai", nullptr, 0, false},
    {"BackupRestore1", 1, "การ Back up และ  Restore ข้อมูล", nullptr, 0, false},
    {"mmEXIT", 1, "เ&ลิกการทำงาน ( EXIT )", "Exit", 0, false},
    {"mmmember", 0, "ทะเบียนนักเรียน", "Students", 0, false},
    {"mmref_customer", 1, "ทะเบียนนักเรียน", "Student Registration", 17, false},
    {"mmrep_customer", 1, "รายงานทะเบียนนักเรียน", "Student Report", 17, false},
    {"mmref_point", 1, "กำหนดอัตราแต้ม ให้ลูกค้า - สมาชิก", "Set Rewards points", 17, true},
    {"mmrep_member_point", 1, "รายงานแต้มสะสมของลูกค้า - สมาชิก", "Rewards Point Report", 17, true},
    {"N43", 0, "คอร์ส/สินค้า", "Courses / Product", 0, false},
    {"mmref_product", 1, "ทะเบียนคอร์ส/สินค้า ", "Courses / Product", 16, false},
    {"mmref_how", 1, "ฉลากรายละเอียด การเรียน การสอน", "How To Use", 16, true},
    {"mmproduct_group", 1, "จัดชุดหลักสูตร / สินค้า", "Course / Product sets", 16, false},
    {"mmref_scale", 1, "ระดับราคาคอร์ส (ตามจำนวน)", "Scale Price", 20, false},
    {"mmref_scale_mix", 1, "ระดับราคาสินค้าสำหรับสินค้าที่มีการคละ", "Promotion Price", 20, true},
    {"mmsearch", 1, "ค้นหาคอร์ส/สินค้า โดย Ref1, Ref2", "Search Product", 5, false},
    {"mmback", 0, "ระบบ OFFICE", "Back Office", 0, false},
    {"mminstock", 1, "ซื้อ / รับสินค้าเข้า / บันทึกค่าใช้จ่าย ", "In Stock / Buying", 6, false},
    {"mmin_from_order", 1, "เปิดใบซื้อ-รับสินค้าเข้า Stock จากใบสั่งซื้อ", nullptr, 0, true},
    {"mmoutstock", 1, "ลงทะเบียนเรียน / ขายสินค้า", "Register Courses / Sell", 8, false},
    {"mmbooking", 1, "ลงทะเบียนบางส่วน", "Partial Registration", 8, false},
    {"mmquotation", 1, "เข้าเรียน", "Quotation", 12, false},
    {"mmorder", 1, "ใบสั่งซื้อ", "Purchase Order", 11, false},
    {"mmcredit_note", 1, "ใบลดหนี้", "Credit Note", 10, false},
    {"mmpbill", 1, "ใบวางบิล  (ลูกหนี้)", "Billing Note", 13, false},
    {"mmrbill", 1, "รับวางบิล  (เจ้าหนี้)", "Planning Bill Receive", 14, false},
    {"mmcash", 1, "เปิดลิ้นชักเก็บเงิน", "Open Cashdrawer", 7, false},
    {"mmdelete", 1, "*****ลบข้อมูล", nullptr, 0, true},
    {"mmfront", 0, "ระบบ P.O.S", nullptr, 0, true},
    {"mmpos", 1, "ขาย / จำหน่าย  P.O.S.", nullptr, 15, false},
    {"mmcashdrawer", 1, "เปิดลิ้นชักเก็บเงิน", nullptr, 15, false},
    {"mmref", 0, "ข้อมูลอ้างอิง", "Reference", 0, false},
    {"mmref_supply", 1, "ทะเบียนผู้ขาย / เจ้าหนี้", "Vendor", 18, false},
    {"mmref_sale", 1, "ทะเบียนครู / พนักงาน", "Teacher/Staff", 19, false},
    {"mmimport", 1, "***IMPORT ข้อมูลสินค้า จากแฟ้ม CSV", nullptr, 0, true},
    {"mmref_short", 1, "กำหนดปุ่มขายด่วน", "Hot Sale", 21, true},
    {"mmref_print", 1, "ตั้งค่าการพิมพ์", "Set Printing", 22, false},
    {"N18", 1, "กำหนด สำนักงาน (สาขา)", nullptr, 0, true},
    {"mmref_sys", 1, "ตั้งค่าระบบการทำงาน", "SET UP <Register>", 24, false},
    {"mmreport", 0, "ระบบรายงาน", "Report", 0, false},
    {"mmrep_m_product", 1, "------  คอร์ส / สินค้า", "----- PRODUCT", 0, false},
    {"mmrep_product", 1, "คอร์ส / สินค้า", "Report Product", 25, false},
    {"N25", 2, "ทะเบียนสินค้า", nullptr, 0, true},
    {"mmrep_pro", 2, "คอร์ส / สินค้า", "Report Product", 0, false},
    {"mmcost_of_inventory", 2, "ต้นทุนสินค้าคงเหลือ", "Report cost of inventories", 0, true},
    {"N39", 2, "***สินค้าที่มีการซื้อ / ขาย", nullptr, 0, true},
    {"mmrep_best_buy", 2, "อันดับการซื้อ / รายจ่าย", "Report Product Best Buy", 0, false},
    {"mmrep_best_sale", 2, "อันดับการลงทะเบียน / ขายสินค้า", "Report Product Best Sale", 0, false},
    {"mmrep_point", 2, "สินค้าที่ถึงจุดต้องสั่งซื้อ", "Report Product Lower Limit", 0, false},
    {"mmrep_expire", 2, "สินค้าที่หมดอายุ", "Report Product Expire", 0, false},
    {"mmrep_m_bs", 1, "------  ลงทะเบียน - ซื้อ - ขาย ", "----- IN - OUT", 0, false},
    {"mmrep_buy", 1, "ซื้อ / รายจ่าย", "Report Product In", 26, false},
    {"mmrep_in_stock", 2, "รายการซื้อ", "Report Product In Stock", 0, false},
    {"mmrep_tax_in_stock", 2, "รายงานภาษีซื้อ", "Report Input Tax", 0, false},
    {"mmrep_sale", 1, "การลงทะเบียนเรียน / การขายสินค้า", "Registration / Sale", 26, false},
    {"mmrep_out_stock", 2, "รายงานการลงทะเบียน/ขายสินค้า", "Report Product Out Stock", 0, false},
    {"mmrep_tax_out_stock", 2, "รายงานภาษีขาย", "Report Output Tax", 0, false},
    {"mmrep_out_stock_date", 2, "รายงานสรุปการขายตามวันที่-เวลาและพนักงานขาย", nullptr, 0, true},
    {"N35", 2, "//รายงานสรุปการขาย/บริการตามวันที่และกลุ่มสินค้า", nullptr, 0, true},
    {"mmrep_out_stock_sn2", 2, "รายงานสรุปตามวันที่และครู โดย SN2",
     "Report receipts show the teacher name and details", 0, false},
    {"mmsale_partial", 1, "การลงทะเบียนบางส่วน (ค้างชำระ)", "Partial Registration", 26, false},
    {"mmrep_booking", 1, "จอง", nullptr, 26, true},
    {"mmrep_m_table", 1, "------  ทะเบียน", "----- TABLE", 0, false},
    {"mmrep_cust", 1, "นักเรียน", "Students", 27, false},
    {"mmrep_attend", 1, "รายงานการเข้าเรียน (โดยนักเรียน)", nullptr, 0, false},
    {"N14", 1, "รายงานการเข้าเรียน (โดยชื่อวิชา)", nullptr, 0, false},
    {"mmrep_supply", 1, "ผู้ขาย", "Report Vendor", 27, false},
    {"mmrep_sale_person", 1, "ครู / พนักงาน", "Report Teacher/Staff", 27, false},
    {"mmrep_sale_per", 2, "ทะเบียนครู / พนักงาน", "Report Teacher / Staff", 0, false},
    {"mmsalecom", 2, "ผลงานขายคอมมิสชั่น", "Report Teacher Commission", 0, false},
    {"mmrep_m_in_out", 1, "------  รายรับ - รายจ่าย", "----- In / Out", 0, false},
    {"mmrep_in_out", 1, "รายรับ - รายจ่าย", "Debit-Credit", 28, false},
    {"mmrep_m_ana", 1, "------  วิเคราะห์", "----- ANALYSIS", 0, false},
    {"mmrep_profit", 1, " รายงานกำไร-ขาดทุนเบื้องต้น ( ยอดก่อน Vat )", "Analysis Profit", 28, false},
    {"mmrep_stockcard", 1, "วิเคราะห์สินค้าและวัตถุดิบคงเหลือ (Stock Card)", "Analysis Stock Card", 29, true},
    {"mmrep_ana_in", 1, "วิเคราะห์สินค้า", nullptr, 0, true},
    {"mmrep_ana_out", 1, "วิเคราะห์สินค้า (เฉพาะที่มีการจำหน่าย)", nullptr, 0, true},
    {"mmrep_ana_name", 1, "วิเคราะห์ประวัติการซื้อ - ขาย (โดยการลงทะเบียนและซื้อ-ขายสินค้า)",
     "Analysis History by Product", 29, false},
    {"mmin_class", 1, "ใบลงลายมือชื่อผู้เข้าเรียน รายวิชา", nullptr, 9, false},
    {"mmrep_ana_cust", 1, "วิเคราะห์ประวัติการซื้อ - ขาย (โดยชื่อผู้ขาย / นักเรียน)",
     "Analysis History by Vendor / Student name", 29, false},
    {"mmrep_ana_group", 1, "วิเคราะห์ประวัติการซื้อ - ขาย (โดยกลุ่มสินค้า)", "Analysis History by Product Group", 29,
     false},
    {"mmrep_ana_group_supply", 1, "วิเคราะห์ประวัติการซื้อ (โดยกลุ่มผู้ขาย)", "Analysis History by Vendor Group", 29,
     false},
    {"N31", 1, "*** กำไร - ขาดทุน", nullptr, 0, true},
    {"mmgraph", 1, "กราฟแสดงราบรับ-รายจ่าย (รายปี)", nullptr, 0, true},
    {"mmtools", 0, "เครื่องมือ", "Tools", 0, false},
    {"mmprint_barcode", 1, "พิมพ์บาร์โค๊ด บนป้าย Sticker เอนกประสงค์", "Print Barcode", 30, false},
    {"mmprint_cheque", 1, "พิมพ์เช็ค (CHEQUE)", "Print Cheque", 30, false},
    {"mmexport", 0, "Export", nullptr, 3, true},
    {"mmt_head_send", 1, "----- ส่งข้อมูล", "Export >>> to Head Office", 0, false},
    {"mmt_product_count", 1, "ส่ง )  จำนวนสินค้าคงเหลือ ไป สนง.ใหญ่", "Export Product Balance to Head Office", 3, false},
    {"mmt_buy_sale", 1, "ส่ง )  ข้อมูลซื้อ - ขาย ไป สนง. ใหญ่", "Export Data IN - OUT to Head Office", 3, false},
    {"mmt_head_receive", 1, "----- รับข้อมูล", "Import <<< From Head Office", 0, false},
    {"mmr_product_import", 1, "รับ )  นำเข้า สินค้าจาก สนง. ใหญ่", "Import Data IN From Head Office", 3, false},
    {"mmr_product_ref", 1, "รับ )  เพิ่มทะเบียนสินค้าจาก สนง. ใหญ่", "Import Reference Product From Head Office", 3,
     false},
    {"mmregist_program", 0, "ลงทะเบียน", "Registration Program", 0, false},
    {"mmref_office", 1, "ข้อมูลสถานประกอบการ / ลงทะเบียน", "OFFICE <Register>", 23, false},
    {"mmabout", 0, "Help", "Help", 0, false},
    {"mmbook", 1, "คู่มือการใช้งาน", "Manual", 0, false},
    {"N27", 1, "กระดาษแบบฟอร์มที่มีจำหน่าย และใช้ร่วมกับโปรแกรมนี้ได้ทันที", nullptr, 0, false},
    {"N881161", 1, "  - กระดาษฟอร์ม ขนาด 8.8 * 11 จำนวน 6 ชั้น", nullptr, 0, false},
    {"N881131", 1, "  - กระดาษฟอร์ม ขนาด 8.8 * 11 จำนวน 3 ชั้น", nullptr, 0, false},
    {"N88553A41", 1, "  - กระดาษฟอร์ม ขนาด 8.8 * 5.5 นิ้ว จำนวน 3 ชั้น (ขนาดครึ่ง  A4)", nullptr, 0, false},
    {"mmlan", 1, "การตั้งค่าระบบ LAN", nullptr, 2, false},
    {"MSSQL1", 1, "การเชื่อมต่อ / สร้างตาราง MSSQL SERVER (HOST)", nullptr, 0, true},
    {"ODBC1", 1, "ติดตั้ง ODBC (Client)", nullptr, 0, true},
    {"LAN2", 1, "การเชื่อมต่อ / สร้างตาราง PostgreSQL SERVER (HOST)", nullptr, 0, true},
    {"MSSQLSERVERHOST1", 1, "การติดตั้งฐานข้อมูลบน  MSSQL SERVER  (HOST)", nullptr, 0, true},
    {"mmabout_about", 1, "เกี่ยวกับเรา", "About Me", 0, false},
};

} // namespace

const std::vector<MenuItemDef> &items()
{
    return table;
}

const MenuItemDef *find(const QString &name)
{
    const QByteArray n = name.toLatin1();
    for (const MenuItemDef &i : table)
        if (std::strcmp(i.name, n.constData()) == 0)
            return &i;
    return nullptr;
}

bool alwaysDisabled(const MenuItemDef &item)
{
    return std::strcmp(item.name, "mmrep_ana_in") == 0 || std::strcmp(item.name, "mmrep_ana_out") == 0;
}

bool disabledUntilLogin(const MenuItemDef &item)
{
    return item.right != 0 || alwaysDisabled(item);
}

bool enabledByRights(const MenuItemDef &item, const std::array<int, 30> &rights)
{
    if (alwaysDisabled(item))
        return false;
    if (item.right == 0)
        return true;
    return rights[size_t(item.right - 1)] == 1;
}

QString caption(const MenuItemDef &item, bool english)
{
    if (english && item.english)
        return QString::fromUtf8(item.english);
    return QString::fromUtf8(item.thai);
}

} // namespace MainMenu
