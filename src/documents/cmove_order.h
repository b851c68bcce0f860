#pragma once

#include "documents/orderimportsession.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <memory>

class DataSetModel;
class KeyedDataSetModel;
class RadioGroup;
class QTabWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ThaiDateBox;

// The order-import window: a purchase order of the order-import file taken
// over into a purchase of kind 3 or 4 of the same file. It exists at most
// once (`G.MoveOrderOpen`); the menu sets `G.DocKind` to 3 before it creates
// it. The work is OrderImportSession's; the window copies its boxes into
// the session's requests and shows what it holds. Thai captions only.
//
// Components: toolbar `Panel2` with the navigator `DBNavigator1`, the
// import button `Button11`, "ไ&ม่บันทึก" `SpeedButton6`, "บัน&ทึก"
// `Button88`, "เ&ลิก" `SpeedButton2`; header boxes `DBEdit2` (number),
// `DBEdit1` (date), `Edit2` (supplier code) ... `Edit12` (fax), `ComboBox1`
// (term), `DBEdit3` (due date), `ComboBox3` (staff), `DBEdit4` (reference),
// `Edit20` (header discount); line grid `DBGrid2`; totals `Label31` ..
// `Label62`; document search page: `RadioGroup3`, `Edit15`, `DBGrid4`,
// "กลับรายการหลัก" `Button6`, opened by "ค้นหา" `SpeedButton5`; party
// search page: `RadioGroup2`, `Edit26`, `DBGrid1`, "ใช้ข้อมูลนี้" `Button7`,
// "ยกเลิก" `Button3`, opened by Enter in an empty `Edit2`.
class Tmove_order : public QWidget
{
    Q_OBJECT
public:
    explicit Tmove_order(QWidget *parent = nullptr);
    ~Tmove_order() override;

    OrderImportSession &session() { return *mSession; }
    // The first activation's set-up; later calls do nothing.
    void activate();

    void Button11Click();
    void Button88Click();
    void SpeedButton6Click();
    void SetDueDateFromTerm();
    // The document search page, and "กลับรายการหลัก" back from it.
    void SpeedButton5Click();
    void Button6Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildSearchPage();
    void chooseSearchField();
    QWidget *buildPartyPage();
    void showPartyPage();
    void backToMainPage();
    void supplierTaken();
    void closeLater();
    void applyToolbar();
    void setHeaderEditable(bool on);
    void showOrder();
    void showParty();
    void showTotals(const OrderImport::Totals &totals);
    void supplierEntered();
    void termChosen();

    SqlConnection mFile;
    std::unique_ptr<OrderImportSession> mSession;
    bool mActivated = false;

    QWidget *Panel2;
    QPushButton *First, *Prior, *Next, *Last, *Refresh;
    QPushButton *SpeedButton5, *Button11, *SpeedButton6, *Button88, *SpeedButton2;
    QLineEdit *DBEdit2, *Edit2, *Edit3, *Edit23, *Edit24, *Edit4, *Edit9, *Edit11, *Edit12;
    ThaiDateBox *DBEdit1;
    QLineEdit *DBEdit3, *DBEdit4, *Edit20;
    QComboBox *ComboBox1, *ComboBox3;
    QLabel *Label17, *Label18, *Label31, *Label59, *Label16, *Label60, *Label62, *Label58;
    QTableView *DBGrid2;
    DataSetModel *mLineModel;
    QTabWidget *PageControl1;
    RadioGroup *RadioGroup3;
    QLabel *Label43;
    QLineEdit *Edit15;
    QTableView *DBGrid4;
    KeyedDataSetModel *mSearchModel;
    QPushButton *Button6;
    RadioGroup *RadioGroup2;
    QLineEdit *Edit26;
    QTableView *DBGrid1;
    KeyedDataSetModel *mPartyModel;
    QPushButton *Button7, *Button3;
};
