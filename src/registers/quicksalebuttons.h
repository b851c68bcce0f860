#pragma once

#include "platform/sql/dataset.h"

#include <QObject>
#include <QString>

class SqlConnection;

// The quick-sale buttons (table `declare_product`) without their window:
// the rows exist already and are only updated, one at a time, by assigning
// a product to a button or clearing it.
class QuickSaleButtons : public QObject
{
    Q_OBJECT
public:
    enum class Action
    {
        Clear,  // "0": the name "ว่าง" and no product
        Assign, // "1": the button keeps its name and product until another is picked
    };
    // The row being changed.
    struct Working
    {
        QString no, show, picture, name, productCode, productName;
    };

    explicit QuickSaleButtons(SqlConnection &connection, QObject *parent = nullptr);

    // The buttons ordered by DE_NO and every product.
    bool open();
    DataSet &buttons() { return mButtons; }
    DataSet &products() { return mProducts; }

    // Starts an action on the current button; false without one.
    bool begin(Action action);
    Working &working() { return mWorking; }
    // The product list's current row becomes the button's product.
    void pickProduct();
    // Writes the working values over the button's row, then lists the
    // buttons again on the row that was current. A failure shows the
    // server's message and gives false.
    bool save();

    // The picture a button takes for a product: codes "001" to "016" and
    // "018" to "020" have their own "<code>.jpg"; any other keeps `current`.
    static QString pictureFor(const QString &productCode, const QString &current);

private:
    SqlConnection &mConn;
    DataSet mButtons;
    DataSet mProducts;
    Working mWorking;
    int mSavedRow = 0;
};
