/*
 * Describes the `scale_mix` register as data and adds the check its session makes on the values
 * before a save. The definition supplies the columns, the defaults for a new record, the messages
 * and the search captions. The check walks the written columns of that same definition, then
 * compares neighbouring quantity levels through `levelNotBelow`. The incomplete-data text is
 * shared by the definition and the check, so both refusals read alike.
 */
#include "registers/scalemix.h"

#include "core/helpvideos.h"
#include "platform/messages.h"

namespace {

// Lowest level first: `checkValues` compares each entry with the one before it, so the order here
// is the rule being enforced.
const QStringList levelColumns = {QStringLiteral("pro_qty1"), QStringLiteral("pro_qty2"),
                                  QStringLiteral("pro_qty3")};

// Blanks around the text are dropped, so " 12 " gives 12. An empty text or "12a" gives no value,
// which keeps it distinct from a real 0. The conversion follows the C locale, so "1,5" is no
// number either.
std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

QString incompleteDataMessage()
{
    return QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้");
}

QString levelOrderMessage()
{
    return QStringLiteral("ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้...");
}

bool levelNotBelow(const QString &level, const QString &previous)
{
    // Equal levels pass: "10" after "10" is true, "5" after "10" is false. The missing-value tests
    // come first because the comparison dereferences both optionals.
    const auto a = number(level), b = number(previous);
    return !a || !b || *a >= *b;
}

RegisterDefinition mixedSaleGroupRegister()
{
    RegisterDefinition d(RegisterTable(QStringLiteral("scale_mix"), QStringLiteral("pro_mix"),
                                       {{QStringLiteral("pro_mix")},
                                        {QStringLiteral("pro_qty1"), true},
                                        {QStringLiteral("pro_price1"), true},
                                        {QStringLiteral("pro_qty2"), true},
                                        {QStringLiteral("pro_price2"), true},
                                        {QStringLiteral("pro_qty3"), true},
                                        {QStringLiteral("pro_price3"), true},
                                        {QStringLiteral("attrib")}}));
    d.windowKind = RegisterWindowKind::MdiChild;
    // The three quantities start equal at 1, an order the level check accepts since it refuses
    // only a lower level.
    d.addDefaults = {{QStringLiteral("pro_qty1"), QStringLiteral("1")},  {QStringLiteral("pro_qty2"), QStringLiteral("1")},
                     {QStringLiteral("pro_qty3"), QStringLiteral("1")},  {QStringLiteral("pro_price1"), QStringLiteral("0")},
                     {QStringLiteral("pro_price2"), QStringLiteral("0")}, {QStringLiteral("pro_price3"), QStringLiteral("0")}};
    // The Thai text fills both language slots here and in the two messages below, so the wording
    // stays the same when the program runs in English.
    d.emptyCode = {incompleteDataMessage(), incompleteDataMessage()};
    d.duplicate = {QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("รหัสข้อมูลซ้ำ ...")};
    d.saveFailed = {QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")};
    d.search = {{QStringLiteral("pro_mix"),
                 {QStringLiteral("รหัส"), QStringLiteral("Group No")},
                 {QStringLiteral("รหัสที่ต้องการค้นหา"), QStringLiteral("Search No ...")},
                 {QStringLiteral("รหัสกลุ่ม"), QStringLiteral("Group No")}},
                {QStringLiteral("attrib"),
                 {QStringLiteral("ชื่อ"), QStringLiteral("Group Name")},
                 {QStringLiteral("ชื่อที่ต้องการค้นหา"), QStringLiteral("Search Name ...")},
                 {QStringLiteral("ชื่อกลุ่มสินค้า"), QStringLiteral("Group Name")}}};
    d.helpVideo = &ShowHelpVideoRefPromotion;
    return d;
}

MixedSaleGroupSession::MixedSaleGroupSession(const SqlDialect &dialect, QObject *parent)
    : RegisterSession(mixedSaleGroupRegister(), dialect, parent)
{
}

// Stops at the first refusal: one message, the column handed to `refuse`, then false. Emptiness is
// tested over all written columns first, so an empty box is reported as missing data and not as a
// wrong order.
bool MixedSaleGroupSession::checkValues(RegisterValues &values)
{
    for (const RegisterColumn &c : definition().table.written()) {
        if (values.value(c.name).trimmed().isEmpty()) {
            Messages::warning(incompleteDataMessage());
            refuse(c.name);
            return false;
        }
    }
    // Starts at 1 because the first level has no predecessor. For levels 1, 5, 3 the pair 5 and 1
    // passes, then 3 against 5 refuses `pro_qty3`.
    for (int i = 1; i < levelColumns.size(); ++i) {
        if (!levelNotBelow(values.value(levelColumns[i]), values.value(levelColumns[i - 1]))) {
            Messages::warning(levelOrderMessage());
            refuse(levelColumns[i]);
            return false;
        }
    }
    return true;
}
