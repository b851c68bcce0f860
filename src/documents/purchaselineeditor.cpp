/*
 * Runs the panel that adds or changes one line of a purchase document. openForAdd and openForEdit
 * set mSetup, mMode and mLine and then call openLineEditor; a product taken from the search box or
 * the list goes through lookup, and showFill puts the answer into mLine and the boxes. mLookedUp
 * records that the search text still belongs to the product in mLine: typing clears it, a found
 * product sets it, and posting is refused without it. Button2Click joins the boxes and mLine into
 * a request for writeLine, then starts the next line or closes the panel.
 */
#include "documents/purchaselineeditor.h"

#include "documents/documenttotals.h"
#include "documents/lineeditorparts.h"
#include "documents/linewrite.h"
#include "documents/lotstock.h"
#include "documents/pricesource.h"
#include "documents/productlookup.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {

using LineEditorParts::lotButtonCaption;
using LineEditorParts::namedButton;
using LineEditorParts::namedEdit;
using LineEditorParts::oneColumnGrid;
using LineEditorParts::searchColumn;

// The index is the sale price's place, 0 for price 1 to 4 for price 5. The names skip from Edit17
// to Edit20, so they cannot be built from the index.
const char *const salePriceBoxNames[5] = {"Edit16", "Edit17", "Edit20", "Edit21", "Edit22"};

QString notFoundText()
{
    return lang(QStringLiteral(" ไม่พบรายการนี้ .."), QStringLiteral(" Not Found .."));
}

} // namespace

// The panel is built once and stays hidden until openLineEditor shows it; later openings reuse the
// same widgets, which is why that method resets them.
PurchaseLineEditor::PurchaseLineEditor(const DocumentContext &ctx, QWidget *parent)
    : QFrame(parent), mCtx(ctx), mProducts(ctx.db)
{
    setObjectName(QStringLiteral("Panel8"));
    setFrameShape(QFrame::StyledPanel);
    build();
    hide();
}

// The widgets get this frame as their parent, directly or through the layout, so Qt deletes them
// with it. Signals and event filters are attached at the end, when the widgets they touch exist.
void PurchaseLineEditor::build()
{
    auto *grid = new QGridLayout(this);
    const auto caption = [this](const QString &thai, const QString &english) {
        return new QLabel(lang(thai, english), this);
    };

    // The product search and list.
    MaskEdit1 = namedEdit("MaskEdit1", this);
    RadioGroup1 = LineEditorParts::productSearchChoice(this);
    DBGrid3 = LineEditorParts::productGrid(&mProducts,
                                           {lang(QStringLiteral("รหัสสินค้า"), QStringLiteral("Product Id.")),
                                            lang(QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")),
                                            lang(QStringLiteral("กลุ่ม"), QStringLiteral("Group"))},
                                           this);
    Button11 = namedButton("Button11", QStringLiteral("Refresh"), this);
    Label25 = new QLabel(this);
    Label25->setObjectName(QStringLiteral("Label25"));
    Shape4 = new QLabel(this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setFixedSize(16, 16);
    Shape4->setAutoFillBackground(true);
    grid->addWidget(caption(QStringLiteral("ข้อมูลที่ต้องการค้นหา"), QStringLiteral("Search ...")), 0, 0);
    grid->addWidget(MaskEdit1, 0, 1, 1, 2);
    grid->addWidget(Button11, 0, 3);
    grid->addWidget(RadioGroup1, 1, 0, 2, 1);
    grid->addWidget(DBGrid3, 1, 1, 4, 3);
    auto *indicator = new QHBoxLayout;
    indicator->addWidget(Shape4);
    indicator->addWidget(Label25);
    grid->addLayout(indicator, 3, 0);

    // The lot, its list, its second detail, expiry and warranty.
    mLotLabel = caption(QStringLiteral("Lot No. / SN : "), QStringLiteral("Lot No. / SN : "));
    DBEdit17 = namedEdit("DBEdit17", this);
    Button23 = namedButton("Button23", lotButtonCaption(false), this);
    DBGrid6 = oneColumnGrid("DBGrid6", QStringLiteral("Lot No. / SN"), this);
    mSn2Label = caption(QStringLiteral("รายละเอียด 2"), QStringLiteral("Detail 2"));
    DBEdit18 = namedEdit("DBEdit18", this);
    Edit8 = namedEdit("Edit8", this);
    DBEdit19 = namedEdit("DBEdit19", this);
    mWarrantyLabel = caption(QStringLiteral("รับประกัน"), QStringLiteral("Warranty"));
    grid->addWidget(mLotLabel, 5, 0);
    grid->addWidget(DBEdit17, 5, 1);
    grid->addWidget(Button23, 5, 2);
    grid->addWidget(DBGrid6, 5, 3, 4, 1);
    grid->addWidget(mSn2Label, 6, 0);
    grid->addWidget(DBEdit18, 6, 1);
    grid->addWidget(caption(QStringLiteral("วันสิ้นอายุ"), QStringLiteral("Expiry")), 7, 0);
    grid->addWidget(Edit8, 7, 1);
    grid->addWidget(mWarrantyLabel, 8, 0);
    grid->addWidget(DBEdit19, 8, 1);

    // Balance, quantity, unit, price and discount.
    Edit1 = namedEdit("Edit1", this, true);
    Edit5 = namedEdit("Edit5", this);
    Edit7 = namedEdit("Edit7", this);
    Edit10 = namedEdit("Edit10", this);
    Edit6 = namedEdit("Edit6", this);
    Label15 = new QLabel(this);
    Label15->setObjectName(QStringLiteral("Label15"));
    const QList<std::pair<QLabel *, QLineEdit *>> boxes = {
        {caption(QStringLiteral("คงเหลือ"), QStringLiteral("Balance")), Edit1},
        {caption(QStringLiteral("จำนวน"), QStringLiteral("Qty")), Edit5},
        {caption(QStringLiteral("หน่วยนับ"), QStringLiteral("Unit")), Edit7},
        {caption(QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price")), Edit10},
        {caption(QStringLiteral("ลด%"), QStringLiteral("Disc %")), Edit6}};
    // Five boxes from row 9 fill rows 9 to 13. The sale prices therefore start at row 14 and the
    // previous-price panel spans five rows; another box here means moving both.
    int row = 9;
    for (const auto &[l, e] : boxes) {
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        ++row;
    }
    grid->addWidget(Label15, 9, 2, 1, 2);

    // The five sale prices of the lot.
    auto *prices = new QGridLayout;
    prices->addWidget(caption(QStringLiteral("ราคาขาย"), QStringLiteral("Sale Price")), 1, 0);
    // Column 0 holds the caption, so price i sits in column i + 1, with its label in row 0 and its
    // box in row 1.
    for (std::size_t i = 0; i < mSalePriceBoxes.size(); ++i) {
        mSalePriceLabels[i] = new QLabel(this);
        mSalePriceLabels[i]->setObjectName(QStringLiteral("salePriceLabel%1").arg(i + 1));
        mSalePriceBoxes[i] = namedEdit(salePriceBoxNames[i], this);
        prices->addWidget(mSalePriceLabels[i], 0, int(i) + 1);
        prices->addWidget(mSalePriceBoxes[i], 1, int(i) + 1);
    }
    grid->addLayout(prices, 14, 0, 1, 4);

    // Previous prices.
    const LineEditorParts::PricePanel previous = LineEditorParts::makePricePanel(this);
    mPricePanel = previous.panel;
    DBGrid5 = previous.grid;
    Button13 = previous.cancel;
    Button14 = previous.use;
    grid->addWidget(mPricePanel, 9, 3, 5, 1);

    // The buttons and the saved banner.
    Button1 = namedButton("Button1", lang(QStringLiteral("จบ/ยกเลิก"), QStringLiteral("Cancel")), this);
    Button2 = namedButton("Button2", lang(QStringLiteral("ตกลง"), QStringLiteral("Post")), this);
    Button12 = namedButton("Button12", lang(QStringLiteral("ราคาเดิม"), QStringLiteral("Old Price")), this);
    Panel19 = new QLabel(this);
    Panel19->setObjectName(QStringLiteral("Panel19"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button12);
    buttons->addStretch();
    buttons->addWidget(Panel19);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    grid->addLayout(buttons, 15, 0, 1, 4);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    // Single shot: each save starts the timer once, and it hides the banner once after 500 ms.
    Timer1->setSingleShot(true);

    DBGrid6->hide();
    Panel19->hide();

    // Enter walks the price boxes to "ตกลง"; the others take their own.
    QList<QWidget *> priceSequence{Edit7, Edit10, Edit6};
    // The order is unit, unit price, discount, then sale prices 1 to 5.
    for (QLineEdit *box : mSalePriceBoxes)
        priceSequence << box;
    new EnterSequence(this, priceSequence, Button2);
    // None of these widgets is in priceSequence, so an Enter key is handled either by the sequence
    // or by eventFilter and not by both.
    for (QWidget *w : std::initializer_list<QWidget *>{MaskEdit1, DBGrid3, DBGrid6, DBEdit17, DBEdit18, Edit8,
                                                       DBEdit19, Edit5})
        w->installEventFilter(this);
    // The index is captured by value because the connection outlives the loop.
    for (std::size_t i = 0; i < mSalePriceBoxes.size(); ++i)
        connect(mSalePriceBoxes[i], &QLineEdit::editingFinished, this, [this, i] { salePriceLeft(int(i)); });

    // textEdited comes from the user's typing and not from setText, so the editor can write a code
    // or name into the box without losing mLookedUp. One typed character is enough to make the
    // earlier lookup invalid.
    connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString &typed) {
        mLookedUp = false;
        DBGrid3->setEnabled(true);
        // A negative index, meaning no choice, falls back to the first search column.
        const int kind = std::max(0, RadioGroup1->itemIndex());
        mProducts.locate(searchColumn(kind), typed, KeyedDataSet::PartialKey | KeyedDataSet::CaseInsensitive);
    });
    // Another search column reopens the list for that choice and returns the user to the search
    // box.
    connect(RadioGroup1->button(0)->group(), &QButtonGroup::idClicked, this, [this] {
        openProductList();
        MaskEdit1->setFocus();
    });
    // Keeps the grid's selection on the data set's current row, also when locate moved it; a
    // negative position means there is no row to select.
    connect(&mProducts, &KeyedDataSet::currentChanged, this, [this] {
        const int r = mProducts.position();
        if (r >= 0)
            DBGrid3->selectRow(r);
    });
    // The data set has to move to the clicked row first, because chooseListProduct reads the
    // current record and knows nothing of the grid.
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &i) {
        mProducts.moveToRow(i.row());
        chooseListProduct(DBEdit17);
    });
    // Also reached by Enter on the lot list, since eventFilter emits the same signal.
    connect(DBGrid6, &QTableWidget::cellClicked, this, [this](int r, int) {
        DBEdit17->setText(DBGrid6->item(r, 0)->text());
        LineEditorParts::closeLotList(DBGrid6, Button23);
        DBEdit18->setFocus();
    });
    connect(Button11, &QPushButton::clicked, this, &PurchaseLineEditor::openProductList);
    connect(Button1, &QPushButton::clicked, this, &PurchaseLineEditor::cancel);
    connect(Button2, &QPushButton::clicked, this, &PurchaseLineEditor::Button2Click);
    connect(Button23, &QPushButton::clicked, this, &PurchaseLineEditor::Button23Click);
    connect(Button12, &QPushButton::clicked, this, &PurchaseLineEditor::Button12Click);
    connect(Button14, &QPushButton::clicked, this, &PurchaseLineEditor::Button14Click);
    connect(Timer1, &QTimer::timeout, this, &PurchaseLineEditor::Timer1Timer);
}

// Judged by the last digit, so 5, 6, 15 and 16 all count. These kinds hide the lot boxes, leave
// the lot empty and write the quantity as the balance.
bool PurchaseLineEditor::ordersOnly() const
{
    const int kind = mSetup.kind % 10;
    return kind == 5 || kind == 6;
}

bool PurchaseLineEditor::searchByName() const
{
    return RadioGroup1->itemIndex() == 1;
}

void PurchaseLineEditor::showLookupFailure()
{
    Messages::error(mCtx.db.lastError());
}

void PurchaseLineEditor::openProductList()
{
    LineEditorParts::openProductList(mProducts, RadioGroup1->itemIndex(), mCtx.dialect());
}

void PurchaseLineEditor::openForAdd(const PurchaseLineSetup &setup)
{
    mSetup = setup;
    mMode = Mode::Add;
    // A new line: nothing chosen yet, one of it, no price.
    mLine = PurchaseLine();
    // A new line was not opened with a product, and a code left from an earlier edit would be sent
    // with the next lookup.
    mOpenedWith.clear();
    openLineEditor(2);
}

void PurchaseLineEditor::openForEdit(const PurchaseLineSetup &setup, qint64 autoKey)
{
    mSetup = setup;
    // The outer optional is empty when the select failed, the inner one when the line is gone.
    // Either way the method returns before mMode and mLine change, and the editor is not opened.
    const auto line = storedPurchaseLine(mCtx.db, setup.kind, autoKey);
    if (!line) {
        showLookupFailure();
        return;
    }
    if (!*line) {
        Messages::warning(docMessageText(DocMessage::LineMissing));
        return;
    }
    mMode = Mode::Edit;
    mLine = **line;
    // Kept apart from mLine.proNo, which moves on when the user picks another product; each lookup
    // sends both.
    mOpenedWith = mLine.proNo;
    openLineEditor(1);
}

// Mode 1 shows the stored line, mode 2 a new one. The caller must have set mSetup, mMode and mLine
// already. What the previous line left behind is cleared first, as the panel is reused.
void PurchaseLineEditor::openLineEditor(int mode)
{
    show();
    raise();
    mLookedUp = false;
    LineEditorParts::closeLotList(DBGrid6, Button23);
    mPricePanel->hide();
    Panel19->hide();
    // A timer still running from the last save would hide the banner and could empty the search
    // box of the line now being opened.
    Timer1->stop();
    Button12->setEnabled(true);
    Button2->setEnabled(true);
    DBGrid3->setEnabled(true);
    // The list is read again only if it is closed or stands on another search column; otherwise
    // the rows already loaded serve the next line.
    if (RadioGroup1->itemIndex() != 0 || !mProducts.isOpen()) {
        RadioGroup1->setItemIndex(0);
        openProductList();
    }
    if (!mLine.proNo.isEmpty())
        mProducts.locate(QStringLiteral("pro_no"), mLine.proNo, KeyedDataSet::CaseInsensitive);
    const auto thresholds = scaleThresholds(mCtx.db);
    if (!thresholds)
        showLookupFailure();
    // A failed select is reported but does not stop the editor, which goes on with zero
    // thresholds.
    mThresholds = thresholds.value_or(SalePrices{});
    // Comes after mThresholds is set, because the labels are made from it.
    showSalePrices(SalePrices{}, QStringLiteral("0"));
    // Orders carry no lot.
    for (QWidget *w : std::initializer_list<QWidget *>{mLotLabel, DBEdit17, Button23, mSn2Label, DBEdit18})
        w->setVisible(!ordersOnly());

    if (mode == 1) {
        // The lookup shows the line's balance; a product gone from the
        // register leaves this one.
        Edit1->setText(QStringLiteral("1"));
        // Three results are possible. A failed select was already reported by lookup; a found
        // product fills the boxes; a product gone from the register sets the price to 0 and leaves
        // mLookedUp false, so the line cannot be posted until a product is chosen.
        const auto fill = lookup(mLine.proNo);
        if (fill && fill->found) {
            showFill(*fill);
            MaskEdit1->setText(searchByName() ? mLine.proName : mLine.proNo);
            mLookedUp = true;
        } else if (fill)
            Edit10->setText(QStringLiteral("0"));
        MaskEdit1->setFocus();
        return;
    }

    // A new line: the product under the list's cursor gives the unit, the
    // warranty term and the balance shown until a product is chosen.
    const auto product = readEditorProduct(mCtx.db, mProducts.text(QStringLiteral("pro_no")));
    Money balance;
    Edit7->clear();
    DBEdit19->clear();
    if (product && product->found) {
        // A balance that cannot be read is shown as 0 and does not hold up the new line.
        balance = LotStock::balance(mCtx.db, product->proNo, mSetup.stockLot).value_or(Money());
        Edit7->setText(product->unit);
        DBEdit19->setText(product->warnTerm);
    }
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    MaskEdit1->clear();
    // Today's date is the lot offered for goods coming in; an order leaves the box empty.
    DBEdit17->setText(ordersOnly() ? QString() : mSetup.today);
    DBEdit18->clear();
    Edit8->clear();
    Edit1->setText(boxText(balance));
    Label15->clear();
    MaskEdit1->setFocus();
}

// Sends the editor's current line along with the code, so the answer can build on what the line
// already holds. A failure is reported here, and callers just stop on an empty result without a
// second message.
std::optional<PurchaseFill> PurchaseLineEditor::lookup(const QString &proNo)
{
    PurchaseLookupRequest r;
    r.kind = mSetup.kind;
    r.edit = mMode == Mode::Edit;
    r.proNo = proNo;
    r.openedWith = mOpenedWith;
    r.today = mSetup.today;
    r.current = mLine;
    const auto fill = purchaseProductLookup(mCtx.db, r);
    if (!fill)
        showLookupFailure();
    return fill;
}

void PurchaseLineEditor::setStockIndicator(const QString &caption, const QString &colour)
{
    Label25->setText(caption);
    Shape4->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
}

// prices, labels and boxes run in the same order, so salePriceLabels has to give a text for each
// of the five boxes.
void PurchaseLineEditor::showSalePrices(const SalePrices &prices, const QString &typePrice)
{
    const QStringList labels = salePriceLabels(typePrice, mThresholds);
    for (std::size_t i = 0; i < mSalePriceBoxes.size(); ++i) {
        mSalePriceBoxes[i]->setText(prices[i].toPlainText());
        mSalePriceLabels[i]->setText(labels[int(i)]);
    }
}

void PurchaseLineEditor::showFill(const PurchaseFill &fill)
{
    // Has to come first, as the boxes below are filled from mLine. It also brings in values that
    // have no box, such as earn and sPrice, which Button2Click later writes. Text typed into the
    // boxes before this point is replaced.
    mLine = fill.line;
    if (fill.tracksStock)
        setStockIndicator(QStringLiteral("<Update Stock>"), QStringLiteral("blue"));
    else
        setStockIndicator(QStringLiteral("<Not Update Stock>"), QStringLiteral("white"));
    Edit1->setText(boxText(fill.balance));
    Label15->setText(QStringLiteral("คงเหลือ : ") + boxText(fill.balance));
    Edit5->setText(boxText(mLine.qty));
    Edit7->setText(mLine.unit);
    Edit10->setText(purchasePriceText(mLine.unitPrice));
    Edit6->setText(boxText(mLine.discount));
    Edit8->setText(mLine.expDate);
    // For an order the lot from the lookup is dropped.
    DBEdit17->setText(ordersOnly() ? QString() : fill.lotBox);
    DBEdit18->setText(mLine.attrib2);
    DBEdit19->setText(fill.warnTerm);
    showSalePrices(mLine.salePrices, mLine.typePrice);
}

void PurchaseLineEditor::searchEnter()
{
    if (MaskEdit1->text().isEmpty())
        return;
    // A text no product begins with takes no product, not the row the list
    // happens to stand on.
    const int kind = std::max(0, RadioGroup1->itemIndex());
    // The typed text must begin the current row's search column, in either case: "ab" takes a row
    // reading "ABC1" but refuses "AC9".
    const QString typed = MaskEdit1->text();
    if (!mProducts.hasRecord() ||
        !mProducts.text(searchColumn(kind)).startsWith(typed, Qt::CaseInsensitive)) {
        // Without this, posting could still use the product of an earlier lookup.
        mLookedUp = false;
        Label15->setText(notFoundText());
        return;
    }
    chooseListProduct(DBEdit17);
}

// The next box depends on the way in: a click or the search box leads to the lot, Enter in the
// grid straight to the quantity.
void PurchaseLineEditor::chooseListProduct(QWidget *focusAfter)
{
    if (!mProducts.hasRecord())
        return;
    // The chosen row's code: a name or group many products share names no one.
    const auto fill = lookup(mProducts.text(QStringLiteral("pro_no")));
    if (!fill)
        return;
    // mLine is not replaced here, so the line keeps its former values; only the price boxes are
    // reset and the message shown.
    if (!fill->found) {
        Edit10->setText(QStringLiteral("0"));
        showSalePrices(SalePrices{}, mLine.typePrice);
        Label15->setText(notFoundText());
        return;
    }
    showFill(*fill);
    MaskEdit1->setText(searchByName() ? mLine.proName : mLine.proNo);
    mLookedUp = true;
    focusAfter->setFocus();
}

// The text is first brought into the form salePriceBoxText gives. When a new line's first box is
// left with 120, the other four become 120 too, and leaving it again overwrites them again. In an
// edit each price stands alone.
void PurchaseLineEditor::salePriceLeft(int box)
{
    QLineEdit *e = mSalePriceBoxes[std::size_t(box)];
    e->setText(salePriceBoxText(e->text()));
    // A new line's first price is where the others start.
    if (box == 0 && mMode == Mode::Add)
        for (std::size_t i = 1; i < mSalePriceBoxes.size(); ++i)
            mSalePriceBoxes[i]->setText(e->text());
}

bool PurchaseLineEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Returning to the search box means another product may follow, so the list is enabled and the
    // stock indicator goes back to what the document's kind says.
    if (watched == MaskEdit1 && event->type() == QEvent::FocusIn) {
        Edit1->show();
        DBEdit19->show();
        mWarrantyLabel->show();
        if (ordersOnly())
            setStockIndicator(QStringLiteral("<Not Update Stock>"), QStringLiteral("green"));
        else
            setStockIndicator(QStringLiteral("<Update Stock>"), QStringLiteral("blue"));
        DBGrid3->setEnabled(true);
    }
    // The FocusIn handled above also ends here and is passed on, so the search box still receives
    // its focus. Below this point there are only Enter keys.
    if (!isEnterKey(event))
        return QFrame::eventFilter(watched, event);
    if (watched == MaskEdit1)
        searchEnter();
    else if (watched == DBGrid3)
        chooseListProduct(Edit5);
    else if (watched == DBEdit17)
        DBEdit18->setFocus();
    else if (watched == Edit8)
        DBEdit19->setFocus();
    else if (watched == DBEdit18 || watched == DBEdit19)
        Edit5->setFocus();
    else if (watched == Edit5) {
        // Stock is counted by unit; an order goes straight to its price.
        if (ordersOnly())
            Edit10->setFocus();
        else
            Edit7->setFocus();
    } else if (watched == DBGrid6) {
        // Enter repeats a mouse click on the current row, so choosing a lot has one handler for
        // both. With no current row nothing is chosen, but the key is still consumed.
        const int r = DBGrid6->currentRow();
        if (r >= 0)
            emit DBGrid6->cellClicked(r, 0);
    } else
        return QFrame::eventFilter(watched, event);
    // Consumes the Enter, so the focused widget does not act on it a second time.
    return true;
}

// The same button opens and closes the lot list; the previous-price panel is hidden in both cases.
void PurchaseLineEditor::Button23Click()
{
    mPricePanel->hide();
    if (DBGrid6->isVisible()) {
        LineEditorParts::closeLotList(DBGrid6, Button23);
        return;
    }
    // A new line with no product looked up yet shows the lots of the row under the list's cursor.
    // An edit stays with its own product, even while the search text is being changed.
    const QString proNo =
        mMode == Mode::Add && !mLookedUp ? mProducts.text(QStringLiteral("pro_no")) : mLine.proNo;
    const auto lots = purchasedLots(mCtx.db, proNo);
    if (!lots) {
        showLookupFailure();
        return;
    }
    LineEditorParts::openLotList(DBGrid6, Button23, *lots, mMode != Mode::Add ? mLine.attrib : QString());
}

void PurchaseLineEditor::Button12Click()
{
    LineEditorParts::closeLotList(DBGrid6, Button23);
    // Unlike the lot list, this follows mLookedUp in an edit too: once the search text has been
    // changed, the row under the list's cursor counts.
    const QString proNo = mLookedUp ? mLine.proNo : mProducts.text(QStringLiteral("pro_no"));
    // What this supplier was paid on earlier purchases.
    const auto prices = previousPrices(mCtx.db, 3, proNo, mSetup.custNo);
    if (!prices) {
        showLookupFailure();
        return;
    }
    // Kept so that Button14Click can turn the grid's row number back into a price without parsing
    // the text shown.
    mPrices = *prices;
    LineEditorParts::showPrices({mPricePanel, DBGrid5, Button13, Button14}, mPrices);
}

void PurchaseLineEditor::Button14Click()
{
    // No selected row gives -1, which is refused together with rows past the end of mPrices.
    const int r = DBGrid5->currentRow();
    if (r < 0 || r >= int(mPrices.size()))
        return;
    // Only the box changes, not mLine.unitPrice; posting reads the price from the box.
    Edit10->setText(purchasePriceText(mPrices[std::size_t(r)]));
    mPricePanel->hide();
}

void PurchaseLineEditor::Button2Click()
{
    // Both tests are needed: the box may be empty although a lookup succeeded, or hold typed text
    // that was not looked up.
    if (MaskEdit1->text().isEmpty() || !mLookedUp) {
        Messages::warning(docMessageText(DocMessage::NoProduct));
        return;
    }
    // Has to happen before the request below reads the boxes. An order for 12 is written with
    // balance 12 and no lot.
    if (ordersOnly()) {
        // An order moves no stock: its balance is what it asks for.
        DBEdit17->clear();
        Edit1->setText(Edit5->text());
    }
    // What the user can type is handed to writeLine as text, just as it stands in the boxes.
    // Values without a box, such as the key, earn, sPrice and fgBill, come from mLine as the last
    // lookup left them.
    LineWriteRequest r;
    r.mode = mMode == Mode::Edit ? LineWriteRequest::Edit : LineWriteRequest::Add;
    r.kind = mSetup.kind;
    r.docNo = mSetup.docNo;
    r.autoKey = mLine.autoKey;
    r.proNo = mLine.proNo;
    r.attrib = DBEdit17->text();
    r.attrib2 = DBEdit18->text();
    r.qty = Edit5->text();
    r.unit = Edit7->text();
    r.unitPrice = Edit10->text();
    r.discount = Edit6->text();
    r.earn = mLine.earn;
    r.sPrice = mLine.sPrice;
    r.fgBill = mLine.fgBill;
    r.today = mSetup.today;
    PurchaseLineColumns p;
    for (std::size_t i = 0; i < mSalePriceBoxes.size(); ++i)
        p.salePrices[i] = mSalePriceBoxes[i]->text();
    p.expDate = Edit8->text();
    p.typePrice = mLine.typePrice;
    p.warnTerm = DBEdit19->text();
    p.balance = Edit1->text();
    r.purchase = p;
    const LineWriteAnswer a = writeLine(mCtx, r);
    // The duplicate-lot text names the product and the lot, so it is used when that is the one
    // message returned; other answers go to the shared message display, which is told whether the
    // write failed.
    if (a.outcome != LineWriteAnswer::Saved) {
        // Nothing was written: the boxes stay as typed for another try.
        if (a.messages == DocMessages{DocMessage::DuplicateLot})
            Messages::warning(duplicateLotText(r.proNo, r.attrib));
        else
            LineEditorParts::showMessages(a.messages, a.outcome == LineWriteAnswer::Failed);
        return;
    }
    // Taken now because closeEditor sets mMode to Normal.
    const bool added = mMode == Mode::Add;
    emit lineWritten(a.autoKey, added);
    DBEdit17->clear();
    // Continuous entry empties the line and the code it was opened with before reopening;
    // otherwise the next line would inherit the key and product of the one just saved.
    if (added && mSetup.continuous) {
        mLine = PurchaseLine();
        mOpenedWith.clear();
        openLineEditor(2);
    } else {
        closeEditor();
    }
    // Must follow the branch above: openLineEditor hides this banner and stops the timer, so an
    // earlier call would be undone at once.
    Panel19->setText(docMessageText(DocMessage::LineSaved));
    Panel19->show();
    Timer1->start();
}

// Runs once after a save, unless openLineEditor or cancel stops the timer first.
void PurchaseLineEditor::Timer1Timer()
{
    Panel19->hide();
    // A product looked up for the next line in the meantime stays.
    if (!mLookedUp)
        MaskEdit1->clear();
}

void PurchaseLineEditor::closeEditor()
{
    // The mode is back to Normal before closed is emitted, so a receiver already finds the editor
    // idle.
    mMode = Mode::Normal;
    hide();
    emit closed();
}

void PurchaseLineEditor::cancel()
{
    // A pending timeout would otherwise still act on the panel after it closed. Nothing is
    // written; the typed values are replaced the next time the editor opens.
    Timer1->stop();
    closeEditor();
}
