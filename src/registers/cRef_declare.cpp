#include "registers/cRef_declare.h"

#include "core/globals.h"
#include "core/helpvideos.h"
#include "platform/messages.h"
#include "platform/sql/datasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/editbuttons.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"
#include "registers/listgrid.h"
#include "registers/quicksalebuttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TRef_declare::TRef_declare(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    move(50, 2);
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    mWork = new QuickSaleButtons(mConn, this);
    const bool english = Language::english();
    const auto t = [english](const char *thai, const char *eng) {
        return english ? QString::fromUtf8(eng) : QString::fromUtf8(thai);
    };
    setWindowTitle(t(" กำหนด ปุ่มขายด่วน สำหรับสินค้า", " Hot Button Sale "));

    mButtonModel = new DataSetModel(&mWork->buttons(), this);
    mButtonModel->setColumns({QStringLiteral("DE_SHOW"), QStringLiteral("DE_ALIASE"), QStringLiteral("DE_PRO_NO"),
                              QStringLiteral("DE_PICT"), QStringLiteral("DE_PRO_NAME")},
                             {t("ปุ่มที่", "Button No"), t("ชื่อปุ่ม", "Button Name"), t("รหัสสินค้า", "Product No"),
                              t("ชื่อแฟ้มรูปภาพ", "Product Picture"), t("ชื่อสินค้า", "Product Name")});
    DBGrid1 = newListGrid("DBGrid1", mButtonModel, this);
    mProductModel = new DataSetModel(&mWork->products(), this);
    mProductModel->setColumns({QStringLiteral("pro_no"), QStringLiteral("pro_name")},
                              {t("รหัสสินค้า", "Product No"), t("ชื่อสินค้า", "Product Name")});

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    BitBtn1 = namedButton("BitBtn1", t("&กำหนดสินค้าให้ ปุ่ม", "Set Product"), Panel1);
    BitBtn2 = namedButton("BitBtn2", t("กำหนดให้เป็นว่าง", "Clear Product"), Panel1);
    BitBtn3 = namedButton("BitBtn3", t("เลิก", "Exit"), Panel1);
    auto *bar = new QHBoxLayout(Panel1);
    bar->addWidget(BitBtn1);
    bar->addWidget(new HelpPicture(&ShowHelpVideoSetButton, Panel1));
    bar->addWidget(BitBtn2);
    bar->addWidget(new HelpPicture(&ShowHelpVideoSetPictureButton, Panel1));
    bar->addStretch(1);
    bar->addWidget(BitBtn3);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Edit1 = new QLineEdit(Panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(15);
    Edit2 = new QLineEdit(Panel2);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    DBGrid2 = newListGrid("DBGrid2", mProductModel, Panel2);
    BitBtn4 = namedButton("BitBtn4", t("&บันทึก", "Save"), Panel2);
    BitBtn5 = namedButton("BitBtn5", t("&ยกเลิก", "Cancel"), Panel2);
    auto *panel = new QVBoxLayout(Panel2);
    panel->addWidget(new QLabel(t("กำหนดชื่อให้ปุ่ม", "Assign Name"), Panel2));
    panel->addWidget(Edit1);
    panel->addWidget(new QLabel(t("กำหนดชื่อสินค้าให้ปุ่ม", "Assign Product"), Panel2));
    panel->addWidget(Edit2);
    panel->addWidget(DBGrid2);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addWidget(BitBtn4);
    panelButtons->addWidget(BitBtn5);
    panel->addLayout(panelButtons);

    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(Panel1);
    left->addWidget(DBGrid1);
    layout->addLayout(left, 1);
    layout->addWidget(Panel2);

    new EnterSequence(this, {Edit1, Edit2}, BitBtn4);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { begin(true); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { begin(false); });
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn4, &QPushButton::clicked, this, &TRef_declare::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { showPanel(false); });
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString &name) { mWork->working().name = name; });
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex &i) { mWork->buttons().moveTo(i.row() + 1); });
    connect(DBGrid2, &QTableView::clicked, this, [this](const QModelIndex &i) {
        mWork->products().moveTo(i.row() + 1);
        DBGrid2Click();
    });

    showPanel(false);
    mWork->open();
}

TRef_declare::~TRef_declare()
{
    mConn.close();
}

void TRef_declare::showPanel(bool shown)
{
    Panel2->setVisible(shown);
    Panel1->setVisible(!shown);
    Panel1->setEnabled(!shown);
}

void TRef_declare::begin(bool assign)
{
    if (!mWork->begin(assign ? QuickSaleButtons::Action::Assign : QuickSaleButtons::Action::Clear))
        return;
    showPanel(true);
    Edit1->setText(mWork->working().name);
    Edit2->setText(mWork->working().productName);
    Edit1->setFocus();
}

void TRef_declare::DBGrid2Click()
{
    mWork->pickProduct();
    Edit2->setText(mWork->working().productName);
}

void TRef_declare::BitBtn4Click()
{
    if (mWork->save())
        showPanel(false);
}
