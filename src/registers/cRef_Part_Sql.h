#pragma once

#include "registers/refpart.h"
#include "registers/registerwindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class PicturePage;
class RegisterComboBox;

// The course / product register (table `product`), an MDI child on the
// register window pattern: the entry boxes with their Enter sequence and
// EAN-13 step, the stock of the shown product over all lots and in its
// current lot, the lot prices of a stock-tracked product, the price labels
// by quantity level or grade, a picture per product, add copy, the
// mixed-sale group choice and the two barcode sheets.
//
// From the menu: set `G.PartMode` to 1 and create it.
//
// Components beyond the pattern's: code `DBEdit1`, name `DBEdit2`, unit
// `DBEdit3`, group `DBEdit4`, tax `DBEdit5`, stock `DBEdit6` with its list
// `ComboBox1`, Ref1 `DBEdit7`, Ref2 `DBEdit8`, memo `Memo1`, purchase price
// `DBEdit9`, sale prices `DBEdit10` .. `DBEdit14` with labels `LabelPrice1`
// .. `LabelPrice5`, re-order `DBEdit15` with its unit `LabelUnit`, pricing
// kind `DBEdit16` with its list `ComboBox2`, the 13th-digit choice
// `ComboBox4`, mixed-sale group `ComboBox3`, balances `Edit1` (all lots) and
// `Edit2` (current lot, caption `LabelLot`), position `LabelPosition`,
// picture `Image1` with `PictureFile` and its button `Button3`, add copy
// `SpeedButton7`, barcode buttons `Button1` and `Button2`, usage labels
// `Button9` (hidden), picture page `TabSheet3`.
class TRef_Part_Sql : public RegisterWindow
{
    Q_OBJECT
public:
    explicit TRef_Part_Sql(QWidget *parent = nullptr);

    ProductSession &productSession() { return *mProducts; }
    // The file the picture is shown from.
    QString currentPictureFile() const { return mPictureFile; }
    // The picture waiting for the save (empty: none).
    QString pendingPicture() const { return mPendingPicture; }

    // The buttons' handlers, public for the menu-free tests.
    void SpeedButton7Click();
    void Button1Click();
    void Button2Click();
    // The usage labels of the current product, in a modal window.
    void Button9Click();

protected:
    void ApplyEnglishCaptions() override;
    void applyEnglishBarCaptions() override;
    QString exitCaption() const override;
    void addBegun() override;
    void editBegun() override;
    void recordShown() override;
    void recordSaved(const QString &code) override;
    void cancelled() override;
    void boxLeft(QWidget *box) override;
    void entryStateChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TRef_Part_Sql(ProductSession *session, QWidget *parent);
    void build();
    QWidget *buildSidePanel();
    void ShowStock();
    void ShowScalePriceLabels();
    void ShowGradePriceLabels();
    void showPriceLabels();
    void setPricesReadOnly(bool readOnly);
    void showPicture(const QString &file);
    void showNewProductPicture();
    void DBEdit6Exit();
    void DBEdit16Exit();
    void ComboBox1Change(int index);
    void ComboBox2Change(int index);
    void showMixCode(const QString &code);
    void openPicturePage();
    void UsePictureFile(const QString &file);
    void backFromPicturePage();
    bool storePicture(const QString &file, const QString &code);
    void printSheet(bool ean13);

    ProductSession *mProducts;
    QString mPictureFile;
    QString mPendingPicture;
    int mProductCount = 0;
    bool mPictureErrorShown = false;

    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8;
    QLineEdit *DBEdit9, *DBEdit15, *DBEdit16;
    std::array<QLineEdit *, 5> mSalePrices{};
    std::array<QLabel *, 5> mPriceLabels{};
    QPlainTextEdit *Memo1;
    RegisterComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QComboBox *ComboBox4;
    QLabel *LabelUnit, *LabelLot, *LabelPosition, *LabelGuide, *LabelAutoFix;
    QLineEdit *Edit1, *Edit2;
    QLabel *Image1, *PictureFile;
    QPushButton *Button3, *Button9;
    PicturePage *mPicturePage;
};
