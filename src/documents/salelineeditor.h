#pragma once

#include "documents/documentcontext.h"
#include "documents/productlookup.h"
#include "platform/money/money.h"
#include "platform/sql/keyeddataset.h"

#include <QFrame>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;
class RadioGroup;

// What the sales window tells its line editor each time it opens it: the
// document the lines belong to and the party values the prices follow.
struct SaleLineSetup
{
    int kind = 1;
    QString docNo;
    QString today; // the writing date, "dd/mm/yyyy" Buddhist era
    QString custNo;
    Money custDisc;    // the party's discount, the new line's discount
    QString custGrade; // "A".."E", for prices by grade
    QString stockLot;  // the office whose lots the stock check counts
};

// The line entry panel of the sales window: product, lot and price entry,
// the lot list and previous prices, and the write of one line through the
// document engine. It lies over the window's line grid while it is open.
// The lookups are productlookup.h's; the checks and the write are the
// engine's writeLine, so a refused line stores nothing and keeps its boxes.
//
// Components (the panel is `Panel8`): product search `MaskEdit1`, search
// kind `RadioGroup1`, products `DBGrid3`, "Refresh" `Button11`; lot
// `DBEdit17` with the lot list `DBGrid6` and its button `Button23`; "SN2"
// `DBEdit18`; cost `DBEdit19`; quantity `Edit5`, unit `Edit7`, unit price
// `Edit10`, discount `Edit6`, remaining `Edit1` and its label `Label15`;
// tax `Label52`; stock indicator `Label25` with `Shape4`; free-text name
// `Edit17`; the product's picture `Image2`; "จบ/ยกเลิก" `Button1`, "ตกลง" `Button2`; previous prices
// "ราคาเดิม" `Button12` with the list `DBGrid5`, "ยกเลิก" `Button13` and
// "ใช้ราคานี้" `Button14`; the saved banner `Panel19` and its `Timer1`.
class SaleLineEditor : public QFrame
{
    Q_OBJECT
public:
    enum class Mode
    {
        Normal,
        Add,
        Edit
    };

    explicit SaleLineEditor(const DocumentContext &ctx, QWidget *parent = nullptr);

    Mode mode() const { return mMode; }
    // Opens on a new line of the document.
    void openForAdd(const SaleLineSetup &setup);
    // Opens on the stored line `autoKey` of the document.
    void openForEdit(const SaleLineSetup &setup, qint64 autoKey);
    // "จบ/ยกเลิก": closes without writing.
    void cancel();

signals:
    // A line was stored (with its lot flag and the header totals).
    void lineWritten(qint64 autoKey, bool added);
    // "ตกลง" was pressed, whether the line was written or refused: the
    // window stores its header again.
    void accepted();
    // The panel closed (cancel, or after a write outside continuous entry).
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void openProductList();
    // OpenLineEditor: 1 on the line being changed, 2 on a new line.
    void openLineEditor(int mode);
    void ResetLineEditor();
    void showFill(const LineFill &fill);
    void showPicture(const QString &proNo);
    void setStockIndicator(const QString &caption, const QString &colour);
    void searchEnter();
    void chooseListProduct(QWidget *focusAfter);
    void startFreeText();
    void lotEnter();
    void quantityEnter();
    void applyPriceLevel();
    void lotPicked(const QString &lot);
    void Button1Click();
    void Button2Click();
    void Button23Click();
    void Button12Click();
    void Button14Click();
    void Timer1Timer();
    void closeEditor();
    LookupRequest lookupRequest() const;
    bool searchByName() const;
    void showLookupFailure();

    DocumentContext mCtx;
    Mode mMode = Mode::Normal;
    SaleLineSetup mSetup;
    EditorLine mLine;
    bool mFreeText = false;
    // A product was looked up for what the search box shows.
    bool mLookedUp = false;
    KeyedDataSet mProducts;
    std::vector<Money> mPrices;

    QLineEdit *MaskEdit1, *DBEdit17, *DBEdit18, *DBEdit19, *Edit5, *Edit7, *Edit10, *Edit6, *Edit1, *Edit17;
    RadioGroup *RadioGroup1;
    QTableView *DBGrid3;
    QTableWidget *DBGrid6, *DBGrid5;
    QLabel *Label15, *Label52, *Label25, *Shape4, *Panel19, *mLotLabel, *mSn2Label, *mFreeLabel;
    QLabel *Image2, *mPictureLabel;
    QPushButton *Button1, *Button2, *Button11, *Button12, *Button13, *Button14, *Button23;
    QWidget *mPricePanel;
    QTimer *Timer1;
};
