#pragma once

#include "platform/money/money.h"
#include "platform/sql/dataset.h"
#include "platform/sql/keyeddataset.h"

#include <QObject>
#include <QString>

class SqlConnection;

// Codes and names of one table in code or name order, where typing finds
// the first row that begins with the text: the set search and the product
// list of the item panel. Read by key, so a long product list reads only
// the rows it shows.
class CodeNameList
{
public:
    CodeNameList(SqlConnection &connection, const SqlDialect &dialect, const QString &table,
                 const QString &codeColumn, const QString &nameColumn);

    // Opens the list in name or code order; false with the reason shown.
    bool open(bool byName);
    bool byName() const { return mByName; }
    KeyedDataSet &rows() { return mRows; }
    // Moves to the first row whose code (or name, in name order) begins
    // with the trimmed text.
    bool locateTyped(const QString &typed);
    // Moves to the row of exactly this code.
    bool findCode(const QString &code);
    QString code() const { return mRows.text(mCode); }
    QString codeColumn() const { return mCode; }
    QString nameColumn() const { return mName; }
    // The code or the name of the current row, by the order.
    QString orderText() const { return mRows.text(mByName ? mName : mCode); }

private:
    KeyedDataSet mRows;
    SqlDialect mDialect;
    QString mTable, mCode, mName;
    bool mByName = false;
};

// Course and product sets (tables `suit` and `suit1`) without their window:
// the sets in code order, the items of the current set, and the saves and
// deletes of both. Messages go through the message seam.
class ProductSets : public QObject
{
    Q_OBJECT
public:
    enum class Mode
    {
        Normal,
        Add,
        Edit
    };
    // What the item panel shows and saves: the product's copies and the
    // quantity and unit price boxes as typed.
    struct Item
    {
        QString code, name, unit, group, taxRate, cutStock, quantity, unitPrice;
    };

    explicit ProductSets(SqlConnection &connection,
                         const SqlDialect &dialect = SqlDialect(SqlDialect::Sqlite),
                         QObject *parent = nullptr);

    bool open();
    DataSet &sets() { return mSets; }
    DataSet &items() { return mItems; }
    // The set search (`suit`) and the products of the item panel.
    CodeNameList &setSearch() { return mSetSearch; }
    CodeNameList &products() { return mProducts; }
    // The set list on the first set whose code begins with `code`.
    bool locateSet(const QString &code);

    // --- the set ---
    Mode setMode() const { return mSetMode; }
    void beginSetAdd();
    bool beginSetEdit();
    void cancelSet();
    // Leaving the code box while adding: true when another set holds it
    // ("รหัสซ้ำ..." shown).
    bool codeTaken(const QString &code);
    // Add inserts the set, edit renames the current one; then the list is
    // on the new set (the last row) or the edited one. False, with the
    // reason shown, when nothing was written.
    bool saveSet(const QString &code, const QString &name);
    // Refused while the set has items; asks first.
    bool removeSet();

    // --- its items ---
    Mode itemMode() const { return mItemMode; }
    void beginItemAdd();
    bool beginItemEdit();
    void cancelItem();
    // The product's row as the panel shows it: in item mode "add" the
    // quantity 1 and the product's first sale price, in "edit" the item's.
    std::optional<Item> productItem(const QString &productCode);
    // Inserts or updates the item of the current set; the amount is
    // quantity x unit price. A box that is not a number shows
    // "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ " and writes nothing; so does an item
    // without a product ("ไม่มีรหัสข้อมูล...").
    bool saveItem(const Item &item);
    bool removeItem();

private:
    void openItems();
    bool reopenSets(int row);

    SqlConnection &mConn;
    DataSet mSets;
    DataSet mItems;
    CodeNameList mSetSearch;
    CodeNameList mProducts;
    Mode mSetMode = Mode::Normal;
    Mode mItemMode = Mode::Normal;
    int mSavedSetRow = 0;
    int mSavedItemRow = 0;
};
