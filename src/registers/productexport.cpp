/*
 * Runs the product search, keeps the lot list in step with the current product and writes the two
 * CSV files. process() opens the product list and remembers the search; each change of the current
 * row then reopens the lots through openLots. The product export walks the open list itself, while
 * the barcode export runs its own query from the remembered search.
 */
#include "registers/productexport.h"

#include "core/csvexport.h"
#include "core/globals.h"
#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

#include <QDir>
#include <QFileInfo>

ProductExport::ProductExport(SqlConnection &connection, QObject *parent)
    : QObject(parent), mConn(connection), mProducts(connection), mLots(connection), mBarcodes(connection)
{
    connect(&mProducts, &DataSet::currentChanged, this, &ProductExport::openLots);
}

bool ProductExport::process(ProductFind find, const QString &typed, ProductOrder order)
{
    // Kept for exportBarcodes, which repeats this search later without asking the window again.
    // They are replaced even when the open below fails.
    mFind = find;
    mTyped = typed;
    mOrder = order;
    if (mProducts.open(ProductFigures::productListSql(find, order), ProductFigures::findParams(find, typed)))
        return true;
    Messages::error(mProducts.lastError());
    return false;
}

bool ProductExport::hasProducts()
{
    return mProducts.isOpen() && !mProducts.isEmpty();
}

void ProductExport::openLots()
{
    // The export walks the list; the lots follow only the row left shown.
    if (mWalking)
        return;
    // Without a current row the lots are closed, so those of an earlier product do not stay on
    // show.
    if (!mProducts.isOpen() || mProducts.recNo() == 0) {
        mLots.close();
        return;
    }
    if (!mLots.open(ProductFigures::lotListSql(), {{QStringLiteral("mPro_No"), mProducts.text("PRO_NO")}}))
        Messages::error(mLots.lastError());
}

QString ProductExport::productFileName()
{
    return lang(QStringLiteral("รายการทะเบียนสินค้า.csv"), QStringLiteral("Reference Product.csv"));
}

QString ProductExport::barcodeFileName()
{
    return lang(QStringLiteral("รายการข้อมูลพิมพ์บาร์โค๊ด.csv"), QStringLiteral("Report_Product.csv"));
}

bool ProductExport::exportTo(const QString &fileName, DataSet &data)
{
    // The export routine replaces files; the folder may be new.
    const QString path = appFile(QStringLiteral("CSV\\") + fileName);
    // Creates missing parent folders as well, and does nothing when the folder is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (ExportDataSetToText(path, data))
        return true;
    Messages::warning(lang(QStringLiteral("ไม่สามารถดำเนินการได้..."), QStringLiteral("Cannot Process...")));
    return false;
}

bool ProductExport::exportProducts()
{
    if (!mProducts.isOpen())
        return false;
    // The walk moves the current row of the list on show. walkProducts sets mWalking so that
    // openLots ignores those moves, and drops it before moving back, so that the lots can follow
    // the restored row.
    const bool written = walkProducts([this] { return exportTo(productFileName(), mProducts); });
    if (written && !Language::english())
        Messages::info(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + G.AppPath + QStringLiteral("CSV\\") +
                       QStringLiteral("รายการทะเบียนสินค้า.csv เรียบร้อยแล้ว..."));
    return written;
}

bool ProductExport::exportBarcodes()
{
    // Uses a separate data set, so the product list keeps its row and the lots are not reopened.
    // The search is the last one given to process(), whatever has been typed since.
    if (!mBarcodes.open(ProductFigures::barcodeListSql(mFind, mOrder), ProductFigures::findParams(mFind, mTyped))) {
        Messages::error(mBarcodes.lastError());
        return false;
    }
    const bool written = exportTo(barcodeFileName(), mBarcodes);
    mBarcodes.close();
    return written;
}

QString ProductExport::findPrompt(ProductFind find)
{
    if (Language::english())
        return QStringLiteral("Search for...");
    // There is no default case, so a compiler can warn when a new mode has no prompt. All leaves
    // the switch for the text at the end.
    switch (find) {
    case ProductFind::Name:
        return QStringLiteral("ชื่อสินค้า ที่ต้องการค้นหา");
    case ProductFind::PartOfName:
        return QStringLiteral("ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา");
    case ProductFind::Code:
        return QStringLiteral("รหัสสินค้า ที่ต้องการค้นหา");
    case ProductFind::PartOfCode:
        return QStringLiteral("ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา");
    case ProductFind::Group:
        return QStringLiteral("กลุ่มสินค้า ที่ต้องการค้นหา");
    case ProductFind::All:
        break;
    }
    return QStringLiteral("สินค้าทั้งหมด");
}

// Column names match in any letter case. Only the name column copies the name; the others in the
// list copy the code of the current row, so a click on "pro_brand" gives PRO_NO and not the brand.
QString ProductExport::searchTextFor(const QString &field) const
{
    const QString f = field.toUpper();
    if (f == QLatin1String("PRO_NAME"))
        return mProducts.text(QStringLiteral("PRO_NAME"));
    for (const char *c : {"PRO_NO", "PRO_BRAND", "PRO_TYPE", "PRO_GROUP", "PRO_UNIT"})
        if (f == QLatin1String(c))
            return mProducts.text(QStringLiteral("PRO_NO"));
    return {};
}
