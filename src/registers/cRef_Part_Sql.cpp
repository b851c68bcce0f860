/*
 * Runs the entry window for products: boxes tied to columns, a side panel with balances and a
 * picture, and a second page for choosing a picture. The window builds its widgets once, then
 * reacts through the overrides for showing, adding, editing, saving and cancelling. The boxes
 * DBEdit6 and DBEdit16 hold the flags, and ComboBox1 and ComboBox2 are kept in step with them; the
 * stock flag also locks or opens the price boxes. Order matters in several places, because the
 * price labels and locks read state that has to be set just before. A picture chosen during entry
 * waits in mPendingPicture and is copied after the save, when the code is final.
 */
#include "registers/cRef_Part_Sql.h"

#include "core/globals.h"
#include "labels/cLabel_drug.h"
#include "layouts/productstickers.h"
#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/picture/picture.h"
#include "platform/shell.h"
#include "platform/ui/registercombobox.h"
#include "platform/ui/runreport.h"
#include "registers/picturepage.h"
#include "registers/registersearchpanel.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The two zeros after the point are fixed places, so a price of 25 shows as 25.00. ShowStock uses
// this mask for the purchase price and the five sale prices.
const QString priceMask = QStringLiteral("########0.00");

bool isEnter(QEvent *event)
{
    // This test has to come before the cast below, which is valid for key events and nothing else.
    if (event->type() != QEvent::KeyPress)
        return false;
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // accepted.
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Accepts exactly one character, 0 or 1. Empty or padded text fails, so callers can turn accepted
// text into a number and use it directly as the index of a two-item list.
bool isFlag(const QString &text)
{
    return text == QLatin1String("0") || text == QLatin1String("1");
}

QString lotCaption(const QString &lot)
{
    // Thai only for the flag "0": any other flag reads English.
    return (G.SysSettings.LANGQUE == QLatin1String("0") ? QStringLiteral("เฉพาะ Lot No. - S/N ปัจจุบัน :")
                                                        : QStringLiteral("Only current Lot No. - S/N  :")) +
           lot;
}

} // namespace

// Creates the session here and delegates, so that one pointer can go both to the base class, which
// owns it, and to mProducts, which keeps the derived type.
TRef_Part_Sql::TRef_Part_Sql(QWidget *parent)
    : TRef_Part_Sql(
          new ProductSession(SqlDialect::fromProvider(G.ProviderNo, SqlDialect::ReservedForm::Substr)),
          parent)
{
}

// The base class takes ownership through the unique_ptr, and mProducts is a plain second pointer
// to the same object. It must not be deleted here, and it is valid only as long as the base keeps
// the session.
TRef_Part_Sql::TRef_Part_Sql(ProductSession *session, QWidget *parent)
    : RegisterWindow(std::unique_ptr<RegisterSession>(session), parent), mProducts(session)
{
    build();
}

// Creates the boxes first, since the layout, the column bindings and the connections below all
// take their pointers. finishSetUp comes last, when the widgets that the overrides touch exist.
void TRef_Part_Sql::build()
{
    setObjectName(QStringLiteral("Ref_Part_Sql"));
    setWindowTitle(QStringLiteral(" ทะเบียน คอร์ส / สินค้า และค่าใช้จ่าย"));
    move(27, 2);

    DBEdit1 = newEdit(QStringLiteral("DBEdit1"), 13);
    DBEdit2 = newEdit(QStringLiteral("DBEdit2"), 40);
    DBEdit3 = newEdit(QStringLiteral("DBEdit3"), 10);
    DBEdit4 = newEdit(QStringLiteral("DBEdit4"), 5);
    DBEdit5 = newEdit(QStringLiteral("DBEdit5"), 5);
    DBEdit6 = newEdit(QStringLiteral("DBEdit6"), 1);
    DBEdit7 = newEdit(QStringLiteral("DBEdit7"), 40);
    DBEdit8 = newEdit(QStringLiteral("DBEdit8"), 100);
    Memo1 = new QPlainTextEdit(entryPanel());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setFixedHeight(48);
    DBEdit9 = newEdit(QStringLiteral("DBEdit9"), 20);
    // Index 0 gives DBEdit10 with LabelPrice1 and index 4 gives DBEdit14 with LabelPrice5. The
    // column bindings and the English captions rely on these numbers.
    for (int i = 0; i < 5; ++i) {
        mSalePrices[size_t(i)] = newEdit(QStringLiteral("DBEdit%1").arg(10 + i), 20);
        mPriceLabels[size_t(i)] = new QLabel(entryPanel());
        mPriceLabels[size_t(i)]->setObjectName(QStringLiteral("LabelPrice%1").arg(i + 1));
    }
    DBEdit15 = newEdit(QStringLiteral("DBEdit15"), 20);
    DBEdit16 = newEdit(QStringLiteral("DBEdit16"), 1);

    ComboBox1 = new RegisterComboBox(false, entryPanel());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position of an item is its flag value: item 0 stands for "0" and item 1 for "1". The
    // handlers convert between index and text directly, so the order of items here and in
    // ComboBox2 must not change.
    ComboBox1->addItems({QStringLiteral("0 = ไม่ตัด Stock"), QStringLiteral("1 = ตัด Stock")});
    ComboBox2 = new RegisterComboBox(false, entryPanel());
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("0 = จำนวน"), QStringLiteral("1 = เกรด")});
    // The mixed-sale group: no group, or one of the groups' codes.
    ComboBox3 = new RegisterComboBox(false, entryPanel());
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // The blank entry takes index 0, which addBegun selects for a new product and showMixCode
    // finds for an empty code.
    ComboBox3->addItem(QString());
    ComboBox3->addItems(mProducts->mixCodes());
    ComboBox4 = new QComboBox(entryPanel());
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->addItems({QStringLiteral("ไม่กำหนด"), QStringLiteral("กำหนด")});
    LabelAutoFix = new QLabel(QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"), entryPanel());
    LabelAutoFix->setObjectName(QStringLiteral("LabelAutoFix"));
    auto *autoFix = new QWidget(entryPanel());
    auto *autoFixRow = new QHBoxLayout(autoFix);
    autoFixRow->setContentsMargins(0, 0, 0, 0);
    autoFixRow->addWidget(LabelAutoFix);
    autoFixRow->addWidget(ComboBox4);
    LabelUnit = new QLabel(QStringLiteral("หน่วยนับ "), entryPanel());
    LabelUnit->setObjectName(QStringLiteral("LabelUnit"));

    // Values the window carries without showing them.
    auto hidden = [this](const char *name) {
        QLineEdit *e = newEdit(QLatin1String(name), 100);
        e->hide();
        return e;
    };
    QLineEdit *warnTerm = hidden("HiddenWarnTerm");
    QLineEdit *howNo = hidden("HiddenHowNo");
    QLineEdit *mixPrices[3] = {hidden("HiddenPrice1Mix"), hidden("HiddenPrice2Mix"),
                               hidden("HiddenPrice3Mix")};

    FormRows rows = {{DBEdit1, QStringLiteral("รหัสคอร์ส/สินค้า"), QStringLiteral("( ไม่เกิน 13 หลัก )"), autoFix},
                     {DBEdit2, QStringLiteral("ชื่อคอร์ส/สินค้า"), {}},
                     {DBEdit3, QStringLiteral("หน่วยนับ"), {}},
                     {DBEdit4, QStringLiteral("กลุ่มสินค้า"), {}},
                     {DBEdit5, QStringLiteral("อัตราภาษี %"), {}},
                     {DBEdit6, QStringLiteral("การตัด STOCK"), {}, ComboBox1},
                     {DBEdit7, QStringLiteral("Ref1"), {}},
                     {DBEdit8, QStringLiteral("Ref2"), {}},
                     {Memo1, QStringLiteral("ครูผู้สอน"), {}},
                     {DBEdit16, QStringLiteral("กำหนดราคาโดย"), {}, ComboBox2},
                     {DBEdit9, QStringLiteral("ราคาซื้อ"), {}}};
    // The first of the five rows carries the caption and the other four have none, so the English
    // text for Label_DBEdit10 covers the whole block.
    for (int i = 0; i < 5; ++i)
        rows.push_back({mSalePrices[size_t(i)],
                        i == 0 ? QStringLiteral("ราคาขาย") : QString(),
                        {},
                        mPriceLabels[size_t(i)]});
    rows.push_back({DBEdit15, QStringLiteral("จำนวนต่ำสุด"), {}, LabelUnit});
    rows.push_back({ComboBox3, QStringLiteral("รหัสกลุ่ม"), {}});
    QGridLayout *grid = layOutRows(rows);
    // rowCount() is read after layOutRows has filled the grid, so the panel spans the full height
    // beside the boxes.
    grid->addWidget(buildSidePanel(), 0, 4, grid->rowCount(), 1, Qt::AlignTop);

    mPicturePage = new PicturePage(sheet());
    mPicturePage->setObjectName(QStringLiteral("TabSheet3"));
    mPicturePage->setFolder(appFile(QStringLiteral("picture")));
    sheet()->addWidget(mPicturePage);
    connect(mPicturePage, &PicturePage::useChosen, this, &TRef_Part_Sql::UsePictureFile);
    connect(mPicturePage, &PicturePage::cancelled, this, &TRef_Part_Sql::backFromPicturePage);

    // The Enter sequence; the pricing kind and the group are left by hand.
    for (const auto &[column, box] :
         std::initializer_list<std::pair<const char *, QWidget *>>{{"pro_no", DBEdit1},
                                                                   {"pro_name", DBEdit2},
                                                                   {"pro_unit", DBEdit3},
                                                                   {"pro_group", DBEdit4},
                                                                   {"tax_rate", DBEdit5},
                                                                   {"cut_stock", DBEdit6},
                                                                   {"pro_brand", DBEdit7},
                                                                   {"pro_type", DBEdit8},
                                                                   {"pro_search", Memo1},
                                                                   {"pro_bprice", DBEdit9},
                                                                   {"pro_sprice", mSalePrices[0]},
                                                                   {"pro_sp2", mSalePrices[1]},
                                                                   {"pro_sp3", mSalePrices[2]},
                                                                   {"pro_sp4", mSalePrices[3]},
                                                                   {"pro_sp5", mSalePrices[4]},
                                                                   {"pro_rorder", DBEdit15}})
        addEntryBox(QLatin1String(column), box);
    // Passing false ties the box to its column but keeps it out of the Enter sequence. That suits
    // the hidden boxes too, as they cannot take the focus.
    addEntryBox(QStringLiteral("type_price"), DBEdit16, false);
    addEntryBox(QStringLiteral("pro_mix"), ComboBox3, false);
    addEntryBox(QStringLiteral("warn_term"), warnTerm, false);
    addEntryBox(QStringLiteral("how_no"), howNo, false);
    for (int i = 0; i < 3; ++i)
        addEntryBox(QStringLiteral("price%1_mix").arg(i + 1), mixPrices[i], false);

    QPushButton *addCopy = addRecordButton("SpeedButton7", QStringLiteral("เพิ่ม Copy ข้อมูล"));
    connect(addCopy, &QPushButton::clicked, this, &TRef_Part_Sql::SpeedButton7Click);
    QPushButton *ean13 = addRecordButton("Button1", QStringLiteral("พิมพ์บาร์โค๊ด Ean 13"));
    connect(ean13, &QPushButton::clicked, this, &TRef_Part_Sql::Button1Click);
    QPushButton *other = addRecordButton("Button2", QStringLiteral("พิมพ์บาร์โค๊ด อื่น ๆ"));
    connect(other, &QPushButton::clicked, this, &TRef_Part_Sql::Button2Click);
    // The usage-label window comes with the labels; nothing shows the button.
    Button9 = addRecordButton("Button9", QStringLiteral("พิมพ์ฉลากยา"));
    Button9->hide();
    connect(Button9, &QPushButton::clicked, this, &TRef_Part_Sql::Button9Click);

    // Qt emits activated when the user picks an item, not when code calls setCurrentIndex. The
    // display code can therefore align a list with its box without the handler writing back into
    // the box.
    connect(ComboBox1, &QComboBox::activated, this, &TRef_Part_Sql::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TRef_Part_Sql::ComboBox2Change);
    // textChanged also fires when code sets the text, so the unit beside the minimum quantity
    // follows loaded records as well as typing.
    connect(DBEdit3, &QLineEdit::textChanged, LabelUnit, &QLabel::setText);
    // Ahead of the pattern's own filter: the EAN-13 step and the price copy
    // run before Enter moves on.
    for (QWidget *w : {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(mSalePrices[0]),
                       static_cast<QWidget *>(DBEdit16), static_cast<QWidget *>(Image1)})
        w->installEventFilter(this);

    // The search button and panel of this register have captions of their own.
    BitBtn1->setText(QStringLiteral("ค้นหา"));
    searchPanel()->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"))->setTitle(QStringLiteral("ค้นหาโดย"));

    mProducts->readThresholds();
    // ShowStock prints this total in the position caption, so it is read before the set-up
    // finishes.
    mProductCount = mProducts->productCount();
    finishSetUp();
}

// Creates the panel with empty balances and no picture; ShowStock and showPicture fill it later.
// The object names matter, because the English captions are applied by name.
QWidget *TRef_Part_Sql::buildSidePanel()
{
    auto *panel = new QWidget(entryPanel());
    panel->setObjectName(QStringLiteral("SidePanel"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto label = [panel](const char *name, const QString &text) {
        auto *l = new QLabel(text, panel);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto readOnlyBox = [panel](const char *name) {
        auto *e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        return e;
    };
    layout->addWidget(label("LabelBalance", QStringLiteral("จำนวนคงเหลือ")));
    layout->addWidget(label("LabelAllLots", QStringLiteral("รวมทั้งหมดทุก LOT")));
    Edit1 = readOnlyBox("Edit1");
    layout->addWidget(Edit1);
    LabelLot = label("LabelLot", lotCaption(QString()));
    layout->addWidget(LabelLot);
    Edit2 = readOnlyBox("Edit2");
    layout->addWidget(Edit2);
    LabelPosition = label("LabelPosition", QString());
    layout->addWidget(LabelPosition);
    Image1 = label("Image1", QString());
    // showPicture scales to the size of this label. With a fixed size the limit stays at 150 by
    // 150 whatever picture was shown before.
    Image1->setFixedSize(150, 150);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    layout->addWidget(Image1);
    PictureFile = label("PictureFile", QString());
    layout->addWidget(PictureFile);
    Button3 = new QPushButton(QStringLiteral("เพิ่ม / แก้ไขรูป"), panel);
    Button3->setObjectName(QStringLiteral("Button3"));
    // In a dialog, an auto-default button can react to Enter, and Enter is the key that moves from
    // box to box here.
    Button3->setAutoDefault(false);
    connect(Button3, &QPushButton::clicked, this, &TRef_Part_Sql::openPicturePage);
    layout->addWidget(Button3);
    LabelGuide =
        label("LabelGuide", QStringLiteral("เฉพาะสินค้าที่ตัดสต๊อค การนำเข้าสินค้า  และกำหนดราคาซื้อ - ขาย ไปที่เมนู   "
                                           "ระบบ Office ->  ซื้อ รับสินค้าเข้า"));
    LabelGuide->setWordWrap(true);
    layout->addWidget(LabelGuide);
    layout->addStretch(1);
    return panel;
}

void TRef_Part_Sql::applyEnglishBarCaptions()
{
    setTexts({{"SpeedButton1", "&Add"},
              {"SpeedButton7", "&Add Copy"},
              {"SpeedButton3", "&Edit"},
              {"SpeedButton4", "&Delete"},
              {"SpeedButton6", "&Cancel"},
              {"Button8", "&Post"},
              {"BitBtn1", "search"},
              {"Button1", "Barcode EAN13"},
              {"Button2", "Barcode Other"},
              {"Button9", "Label"}});
}

QString TRef_Part_Sql::exitCaption() const
{
    return lang(QStringLiteral("เ&ลิก"), QStringLiteral("E&xit"));
}

void TRef_Part_Sql::ApplyEnglishCaptions()
{
    setWindowTitle(QStringLiteral(" Reference Courses / Product / Expenses"));
    setTexts({{"Label_DBEdit1", "Product No."},
              {"Note_DBEdit1", "<Max 13 Digits>"},
              {"Label_DBEdit2", "Product Name"},
              {"Label_DBEdit3", "Unit"},
              {"Label_DBEdit4", "Group"},
              {"Label_DBEdit5", "Tax rate"},
              {"Label_DBEdit6", "Auto Stock"},
              {"Label_DBEdit7", "Ref1"},
              {"Label_DBEdit8", "Ref2"},
              {"Label_Memo1", "Use for"},
              {"Label_DBEdit9", "Purchase Price"},
              {"Label_DBEdit10", "Sale Price"},
              {"Label_DBEdit15", "Lease to buy"},
              {"Label_DBEdit16", "Pricing of"},
              {"Label_ComboBox3", "Group No"},
              {"LabelBalance", "Balance"},
              {"LabelAllLots", "All Lot No"},
              {"LabelUnit", "unit"},
              {"LabelAutoFix", " Code Ean-13  Auto Fix digit 13 "},
              {"LabelGuide", ""}});
    // Replacing the text of an item keeps its index, so the link between list position and flag
    // value survives the change of language.
    ComboBox1->setItemText(0, QStringLiteral("0 No count stock"));
    ComboBox1->setItemText(1, QStringLiteral("1 Count stock"));
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setItemText(0, QStringLiteral("Amount"));
    ComboBox2->setItemText(1, QStringLiteral("Grade"));
    ComboBox2->setCurrentIndex(0);
    ComboBox4->setItemText(0, QStringLiteral("No"));
    ComboBox4->setItemText(1, QStringLiteral("Yes / Auto"));
    searchPanel()
        ->findChild<QGroupBox *>(QStringLiteral("RadioGroup1"))
        ->setTitle(QStringLiteral(" Search By "));
    searchPanel()->findChild<QPushButton *>(QStringLiteral("Button4"))->setText(QStringLiteral("Det&ail"));
}

// --- display ---

void TRef_Part_Sql::recordShown()
{
    // A stored value other than 0 or 1 leaves the list where it was, while the box still shows the
    // stored text.
    const QString stock = DBEdit6->text();
    if (isFlag(stock))
        ComboBox1->setCurrentIndex(stock.toInt());
    const QString kind = DBEdit16->text();
    if (isFlag(kind))
        ComboBox2->setCurrentIndex(kind.toInt());
    // The choice between quantity and grade labels is read from ComboBox2, so this has to follow
    // the alignment above.
    showPriceLabels();
    showMixCode(session().shownText(QStringLiteral("pro_mix")));
    for (int i = 1; i <= 3; ++i) {
        const QString column = QStringLiteral("price%1_mix").arg(i);
        // Empty or unreadable text falls back to a default Money value instead of stopping the
        // display.
        const Money price = Money::fromText(session().shownText(column)).value_or(Money());
        setBoxText(column, MoneyFormat::format(price, QStringLiteral("##########0.00")));
    }
    ShowStock();
    mPictureFile = appFile(productPictureName(DBEdit1->text()));
    // An empty picture name means that no file can be named after this code. Passing an empty path
    // makes showPicture go straight to the placeholder instead of trying to load a bare folder
    // path.
    showPicture(productPictureName(DBEdit1->text()).isEmpty() ? QString() : mPictureFile);
}

void TRef_Part_Sql::ShowStock()
{
    // With no record the balances are emptied and the position starts from zero: with 120 products
    // the caption ends in 0/120. The price boxes are not touched on this path.
    if (!session().hasRecord()) {
        Edit1->clear();
        Edit2->clear();
        LabelLot->setText(lotCaption(QString()));
        LabelPosition->setText(QStringLiteral("  NO. :0/%1").arg(mProductCount));
        return;
    }
    const std::optional<ProductStockView> view = mProducts->shownStock();
    // No view means the stock could not be read. The reason is taken from the stock object, and
    // the panel and prices keep their present contents.
    if (!view) {
        Messages::error(mProducts->stock().lastError());
        return;
    }
    // A tracked product shows its balance as the plain number, decimals included. Any other goes
    // through a mask without decimal places.
    const bool tracked = DBEdit6->text() == QLatin1String("1");
    Edit1->setText(tracked ? view->allLots.toPlainText()
                           : MoneyFormat::format(view->allLots, QStringLiteral("########0")));
    Edit2->setText(view->lotBalance.toPlainText());
    LabelLot->setText(lotCaption(view->lot));
    // The view holds six prices: index 0 is the purchase price and 1 to 5 are the sale prices,
    // hence the i + 1 below. They replace whatever the price boxes held, so code that needs the
    // product's own prices must ask the session, as SpeedButton7Click does.
    DBEdit9->setText(MoneyFormat::format(view->prices[0], priceMask));
    for (size_t i = 0; i < mSalePrices.size(); ++i)
        mSalePrices[i]->setText(MoneyFormat::format(view->prices[i + 1], priceMask));
    LabelPosition->setText(QStringLiteral("  NO. :%1/%2").arg(browseSet().recNo()).arg(mProductCount));
}

// Index 1 selects the grade letters. Any other index, including -1 for no selection, gives the
// quantity levels.
void TRef_Part_Sql::showPriceLabels()
{
    if (ComboBox2->currentIndex() == 1)
        ShowGradePriceLabels();
    else
        ShowScalePriceLabels();
}

void TRef_Part_Sql::ShowScalePriceLabels()
{
    // Runs on each call and does not rely on the read made in build(). A threshold of 12 gives the
    // label "x 12".
    mProducts->readThresholds();
    for (size_t i = 0; i < mPriceLabels.size(); ++i)
        mPriceLabels[i]->setText(QStringLiteral("x ") + mProducts->thresholds()[i].toPlainText());
}

void TRef_Part_Sql::ShowGradePriceLabels()
{
    // One letter per label, from A for index 0 to E for index 4. The string must be at least as
    // long as mPriceLabels, because at() may not be called past its end.
    const QString grades = QStringLiteral("ABCDE");
    for (size_t i = 0; i < mPriceLabels.size(); ++i)
        mPriceLabels[i]->setText(grades.at(qsizetype(i)));
}

void TRef_Part_Sql::showMixCode(const QString &code)
{
    // A group that is no longer among the groups still shows as stored.
    if (ComboBox3->findText(code) < 0)
        ComboBox3->addItem(code);
    // The lookup is repeated because the code may have just been appended. An appended code stays
    // in the list for the records shown after it.
    ComboBox3->setCurrentIndex(ComboBox3->findText(code));
}

// Tries the given file first and falls back to the placeholder when the path is empty or the image
// does not load. The caption then says that no picture was found, even if the placeholder itself
// is shown.
void TRef_Part_Sql::showPicture(const QString &file)
{
    QImage image = file.isEmpty() ? QImage() : Picture::load(file);
    if (image.isNull()) {
        PictureFile->setText(QStringLiteral("ไม่พบรูป ..."));
        QString error;
        image = Picture::load(appFile(productPictureFallback()), &error);
        // Said once per window: a missing placeholder would otherwise stop
        // every record shown.
        if (image.isNull() && !mPictureErrorShown) {
            mPictureErrorShown = true;
            Messages::error(QStringLiteral("%1: %2").arg(appFile(productPictureFallback()), error));
        }
    } else {
        PictureFile->setText(QFileInfo(file).fileName());
    }
    // A null image clears the label, so the picture of the previous product does not linger.
    // Otherwise the shape is kept within the label: 600 by 300 becomes 150 by 75.
    Image1->setPixmap(image.isNull() ? QPixmap()
                                     : QPixmap::fromImage(image).scaled(Image1->size(), Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation));
}

void TRef_Part_Sql::showNewProductPicture()
{
    // Set as well as shown, so currentPictureFile() names the placeholder and not the picture of
    // the product left behind.
    mPictureFile = appFile(productPictureFallback());
    PictureFile->setText(QStringLiteral("temp.jpg"));
    showPicture(mPictureFile);
    if (PictureFile->text() != QLatin1String("ไม่พบรูป ..."))
        PictureFile->setText(QStringLiteral("temp.jpg"));
}

// Locks or opens the purchase price and the five sale prices together. Callers pass true for a
// stock-tracked product, whose prices come from its lots and not from typing.
void TRef_Part_Sql::setPricesReadOnly(bool readOnly)
{
    DBEdit9->setReadOnly(readOnly);
    for (QLineEdit *e : mSalePrices)
        e->setReadOnly(readOnly);
}

// --- states ---

void TRef_Part_Sql::addBegun()
{
    // The pricing kind and the warranty term stay those of the product
    // shown; the group starts empty, to be chosen.
    for (const char *kept : {"type_price", "warn_term"})
        setBoxText(QLatin1String(kept), session().shownText(QLatin1String(kept)));
    ComboBox3->setCurrentIndex(0);
    // A new product begins as stock-tracked in the list, and the prices are locked further down to
    // match.
    ComboBox1->setCurrentIndex(1);
    // DBEdit16 has just been refilled with the kept pricing kind, so the list can follow it, and
    // the labels after that follow the list.
    if (isFlag(DBEdit16->text()))
        ComboBox2->setCurrentIndex(DBEdit16->text().toInt());
    showPriceLabels();
    setPricesReadOnly(true);
    Edit1->clear();
    Edit2->clear();
    // Drops a picture left from an earlier entry, which would otherwise be stored under the code
    // of the new product.
    mPendingPicture.clear();
    showNewProductPicture();
}

void TRef_Part_Sql::SpeedButton7Click()
{
    // Needs a product to copy and no entry in progress; otherwise the click does nothing.
    if (!session().hasRecord() || entryState() != EntryState::Normal)
        return;
    // Taken before the add begins, because that changes the boxes and the record shown. The values
    // come from the session, since the price boxes may hold the prices of a lot.
    RegisterValues copied;
    for (const RegisterColumn &c : session().definition().table.written())
        copied.insert(c.name, session().shownText(c.name));
    // click() runs the ordinary add before it returns, addBegun included. The state tested next
    // tells whether the add really started; if not, the copied values are dropped.
    SpeedButton1->click();
    if (entryState() != EntryState::Add)
        return;
    // Everything of the product shown, its own prices rather than its lot's;
    // the code too, which the save refuses until it is changed.
    for (auto it = copied.cbegin(); it != copied.cend(); ++it)
        setBoxText(it.key(), it.value());
    // addBegun set the lists for a blank product, so both are aligned again with the copied flags
    // before the labels and the price lock are worked out.
    if (isFlag(DBEdit6->text()))
        ComboBox1->setCurrentIndex(DBEdit6->text().toInt());
    if (isFlag(DBEdit16->text()))
        ComboBox2->setCurrentIndex(DBEdit16->text().toInt());
    showPriceLabels();
    setPricesReadOnly(DBEdit6->text() == QLatin1String("1"));
    DBEdit1->setFocus();
}

void TRef_Part_Sql::editBegun()
{
    mPendingPicture.clear();
    // Refreshes the boxes from the record first; the lock on the next line depends on the stock
    // list being up to date.
    ShowRecord();
    setPricesReadOnly(ComboBox1->currentIndex() == 1);
}

void TRef_Part_Sql::recordSaved(const QString &code)
{
    if (!mPendingPicture.isEmpty()) {
        const QString file = mPendingPicture;
        // Cleared before the copy is tried, so a copy that fails is reported once and not repeated
        // at the next save.
        mPendingPicture.clear();
        storePicture(file, code);
    }
    mProductCount = mProducts->productCount();
    // Comes after the picture is stored and the total is read again, so the refreshed display can
    // use both.
    ShowRecord();
}

void TRef_Part_Sql::cancelled()
{
    // The chosen file has not been copied anywhere yet, so forgetting its path is all there is to
    // undo.
    mPendingPicture.clear();
}

void TRef_Part_Sql::entryStateChanged()
{
    // Adding and editing are treated alike: any state other than Normal opens the lists.
    const bool editing = entryState() != EntryState::Normal;
    ComboBox1->setReadOnly(!editing);
    ComboBox2->setReadOnly(!editing);
    ComboBox3->setReadOnly(!editing);
    ComboBox4->setVisible(editing);
    LabelAutoFix->setVisible(editing);
    // The button is limited to entry, but a press on Image1 opens the picture page in any state.
    // That is why UsePictureFile also has a path for the Normal state.
    Button3->setEnabled(editing);
}

// --- boxes ---

void TRef_Part_Sql::boxLeft(QWidget *box)
{
    // Without this test, moving through the boxes while browsing could raise warnings and rewrite
    // the text of a stored flag.
    if (entryState() == EntryState::Normal)
        return;
    if (box == DBEdit6)
        DBEdit6Exit();
    else if (box == DBEdit16)
        DBEdit16Exit();
}

void TRef_Part_Sql::DBEdit6Exit()
{
    // Anything but 0 or 1 is replaced by "1", with the list and the price lock set to match, and
    // the focus returns here. A valid "0" selects the first item, opens the prices and moves on to
    // DBEdit7.
    if (!isFlag(DBEdit6->text())) {
        Messages::warning(productDataErrorMessage().text());
        DBEdit6->setText(QStringLiteral("1"));
        ComboBox1->setCurrentIndex(1);
        setPricesReadOnly(true);
        DBEdit6->setFocus();
        return;
    }
    ComboBox1->setCurrentIndex(DBEdit6->text().toInt());
    setPricesReadOnly(DBEdit6->text() == QLatin1String("1"));
    DBEdit7->setFocus();
}

void TRef_Part_Sql::DBEdit16Exit()
{
    // Works like the stock flag: bad text becomes "1", which brings up the labels A to E. The list
    // is set before showPriceLabels on both paths, because the labels are chosen from it.
    if (!isFlag(DBEdit16->text())) {
        Messages::warning(productDataErrorMessage().text());
        DBEdit16->setText(QStringLiteral("1"));
        ComboBox2->setCurrentIndex(1);
        showPriceLabels();
        DBEdit16->setFocus();
        return;
    }
    ComboBox2->setCurrentIndex(DBEdit16->text().toInt());
    showPriceLabels();
    mSalePrices[0]->setFocus();
}

void TRef_Part_Sql::ComboBox1Change(int index)
{
    if (entryState() == EntryState::Normal)
        return;
    // Picking the first item writes "0" into the box and opens the prices; the second writes "1"
    // and locks them.
    DBEdit6->setText(QString::number(index));
    setPricesReadOnly(index == 1);
}

void TRef_Part_Sql::ComboBox2Change(int index)
{
    if (entryState() == EntryState::Normal)
        return;
    // DBEdit16 is the box tied to type_price, so the choice has to be written there to become part
    // of the record.
    DBEdit16->setText(QString::number(index));
    showPriceLabels();
}

bool TRef_Part_Sql::eventFilter(QObject *watched, QEvent *event)
{
    // The press is consumed here, so neither the label nor the base filter sees it.
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        openPicturePage();
        return true;
    }
    if (isEnter(event) && entryState() != EntryState::Normal) {
        if (watched == DBEdit1) {
            // There is no return on this branch: the code is completed first, then the same key
            // press goes on to the base filter. Index 1 of ComboBox4 asks for the automatic 13th
            // digit.
            DBEdit1->setText(ean13Step(DBEdit1->text(), ComboBox4->currentIndex() == 1));
        } else if (watched == mSalePrices[0] && entryState() == EntryState::Add &&
                   !mSalePrices[0]->text().isEmpty()) {
            // Only while adding, so Enter during an edit cannot overwrite price levels that
            // differ. Typing 25 in the first box puts 25 in the other four; an empty first box
            // copies nothing.
            for (size_t i = 1; i < mSalePrices.size(); ++i)
                mSalePrices[i]->setText(mSalePrices[0]->text());
        } else if (watched == DBEdit16) {
            // This box is bound outside the Enter sequence, so its next stop is given here and the
            // key is consumed.
            mSalePrices[0]->setFocus();
            return true;
        }
    }
    return RegisterWindow::eventFilter(watched, event);
}

// --- pictures ---

void TRef_Part_Sql::openPicturePage()
{
    mPicturePage->forget();
    // focusWidget() can be null when no child of the window holds the focus.
    if (QWidget *f = focusWidget())
        f->clearFocus();
    sheet()->setCurrentWidget(mPicturePage);
}

void TRef_Part_Sql::backFromPicturePage()
{
    if (QWidget *f = focusWidget())
        f->clearFocus();
    mPicturePage->setFolder(QFileInfo(mPicturePage->folder() + QStringLiteral("/..")).absoluteFilePath());
    showRegisterPage();
}

bool TRef_Part_Sql::storePicture(const QString &file, const QString &code)
{
    const QString name = productPictureName(code);
    // Prepared for the case of an empty name. The test below then stops before the copy, so this
    // text is the one reported; a failed copy supplies its own reason.
    QString error = QStringLiteral("no picture file can be named after code \"%1\"").arg(code);
    if (name.isEmpty() || !Shell::copyFileOverwrite(file, appFile(name), &error)) {
        Messages::warning(
            lang(QStringLiteral("ไม่สามารถบันทึกรูปสินค้าได้ "), QStringLiteral("Cannot save the picture... ")) +
            QLatin1Char('\n') + error);
        return false;
    }
    return true;
}

void TRef_Part_Sql::UsePictureFile(const QString &file)
{
    if (QWidget *f = focusWidget())
        f->clearFocus();
    // Returns to the register page before looking at the file, so an empty choice closes the
    // picture page as well.
    showRegisterPage();
    if (file.isEmpty())
        return;
    if (entryState() != EntryState::Normal) {
        // Copied when the product is saved, under the code it is saved with.
        mPendingPicture = file;
        // Shows the chosen file from where it lies now, as a preview. The entry can still be
        // cancelled without a trace.
        mPictureFile = file;
        showPicture(file);
        return;
    }
    // Outside entry the file is stored at once, which needs a product whose code can name it.
    if (!session().hasRecord())
        return;
    // The display is refreshed only after a successful copy, and it then loads the stored file
    // instead of the chosen one.
    if (storePicture(file, DBEdit1->text()))
        recordShown();
}

// --- sheets ---

void TRef_Part_Sql::printSheet(bool ean13)
{
    // The sheet gets its own copy of what the boxes show now.
    const std::optional<StickerRequest> request =
        productStickerRequest(DBEdit1->text(), DBEdit2->text(), mSalePrices[0]->text());
    // No request means that the box texts could not be turned into a sticker, so the report is not
    // built.
    if (!request) {
        Messages::warning(productDataErrorMessage().text());
        return;
    }
    runReport(ean13 ? Tpbarcode13::report(*request) : Tpbarcode128::report(*request), RunMode::Preview, this);
}

void TRef_Part_Sql::Button1Click()
{
    // An EAN-13 barcode has exactly thirteen digits, so a code of 12 characters is turned away
    // here. Button2Click prints the other barcode kind without this length test.
    if (DBEdit1->text().size() != 13) {
        Messages::warning(ean13OnlyMessage().text());
        return;
    }
    printSheet(true);
}

void TRef_Part_Sql::Button2Click()
{
    printSheet(false);
}

void TRef_Part_Sql::Button9Click()
{
    // The code comes from the session's record and not from the box. This window is the parent and
    // so owns the new one; show() returns at once, while the modality blocks the other windows
    // until it is closed.
    auto *labels = new TLabel_drug(session().shownText(QStringLiteral("pro_no")), this);
    labels->setWindowModality(Qt::ApplicationModal);
    labels->show();
}
