/*
 * Describes the product register and checks a product before it is saved. checkFirst() refuses a
 * taken code or a wrong tax rate; checkValues() then tests the numbers and fills in the columns
 * that are not typed, among them the five thresholds that readThresholds() must have loaded. For
 * display, the session turns the browsed row into a ProductStockRow and lets ProductStock work out
 * balances and prices. Picture names, EAN-13 completion and the messages are free functions
 * without state.
 */
#include "registers/refpart.h"

#include "core/helpvideos.h"
#include "platform/barcode/ean13.h"
#include "platform/messages.h"
#include "platform/money/moneyvalue.h"
#include "registers/partychecks.h"
#include "registers/refcust.h"

#include <QSqlQuery>

namespace {

const QString productCode = QStringLiteral("pro_no");

// The six prices a save keeps or writes, purchase price first.
const QStringList priceColumns = {QStringLiteral("pro_bprice"), QStringLiteral("pro_sprice"),
                                  QStringLiteral("pro_sp2"),    QStringLiteral("pro_sp3"),
                                  QStringLiteral("pro_sp4"),    QStringLiteral("pro_sp5")};

RegisterColumn text(const char *name)
{
    return {QString::fromLatin1(name)};
}

// The flag makes checkNumbers() test the column, so a column marked here must hold a number or
// nothing.
RegisterColumn number(const char *name)
{
    return {QString::fromLatin1(name), true};
}

// The columns every save writes, in the order of the insert.
RegisterTable productTable()
{
    return {QStringLiteral("product"),
            productCode,
            {text("pro_no"),       text("pro_name"),     text("pro_mix"),      text("pro_unit"),
             text("pro_group"),    text("how_no"),       text("pro_brand"),    text("pro_type"),
             text("pro_function"), text("pro_search"),   number("tax_rate"),   text("cut_stock"),
             number("pro_bprice"), number("scale1"),     number("pro_sprice"), number("scale2"),
             number("pro_sp2"),    number("scale3"),     number("pro_sp3"),    number("scale4"),
             number("pro_sp4"),    number("scale5"),     number("pro_sp5"),    number("price1_mix"),
             number("price2_mix"), number("price3_mix"), number("pro_rorder"), text("warn_term"),
             text("type_price"),   text("lot_default")}};
}

// The caption of the box a number column is typed into, for the message of
// a save that finds no number there.
QString numberBoxCaption(const QString &column)
{
    static const QStringList sales = {QStringLiteral("pro_sprice"), QStringLiteral("pro_sp2"),
                                      QStringLiteral("pro_sp3"), QStringLiteral("pro_sp4"),
                                      QStringLiteral("pro_sp5")};
    if (column == QLatin1String("tax_rate"))
        return lang(QStringLiteral("อัตราภาษี %"), QStringLiteral("Tax rate"));
    if (column == QLatin1String("pro_bprice"))
        return lang(QStringLiteral("ราคาซื้อ"), QStringLiteral("Purchase Price"));
    if (column == QLatin1String("pro_rorder"))
        return lang(QStringLiteral("จำนวนต่ำสุด"), QStringLiteral("Lease to buy"));
    // The position in the list gives the number in the caption: pro_sprice is "Sale Price 1" and
    // pro_sp3, at index 2, is "Sale Price 3".
    if (sales.contains(column))
        return lang(QStringLiteral("ราคาขาย"), QStringLiteral("Sale Price")) +
               QStringLiteral(" %1").arg(sales.indexOf(column) + 1);
    // Numbers without a caption of their own, such as price1_mix, are named by their column.
    return column;
}

} // namespace

RegisterDefinition productRegister()
{
    RegisterDefinition d(productTable());
    d.windowKind = RegisterWindowKind::MdiChild;
    d.emptyCode = {QStringLiteral("ข้อมูลไม่ครบ ...."), QStringLiteral("Data not complete ....")};
    d.duplicate = {QStringLiteral("รหัสข้อมูลซ้ำ ..."), QStringLiteral("Duplicate data ...")};
    d.saveFailed = partySaveFailedMessage();
    d.saveFailedNamesReason = true;
    // The tax rate must be one that checkFirst() accepts, "0" or "7"; with another default a new
    // product would be refused until the rate was changed.
    d.addDefaults = {{QStringLiteral("cut_stock"), QStringLiteral("1")},
                     {QStringLiteral("tax_rate"), QStringLiteral("7")},
                     {QStringLiteral("pro_rorder"), QStringLiteral("0")}};
    for (const QString &c : priceColumns)
        d.addDefaults.insert(c, QStringLiteral("0"));
    const Caption prompt{QStringLiteral("รายการที่ค้นหา"), QStringLiteral("Search")};
    d.search = {
        {productCode,
         {QStringLiteral("รหัส"), QStringLiteral("Product No")},
         prompt,
         {QStringLiteral("รหัส"), QStringLiteral("Product No")}},
        {QStringLiteral("pro_name"),
         {QStringLiteral("ชื่อ"), QStringLiteral("Product Name")},
         prompt,
         {QStringLiteral("ชื่อ"), QStringLiteral("Product Name")}},
        {QStringLiteral("pro_group"),
         {QStringLiteral("กลุ่ม"), QStringLiteral("Group")},
         prompt,
         {QStringLiteral("กลุ่ม"), QStringLiteral("Group")}},
    };
    d.openingChoice = 1;
    d.helpVideo = &ShowHelpVideoRefPart;
    return d;
}

QString ean13Step(const QString &code, bool autoFix)
{
    // Other lengths pass unchanged, so shorter codes of one's own stay possible with autoFix on.
    if (!autoFix || (code.size() != 12 && code.size() != 13))
        return code;
    const int check = Ean13::checkDigit(QStringView(code).left(12));
    if (check < 0)
        return code;
    // Twelve digits gain a check digit and a thirteenth is replaced: "123456789012" and
    // "1234567890123" both become "1234567890128".
    return code.left(12) + QString::number(check);
}

QString productPictureName(const QString &code)
{
    // The same codes name a file as for the student pictures.
    if (studentPictureName(code).isEmpty())
        return {};
    return QStringLiteral("picture\\") + code + QStringLiteral(".jpg");
}

QString productPictureFallback()
{
    return QStringLiteral("picture\\temp.jpg");
}

Caption productTaxRateMessage()
{
    return {QStringLiteral("อัตราภาษีผิด..."), QStringLiteral("Incorrect Tax Rate...")};
}

Caption productDataErrorMessage()
{
    return {QStringLiteral("ข้อมูลผิดพลาด <Data Error>"), QStringLiteral("ข้อมูลผิดพลาด <Data Error>")};
}

Caption ean13OnlyMessage()
{
    return {QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น"), QStringLiteral("EAN13 Only... ")};
}

// mStock needs the connection of the base class, which C++ has built by the time the members are
// set up.
ProductSession::ProductSession(const SqlDialect &dialect, QObject *parent)
    : RegisterSession(productRegister(), dialect, parent), mDialect(dialect), mStock(connection(), dialect)
{
}

bool ProductSession::readThresholds()
{
    QSqlQuery q(connection().database());
    q.setForwardOnly(true);
    // Just the first row by auto counts, even if the table holds more.
    const SqlText sql(mDialect.limit(
        QStringLiteral("select scale1, scale2, scale3, scale4, scale5 from scale order by auto"), 1));
    if (!connection().prepare(q, sql, {}) || !q.exec())
        return false;
    // Cleared after the statement has run: a failure keeps the former thresholds, while an empty
    // table gives five zeros.
    mThresholds = {};
    if (q.next()) {
        for (int i = 0; i < 5; ++i)
            mThresholds[size_t(i)] = MoneyValue::fromVariant(q.value(i), RoundingMode::HalfEven);
    }
    return true;
}

// Reads the browsed row, so there must be one; shownStock() tests that first. The prices are
// filled in the order of priceColumns, which has to match ProductStockRow::prices, purchase price
// first.
ProductStockRow ProductSession::shownStockRow()
{
    const KeyedDataSet &row = browse();
    ProductStockRow r;
    r.code = row.text(productCode);
    r.tracked = row.text(QStringLiteral("cut_stock")) == QLatin1String("1");
    r.attrib = row.text(QStringLiteral("attrib"));
    r.proTotal = MoneyValue::fromVariant(row.value(QStringLiteral("pro_total")), RoundingMode::HalfEven);
    for (int i = 0; i < 6; ++i)
        r.prices[size_t(i)] = MoneyValue::fromVariant(row.value(priceColumns[i]), RoundingMode::HalfEven);
    return r;
}

std::optional<ProductStockView> ProductSession::shownStock()
{
    if (!hasRecord())
        return std::nullopt;
    return mStock.view(shownStockRow());
}

QStringList ProductSession::mixCodes()
{
    QStringList codes;
    QSqlQuery q(connection().database());
    q.setForwardOnly(true);
    // A failed statement gives an empty list, the same as a table without codes.
    if (!connection().prepare(q, SqlText("select pro_mix from scale_mix order by pro_mix"), {}) || !q.exec())
        return codes;
    while (q.next()) {
        const QString code = q.value(0).toString();
        // Rows "", "A", "A", "B" give the list "A", "B".
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

int ProductSession::productCount()
{
    const QVariant n = connection().scalar(SqlText("select count(*) from product"));
    // -1 tells a failed count from a table with no products, which gives 0.
    return n.isValid() ? int(n.toLongLong()) : -1;
}

bool ProductSession::isDuplicate(const QString &code)
{
    SqlText sql("select pro_no from product");
    sql << "where pro_no = :ppro_no";
    // The value itself does not matter: a valid one means that a row with this code was found.
    return connection().scalar(sql, {{QStringLiteral("ppro_no"), code}}).isValid();
}

// The duplicate check comes first, then the tax rate: a copied code is
// refused before anything else is looked at. A code changed while editing
// is checked too, so that two rows never share a code that a later update
// or delete would hit twice.
bool ProductSession::checkFirst(RegisterValues &values)
{
    const QString code = values.value(productCode);
    // An edit that keeps its code is left out, as it would find its own row and be refused.
    // Changing "A1" to "A2" is checked against "A2".
    const bool checkCode = state() == EntryState::Add || (state() == EntryState::Edit && code != oldCode());
    if (checkCode && isDuplicate(code)) {
        Messages::warning(definition().duplicate.text());
        refuse(productCode);
        return false;
    }
    const QString tax = values.value(QStringLiteral("tax_rate"));
    // Compared as text, so "7.0" or an empty box is refused as well.
    if (tax != QLatin1String("0") && tax != QLatin1String("7")) {
        Messages::warning(productTaxRateMessage().text());
        refuse(QStringLiteral("tax_rate"));
        return false;
    }
    return true;
}

bool ProductSession::checkNumbers(const RegisterValues &values)
{
    // Stops at the first bad column in table order, so a save shows one message at a time.
    for (const RegisterColumn &c : definition().table.written()) {
        if (!c.numeric)
            continue;
        const QString typed = values.value(c.name).trimmed();
        bool ok = true;
        if (!typed.isEmpty())
            typed.toDouble(&ok);
        if (ok)
            continue;
        Messages::warning(
            definition().saveFailed.text() + QLatin1Char('\n') +
            lang(QStringLiteral("%1: ไม่ใช่ตัวเลข \"%2\""), QStringLiteral("%1: not a number \"%2\""))
                .arg(numberBoxCaption(c.name), values.value(c.name)));
        refuse(c.name);
        return false;
    }
    return true;
}

// Changes `values` in place, so what is written can differ from what was typed. The number test
// comes before the fixed columns are filled in, and a refusal there ends the save.
bool ProductSession::checkValues(RegisterValues &values)
{
    for (const char *mix : {"price1_mix", "price2_mix", "price3_mix"}) {
        if (values.value(QLatin1String(mix)).isEmpty())
            values.insert(QLatin1String(mix), QStringLiteral("0"));
    }
    if (!checkNumbers(values))
        return false;
    // Both columns are part of each write and are emptied here whatever they held.
    values.insert(QStringLiteral("pro_function"), QStringLiteral(""));
    values.insert(QStringLiteral("lot_default"), QStringLiteral(""));
    values.insert(QStringLiteral("pro_search"), values.value(QStringLiteral("pro_search")).trimmed());
    // Threshold i goes to column scale(i + 1), in place of any value already there. The product
    // thus carries a copy of the thresholds as they were at its last save.
    for (int i = 0; i < 5; ++i)
        values.insert(QStringLiteral("scale%1").arg(i + 1), mThresholds[size_t(i)].toPlainText());

    // A tracked product shows the prices of its oldest in-stock lot, and
    // zeros without one: those zeros must not replace the stored prices,
    // which repricing, the sets and the product report read.
    if (state() == EntryState::Edit && values.value(QStringLiteral("cut_stock")) == QLatin1String("1")) {
        bool failed = false;
        // Asked by the old code, because the purchase lines are still stored under it when the
        // code is being changed. An empty result can also mean a failed statement, so `failed` is
        // tested too before the six prices are replaced.
        if (!mStock.inStockLine(oldCode(), &failed) && !failed) {
            for (const QString &c : priceColumns)
                values.insert(c, shownText(c));
        }
    }
    return true;
}
