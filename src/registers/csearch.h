#pragma once

#include "platform/sql/sqlconnection.h"

#include <QWidget>

class DataSetModel;
class ProductSearch;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The product search by Ref1 and Ref2, an MDI child; the chosen code goes
// to the clipboard. The work is ProductSearch's.
//
// Components: Ref1 `Edit1` with its pick button `Button1`, Ref2 `Edit2`
// with `Button2`, start `Button3`, clear `Button4`, use `Button5`, results
// `DBGrid1`, status line `Label3`, pick panel `Panel2` with its list
// `DBGrid2` and "<<<   ตกลง" `Button6`.
class Tsearch : public QWidget
{
    Q_OBJECT
public:
    explicit Tsearch(QWidget *parent = nullptr);
    ~Tsearch() override;

    ProductSearch &work() { return *mWork; }
    void RunReferenceSearch();
    void OpenReferencePickList(int kind);
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void DBGrid1Click();
    void DBGrid1DblClick();
    void DBGrid2DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyPicked();
    void showStatus();
    void setUseButton();

    SqlConnection mConn;
    ProductSearch *mWork;
    DataSetModel *mResultModel, *mPickModel;
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
    QTableView *DBGrid1, *DBGrid2;
    QLabel *Label3;
    QWidget *Panel2;
};
