#pragma once

#include "labels/barcodeprint.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <array>
#include <memory>

class BarcodeWidget;
class CodeNameList;
class KeyedDataSetModel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RadioGroup;

// The barcode printing window: pick a product, set the options, tick the
// sticker positions of a sheet and print one of six sheets.
//
// Pages `PageControl1`: the product page (search option `RadioGroup6`,
// search box `Edit5`, product grid `DBGrid1`) and the three print pages A4,
// A9, A10 with their position boxes (`A4_1` .. `A4_30`, `A9_1` .. `A9_30`,
// `A10_1` .. `A10_24`) and buttons (`Button1`/`Button6` A4 EAN-13/Code 128,
// `Button2`/`Button7` A9, `Button3`/`Button4` A10). Beside them the code box
// `Edit1`, the name box `Edit2`, the barcodes `Ean1` (EAN-13) and `Ean2`
// (Code 128), the options `RadioGroup1` (thirteenth digit), `RadioGroup2`
// (cut lines), `RadioGroup3` (names), `RadioGroup4` (name position) and the
// margins `Edit3` (top) and `Edit4` (left).
class Tprint_barcode : public QWidget
{
    Q_OBJECT
public:
    explicit Tprint_barcode(QWidget *parent = nullptr);
    ~Tprint_barcode() override;

    // The handlers, public for the tests.
    void FormActivate();
    void RadioGroup6Click();
    void Edit5Enter();
    void DBGrid1CellClick(int row);
    void Edit1Exit();
    void print(BarcodeSheetKind kind);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildProductPage();
    QWidget *buildPrintPage(StickerPage page, const QString &heading, BarcodeSheetKind ean13,
                            BarcodeSheetKind code128);
    void openList();
    void showFirstRow();
    void pickCurrent();
    std::array<bool, 30> ticks(StickerPage page) const;

    SqlConnection mConn;
    std::unique_ptr<CodeNameList> mProducts;
    KeyedDataSetModel *mModel = nullptr;
    bool mFirstActivation = true;

    QTabWidget *PageControl1;
    RadioGroup *RadioGroup6, *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    BarcodeWidget *Ean1, *Ean2;
    QTableView *DBGrid1;
    std::array<std::array<QCheckBox *, 30>, 3> mPositions{};
};
