#pragma once

#include "core/pricelevel.h"
#include "registers/productstock.h"
#include "registers/registerdefinition.h"
#include "registers/registersession.h"

#include <QString>
#include <QStringList>
#include <optional>

// The course / product register (table `product`): its definition, the
// checks of its save and the stock shown for its current product.
RegisterDefinition productRegister();

// The Enter step of the code box: with `autoFix`, a code of 12 characters
// gains its EAN-13 check digit and one of 13 has its 13th replaced by the
// check digit of the first 12; anything else (fewer than 12 characters, not
// digits) stays as typed.
QString ean13Step(const QString &code, bool autoFix);

// The picture of a product: "picture\" + code + ".jpg" of the application
// folder, or empty when the code cannot name a file there.
QString productPictureName(const QString &code);
// "picture\temp.jpg", shown for a new product and when a picture is missing.
QString productPictureFallback();

// The texts of the register shown outside the save.
Caption productTaxRateMessage();
Caption productDataErrorMessage();
Caption ean13OnlyMessage();

// The register's session: the pattern's states, browse and search, with
// the product's save in its own order (the duplicate check, then the tax
// rate, then the empty code), the thresholds of the price levels it copies
// into every saved product, and the stock of the shown product.
class ProductSession : public RegisterSession
{
    Q_OBJECT
public:
    explicit ProductSession(const SqlDialect &dialect, QObject *parent = nullptr);

    // Reads the five thresholds from the one row of table `scale` (zeros
    // without a row); false when the statement failed.
    bool readThresholds();
    const LevelThresholds &thresholds() const { return mThresholds; }

    // The product shown, as the stock display reads it.
    ProductStockRow shownStockRow();
    // Its balances, lot and prices; nullopt when a statement failed.
    std::optional<ProductStockView> shownStock();
    ProductStock &stock() { return mStock; }

    // The mixed-sale group codes of `scale_mix`, in code order.
    QStringList mixCodes();
    // `select count(*) from product`; -1 when it failed.
    int productCount();

protected:
    bool checkFirst(RegisterValues &values) override;
    bool checkValues(RegisterValues &values) override;

private:
    bool isDuplicate(const QString &code);
    bool checkNumbers(const RegisterValues &values);

    SqlDialect mDialect;
    ProductStock mStock;
    LevelThresholds mThresholds{};
};
