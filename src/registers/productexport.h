#pragma once

#include "platform/sql/dataset.h"
#include "registers/productfigures.h"

#include <QObject>

class SqlConnection;

// The work of the product report window without the window: the product
// list of a search with its figures, the lot lines of the current product,
// and the two export files. Lists are opened on the window's connection;
// failures are shown through the message seam.
class ProductExport : public QObject
{
    Q_OBJECT
public:
    explicit ProductExport(SqlConnection &connection, QObject *parent = nullptr);

    // Opens the product list of a search; the lot list follows its current
    // row from then on. False when the server refused it (the reason shown).
    bool process(ProductFind find, const QString &typed, ProductOrder order);
    bool hasProducts();
    DataSet &products() { return mProducts; }
    DataSet &lots() { return mLots; }

    // The product list to "CSV\รายการทะเบียนสินค้า.csv" ("CSV\Reference
    // Product.csv" in English) of the application folder, and the barcode
    // list of the same search to "CSV\รายการข้อมูลพิมพ์บาร์โค๊ด.csv"
    // ("CSV\Report_Product.csv"). True only when the file was written; the
    // completion is told only then, a failure always.
    bool exportProducts();
    bool exportBarcodes();

    // Walks the product list from first to last (an export, a report)
    // without reopening the lots at every row, then shows again the row
    // that was shown before.
    template <class Walk> auto walkProducts(Walk walk)
    {
        const int shown = mProducts.recNo();
        mWalking = true;
        auto result = walk();
        mWalking = false;
        mProducts.moveTo(shown);
        return result;
    }

    static QString productFileName();
    static QString barcodeFileName();
    // The prompt over the search box for a mode.
    static QString findPrompt(ProductFind find);
    // What a click in the product grid on `field` copies into the search
    // box: the name for the name, the code for the code, Ref1, Ref2, group
    // and unit, nothing (a null text) for the other columns.
    QString searchTextFor(const QString &field) const;

private:
    void openLots();
    bool exportTo(const QString &fileName, DataSet &data);

    SqlConnection &mConn;
    DataSet mProducts;
    DataSet mLots;
    DataSet mBarcodes;
    ProductFind mFind = ProductFind::Name;
    QString mTyped;
    ProductOrder mOrder = ProductOrder::Name;
    bool mWalking = false;
};
