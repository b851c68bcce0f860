/*
 * Drives the entry of one document line, from product search to the stored row. Opening the panel
 * copies the setup, fills mLine and resets the boxes; each lookup then returns a LineFill that
 * showFill copies into mLine and the boxes. The flag mLookedUp ties the search box to mLine:
 * typing clears it, a successful lookup sets it, and posting without free text needs it. Enter
 * keys and focus changes arrive through eventFilter, which sends them to the handler of the box
 * concerned. Posting collects the boxes and mLine into one request for writeLine, after which the
 * panel closes or starts the next line.
 */
#include "documents/salelineeditor.h"

#include "core/globals.h"
#include "documents/documentkind.h"
#include "documents/documenttotals.h"
#include "documents/lineeditorparts.h"
#include "documents/linewrite.h"
#include "platform/messages.h"
#include "platform/picture/picture.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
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
using LineEditorParts::showMessages;

} // namespace

// The widget pointers have no value until build() has run, so it comes before anything that
// touches them. The panel then stays hidden until openForAdd or openForEdit shows it.
SaleLineEditor::SaleLineEditor(const DocumentContext &ctx, QWidget *parent)
    : QFrame(parent), mCtx(ctx), mProducts(ctx.db)
{
    setObjectName(QStringLiteral("Panel8"));
    setFrameShape(QFrame::StyledPanel);
    build();
    hide();
}

// Creates the widgets once for the life of the panel; opening and closing only reset, show or hide
// them. The connections come last because their handlers use widgets from all the groups above.
void SaleLineEditor::build()
{
    auto *grid = new QGridLayout(this);
    const auto caption = [this](const QString &thai, const QString &english) {
        return new QLabel(lang(thai, english), this);
    };

    // The product search and list.
    MaskEdit1 = namedEdit("MaskEdit1", this);
    // The hint tells the user to press Enter in the empty box for an item that is not in stock;
    // searchEnter carries that out by calling startFreeText.
    MaskEdit1->setToolTip(QStringLiteral("กด Enter ในขณะที่ข้อมูล ว่าง เพื่อป้อนรายการสินค้าที่ไม่มีใน Stock"));
    RadioGroup1 = LineEditorParts::productSearchChoice(this);
    DBGrid3 =
        LineEditorParts::productGrid(&mProducts,
                                     {lang(QStringLiteral("รหัสคอร์ส/สินค้า"), QStringLiteral("Product Id.")),
                                      lang(QStringLiteral("ชื่อคอร์ส/สินค้า"), QStringLiteral("Product Name")),
                                      lang(QStringLiteral("กลุ่ม"), QStringLiteral("Group"))},
                                     this);
    Button11 = namedButton("Button11", QStringLiteral("Refresh"), this);
    grid->addWidget(caption(QStringLiteral("ข้อมูลที่ต้องการค้นหา"), QStringLiteral("Search ...")), 0, 0);
    grid->addWidget(MaskEdit1, 0, 1, 1, 2);
    grid->addWidget(Button11, 0, 3);
    grid->addWidget(RadioGroup1, 1, 0, 2, 1);
    grid->addWidget(DBGrid3, 1, 1, 4, 3);

    // The lot, its list and the second detail.
    mLotLabel = caption(QStringLiteral("Lot No. / SN : "), QStringLiteral("Lot No./SN"));
    DBEdit17 = namedEdit("DBEdit17", this, true);
    Button23 = namedButton("Button23", lotButtonCaption(false), this);
    DBGrid6 = oneColumnGrid("DBGrid6", QStringLiteral("Serial Number (S/N)"), this);
    mSn2Label = caption(QStringLiteral("SN2"), QStringLiteral("SN2"));
    DBEdit18 = namedEdit("DBEdit18", this);
    grid->addWidget(mLotLabel, 5, 0);
    grid->addWidget(DBEdit17, 5, 1);
    grid->addWidget(Button23, 5, 2);
    grid->addWidget(mSn2Label, 6, 0);
    grid->addWidget(DBEdit18, 6, 1);
    grid->addWidget(DBGrid6, 5, 3, 4, 1);

    // Cost, quantity, unit, price, discount and what remains.
    DBEdit19 = namedEdit("DBEdit19", this, true);
    Edit5 = namedEdit("Edit5", this);
    Edit7 = namedEdit("Edit7", this, true);
    Edit10 = namedEdit("Edit10", this);
    Edit6 = namedEdit("Edit6", this);
    Edit1 = namedEdit("Edit1", this, true);
    Label15 = new QLabel(this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label52 = new QLabel(QStringLiteral("7 %"), this);
    Label52->setObjectName(QStringLiteral("Label52"));
    Label25 = caption(QStringLiteral("  ปรับ Stock สินค้า"), QStringLiteral("  Update Stock"));
    Label25->setObjectName(QStringLiteral("Label25"));
    Shape4 = new QLabel(this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setAutoFillBackground(true);
    const QList<std::pair<QLabel *, QLineEdit *>> boxes = {
        {caption(QStringLiteral("ราคาซื้อ"), QStringLiteral("Buy P.")), DBEdit19},
        {caption(QStringLiteral("จำนวน"), QStringLiteral("Qty")), Edit5},
        {caption(QStringLiteral("หน่วยนับ"), QStringLiteral("Unit")), Edit7},
        {caption(QStringLiteral("ราคา/หน่วย"), QStringLiteral("Unit Price")), Edit10},
        {caption(QStringLiteral("ลด %"), QStringLiteral("Disc %")), Edit6},
        {caption(QStringLiteral("คงเหลือ"), QStringLiteral("Balance")), Edit1}};
    int row = 7;
    for (const auto &[l, e] : boxes) {
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        ++row;
    }
    // These fixed rows depend on the loop above, which starts at 7: cost 7, quantity 8, unit 9,
    // unit price 10, discount 11, balance 12. The tax label therefore stands beside the unit price
    // and Label15 beside the balance. A box added to the list shifts the rows, and these numbers
    // must follow.
    grid->addWidget(Label52, 10, 2);
    grid->addWidget(Label15, 12, 2, 1, 2);
    grid->addWidget(Label25, 13, 0);
    grid->addWidget(Shape4, 13, 1);

    // The free-text item.
    mFreeLabel = caption(QStringLiteral("ชื่อคอร์ส/สินค้าที่ไม่มีใน Stock"), QStringLiteral("Descript"));
    Edit17 = namedEdit("Edit17", this);
    grid->addWidget(mFreeLabel, 14, 0);
    grid->addWidget(Edit17, 14, 1, 1, 3);

    // The product's picture.
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(120, 120);
    Image2->setScaledContents(true);
    mPictureLabel = new QLabel(this);
    mPictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    grid->addWidget(Image2, 13, 3, 2, 1);
    grid->addWidget(mPictureLabel, 15, 3);

    // Previous prices.
    const LineEditorParts::PricePanel prices = LineEditorParts::makePricePanel(this);
    mPricePanel = prices.panel;
    DBGrid5 = prices.grid;
    Button13 = prices.cancel;
    Button14 = prices.use;
    grid->addWidget(mPricePanel, 9, 3, 4, 1);

    // The buttons and the saved banner.
    Button1 = namedButton("Button1", lang(QStringLiteral("จบ/ยกเลิก"), QStringLiteral("Cancel")), this);
    Button2 = namedButton("Button2", lang(QStringLiteral("ตกลง"), QStringLiteral("Post")), this);
    Button12 = namedButton("Button12", lang(QStringLiteral("ราคาเดิม"), QStringLiteral("Old Price")), this);
    Panel19 = new QLabel(QStringLiteral("บันทึกเสร็จแล้ว"), this);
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
    // One timeout for each start: the banner is taken down once, 500 ms after a saved line.
    Timer1->setSingleShot(true);

    mFreeLabel->hide();
    Edit17->hide();
    DBGrid6->hide();
    mPricePanel->hide();
    Panel19->hide();

    // Enter walks the boxes; the boxes that look something up take their own.
    new EnterSequence(this, {Edit17, DBEdit18, Edit5});
    new EnterSequence(this, {Edit7, Edit10, Edit6}, Button2);
    // Qt calls the filter installed last first, so on Edit5 this filter sees Enter before one that
    // was installed earlier. Since eventFilter returns true for it, quantityEnter alone picks the
    // next box.
    for (QWidget *w :
         {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(DBEdit17), static_cast<QWidget *>(Edit5),
          static_cast<QWidget *>(DBGrid3), static_cast<QWidget *>(DBGrid6)})
        w->installEventFilter(this);

    // textEdited comes from the user's typing and not from setText, so handlers can write the
    // found number or name into the box without losing mLookedUp. Typing does clear it, because
    // mLine then no longer belongs to the text shown.
    connect(MaskEdit1, &QLineEdit::textEdited, this, [this](const QString &typed) {
        mLookedUp = false;
        DBGrid3->setEnabled(true);
        const int kind = RadioGroup1->itemIndex();
        // Search kind 1, the name, is matched with case; the other kinds ignore it. searchEnter
        // repeats this rule and must change together with it.
        mProducts.locate(searchColumn(kind), typed,
                         kind == 1 ? KeyedDataSet::PartialKey
                                   : KeyedDataSet::PartialKey | KeyedDataSet::CaseInsensitive);
    });
    // idClicked is sent for a user's click, not for a change made in code, which is why
    // openLineEditor calls openProductList itself after setItemIndex.
    connect(RadioGroup1->button(0)->group(), &QButtonGroup::idClicked, this, [this] {
        openProductList();
        MaskEdit1->setFocus();
    });
    // Keeps the grid's selection on the data set's record, for instance while typing moves it.
    // Selecting a row in code does not send clicked, so no lookup starts from here. A negative
    // position has no row to select.
    connect(&mProducts, &KeyedDataSet::currentChanged, this, [this] {
        const int r = mProducts.position();
        if (r >= 0)
            DBGrid3->selectRow(r);
    });
    // The data set must move first, because chooseListProduct reads the product from its current
    // record and not from the clicked index. A click continues at the discount, while Enter in the
    // list continues at the quantity.
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex &i) {
        mProducts.moveToRow(i.row());
        chooseListProduct(Edit6);
    });
    connect(DBGrid6, &QTableWidget::cellClicked, this,
            [this](int r, int) { lotPicked(DBGrid6->item(r, 0)->text()); });
    connect(Button11, &QPushButton::clicked, this, &SaleLineEditor::openProductList);
    connect(Button1, &QPushButton::clicked, this, &SaleLineEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &SaleLineEditor::Button2Click);
    connect(Button23, &QPushButton::clicked, this, &SaleLineEditor::Button23Click);
    connect(Button12, &QPushButton::clicked, this, &SaleLineEditor::Button12Click);
    connect(Button14, &QPushButton::clicked, this, &SaleLineEditor::Button14Click);
    connect(Timer1, &QTimer::timeout, this, &SaleLineEditor::Timer1Timer);
}

bool SaleLineEditor::searchByName() const
{
    return RadioGroup1->itemIndex() == 1;
}

void SaleLineEditor::openProductList()
{
    LineEditorParts::openProductList(mProducts, RadioGroup1->itemIndex(), mCtx.dialect());
}

// mSetup has to be stored first: ResetLineEditor takes the new line's discount from it.
void SaleLineEditor::openForAdd(const SaleLineSetup &setup)
{
    mSetup = setup;
    mMode = Mode::Add;
    ResetLineEditor();
    openLineEditor(2);
}

void SaleLineEditor::openForEdit(const SaleLineSetup &setup, qint64 autoKey)
{
    mSetup = setup;
    // The result has two levels: an empty outer optional is a database failure, an empty inner one
    // means that no such line is stored. Both return before mMode and mLine change and before the
    // panel is shown.
    const auto line = storedLine(mCtx.db, setup.kind, autoKey);
    if (!line) {
        Messages::error(mCtx.db.lastError());
        return;
    }
    if (!*line) {
        Messages::warning(docMessageText(DocMessage::LineMissing));
        return;
    }
    mMode = Mode::Edit;
    mLine = **line;
    openLineEditor(1);
}

void SaleLineEditor::ResetLineEditor()
{
    mLine = EditorLine();
    mLine.discount = mSetup.custDisc;
}

// Undoes what the previous line may have left, such as free-text entry or open lists, then fills
// the boxes. Mode 1 looks up the product of mLine; any other value prepares a new line.
void SaleLineEditor::openLineEditor(int mode)
{
    show();
    raise();
    mFreeText = false;
    mLookedUp = false;
    // startFreeText disables the first four of these and a search without a match disables the
    // product list, so every opening enables them again.
    for (QWidget *w :
         {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(DBEdit17),
          static_cast<QWidget *>(DBEdit19), static_cast<QWidget *>(Edit1), static_cast<QWidget *>(DBGrid3)})
        w->setEnabled(true);
    mFreeLabel->hide();
    Edit17->hide();
    Edit17->clear();
    LineEditorParts::closeLotList(DBGrid6, Button23);
    mPricePanel->hide();
    Panel19->hide();
    Button12->setEnabled(true);
    Button2->setEnabled(true);
    Edit7->setReadOnly(true);
    // The list is opened again only when it stands on another search kind or is closed, so
    // consecutive lines can go on using the open list.
    if (RadioGroup1->itemIndex() != 0 || !mProducts.isOpen()) {
        RadioGroup1->setItemIndex(0);
        openProductList();
    }
    if (!mLine.proNo.isEmpty())
        mProducts.locate(QStringLiteral("pro_no"), mLine.proNo);
    // Only the last digit of the kind counts. 1, 2, 7 and 8 show the two labels, 3 and 4 hide
    // them, and the other digits leave them as they are.
    const int kind = mSetup.kind % 10;
    const bool lotLabels = kind == 1 || kind == 2 || kind == 7 || kind == 8;
    if (lotLabels || kind == 3 || kind == 4) {
        mLotLabel->setVisible(lotLabels);
        mSn2Label->setVisible(lotLabels);
    }

    // The stored line goes along as the request's current line, with the edit flag taken from
    // mMode. If the product is not found, mLookedUp stays false, and Button2Click refuses the line
    // until a product has been chosen.
    if (mode == 1) {
        LookupRequest r = lookupRequest();
        r.proNo = mLine.proNo;
        const auto fill = ShowChosenProduct(mCtx.db, r);
        if (!fill) {
            showLookupFailure();
        } else if (fill->found) {
            showFill(*fill);
            MaskEdit1->setText(searchByName() ? mLine.proName : mLine.proNo);
            mLookedUp = true;
        }
        MaskEdit1->setFocus();
        return;
    }

    // A new line: the product under the list's cursor gives the unit, the
    // cost and the stock shown until a product is chosen.
    const auto product = readEditorProduct(mCtx.db, mProducts.text(QStringLiteral("pro_no")));
    Money cost, stock;
    if (product && product->found) {
        // A product whose cutStock is "0" shows its own buying price; others show the cost from
        // their lots. A failed query falls back to a default Money below without a message. Cost
        // and balance are for display: Button2Click sends neither of them.
        const auto c = product->cutStock != QLatin1String("0") ? InStockLotCost(mCtx.db, product->proNo)
                                                               : std::optional<Money>(product->buyPrice);
        const auto s = LotBalanceQty(mCtx.db, product->proNo, mSetup.stockLot, product->cutStock);
        cost = c.value_or(Money());
        stock = s.value_or(Money());
        Edit7->setText(product->unit);
    } else {
        Edit7->clear();
    }
    // The starting values of a new line are quantity 1, price 0 and the party's discount.
    // mLookedUp is still false, so they cannot be posted as a product line before a lookup has
    // replaced them.
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(boxText(mSetup.custDisc));
    MaskEdit1->clear();
    DBEdit17->clear();
    DBEdit18->clear();
    DBEdit19->setText(costText(cost));
    Edit1->setText(boxText(stock));
    Label15->clear();
    Image2->clear();
    mPictureLabel->clear();
    MaskEdit1->setReadOnly(false);
    // Gaining the focus runs the FocusIn branch of eventFilter, which sets the stock indicator by
    // the document's kind.
    MaskEdit1->setFocus();
}

// Gathers what all lookups share. Callers add the product number, and lotEnter the lot. The
// current line is mLine, not the text in the boxes, so an edit that exists only in a box is
// unknown to the lookup.
LookupRequest SaleLineEditor::lookupRequest() const
{
    LookupRequest r;
    r.kind = mSetup.kind;
    r.edit = mMode == Mode::Edit;
    r.searchByName = searchByName();
    r.custDisc = mSetup.custDisc;
    r.grade = mSetup.custGrade;
    r.today = mSetup.today;
    r.current = mLine;
    return r;
}

void SaleLineEditor::showLookupFailure()
{
    Messages::error(mCtx.db.lastError());
}

// The colour is pasted into a style sheet, so it must be a name or value that Qt style sheets
// accept.
void SaleLineEditor::setStockIndicator(const QString &caption, const QString &colour)
{
    Shape4->setText(caption);
    Shape4->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
}

void SaleLineEditor::showPicture(const QString &proNo)
{
    QImage picture = Picture::load(appFile(QStringLiteral("picture\\") + proNo + QStringLiteral(".jpg")));
    mPictureLabel->clear();
    if (picture.isNull()) {
        mPictureLabel->setText(lang(QStringLiteral("ไม่พบรูป ..."), QStringLiteral("No picture ...")));
        picture = Picture::load(appFile(QStringLiteral("picture\\temp.jpg")));
        if (picture.isNull())
            picture = Picture::placeholder(Image2->size());
    }
    Image2->setPixmap(QPixmap::fromImage(picture));
}

void SaleLineEditor::showFill(const LineFill &fill)
{
    // This must come before mLine is replaced, since it compares the old product with the new one.
    // Picking another lot of the same product thus does not read the picture file again, while a
    // label cleared for a new line does load it.
    if (fill.line.proNo != mLine.proNo || Image2->pixmap().isNull())
        showPicture(fill.line.proNo);
    // From here mLine is the line being edited, and the boxes are rewritten from it and from the
    // fill, including those the user has typed in.
    mLine = fill.line;
    if (mLine.cutStock != QLatin1String("0"))
        setStockIndicator(QStringLiteral("  <Update Stock>"), QStringLiteral("blue"));
    else
        setStockIndicator(QStringLiteral("  <Not Update Stock>"), QStringLiteral("white"));
    Edit1->setText(boxText(fill.stock));
    Label15->setText(fill.remainingLabel);
    Edit5->setText(boxText(mLine.qty));
    Edit7->setText(mLine.unit);
    Edit10->setText(fill.unitPriceText);
    Edit6->setText(boxText(mLine.discount));
    DBEdit17->setText(fill.lotBox);
    DBEdit18->setText(mLine.attrib2);
    DBEdit19->setText(fill.costText);
    Label52->setText(taxLabelText(mLine.taxRate));
}

void SaleLineEditor::searchEnter()
{
    if (MaskEdit1->text().isEmpty()) {
        startFreeText();
        return;
    }
    // A text no product begins with takes no product, not the row the list
    // happens to stand on.
    const int kind = std::max(0, RadioGroup1->itemIndex());
    // Example: in a search that ignores case, "ab" accepts a record starting with "AB01". In the
    // name search the same text is refused for "AB Cream", because case counts there.
    const QString typed = MaskEdit1->text();
    const bool matches =
        mProducts.hasRecord() && mProducts.text(searchColumn(kind))
                                     .startsWith(typed, kind == 1 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (!matches) {
        mLookedUp = false;
        Label15->setText(lang(QStringLiteral(" ไม่พบรายการนี้ .."), QStringLiteral(" Not Found ..")));
        // The list stays disabled until the user types again or the search box regains the focus.
        DBGrid3->setEnabled(false);
        return;
    }
    MaskEdit1->setText(mProducts.text(QLatin1String(searchByName() ? "pro_name" : "pro_no")));
    // The focus moves to the list, where a further Enter looks the product up again and goes on to
    // the quantity.
    chooseListProduct(DBGrid3);
}

// Looks up the list's current product and makes it the line's product; focusAfter gets the focus
// only on success. An empty result is a database failure and shows an error, while found == false
// is an ordinary miss told in Label15. An empty list does nothing.
void SaleLineEditor::chooseListProduct(QWidget *focusAfter)
{
    if (!mProducts.hasRecord())
        return;
    LookupRequest r = lookupRequest();
    r.proNo = mProducts.text(QStringLiteral("pro_no"));
    const auto fill = ShowChosenProduct(mCtx.db, r);
    if (!fill) {
        showLookupFailure();
        return;
    }
    if (!fill->found) {
        Label15->setText(lang(QStringLiteral(" ไม่พบรายการนี้ .."), QStringLiteral(" Not Found ..")));
        DBGrid3->setEnabled(false);
        return;
    }
    showFill(*fill);
    MaskEdit1->setText(searchByName() ? mLine.proName : mLine.proNo);
    mLookedUp = true;
    focusAfter->setFocus();
}

// Turns the panel to an item without a product record. mLine starts over so that no price, lot or
// product of an earlier lookup remains, and with mLookedUp false neither the quantity box nor its
// loss of focus applies a price level.
void SaleLineEditor::startFreeText()
{
    mFreeText = true;
    mLookedUp = false;
    const Money discount;
    mLine = EditorLine();
    mLine.cutStock = QString("");
    for (QWidget *w : {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(DBEdit17),
                       static_cast<QWidget *>(DBEdit19), static_cast<QWidget *>(Edit1)})
        w->setEnabled(false);
    DBEdit19->setText(QStringLiteral("0"));
    Edit1->setText(QStringLiteral("0"));
    DBEdit17->clear();
    mLotLabel->hide();
    mSn2Label->hide();
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(boxText(discount));
    Edit7->clear();
    // There is no product to supply the unit here, so it may be typed. openLineEditor makes the
    // box read-only again.
    Edit7->setReadOnly(false);
    Label15->clear();
    setStockIndicator(QStringLiteral(" <Not Update Stock>"), QStringLiteral("red"));
    mFreeLabel->show();
    Edit17->clear();
    Edit17->show();
    Edit17->setFocus();
}

void SaleLineEditor::lotEnter()
{
    LookupRequest r = lookupRequest();
    // Before a product has been chosen, the lot is looked up for the product under the list's
    // cursor.
    r.proNo = mLine.proNo.isEmpty() ? mProducts.text(QStringLiteral("pro_no")) : mLine.proNo;
    r.lot = DBEdit17->text();
    const auto fill = PickProductFromList(mCtx.db, r);
    if (!fill) {
        showLookupFailure();
        return;
    }
    // An unknown lot gives no message: the text stays in the box, and mLine and the focus do not
    // change.
    if (!fill->found)
        return;
    showFill(*fill);
    MaskEdit1->setText(searchByName() ? mLine.proName : mLine.proNo);
    mLookedUp = true;
    mPricePanel->hide();
    DBEdit18->setFocus();
}

void SaleLineEditor::lotPicked(const QString &lot)
{
    // The box must hold the lot before lotEnter runs, because lotEnter reads it from there. The
    // list closes whether or not the lookup succeeds.
    DBEdit17->setText(lot);
    lotEnter();
    LineEditorParts::closeLotList(DBGrid6, Button23);
}

void SaleLineEditor::applyPriceLevel()
{
    // The starting price is the one typed in Edit10; if that text gives no number, the line's last
    // known price is used. The result goes to both mLine and the box, so that they agree
    // afterwards.
    const auto price = ApplyPriceLevel(mCtx.db, mLine.proNo, mSetup.custGrade, Edit5->text(),
                                       readNumberBox(Edit10->text()).value_or(mLine.unitPrice));
    if (!price)
        return; // a quantity that is no number is told at "ตกลง"
    mLine.unitPrice = *price;
    Edit10->setText(boxText(*price));
}

// Enter in the quantity box. With last digit 1 or 2 a looked-up product gets its price for this
// quantity first. A product with cutStock "1" skips the unit and goes to the price; others stop at
// the unit.
void SaleLineEditor::quantityEnter()
{
    const int kind = mSetup.kind % 10;
    if ((kind == 1 || kind == 2) && !MaskEdit1->text().isEmpty() && mLookedUp)
        applyPriceLevel();
    if (mLine.cutStock == QLatin1String("1"))
        Edit10->setFocus();
    else
        Edit7->setFocus();
}

// Focus changes only cause side effects and are passed on, so the boxes still handle them. Of the
// key events only Enter is consumed, and only for the five widgets named below.
bool SaleLineEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MaskEdit1 && event->type() == QEvent::FocusIn) {
        // Last digits 1 to 4 show blue and 9 shows green; for other digits the indicator keeps
        // what the last lookup or entry set.
        const int kind = mSetup.kind % 10;
        if (kind >= 1 && kind <= 4)
            setStockIndicator(QStringLiteral(" <Update Stock>"), QStringLiteral("blue"));
        else if (kind == 9)
            setStockIndicator(QStringLiteral(" <Not Update Stock>"), QStringLiteral("green"));
        DBGrid3->setEnabled(true);
    }
    if (watched == Edit5 && event->type() == QEvent::FocusOut) {
        // Leaving the quantity by Tab or mouse prices the line too, except for last digits 3 to 6
        // and for lines whose typePrice is not "0". quantityEnter moves the focus as well, so this
        // also runs after its own pricing.
        const int kind = mSetup.kind % 10;
        if (kind != 3 && kind != 4 && kind != 5 && kind != 6 && mLookedUp && !MaskEdit1->text().isEmpty() &&
            mLine.typePrice == QLatin1String("0"))
            applyPriceLevel();
    }
    if (!isEnterKey(event))
        return QFrame::eventFilter(watched, event);
    if (watched == MaskEdit1)
        searchEnter();
    else if (watched == DBGrid3)
        chooseListProduct(Edit5);
    else if (watched == DBEdit17)
        lotEnter();
    else if (watched == Edit5)
        quantityEnter();
    else if (watched == DBGrid6) {
        // currentRow is -1 when no cell is current; Enter is then swallowed without choosing a
        // lot.
        const int r = DBGrid6->currentRow();
        if (r >= 0)
            lotPicked(DBGrid6->item(r, 0)->text());
    } else
        return QFrame::eventFilter(watched, event);
    return true;
}

// Works as a toggle: a visible lot list is closed, otherwise the lots are read afresh and shown.
// The price panel is hidden either way, as Button12Click closes this list in turn.
void SaleLineEditor::Button23Click()
{
    mPricePanel->hide();
    if (DBGrid6->isVisible()) {
        LineEditorParts::closeLotList(DBGrid6, Button23);
        return;
    }
    // On a new line without a lookup, mLine has no product yet, so the one under the list's cursor
    // is used. A changed line keeps to its own product even while mLookedUp is false.
    const QString proNo =
        mMode == Mode::Add && !mLookedUp ? mProducts.text(QStringLiteral("pro_no")) : mLine.proNo;
    const auto lots = inStockLots(mCtx.db, proNo);
    if (!lots) {
        showLookupFailure();
        return;
    }
    LineEditorParts::openLotList(DBGrid6, Button23, *lots, mMode != Mode::Add ? mLine.attrib : QString());
}

void SaleLineEditor::Button12Click()
{
    LineEditorParts::closeLotList(DBGrid6, Button23);
    const QString proNo = mLookedUp ? mLine.proNo : mProducts.text(QStringLiteral("pro_no"));
    const auto prices = previousPrices(mCtx.db, mSetup.kind, proNo, mSetup.custNo);
    if (!prices) {
        showLookupFailure();
        return;
    }
    // Kept because Button14Click finds the chosen price by its row number; the grid's rows and
    // this vector must stay in the same order.
    mPrices = *prices;
    LineEditorParts::showPrices({mPricePanel, DBGrid5, Button13, Button14}, mPrices);
}

void SaleLineEditor::Button14Click()
{
    const int r = DBGrid5->currentRow();
    // The row is -1 when nothing is selected. Both bounds are checked before the conversion to an
    // unsigned index, where -1 would become a huge number.
    if (r < 0 || r >= int(mPrices.size()))
        return;
    // mLine gets the price as well as the box, since applyPriceLevel falls back on it when the box
    // holds no number.
    mLine.unitPrice = mPrices[std::size_t(r)];
    Edit10->setText(boxText(mLine.unitPrice));
    mPricePanel->hide();
}

void SaleLineEditor::Button2Click()
{
    // A name of blanks only does not count as free text, so such a line falls under the product
    // check and is refused unless a product was looked up.
    const bool freeText = mFreeText && !Edit17->text().trimmed().isEmpty();
    if (!freeText && (MaskEdit1->text().isEmpty() || !mLookedUp)) {
        Messages::warning(docMessageText(DocMessage::NoProduct));
        emit accepted();
        return;
    }
    LineWriteRequest r;
    r.mode = mMode == Mode::Edit ? LineWriteRequest::Edit : LineWriteRequest::Add;
    r.kind = mSetup.kind;
    r.docNo = mSetup.docNo;
    r.autoKey = mLine.autoKey;
    r.proNo = freeText ? QString("") : mLine.proNo;
    r.freeName = freeText ? Edit17->text().trimmed() : QString("");
    r.attrib = freeText ? QString("") : DBEdit17->text();
    r.attrib2 = DBEdit18->text();
    // Quantity, unit, price and discount go as typed, without conversion here; writeLine answers
    // for text it does not accept.
    r.qty = Edit5->text();
    r.unit = Edit7->text();
    r.unitPrice = Edit10->text();
    r.discount = Edit6->text();
    r.proMix = mLine.proMix.isNull() ? QString("") : mLine.proMix;
    r.earn = mLine.earn;
    r.sPrice = mLine.sPrice;
    r.fgBill = mLine.fgBill;
    r.today = mSetup.today;
    const LineWriteAnswer a = writeLine(mCtx, r);
    if (a.outcome != LineWriteAnswer::Saved) {
        // Nothing was written: the boxes stay as typed for another try.
        showMessages(a.messages, a.outcome == LineWriteAnswer::Failed);
        emit accepted();
        return;
    }
    // Taken before lineWritten is emitted, so what the receivers of that signal do cannot change
    // which branch follows.
    const bool added = mMode == Mode::Add;
    emit lineWritten(a.autoKey, added);
    Panel19->setText(docMessageText(DocMessage::LineSaved));
    Panel19->show();
    Timer1->start();
    DBEdit17->clear();
    // Continuous entry: mMode stays Add and mSetup is reused, so the next line belongs to the same
    // document. A changed line closes the panel even with this setting.
    if (added && mCtx.settings.SKIN_RENT == QLatin1String("1")) {
        ResetLineEditor();
        openLineEditor(2);
        // openLineEditor has just hidden the banner, so it is shown again for the rest of the 500
        // ms.
        Panel19->show();
    } else {
        closeEditor();
    }
    emit accepted();
}

// This also runs after the panel has closed, which works because closing only hides the widgets.
void SaleLineEditor::Timer1Timer()
{
    Panel19->hide();
    // A product looked up for the next line in the meantime stays.
    if (!mLookedUp)
        MaskEdit1->clear();
}

// The common end of cancelling and of a write without continuous entry. mMode is reset first and
// closed is emitted last, so a receiver already finds the panel hidden and in Normal mode. mLine
// keeps its old values until the next opening replaces them.
void SaleLineEditor::closeEditor()
{
    mMode = Mode::Normal;
    mFreeText = false;
    for (QWidget *w : {static_cast<QWidget *>(MaskEdit1), static_cast<QWidget *>(DBEdit17),
                       static_cast<QWidget *>(DBEdit19), static_cast<QWidget *>(Edit1)})
        w->setEnabled(true);
    mFreeLabel->hide();
    Edit17->hide();
    Edit17->clear();
    hide();
    emit closed();
}

void SaleLineEditor::Button1Click()
{
    cancel();
}

// What was typed is dropped without a question, and accepted is not emitted on this path, only
// closed.
void SaleLineEditor::cancel()
{
    closeEditor();
}
