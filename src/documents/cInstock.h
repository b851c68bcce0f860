#pragma once

#include "documents/documentwindow.h"
#include "documents/instocksession.h"
#include "documents/partypages.h"
#include "documents/purchaselineeditor.h"
#include "platform/sql/sqlconnection.h"
#include "registers/pickmode.h"

#include <QWidget>
#include <functional>
#include <memory>

class DataSetModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class Report;
class SupervisorPanel;
class ThaiDateBox;

// The purchase document window: purchases and expenses (kinds 3/4) and
// purchase orders (5/6). It exists at most once (`G.InstockOpen`); the menu
// sets `G.DocKind` to 3 or 5 before it creates it, and the first activation
// resolves the kind with the VAT setting. The window keeps that kind for
// all its rules. The work is InstockSession's; the window copies its boxes
// into the session's requests and shows what it holds.
//
// Components: title panel `Panel5`, toolbar `Panel2` (`SpeedButton1` add, `SpeedButton4` edit,
// `SpeedButton3` delete, `SpeedButton5` search, `SpeedButton6` discard,
// `Button88` save, print `SpeedButton9`, the hidden receipt `SpeedButton10`
// and document set `SpeedButton7`, `SpeedButton2` exit), main page
// `TabSheet1` of `PageControl1`: supplier boxes `Edit2` (code) .. `Edit14`,
// `DBEdit2` (number), `DBEdit1` (date), `ComboBox1` (term), `DBEdit4` (due
// date), `ComboBox3` (staff), `DBEdit3` (reference), `DBEdit6` (discount),
// navigation `Button18` "<", `Button19` ">", `Button20` "[<", `Button21`
// ">]", `Button22` "Refresh", line grid `DBGrid2` with `BitBtn1` add,
// `BitBtn3` edit, `BitBtn2` delete on `Panel9`, totals `Label55`, `Label16`,
// `Label19`, `Panel3`, the line editor `Panel8`, supervisor panel `Panel17`.
class Tinstock : public DocumentWindow
{
    Q_OBJECT
public:
    explicit Tinstock(QWidget *parent = nullptr);
    ~Tinstock() override;

    InstockSession &session() { return *mSession; }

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
    void firstActivation() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildToolbar();
    QWidget *buildHeader();
    QWidget *buildNavigation();
    QWidget *buildLines();
    void applyCaptions();
    void applyEnglishCaptions();
    void applyToolbar();

    void LockHeaderEdits();
    void UnlockHeaderEdits();
    void ShowHeaderValues();
    void showDocument();
    void showTotals();
    void navigate(void (InstockSession::*move)());
    // A term chosen in add or edit: the staff code and the due date follow.
    void termChosen();
    InstockSession::HeaderBoxes headerBoxes() const;
    qint64 currentLineAuto() const;
    void goToLine(qint64 autoKey);
    PurchaseLineSetup lineSetup() const;
    void openLineEditor();

    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void SpeedButton9Click();
    void Button88Click();
    // The register it opened.
    QWidget *Button10Click();
    QWidget *Button26Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    std::unique_ptr<InstockSession> mSession;
    QString mOfficeNo;
    QString mStockLot;
    InstockToolbar mToolbar;
    bool mLineEditorOpen = false;

    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
    QPushButton *SpeedButton7, *SpeedButton9, *SpeedButton10, *Button88;
    QPushButton *Panel5;
    QTabWidget *PageControl1;
    QWidget *TabSheet1;
    QLabel *Label17, *Label2;
    QLineEdit *DBEdit2, *DBEdit3, *DBEdit6;
    QPushButton *Button10, *Button26;
    QPushButton *Button18, *Button19, *Button20, *Button21, *Button22;
    QLabel *Label31, *Label59, *Label63, *Label57;
    QLabel *Label55, *Label16, *Label60, *Label62, *Label19, *Panel3;
    QTableView *DBGrid2;
    DataSetModel *mLineModel;
    QWidget *Panel9;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
    SupervisorPanel *Panel17;
    PurchaseLineEditor *Panel8 = nullptr;
    PartyPages *mPages = nullptr;
};
