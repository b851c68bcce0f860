/*
 * Keeps a list of sets and the item lines of the current set in step, and writes changes of both
 * to the database. When the current set changes, openItems() reloads the lines by its suit_no. A
 * save needs a begin call first, which puts the set or the item into Add or Edit mode and, for
 * Edit, notes the row number; the save then writes, goes back to Normal and rereads the list. Set
 * mode and item mode are independent, but item calls work on whichever set is current when they
 * run. CodeNameList serves the two lists that are searched by typed text.
 */
#include "registers/productsets.h"

#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"

namespace {

// Used by open(), reopenSets() and removeSet(), so that a row number noted from one read fits the
// order of the next.
const SqlText setsSql(" select * from suit order by suit_no ");

QString plain(const QVariant &v)
{
    if (v.isNull())
        return QString();
    const auto m = Money::fromDouble(v.toDouble(), RoundingMode::HalfEven);
    return m ? m->toPlainText() : v.toString();
}

} // namespace

CodeNameList::CodeNameList(SqlConnection &connection, const SqlDialect &dialect, const QString &table,
                           const QString &codeColumn, const QString &nameColumn)
    : mRows(connection), mDialect(dialect), mTable(table), mCode(codeColumn), mName(nameColumn)
{
}

bool CodeNameList::open(bool byName)
{
    mByName = byName;
    // Names may repeat, so the code comes second and gives equal names a fixed order.
    const QStringList order = byName ? QStringList{mName, mCode} : QStringList{mCode};
    if (mRows.open({mTable, {mCode, mName}, order, mDialect}))
        return true;
    Messages::error(mRows.lastError());
    return false;
}

bool CodeNameList::locateTyped(const QString &typed)
{
    // Searches the column the list was opened by: after open(true), typing " ab " looks for the
    // first name that begins with "ab".
    return mRows.locate(mByName ? mName : mCode, typed.trimmed(), KeyedDataSet::PartialKey);
}

bool CodeNameList::findCode(const QString &code)
{
    return mRows.locate(mCode, code);
}

ProductSets::ProductSets(SqlConnection &connection, const SqlDialect &dialect, QObject *parent)
    : QObject(parent), mConn(connection), mSets(connection), mItems(connection),
      mSetSearch(connection, dialect, QStringLiteral("suit"), QStringLiteral("suit_no"),
                 QStringLiteral("suit_name")),
      mProducts(connection, dialect, QStringLiteral("product"), QStringLiteral("pro_no"),
                QStringLiteral("pro_name"))
{
    // Connected before open() can run, so the first list of sets already brings its items along.
    connect(&mSets, &DataSet::currentChanged, this, &ProductSets::openItems);
}

bool ProductSets::open()
{
    if (mSets.open(setsSql))
        return true;
    Messages::error(mSets.lastError());
    return false;
}

bool ProductSets::locateSet(const QString &code)
{
    // The isOpen() test turns a search before open() into a plain false.
    return mSets.isOpen() && mSets.locate(QStringLiteral("suit_no"), code, DataSet::PartialKey);
}

void ProductSets::openItems()
{
    // Row numbers start at 1, and 0 means no current set. The lines of the former set must not
    // stay listed then, because item edits and deletes take their key from mItems.
    if (mSets.recNo() == 0) {
        mItems.close();
        return;
    }
    if (!mItems.open(SqlText(" select * from suit1 where suit_no = :psuit_no order by auto "),
                     {{QStringLiteral("psuit_no"), mSets.text(QStringLiteral("suit_no"))}}))
        Messages::error(mItems.lastError());
}

bool ProductSets::reopenSets(int row)
{
    if (!mSets.open(setsSql)) {
        Messages::error(mSets.lastError());
        return false;
    }
    // Since 0 is no row number, it can stand for "go to the last row"; saveSet() passes it after
    // an insert.
    if (row > 0)
        mSets.moveTo(row);
    else
        mSets.last();
    return true;
}

void ProductSets::beginSetAdd()
{
    mSetMode = Mode::Add;
}

bool ProductSets::beginSetEdit()
{
    if (mSets.recNo() == 0)
        return false;
    // Noted here because the reread in saveSet() loses the position.
    mSavedSetRow = mSets.recNo();
    mSetMode = Mode::Edit;
    return true;
}

void ProductSets::cancelSet()
{
    // Nothing is written before saveSet(), so leaving the mode is the whole cancel.
    mSetMode = Mode::Normal;
}

bool ProductSets::codeTaken(const QString &code)
{
    // count(*) gives a row even when nothing matches: 0 means the code is free, 1 or more that a
    // set holds it.
    const QVariant hit = mConn.scalar(SqlText(" select count(*) from suit where suit_no = :psuit_no "),
                                      {{QStringLiteral("psuit_no"), code}});
    if (hit.toLongLong() == 0)
        return false;
    Messages::warning(QStringLiteral("รหัสซ้ำ..."));
    return true;
}

bool ProductSets::saveSet(const QString &code, const QString &name)
{
    if (mSetMode == Mode::Normal)
        return false;
    if (code.isEmpty()) {
        Messages::warning(QStringLiteral("ไม่มีรหัสข้อมูล..."));
        return false;
    }
    // Taken before the mode goes back to Normal, since the reread at the end still has to know
    // which kind of save this was.
    const bool adding = mSetMode == Mode::Add;
    // Checked again here: the code box may never have been left.
    if (adding && codeTaken(code))
        return false;
    const SqlParams params{{QStringLiteral("psuit_no"), code}, {QStringLiteral("psuit_name"), name}};
    // An edit uses the code as its key and does not change it, so `code` must be that of the set
    // being edited. The list is ordered by suit_no, so a new name moves no row and mSavedSetRow
    // still fits.
    const SqlText sql =
        adding ? SqlText(" insert into suit (suit_no, suit_name) values (:psuit_no, :psuit_name) ")
               : SqlText(" update suit set suit_name = :psuit_name where suit_no = :psuit_no ");
    if (!mConn.exec(sql, params)) {
        Messages::error(mConn.lastError());
        return false;
    }
    // Reached only after a successful write. After a failure the mode stays, so the same entry can
    // be corrected and saved again.
    mSetMode = Mode::Normal;
    return reopenSets(adding ? 0 : mSavedSetRow);
}

bool ProductSets::removeSet()
{
    if (mSets.recNo() == 0)
        return false;
    // Lines point to their set by suit_no, and the delete below touches suit alone; lines left
    // behind would belong to no listed set.
    if (mItems.isOpen() && !mItems.isEmpty()) {
        Messages::warning(QStringLiteral("ต้องลบรายการสินค้าย่อย ออกให้หมดก่อน..."));
        return false;
    }
    if (!Messages::ask(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return false;
    if (!mConn.exec(SqlText(" delete from suit where suit_no = :psuit_no "),
                    {{QStringLiteral("psuit_no"), mSets.text(QStringLiteral("suit_no"))}})) {
        Messages::warning(QStringLiteral("ไม่สามารถลบรายการได้..."));
        return false;
    }
    if (mSets.open(setsSql))
        Messages::info(QStringLiteral("ลบรายการสำเร็จ..."));
    return true;
}

void ProductSets::beginItemAdd()
{
    mItemMode = Mode::Add;
}

bool ProductSets::beginItemEdit()
{
    if (!mItems.isOpen() || mItems.recNo() == 0)
        return false;
    mSavedItemRow = mItems.recNo();
    mItemMode = Mode::Edit;
    return true;
}

void ProductSets::cancelItem()
{
    mItemMode = Mode::Normal;
}

std::optional<ProductSets::Item> ProductSets::productItem(const QString &productCode)
{
    DataSet p(mConn);
    if (!p.open(SqlText(" select * from product where pro_no = :ppro_no "),
                {{QStringLiteral("ppro_no"), productCode}}) ||
        p.isEmpty())
        return std::nullopt;
    // The values must follow the field order of Item. All its fields are QString, so two swapped
    // lines would still compile.
    Item item{p.text(QStringLiteral("pro_no")),
              p.text(QStringLiteral("pro_name")),
              p.text(QStringLiteral("pro_unit")),
              p.text(QStringLiteral("pro_group")),
              plain(p.value(QStringLiteral("tax_rate"))),
              p.text(QStringLiteral("cut_stock")),
              QStringLiteral("1"),
              plain(p.value(QStringLiteral("pro_sprice")))};
    // An edited line keeps its own quantity and price, even when another product is picked. With a
    // sale price of 25, adding offers 1 at 25, while editing a line of 3 at 20 still shows 3 at
    // 20. mItems must be on the edited line here.
    if (mItemMode == Mode::Edit) {
        item.quantity = plain(mItems.value(QStringLiteral("pro_qty")));
        item.unitPrice = plain(mItems.value(QStringLiteral("unit_price")));
    }
    return item;
}

bool ProductSets::saveItem(const Item &item)
{
    if (mItemMode == Mode::Normal || mSets.recNo() == 0)
        return false;
    if (item.code.isEmpty()) {
        Messages::warning(QStringLiteral("ไม่มีรหัสข้อมูล..."));
        return false;
    }
    const auto qty = Money::fromText(item.quantity);
    const auto price = Money::fromText(item.unitPrice);
    // An empty tax box counts as zero, while a filled one has to be a number.
    const auto tax =
        item.taxRate.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::fromText(item.taxRate);
    if (!qty || !price || !tax) {
        Messages::warning(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
        return false;
    }
    // The amount is worked out here and not taken from the panel: 3 at 12.5 is stored as 37.5.
    const Money sum =
        Money::fromDouble(qty->toDouble() * price->toDouble(), RoundingMode::HalfEven).value_or(Money());
    const bool adding = mItemMode == Mode::Add;
    // Both statements take these values by name. An update therefore also sets earn, discount, tax
    // and total to zero and stk_post to 1, whatever the line held before.
    SqlParams params{{QStringLiteral("psuit_no"), mSets.text(QStringLiteral("suit_no"))},
                     {QStringLiteral("ppro_qty"), *qty},
                     {QStringLiteral("ppro_no"), item.code},
                     {QStringLiteral("ppro_name"), item.name},
                     {QStringLiteral("ppro_unit"), item.unit},
                     {QStringLiteral("ppro_group"), item.group},
                     {QStringLiteral("pearn"), Money()},
                     {QStringLiteral("pwarn_date"), QStringLiteral("")},
                     {QStringLiteral("punit_price"), *price},
                     {QStringLiteral("pdiscount"), Money()},
                     {QStringLiteral("psum"), sum},
                     {QStringLiteral("ptax_rate"), *tax},
                     {QStringLiteral("ptax"), Money()},
                     {QStringLiteral("ptotal"), Money()},
                     {QStringLiteral("pcut_stock"), item.cutStock},
                     {QStringLiteral("pstk_post"), Money::whole(1)}};
    SqlText sql;
    if (adding) {
        sql << " insert into suit1 (suit_no, pro_qty, pro_no, pro_name, pro_unit, pro_group, earn, "
               "warn_date, ";
        sql << "   unit_price, discount, sum, tax_rate, tax, total, cut_stock, stk_post) ";
        sql << " values (:psuit_no, :ppro_qty, :ppro_no, :ppro_name, :ppro_unit, :ppro_group, :pearn, "
               ":pwarn_date, ";
        sql << "   :punit_price, :pdiscount, :psum, :ptax_rate, :ptax, :ptotal, :pcut_stock, :pstk_post) ";
    } else {
        // The line is found by auto, as one set can hold the same product twice. mItems must still
        // be on the line that beginItemEdit() saw. The insert has no :pauto, so the value is added
        // only here.
        params.set(QStringLiteral("pauto"), mItems.value(QStringLiteral("auto")));
        sql << " update suit1 set suit_no = :psuit_no, pro_qty = :ppro_qty, pro_no = :ppro_no, ";
        sql << "   pro_name = :ppro_name, pro_unit = :ppro_unit, pro_group = :ppro_group, earn = :pearn, ";
        sql << "   warn_date = :pwarn_date, unit_price = :punit_price, discount = :pdiscount, sum = :psum, ";
        sql << "   tax_rate = :ptax_rate, tax = :ptax, total = :ptotal, cut_stock = :pcut_stock, ";
        sql << "   stk_post = :pstk_post where auto = :pauto ";
    }
    if (!mConn.exec(sql, params)) {
        Messages::warning(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
        return false;
    }
    mItemMode = Mode::Normal;
    // Called directly, because the current set has not changed and so nothing else triggers the
    // reload.
    openItems();
    // Lines are listed by auto, so the one with the highest key comes last; an update leaves auto
    // alone and the line keeps its row number.
    if (adding)
        mItems.last();
    else
        mItems.moveTo(mSavedItemRow);
    return true;
}

bool ProductSets::removeItem()
{
    if (!mItems.isOpen() || mItems.recNo() == 0)
        return false;
    if (!Messages::ask(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return false;
    // Deletes by auto and not by product code, so another line of the same product in this set
    // stays.
    if (!mConn.exec(SqlText(" delete from suit1 where auto = :pauto "),
                    {{QStringLiteral("pauto"), mItems.value(QStringLiteral("auto"))}})) {
        Messages::error(mConn.lastError());
        return false;
    }
    openItems();
    return true;
}
