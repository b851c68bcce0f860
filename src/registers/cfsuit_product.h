#pragma once

#include "platform/sql/sqlconnection.h"
#include "platform/ui/editbuttons.h"
#include "registers/productsets.h"

#include <QDialog>

class DataSetModel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class RadioGroup;

// The course and product sets: the sets in code order with their items,
// the item panel that picks a product, the set search and the set report.
// Shown modally from the menu; it frees itself when closed. The work is
// ProductSets'.
//
// Components: set code `DBEdit1`, set name `DBEdit2`; add `BitBtn1`, edit
// `BitBtn2`, delete `BitBtn3`, save `BitBtn4`, cancel `BitBtn5`, print
// `BitBtn6`, exit `BitBtn7`, set search `BitBtn8`, navigator `DBNavigator1`
// (`NavFirst`, `NavPrior`, `NavNext`, `NavLast`); pages `PageControl1` with
// the item page `TabSheet1` (items `DBGrid1`, item buttons add `Button1`,
// edit `Button2`, delete `Button3`) and the empty page `TabSheet2`. Item
// panel `Panel2`: search by `RadioGroup1`, search box `Edit1`, products
// `DBGrid2`, code `Edit2`, name `Edit3`, unit `Edit4`, group `Edit5`, tax
// rate `Edit6`, stock flag `Edit7`, quantity `Edit8`, unit price `Edit9`,
// save `Button4`, cancel `Button5`. Set search panel `Panel3`: search by
// `RadioGroup2`, search box `Edit10`, sets `DBGrid3`, use `Button6`, back
// `Button7`.
class Tfsuit_product : public QDialog
{
    Q_OBJECT
public:
    explicit Tfsuit_product(QWidget *parent = nullptr);
    ~Tfsuit_product() override;

    ProductSets &work() { return mWork; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildSetBar();
    QWidget *buildItemPage();
    QWidget *buildItemPanel();
    QWidget *buildSetSearch();

    void setBrowseState();
    void setEditState();
    void setItemButtons(bool enabled);
    void showSet();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn8Click();
    void DBEdit1Exit();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void openProducts();
    void loadProduct(const QString &code);
    void loadChosenProduct();
    void showLoaded(const ProductSets::Item &item);
    void clearItemBoxes();
    void RadioGroup1Click();

    void RadioGroup2Click();
    void chooseSearchedSet();
    void Button6Click();

    // Puts a text into a search box without moving its list.
    void setSearchText(QLineEdit *box, const QString &text);
    // A search by code or name over `list` on `panel` (which it lays out):
    // the choice, the box that finds as it is typed and the list, whose
    // clicked row runs `chosen`.
    struct FinderNames
    {
        const char *radio, *box, *grid;
    };
    void addFinder(QWidget *panel, CodeNameList &list, const FinderNames &names, const QStringList &items,
                   const QStringList &titles, void (Tfsuit_product::*byChanged)(),
                   void (Tfsuit_product::*chosen)());

    SqlConnection mConn;
    ProductSets mWork;
    EditButtons mStates;
    QString mLoadedCode;
    bool mCopying = false;

    QLineEdit *DBEdit1, *DBEdit2;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8;
    QWidget *DBNavigator1;
    QStackedWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    DataSetModel *mItemModel;
    QTableView *DBGrid1;
    QPushButton *Button1, *Button2, *Button3;

    QWidget *Panel2;
    RadioGroup *RadioGroup1;
    QLineEdit *Edit1;
    QTableView *DBGrid2;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QPushButton *Button4, *Button5;

    QWidget *Panel3;
    RadioGroup *RadioGroup2;
    QLineEdit *Edit10;
    QTableView *DBGrid3;
    QPushButton *Button6, *Button7;
};
