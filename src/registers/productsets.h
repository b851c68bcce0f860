#pragma once

#include "platform/money/money.h"
#include "platform/sql/dataset.h"

#include <QObject>
#include <QString>

class SqlConnection;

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

    explicit ProductSets(SqlConnection &connection, QObject *parent = nullptr);

    bool open();
    DataSet &sets() { return mSets; }
    DataSet &items() { return mItems; }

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
    // "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ " and writes nothing.
    bool saveItem(const Item &item);
    bool removeItem();

private:
    void openItems();
    bool reopenSets(int row);

    SqlConnection &mConn;
    DataSet mSets;
    DataSet mItems;
    Mode mSetMode = Mode::Normal;
    Mode mItemMode = Mode::Normal;
    int mSavedSetRow = 0;
    int mSavedItemRow = 0;
};
