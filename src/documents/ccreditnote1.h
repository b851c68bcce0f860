#pragma once

#include "documents/creditnotesession.h"
#include "documents/partypages.h"
#include "platform/sql/sqlconnection.h"
#include "registers/pickmode.h"

#include <QWidget>
#include <functional>
#include <memory>

class DataSet;
class DataSetModel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RadioGroup;
class ThaiDateBox;

// The credit note window. It exists at most once (`G.CreditNoteOpen`); the
// work is CreditNoteSession's, the window copies its boxes into the
// session's requests and shows what it holds.
//
// Components: toolbar `Panel2` (`SpeedButton1` add, `SpeedButton4` edit,
// `SpeedButton3` delete (always hidden), `SpeedButton6` cancel,
// `SpeedButton8` save, `SpeedButton9` print, `SpeedButton5` search,
// `SpeedButton11` carry-over, `SpeedButton2` exit), mode shape `Shape1`,
// page control `PageControl1` (main page `TabSheet1`), customer boxes
// `Edit2` (code) ... `Edit13`, number `DBEdit2`, date `DBEdit1`, term
// `ComboBox1`, due date `DBEdit4`, staff `ComboBox3`, header discount
// `DBEdit6`, reference `DBEdit3`, navigator `DBNavigator1`, line grid
// `DBGrid2` with `BitBtn1` add, `BitBtn3` edit, `BitBtn2` delete, totals
// `Label55` old value, `Label56` true value, `Label57` credit amount,
// `Label16` VAT, `Panel3` grand total; line editor `Panel8` with its mode
// shape `Shape2`, invoice number `Edit5`, product code `Edit6` with its
// option `RadioGroup1`, old value
// `Edit7`, sold `Edit10`, credited `Edit16`, unit `Edit17`, unit price
// `Edit18`, discount `Edit19`, "ค้นหา" `Button10`, "ดูทั้งหมด" `Button11`,
// "ตกลง" `Button2`, "ยกเลิก" `Button1` and the invoice-line picker `DBGrid3`
// (the help page's print button is a `Button2` too: look it up in `Panel8`).
class Report;

class Tcreditnote1 : public QWidget, public RegisterOpener, public PartyPagesHost
{
    Q_OBJECT
public:
    explicit Tcreditnote1(QWidget *parent = nullptr);
    ~Tcreditnote1() override;

    CreditNoteSession &session() { return *mSession; }
    // The first activation's set-up; later calls do nothing.
    void activate();
    void SetDueDateFromTerm() override;

    // RegisterOpener
    void takeParty(const PickedParty &party) override;
    void takeStaff(const PickedStaff &staff) override;

    // PartyPagesHost
    QString headerMode() const override { return mSession->modeWord(); }
    void takePartyFromPages(const PickedParty &party, bool fromSearchPage) override;
    void setPartyCode(const QString &code) override;
    void focusStaffBox() override;
    void goToDocument(const QString &number) override;
    void setToolbarShown(bool shown) override;

    // Where the print button's layout goes: previewed or printed by
    // default; tests take it instead.
    using ReportRunner = std::function<void(std::unique_ptr<Report>, bool preview)>;
    void setReportRunner(ReportRunner runner) { mRunner = std::move(runner); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ReportRunner mRunner;
    enum class Toolbar
    {
        Editing,
        Browsing,
        AfterSave
    };

    QWidget *buildToolbar();
    QWidget *buildHeader();
    QWidget *buildLines();
    QFrame *buildLineEditor();
    void applyCaptions();
    void setToolbar(Toolbar state);
    // Add, carry-over, edit, exit, search and the navigator.
    void setBrowseButtons(bool on);
    void setHeaderEditable(bool editable);
    void showMode();
    void showDocument();
    void showTotals();
    void clearLineEditor();
    void closeLineEditor();
    void openPicker(const QString &number);
    void pickLine(int row);
    qint64 currentLineAuto() const;
    QString currentLineText(const QString &column) const;

    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton11Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Button2Click();
    void Button1Click();

    SqlConnection mDb;
    std::unique_ptr<CreditNoteSession> mSession;
    std::unique_ptr<DataSet> mPicker;
    bool mActivated = false;
    QString mLineMode = QStringLiteral("normal");
    CreditNote::LineRequest mLine; // the picked invoice line's columns

    QWidget *Panel2;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QPushButton *SpeedButton8, *SpeedButton9, *SpeedButton11;
    QLabel *Shape1;
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit9, *Edit11, *Edit12, *Edit13;
    ThaiDateBox *DBEdit1;
    QLineEdit *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit6;
    QComboBox *ComboBox1, *ComboBox3;
    QLabel *Label17, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLabel *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
    QWidget *DBNavigator1;
    QTableView *DBGrid2;
    DataSetModel *mLineModel;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
    QLabel *Label50, *Label51, *Label52, *Label53, *Label54;
    QLabel *Label55, *Label56, *Label57, *Label16, *Panel3;
    QFrame *Panel8;
    QLabel *Shape2;
    QLineEdit *Edit5, *Edit6, *Edit7, *Edit10, *Edit16, *Edit17, *Edit18, *Edit19;
    QLabel *Label20, *Label21, *Label22, *Label23, *Label24, *Label25, *Label26, *Label27;
    RadioGroup *RadioGroup1;
    QPushButton *Button10, *Button11, *Button2, *Button1;
    QTableView *DBGrid3;
    DataSetModel *mPickerModel;
    PartyPages *mPages = nullptr;
};
