#pragma once

#include "platform/sql/sqlconnection.h"

#include <QWidget>

class DataSetModel;
class ProductExport;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RadioGroup;

// The product report window: a search over the products with their stock
// figures, the purchase lines (lots) of the current product, report 1 and
// the two export files. An MDI child; the work is ProductExport's.
//
// Components: search mode `RadioGroup1`, search box `Edit1` under its
// prompt `Label1`, sort `RadioGroup2`, process `Button1`, report `BitBtn1`,
// product export `BitBtn2`, barcode export `BitBtn3`, exit `BitBtn4`,
// product grid `DBGrid1`, lot grid `DBGrid2`.
class Texport_product : public QWidget
{
    Q_OBJECT
public:
    explicit Texport_product(QWidget *parent = nullptr);
    ~Texport_product() override;

    ProductExport &work() { return *mWork; }
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

private:
    void RadioGroup1Click();
    void gridClicked(int column);
    void DBGrid2DblClick();
    void setOutputButtons(bool enabled);
    void applyCaptions();

    SqlConnection mConn;
    ProductExport *mWork;
    DataSetModel *mProductModel, *mLotModel;
    RadioGroup *RadioGroup1, *RadioGroup2;
    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1, *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
    QTableView *DBGrid1, *DBGrid2;
    QLabel *Label2, *Label3;
};
