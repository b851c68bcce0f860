/*
 * Changes one quick-sale button at a time through a working copy. begin() fills the copy from the
 * current button, pickProduct() may replace the product in it, and save() writes it back and
 * returns to the row noted by begin(). The two lists must be open first, and save() relies on the
 * values of the last begin().
 */
#include "registers/quicksalebuttons.h"

#include "platform/messages.h"
#include "platform/sql/sqlconnection.h"

QuickSaleButtons::QuickSaleButtons(SqlConnection &connection, QObject *parent)
    : QObject(parent), mConn(connection), mButtons(connection), mProducts(connection)
{
}

bool QuickSaleButtons::open()
{
    if (!mButtons.open(SqlText(" select * from declare_product order by DE_NO "))) {
        Messages::error(mButtons.lastError());
        return false;
    }
    if (!mProducts.open(SqlText(" select pro_no, pro_name from product order by pro_no "))) {
        Messages::error(mProducts.lastError());
        return false;
    }
    return true;
}

bool QuickSaleButtons::begin(Action action)
{
    if (mButtons.recNo() == 0)
        return false;
    mSavedRow = mButtons.recNo();
    mWorking.no = mButtons.text(QStringLiteral("DE_NO"));
    mWorking.show = mButtons.text(QStringLiteral("DE_SHOW"));
    mWorking.picture = mButtons.text(QStringLiteral("DE_PICT"));
    if (action == Action::Assign) {
        mWorking.name = mButtons.text(QStringLiteral("DE_ALIASE"));
        mWorking.productCode = mButtons.text(QStringLiteral("DE_PRO_NO"));
        mWorking.productName = mButtons.text(QStringLiteral("DE_PRO_NAME"));
    } else {
        // Number, show flag and picture are kept; clearing replaces just the name and the product.
        mWorking.name = QStringLiteral("ว่าง");
        mWorking.productCode = QStringLiteral("");
        mWorking.productName = QStringLiteral("");
    }
    return true;
}

void QuickSaleButtons::pickProduct()
{
    if (mProducts.recNo() == 0)
        return;
    // The button's own name stays as it is, since it is held apart from the product name.
    mWorking.productCode = mProducts.text(QStringLiteral("pro_no"));
    mWorking.productName = mProducts.text(QStringLiteral("pro_name"));
}

QString QuickSaleButtons::pictureFor(const QString &productCode, const QString &current)
{
    bool number = false;
    const int n = productCode.toInt(&number);
    // "007" gives "007.jpg", while "7" fails the length test and "017" and "021" fall outside the
    // codes, so these keep the current picture.
    const bool own = number && productCode.size() == 3 && n >= 1 && n <= 20 && n != 17;
    return own ? productCode + QStringLiteral(".jpg") : current;
}

bool QuickSaleButtons::save()
{
    // Decided at the save, when the product is final. A cleared button has an empty code and so
    // keeps its picture.
    mWorking.picture = pictureFor(mWorking.productCode, mWorking.picture);
    SqlText sql(" update declare_product set DE_NO = :pde_no, DE_SHOW = :pde_show, DE_ALIASE = :pde_aliase, ");
    sql << " DE_PRO_NO = :pde_pro_no, DE_PICT = :pde_pict, DE_PRO_NAME = :pde_pro_name where DE_NO = :pde_no ";
    const SqlParams params{{QStringLiteral("pde_no"), mWorking.no},
                           {QStringLiteral("pde_show"), mWorking.show},
                           {QStringLiteral("pde_aliase"), mWorking.name},
                           {QStringLiteral("pde_pro_no"), mWorking.productCode},
                           {QStringLiteral("pde_pict"), mWorking.picture},
                           {QStringLiteral("pde_pro_name"), mWorking.productName}};
    if (!mConn.exec(sql, params)) {
        Messages::error(mConn.lastError());
        return false;
    }
    // DE_NO is written back unchanged, so the button keeps its place in the order and the noted
    // row finds it again.
    mButtons.refresh();
    mButtons.moveTo(mSavedRow);
    return true;
}
