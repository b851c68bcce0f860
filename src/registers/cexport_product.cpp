#include "registers/cexport_product.h"

#include "core/globals.h"
#include "layouts/productlistlayout.h"
#include "platform/messages.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"
#include "registers/listgrid.h"
#include "registers/productexport.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString amountMask = QStringLiteral("###,###,##0.00");

} // namespace

Texport_product::Texport_product(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    move(15, 5);
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    mWork = new ProductExport(mConn, this);

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral(" ค้นหาโดย "),
                                 {QStringLiteral("ชื่อ"), QStringLiteral("ส่วนของชื่อ"), QStringLiteral("รหัส"),
                                  QStringLiteral("ส่วนของรหัส"), QStringLiteral("กลุ่ม"), QStringLiteral("ทั้งหมด")},
                                 this);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral(" จัด เรียงโดย  "),
                                 {QStringLiteral("ชื่อ"), QStringLiteral("รหัส"), QStringLiteral("กลุ่ม")}, this);
    RadioGroup2->setItemIndex(0);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1 = namedButton("Button1", QStringLiteral("ประมวลผล"), this);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("รายงาน 1"), this);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("Export CSV ข้อมูลสินค้าทั้งหมด"), this);
    BitBtn3 = namedButton("BitBtn3", QStringLiteral("Export ข้อมูลไปพิมพ์บาร์โค๊ด"), this);
    BitBtn4 = namedButton("BitBtn4", QStringLiteral("เลิก"), this);

    mProductModel = new DataSetModel(&mWork->products(), this);
    mLotModel = new DataSetModel(&mWork->lots(), this);
    DBGrid1 = newListGrid("DBGrid1", mProductModel, this);
    DBGrid2 = newListGrid("DBGrid2", mLotModel, this);
    for (const char *f : {"m_pro_in_all", "m_pro_out_all", "m_pro_total"})
        mProductModel->setDisplayMask(QLatin1String(f), amountMask);
    for (const char *f : {"mbprice", "pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5", "m_pro_instock",
                          "m_pro_outstock", "m_pro_total"})
        mLotModel->setDisplayMask(QLatin1String(f), amountMask);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto *search = new QVBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1);
    search->addWidget(Button1);
    search->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(RadioGroup1);
    top->addLayout(search, 1);
    top->addWidget(RadioGroup2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 2);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addWidget(DBGrid2, 1);
    layout->addLayout(buttons);

    applyCaptions();
    new EnterSequence(this, {Edit1}, Button1);

    connect(RadioGroup1->button(0)->group(), &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, &Texport_product::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Texport_product::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Texport_product::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Texport_product::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) {
        mWork->products().moveTo(i.row() + 1);
        gridClicked(i.column());
    });
    connect(DBGrid2, &QTableView::clicked, this, [this] { gridClicked(DBGrid1->currentIndex().column()); });
    connect(DBGrid2, &QTableView::doubleClicked, this, &Texport_product::DBGrid2DblClick);

    // First page, search by name, nothing to print or export yet.
    RadioGroup1->setItemIndex(0);
    Label1->setText(ProductExport::findPrompt(ProductFind::Name));
    setOutputButtons(false);
}

Texport_product::~Texport_product()
{
    mConn.close();
}

void Texport_product::applyCaptions()
{
    setWindowTitle(QStringLiteral(" ทะเบียนคอร์ส/สินค้า"));
    QStringList productTitles{QStringLiteral("รหัสคอร์ส/สินค้า"), QStringLiteral("ชื่อคอร์ส/สินค้า"),
                              QStringLiteral("Ref1"),             QStringLiteral("Ref2"),
                              QStringLiteral("Group"),            QStringLiteral("หน่วยนับ"),
                              QStringLiteral("นำเข้า"),            QStringLiteral("จำหน่าย"),
                              QStringLiteral("จำนวนคงเหลือ"),      QStringLiteral("กำหนดราคาโดย")};
    QStringList lotTitles{QStringLiteral("Lot NO. - S/N"), QStringLiteral("เลขบิล"), QStringLiteral("ราคาทุน")};
    for (int n = 1; n <= 5; ++n)
        lotTitles << QStringLiteral("ราคาขาย(%1)").arg(n);
    lotTitles << QStringLiteral("นำเข้า") << QStringLiteral("จำหน่าย") << QStringLiteral("จำนวนคงเหลือ");
    Label2->setText(QStringLiteral("***  กำหนดราคาโดย  0 = สินค้าแบบมีจำนวน    1 = เกรดของลูกค้า"));
    Label3->setText(QStringLiteral("รายละเอียด"));

    if (G.SysSettings.LANGQUE == QLatin1String("1")) {
        setWindowTitle(QStringLiteral(" Report Product"));
        BitBtn1->setText(QStringLiteral("&Print"));
        BitBtn2->setText(QStringLiteral("&Export to CSV"));
        BitBtn3->setText(QStringLiteral("Ex&port to Print Barcode"));
        Button1->setText(QStringLiteral("&Process"));
        BitBtn4->setText(QStringLiteral("&Exit"));
        RadioGroup1->setCaptions(QStringLiteral(" Search By "),
                                 {QStringLiteral("Product Name"), QStringLiteral("Part of Name"),
                                  QStringLiteral("Product No"), QStringLiteral("Part of No"), QStringLiteral("Group"),
                                  QStringLiteral("All")});
        RadioGroup2->setCaptions(QStringLiteral(" Order by By "), {QStringLiteral("Product Name"),
                                                                   QStringLiteral("Product No"),
                                                                   QStringLiteral("Group")});
        productTitles = {QStringLiteral("Product Id."), QStringLiteral("Product Name"), QStringLiteral("Ref1"),
                         QStringLiteral("Ref2"),        QStringLiteral("Group"),        QStringLiteral("Unit"),
                         QStringLiteral("In Stock"),    QStringLiteral("Out Stock"),    QStringLiteral("Balance"),
                         QStringLiteral("Pricing")};
        lotTitles = {QStringLiteral("Lot no - S/N"), QStringLiteral("Bill no."), QStringLiteral("Cost Price")};
        for (int n = 1; n <= 5; ++n)
            lotTitles << QStringLiteral("Price Sale%1").arg(n);
        lotTitles << QStringLiteral("In Stock") << QStringLiteral("Out Stock") << QStringLiteral("Balance");
        Label2->setText(QStringLiteral("Pricing  0=Piece,  1=Grade"));
        Label3->setText(QStringLiteral("Description"));
    }
    mProductModel->setColumns({QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME"), QStringLiteral("PRO_BRAND"),
                               QStringLiteral("PRO_TYPE"), QStringLiteral("PRO_GROUP"), QStringLiteral("PRO_UNIT"),
                               QStringLiteral("m_pro_in_all"), QStringLiteral("m_pro_out_all"),
                               QStringLiteral("m_pro_total"), QStringLiteral("TYPE_PRICE")},
                              productTitles);
    mLotModel->setColumns({QStringLiteral("attrib"), QStringLiteral("inv_no"), QStringLiteral("mbprice"),
                           QStringLiteral("pro_sprice"), QStringLiteral("pro_sp2"), QStringLiteral("pro_sp3"),
                           QStringLiteral("pro_sp4"), QStringLiteral("pro_sp5"), QStringLiteral("m_pro_instock"),
                           QStringLiteral("m_pro_outstock"), QStringLiteral("m_pro_total")},
                          lotTitles);
}

void Texport_product::setOutputButtons(bool enabled)
{
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        b->setEnabled(enabled);
}

void Texport_product::RadioGroup1Click()
{
    Label1->setText(ProductExport::findPrompt(ProductFind(RadioGroup1->itemIndex())));
    if (!Language::english())
        BitBtn1->setEnabled(true);
    Edit1->setFocus();
}

void Texport_product::Button1Click()
{
    const int mode = RadioGroup1->itemIndex();
    const int order = RadioGroup2->itemIndex();
    {
        BusyCursor wait;
        mWork->process(ProductFind(mode < 0 ? 0 : mode), Edit1->text(), ProductOrder(order < 0 ? 0 : order));
    }
    setOutputButtons(mWork->hasProducts());
}

void Texport_product::gridClicked(int column)
{
    const QStringList fields{QStringLiteral("PRO_NO"), QStringLiteral("PRO_NAME"), QStringLiteral("PRO_BRAND"),
                             QStringLiteral("PRO_TYPE"), QStringLiteral("PRO_GROUP"), QStringLiteral("PRO_UNIT")};
    const QString text = mWork->searchTextFor(fields.value(column));
    if (!text.isNull())
        Edit1->setText(text);
    Edit1->setFocus();
}

void Texport_product::DBGrid2DblClick()
{
    Edit1->setText(mWork->products().text(QStringLiteral("PRO_NAME")));
    const bool b1 = BitBtn1->isEnabled(), b2 = BitBtn2->isEnabled(), b3 = BitBtn3->isEnabled();
    BusyCursor wait;
    mWork->process(ProductFind(qMax(0, RadioGroup1->itemIndex())), Edit1->text(),
                   ProductOrder(qMax(0, RadioGroup2->itemIndex())));
    BitBtn1->setEnabled(b1);
    BitBtn2->setEnabled(b2);
    BitBtn3->setEnabled(b3);
}

void Texport_product::BitBtn1Click()
{
    // The preview prepares its pages before it returns.
    mWork->walkProducts([this] {
        runReport(makeProductListReport(mWork->products(), Language::english()), RunMode::Preview, this);
        return true;
    });
}

void Texport_product::BitBtn2Click()
{
    mWork->exportProducts();
}

void Texport_product::BitBtn3Click()
{
    mWork->exportBarcodes();
}
