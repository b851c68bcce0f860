/*
 * Builds the barcode printing window: a product list to pick from, three pages of sticker
 * positions and the options they share. A picked row goes into the code and name boxes, from there
 * into the two barcode pictures and G.BarcodeText. A print button gathers boxes, options and the
 * ticks of its own page, has them checked and copied into the globals, and previews the sheet made
 * from those globals. The list is opened the first time the window is shown, not while it is
 * built.
 */
#include "labels/cprint_barcode.h"

#include "core/globals.h"
#include "core/helpvideos.h"
#include "core/inputchecks.h"
#include "platform/messages.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/barcodewidget.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "registers/listgrid.h"
#include "registers/productsets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QStringList kNoYes = {QStringLiteral("No"), QStringLiteral("Yes")};

// The order matters: the item index is used as the value, 0 for no and 1 for yes, by the print
// options and by the tests on RadioGroup1.
QStringList noYes(const QString &no, const QString &yes)
{
    return {lang(no, kNoYes[0]), lang(yes, kNoYes[1])};
}

QLineEdit *namedEdit(const char *name, int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

Tprint_barcode::Tprint_barcode(QWidget *parent) : QWidget(parent)
{
    // Closing deletes the window, so it must be created with new; the destructor then closes the
    // connection.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("print_barcode"));
    move(1, 1);
    // A failed connection is reported, but the window is still built.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    // Must exist before buildProductPage() runs, because the grid's model is made over the rows of
    // this list.
    mProducts = std::make_unique<CodeNameList>(
        mConn, SqlDialect::fromProvider(G.ProviderNo, SqlDialect::ReservedForm::Substr),
        QStringLiteral("product"), QStringLiteral("pro_no"), QStringLiteral("pro_name"));
    const bool english = Language::english();
    setWindowTitle(
        lang(QStringLiteral("พิมพ์บาร์โค๊ด บนป้าย Sticker เอนกประสงค์"), QStringLiteral(" Print Barcode")));

    Edit1 = namedEdit("Edit1", 15, this);
    Edit1->setReadOnly(true);
    // A read-only box still takes the focus, and the filter runs Edit1Exit() when it loses it
    // again.
    Edit1->installEventFilter(this);
    Edit2 = namedEdit("Edit2", 25, this);
    Edit2->setReadOnly(true);
    // Top and left margin. They move only the A9 and A10 sheets, but the print request parses them
    // for every kind, so both must hold a number for an A4 print as well.
    Edit3 = namedEdit("Edit3", 3, this);
    Edit3->setText(QStringLiteral("2"));
    Edit4 = namedEdit("Edit4", 3, this);
    Edit4->setText(QStringLiteral("6"));
    // Ean1 is more than a picture: with RadioGroup1 on "Yes" the code it holds after setCode()
    // replaces the one in Edit1.
    Ean1 = new BarcodeWidget(this);
    Ean1->setObjectName(QStringLiteral("Ean1"));
    Ean1->setSymbology(Symbology::Ean13);
    Ean2 = new BarcodeWidget(this);
    Ean2->setObjectName(QStringLiteral("Ean2"));
    Ean2->setSymbology(Symbology::Code128);

    RadioGroup1 = new RadioGroup(
        QStringLiteral("RadioGroup1"),
        lang(QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"), QStringLiteral(" Automatic set digit #13 ")),
        noYes(QStringLiteral("ไม่กำหนด"), QStringLiteral("กำหนด")), this);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"),
                                 lang(QStringLiteral("  พิมพ์เส้น  "), QStringLiteral(" Print Line ")),
                                 noYes(QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")), this);
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"),
                                 lang(QStringLiteral("  พิมพ์ชื่อสินค้า  "), QStringLiteral(" Print Name ")),
                                 noYes(QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")), this);
    // The item order left, middle, right gives the indexes 0, 1 and 2 that barcodeStickerRequest()
    // turns into an alignment.
    RadioGroup4 = new RadioGroup(QStringLiteral("RadioGroup4"),
                                 lang(QStringLiteral("  ตำแหน่งพิมพ์  "), QStringLiteral(" Position Print ")),
                                 {lang(QStringLiteral("ชิดซ้าย"), QStringLiteral("Left")),
                                  lang(QStringLiteral("ตรงกลาง"), QStringLiteral("Middle")),
                                  lang(QStringLiteral("ชิดขวา"), QStringLiteral("Right"))},
                                 this);
    RadioGroup1->setItemIndex(0);
    RadioGroup2->setItemIndex(0);
    RadioGroup3->setItemIndex(0);
    RadioGroup4->setItemIndex(english ? 0 : 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // This page must stay first, since FormActivate() selects index 0 to start on the product
    // list.
    PageControl1->addTab(buildProductPage(), lang(QStringLiteral("ข้อมูลสินค้า    "), QStringLiteral("Product")));
    PageControl1->addTab(
        buildPrintPage(StickerPage::A4,
                       lang(QStringLiteral("กระดาษหรือสติกเกอร์แผ่น ขนาด A4 "), QStringLiteral("STICKER A4")),
                       BarcodeSheetKind::A4Ean13, BarcodeSheetKind::A4Code128),
        lang(QStringLiteral("พิมพ์ขนาด A4 "), QStringLiteral("Print A4")));
    PageControl1->addTab(buildPrintPage(StickerPage::A9,
                                        lang(QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A4 / A9"),
                                             QStringLiteral("STICKER A9")),
                                        BarcodeSheetKind::A9Ean13, BarcodeSheetKind::A9Code128),
                         lang(QStringLiteral("พิมพ์ขนาด A9 "), QStringLiteral("Print A9")));
    PageControl1->addTab(
        buildPrintPage(StickerPage::A10,
                       lang(QStringLiteral("ป้ายสติกเกอร์อเนกประสงค์ ขนาด A10"), QStringLiteral("STICKER A10")),
                       BarcodeSheetKind::A10Ean13, BarcodeSheetKind::A10Code128),
        lang(QStringLiteral("พิมพ์ขนาด A10"), QStringLiteral("Print A10")));

    auto *margins =
        new QGroupBox(lang(QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "), QStringLiteral(" Set Printing ")), this);
    auto *marginForm = new QFormLayout(margins);
    marginForm->addRow(lang(QStringLiteral("ระยะกั้นบน (Top)"), QStringLiteral("Top Margin")), Edit3);
    marginForm->addRow(lang(QStringLiteral("ระยะกั้นซ้าย (Left)"), QStringLiteral(" Left Margin")), Edit4);

    auto *side = new QVBoxLayout;
    auto *boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Ean13"), Ean1);
    boxes->addRow(QStringLiteral("Code128"), Ean2);
    boxes->addRow(lang(QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No")), Edit1);
    boxes->addRow(lang(QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")), Edit2);
    side->addLayout(boxes);
    for (QWidget *w : {static_cast<QWidget *>(RadioGroup1), static_cast<QWidget *>(RadioGroup2),
                       static_cast<QWidget *>(RadioGroup3), static_cast<QWidget *>(RadioGroup4),
                       static_cast<QWidget *>(margins)})
        side->addWidget(w);
    side->addStretch();
    auto *layout = new QGridLayout(this);
    layout->addWidget(PageControl1, 0, 0);
    layout->addLayout(side, 0, 1);

    new EnterSequence(this);
}

Tprint_barcode::~Tprint_barcode()
{
    mConn.close();
}

QWidget *Tprint_barcode::buildProductPage()
{
    // Made without a parent; the tab widget takes ownership when the constructor adds the page.
    auto *page = new QWidget;
    RadioGroup6 = new RadioGroup(QStringLiteral("RadioGroup6"),
                                 lang(QStringLiteral("  ค้นหาโดย  "), QStringLiteral(" Search By ")),
                                 {lang(QStringLiteral("รหัส"), QStringLiteral("Product No")),
                                  lang(QStringLiteral("ชื่อ"), QStringLiteral("Product Name"))},
                                 page);
    // Index 1 means by name, which is what openList() tests. The window starts by code in English
    // and by name in Thai.
    RadioGroup6->setItemIndex(Language::english() ? 0 : 1);
    Edit5 = namedEdit("Edit5", 50, page);
    // The model gets the list's own row set, the same one showFirstRow() and pickCurrent() read.
    mModel = new KeyedDataSetModel(&mProducts->rows(), this);
    mModel->setColumns({QStringLiteral("pro_no"), QStringLiteral("pro_name")},
                       {lang(QStringLiteral("รหัส"), QStringLiteral("Product No.")),
                        lang(QStringLiteral("ชื่อ"), QStringLiteral("Product Name"))});
    DBGrid1 = newListGrid("DBGrid1", mModel, page);
    auto *help = new HelpPicture([] { ShowHelpVideoPrintBarcode(); }, page);
    help->setObjectName(QStringLiteral("Image3"));

    auto *search = new QFormLayout;
    search->addRow(lang(QStringLiteral("ต้องการค้นหา"), QStringLiteral("Search for...")), Edit5);
    auto *layout = new QGridLayout(page);
    layout->addWidget(RadioGroup6, 0, 0);
    layout->addLayout(search, 0, 1);
    layout->addWidget(help, 0, 2);
    layout->addWidget(DBGrid1, 1, 0, 1, 3);

    for (int i = 0; i < RadioGroup6->count(); ++i)
        connect(RadioGroup6->button(i), &QAbstractButton::clicked, this, &Tprint_barcode::RadioGroup6Click);
    // Despite its name the handler runs on the Enter key, not when the box gains the focus.
    connect(Edit5, &QLineEdit::returnPressed, this, &Tprint_barcode::Edit5Enter);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid1CellClick(i.row()); });
    return page;
}

// Builds one print page: a tick box for each position and a button for each symbology. It also
// fills the page's row of mPositions, from which ticks() later reads.
QWidget *Tprint_barcode::buildPrintPage(StickerPage which, const QString &heading, BarcodeSheetKind ean13,
                                        BarcodeSheetKind code128)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(heading, page));
    layout->addWidget(
        new QLabel(lang(QStringLiteral("กำหนดตำแหน่งที่พิมพ์"), QStringLiteral("Choose Label to print")), page));
    auto *grid = new QGridLayout;
    const QString prefix = which == StickerPage::A4   ? QStringLiteral("A4_")
                           : which == StickerPage::A9 ? QStringLiteral("A9_")
                                                      : QStringLiteral("A10_");
    const int n = stickerPagePositions(which);
    for (int k = 0; k < n; ++k) {
        auto *box = new QCheckBox(QString::number(k + 1), page);
        box->setObjectName(prefix + QString::number(k + 1));
        // Three boxes to a row: k = 4 lands in row 1, column 1. Thirty positions fill ten rows and
        // the 24 of the A10 page fill eight.
        grid->addWidget(box, k / 3, k % 3);
        // The enum value picks the row, so the order of StickerPage matters here and in the table
        // of button names below. The A10 page sets only entries 0 to 23, which is why the readers
        // of this array test each pointer.
        mPositions[size_t(which)][size_t(k)] = box;
    }
    layout->addLayout(grid);

    // The buttons keep their old names: Button1/6 (A4), 2/7 (A9), 3/4 (A10).
    const char *names[3][2] = {{"Button1", "Button6"}, {"Button2", "Button7"}, {"Button3", "Button4"}};
    // Drops the underscore for the caption: "A10_" becomes "A10".
    const QString size = prefix.chopped(1);
    auto *buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        const BarcodeSheetKind kind = i == 0 ? ean13 : code128;
        const QString thai =
            QStringLiteral("พิมพ์ ") + size + (i == 0 ? QStringLiteral(" EAN13") : QStringLiteral(" Code128"));
        auto *b = new QPushButton(
            lang(thai, i == 0 ? QStringLiteral("Code EAN 13") : QStringLiteral("Code 128")), page);
        b->setObjectName(QString::fromLatin1(names[size_t(which)][i]));
        // The kind is captured by value because the variable ends with this pass of the loop.
        connect(b, &QPushButton::clicked, this, [this, kind] { print(kind); });
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

// Runs at every show; FormActivate() itself sees to it that its work is done only once.
void Tprint_barcode::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

bool Tprint_barcode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        Edit1Exit();
    // The event is passed on after the handler ran, so Edit1 still gets its own focus handling.
    return QWidget::eventFilter(watched, event);
}

void Tprint_barcode::FormActivate()
{
    // Later shows stop here, so the chosen page, the ticks and the picked product survive hiding
    // the window.
    if (!mFirstActivation)
        return;
    mFirstActivation = false;
    PageControl1->setCurrentIndex(0);
    for (const auto &page : mPositions)
        for (QCheckBox *box : page)
            if (box)
                box->setChecked(true);
    // The list has to be open before the boxes can take its first row.
    openList();
    showFirstRow();
    Edit5->setFocus();
}

void Tprint_barcode::openList()
{
    mProducts->open(RadioGroup6->itemIndex() == 1);
}

// The boxes take the first row; the barcodes and BarcodeText wait for a pick.
void Tprint_barcode::showFirstRow()
{
    KeyedDataSet &rows = mProducts->rows();
    // An empty list clears both boxes, so no code of an earlier row stays behind.
    Edit1->setText(rows.hasRecord() ? rows.text(QStringLiteral("pro_no")) : QString());
    Edit2->setText(rows.hasRecord() ? rows.text(QStringLiteral("pro_name")) : QString());
}

void Tprint_barcode::RadioGroup6Click()
{
    // Reopening in the other order changes which row is first, so the boxes are filled again. The
    // typed search text and the barcode pictures stay as they are.
    openList();
    showFirstRow();
    Edit5->setFocus();
}

void Tprint_barcode::Edit5Enter()
{
    // No match leaves the current row.
    mProducts->locateTyped(Edit5->text());
    // Runs whether or not the search matched, so Enter on an unknown text picks the row that was
    // already current.
    pickCurrent();
}

void Tprint_barcode::DBGrid1CellClick(int row)
{
    KeyedDataSet &rows = mProducts->rows();
    // A row the data set cannot move to leaves the search box and the picked product unchanged.
    if (!rows.moveToRow(row))
        return;
    // Has to be read while the clicked row is current, because the locate below may move to
    // another row.
    Edit5->setText(mProducts->orderText());
    // By name, the first row of that name is the one picked.
    rows.locate(mProducts->byName() ? mProducts->nameColumn() : mProducts->codeColumn(), Edit5->text(),
                KeyedDataSet::CaseInsensitive);
    pickCurrent();
}

// Makes the current row the product to print. Enter in the search box and a click in the grid both
// end here, after they have moved the row.
void Tprint_barcode::pickCurrent()
{
    KeyedDataSet &rows = mProducts->rows();
    // With no record the boxes, the pictures and G.BarcodeText keep their last values.
    if (!rows.hasRecord())
        return;
    Edit1->setText(rows.text(QStringLiteral("pro_no")));
    Edit2->setText(rows.text(QStringLiteral("pro_name")));
    // Both pictures get the code as it stands in Edit1 before the next step may replace it, so
    // Ean2 shows the product's own code even when Edit1 ends up with the one from Ean1.
    Ean1->setCode(Edit1->text());
    Ean2->setCode(Edit1->text());
    if (RadioGroup1->itemIndex() == 1)
        Edit1->setText(Ean1->code());
    // Comes last so that the global gets the code after any replacement, the same text that
    // print() will read from the box.
    G.BarcodeText = Edit1->text();
}

// Does the EAN-13 part of a pick again when the code box loses the focus. This also covers the
// first row, which showFirstRow() puts into the box without setting a barcode or the global.
void Tprint_barcode::Edit1Exit()
{
    Ean1->setCode(Edit1->text());
    if (RadioGroup1->itemIndex() == 1)
        Edit1->setText(Ean1->code());
    G.BarcodeText = Edit1->text();
}

std::array<bool, 30> Tprint_barcode::ticks(StickerPage page) const
{
    // Starts all false, so positions without a box count as not ticked: for the A10 page entries
    // 24 to 29 stay false.
    std::array<bool, 30> t{};
    for (size_t k = 0; k < t.size(); ++k) {
        const QCheckBox *box = mPositions[size_t(page)][k];
        t[k] = box && box->isChecked();
    }
    return t;
}

// Handles all six print buttons. The options are read afresh at each press, so a change in a box
// or group counts without any handler of its own.
void Tprint_barcode::print(BarcodeSheetKind kind)
{
    BarcodePrintOptions o;
    o.code = Edit1->text();
    o.name = Edit2->text();
    o.topBox = Edit3->text();
    o.leftBox = Edit4->text();
    o.cutLines = RadioGroup2->itemIndex();
    o.printName = RadioGroup3->itemIndex();
    o.position = RadioGroup4->itemIndex();
    QString failed;
    // The ticks come from the page the sheet belongs to, found from the kind and not from the
    // visible tab. Only the Printed answer means that the globals were written.
    switch (requestBarcodeSheet(kind, o, ticks(stickerPageOf(kind)), G, &failed)) {
    case BarcodePrintResult::CodeRefused: {
        const QString refusal = barcodeCodeRefusal(kind, G.SysSettings.LANGQUE);
        // For a language flag other than "0" or "1" the refusal is empty: no message appears, but
        // the print still stops.
        if (!refusal.isEmpty())
            Messages::warning(refusal);
        return;
    }
    case BarcodePrintResult::MarginNotANumber:
        Messages::error(notANumberMessage(failed));
        return;
    case BarcodePrintResult::Printed:
        break;
    }
    // Reached only after the request filled the globals, which is where the report finds the code,
    // the name, the options and the ticks.
    runReport(makeBarcodeSheetReport(kind, G), RunMode::Preview, this);
}
