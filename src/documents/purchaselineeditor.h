#pragma once

#include "documents/documentcontext.h"
#include "documents/purchaselookup.h"
#include "platform/sql/keyeddataset.h"

#include <QFrame>
#include <QString>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;
class RadioGroup;

// What the purchase window tells its line editor each time it opens it:
// the document the lines belong to and the values its lookups follow.
struct PurchaseLineSetup
{
    int kind = 3;            // 3, 4 (purchases: lots come in) or 5, 6 (orders)
    QString docNo;           // the saved document the lines go under
    QString docDate;         // the document's date box, "dd/mm/yyyy" Buddhist era
    QString today;           // the writing date, the new line's default lot
    QString custNo;          // the supplier, for the previous prices
    QString stockLot;        // the office whose lots the first balance counts
    bool continuous = false; // SKIN_RENT "1": an added line starts the next at once
};

// The line editor of the purchase window (`Panel8`): product search and
// list, lot and "SN2", expiry, warranty, quantity, unit, unit price,
// discount, the five sale prices of the lot, the lot list and previous
// prices, and the write of one purchase line with the header totals. It
// lies over the window's line grid while it is open; a refused line stores
// nothing and keeps its boxes. The lookups are purchaselookup.h's, the
// checks and the write the engine's writeLine with the purchase columns.
//
// Components: product search `MaskEdit1`, search kind `RadioGroup1`,
// products `DBGrid3`, "Refresh" `Button11`; stock indicator `Label25` with
// `Shape4`; lot `DBEdit17` with the lot list `DBGrid6` and its button
// `Button23`; "รายละเอียด 2" `DBEdit18`; expiry `Edit8`; warranty `DBEdit19`;
// balance `Edit1` and `Label15`; quantity `Edit5`, unit `Edit7`, unit price
// `Edit10`, discount `Edit6`; the sale prices `Edit16`, `Edit17`, `Edit20`,
// `Edit21`, `Edit22`; "ตกลง" `Button2`, "จบ/ยกเลิก" `Button1`; previous
// prices "ราคาเดิม" `Button12` with the list `DBGrid5`, "ยกเลิก" `Button13`
// and "ใช้ราคานี้" `Button14`; the saved banner `Panel19` and its `Timer1`.
class PurchaseLineEditor : public QFrame
{
    Q_OBJECT
public:
    enum class Mode
    {
        Normal,
        Add,
        Edit
    };

    explicit PurchaseLineEditor(const DocumentContext &ctx, QWidget *parent = nullptr);

    Mode mode() const { return mMode; }
    // Opens on a new line of the document.
    void openForAdd(const PurchaseLineSetup &setup);
    // Opens on the stored line `autoKey` of the document.
    void openForEdit(const PurchaseLineSetup &setup, qint64 autoKey);
    // "จบ/ยกเลิก": closes without writing.
    void cancel();

signals:
    // A line was stored with the header totals.
    void lineWritten(qint64 autoKey, bool added);
    // The panel closed (cancel, or after a write outside continuous entry).
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void openProductList();
    // OpenLineEditor: 1 on the line being changed, 2 on a new line.
    void openLineEditor(int mode);
    // The product lookup for the line as the boxes hold it; a failure is shown.
    std::optional<PurchaseFill> lookup(const QString &proNo);
    void showFill(const PurchaseFill &fill);
    void showSalePrices(const SalePrices &prices, const QString &typePrice);
    void setStockIndicator(const QString &caption, const QString &colour);
    bool ordersOnly() const;
    bool searchByName() const;
    void searchEnter();
    void chooseListProduct(QWidget *focusAfter);
    void salePriceLeft(int box);
    void Button2Click();
    void Button23Click();
    void Button12Click();
    void Button14Click();
    void Timer1Timer();
    void closeEditor();
    void showLookupFailure();

    DocumentContext mCtx;
    Mode mMode = Mode::Normal;
    PurchaseLineSetup mSetup;
    PurchaseLine mLine;
    // The product of the line the editor opened on.
    QString mOpenedWith;
    // A product was looked up for what the search box shows.
    bool mLookedUp = false;
    KeyedDataSet mProducts;
    std::vector<Money> mPrices;
    SalePrices mThresholds{};

    QLineEdit *MaskEdit1, *DBEdit17, *DBEdit18, *Edit8, *DBEdit19, *Edit1, *Edit5, *Edit7, *Edit10, *Edit6;
    std::array<QLineEdit *, 5> mSalePriceBoxes{}; // Edit16, Edit17, Edit20, Edit21, Edit22
    std::array<QLabel *, 5> mSalePriceLabels{};
    RadioGroup *RadioGroup1;
    QTableView *DBGrid3;
    QTableWidget *DBGrid6, *DBGrid5;
    QLabel *Label15, *Label25, *Shape4, *Panel19, *mLotLabel, *mSn2Label, *mWarrantyLabel;
    QPushButton *Button1, *Button2, *Button11, *Button12, *Button13, *Button14, *Button23;
    QWidget *mPricePanel;
    QTimer *Timer1;
};
