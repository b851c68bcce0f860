#pragma once

#include "documents/documentwindow.h"
#include "documents/partypages.h"
#include "documents/salelineeditor.h"
#include "documents/salesession.h"
#include "documents/toolbarstate.h"
#include "layouts/layoutchoice.h"
#include "platform/sql/sqlconnection.h"
#include "registers/pickmode.h"

#include <QWidget>
#include <functional>
#include <memory>

class DataSetModel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class Report;
class SaleLineEditor;
class SupervisorPanel;
class ThaiDateBox;

// The document-entry window of registrations and sales (kinds 1/2), partial
// registrations (9/0), attendance records and quotations (7/8) and purchases
// entered here (3/4). It exists at most once (`G.MobileOpen`); the menu sets
// `G.DocKind` before it creates it, and the first activation resolves the
// kind with the VAT setting. The work is SaleSession's; the window copies
// its boxes into the session's requests and shows what it holds.
//
// Components: toolbar `Panel2` (`SpeedButton1` add, `SpeedButton2` exit,
// `SpeedButton3` delete, `SpeedButton4` edit, `SpeedButton5` search,
// `SpeedButton6` discard, `Button88` save, print buttons `SpeedButton9`,
// `SpeedButton10`, `SpeedButton7`, deposit `SpeedButton8`, transfer
// `SpeedButton11`), page control `PageControl1` (main page `TabSheet1`),
// header boxes `Edit2` (party code) ... `DBEdit1` (date), `DBEdit2`
// (number), `ComboBox1` (term), `ComboBox3` (staff), navigator
// `DBNavigator1`, line grid `DBGrid2` with `BitBtn1`..`BitBtn6`, line
// editor `Panel8`, supervisor panel `Panel17`.
class Tmobile : public DocumentWindow
{
    Q_OBJECT
public:
    explicit Tmobile(QWidget *parent = nullptr);
    ~Tmobile() override;

    SaleSession &session() { return *mSession; }

    void ReloadDocumentLines();
    void RecalcHeaderTotals();
    void SetToolbarState(int state);

    // RegisterOpener
    void takeParty(const PickedParty &party) override;
    void takeStaff(const PickedStaff &staff) override;

    // PartyPagesHost
    QString headerMode() const override { return mSession->modeWord(); }
    void takePartyFromPages(const PickedParty &party, bool fromSearchPage) override;
    void goToDocument(const QString &number) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void firstActivation() override;

private:
    void build();
    QWidget *buildToolbar();
    QWidget *buildHeader();
    QWidget *buildLines();
    QFrame *buildSupervisorPanel();
    void applyCaptions();
    void applyToolbar();

    void LockHeaderEdits();
    void UnlockHeaderEdits();
    void ShowHeaderValues();
    void showParty(const PickedParty &party);
    void showDocument();
    void showTotals();
    void browseMoved();
    void backToBrowsing(int state);
    SaleSession::HeaderBoxes headerBoxes() const;
    bool saveHeaderAgain();
    qint64 currentLineAuto() const;
    QString currentLineText(const QString &column) const;
    void goToLine(qint64 autoKey);
    SaleLineSetup lineSetup() const;
    void print(SalesPrintButton button);
    void openLineEditor();

    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void SpeedButton11Click();
    void Button88Click();
    // The party register it opened.
    QWidget *Button10Click();
    void Button27Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void amountBoxLeft(QLineEdit *box);

    std::unique_ptr<SaleSession> mSession;
    QString mStockLot;
    SaleToolbar mToolbar;

    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QPushButton *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *Button88;
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QLabel *Label17, *Label2;
    QLineEdit *DBEdit2, *DBEdit3, *DBEdit6, *Edit20, *Edit8, *Edit16;
    QPushButton *Button10, *Button27, *Button22;
    QWidget *DBNavigator1;
    QLabel *Label31, *Label59, *lbl_after_discount, *Label16, *Label60, *Label62, *Label58;
    QLabel *Label55, *Label50, *Label32, *Label11, *lblPoint, *Panel3;
    QTableView *DBGrid2;
    DataSetModel *mLineModel;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;
    SupervisorPanel *Panel17;
    SaleLineEditor *Panel8 = nullptr;
    PartyPages *mPages = nullptr;
};
