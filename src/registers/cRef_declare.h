#pragma once

#include "platform/sql/sqlconnection.h"

#include <QWidget>

class DataSetModel;
class QLineEdit;
class QPushButton;
class QTableView;
class QuickSaleButtons;

// The quick-sale buttons window, an MDI child; the work is
// QuickSaleButtons'. Components: button list `DBGrid1`; command bar
// `Panel1` with assign `BitBtn1`, clear `BitBtn2`, exit `BitBtn3`; edit
// panel `Panel2` with the button name `Edit1`, the product name `Edit2`,
// the product list `DBGrid2`, save `BitBtn4` and cancel `BitBtn5`.
class TRef_declare : public QWidget
{
    Q_OBJECT
public:
    explicit TRef_declare(QWidget *parent = nullptr);
    ~TRef_declare() override;

    QuickSaleButtons &work() { return *mWork; }
    void begin(bool assign);
    void BitBtn4Click();
    void DBGrid2Click();

private:
    void showPanel(bool shown);

    SqlConnection mConn;
    QuickSaleButtons *mWork;
    DataSetModel *mButtonModel, *mProductModel;
    QWidget *Panel1, *Panel2;
    QTableView *DBGrid1, *DBGrid2;
    QLineEdit *Edit1, *Edit2;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
};
