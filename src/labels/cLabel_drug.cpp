/*
 * Builds the window that prints usage labels for one product and runs its print request. The tick
 * boxes, the usage text and the two offsets are gathered on each press of the print button,
 * checked together with the globals, and only then turned into a report that opens as a preview.
 * The window has its own database connection, opened when it is built and closed when it is
 * destroyed.
 */
#include "labels/cLabel_drug.h"

#include "core/globals.h"
#include "labels/barcodeprint.h"
#include "core/inputchecks.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/runreport.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TLabel_drug::TLabel_drug(const QString &proNo, QWidget *parent) : QWidget(parent, Qt::Window), mProNo(proNo)
{
    // Closing destroys the object, so it has to be created with new and must not be used after it
    // was closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Label_drug"));
    move(50, 7);
    // A failed connection is only reported; the window is still built and shown.
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    const bool english = Language::english();
    setWindowTitle(lang(QStringLiteral("พิมพ์ฉลากยา"), QStringLiteral("Label")));

    auto *cells = new QGroupBox(lang(QStringLiteral("กำหนดดวงที่จะพิมพ์ สติ๊กเกอร์อเนกประสงค์  ขนาด A12"),
                                     QStringLiteral("Sticker size A12")),
                                this);
    auto *grid = new QGridLayout(cells);
    for (int i = 0; i < usageLabelCount; ++i) {
        auto *box = new QCheckBox(QString::number(i + 1), cells);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setChecked(true);
        // Every label shows the same product code. The boxes are for reading only, and printing
        // takes the code from mProNo instead.
        auto *code = new QLineEdit(proNo, cells);
        code->setObjectName(QStringLiteral("EditCode%1").arg(i + 1));
        code->setReadOnly(true);
        auto *cell = new QHBoxLayout;
        cell->addWidget(box);
        cell->addWidget(code);
        // Two labels to a row: i = 5 lands in row 2, column 1, and the twelve labels fill six
        // rows.
        grid->addLayout(cell, i / 2, i % 2);
        mCells[size_t(i)] = box;
    }

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"),
                                 lang(QStringLiteral(" เลือก "), QStringLiteral(" Select Label ")),
                                 {lang(QStringLiteral("ไม่ทั้งหมด"), QStringLiteral("Not Select")),
                                  lang(QStringLiteral("เลือกครึ่งบน"), QStringLiteral("Half of top")),
                                  lang(QStringLiteral("เลือกครึ่งล่าง"), QStringLiteral("Half of Buttom")),
                                  lang(QStringLiteral("เลือกทั้งหมด"), QStringLiteral("Select all"))},
                                 this);
    RadioGroup1->setItemIndex(english ? 3 : 0);
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"),
                                 lang(QStringLiteral(" ปริมาณการใช้  "), QStringLiteral(" Usage ")),
                                 {lang(QStringLiteral("ข้อความ 1"), QStringLiteral("Level 1")),
                                  lang(QStringLiteral("ข้อความ 2"), QStringLiteral("Level 2")),
                                  lang(QStringLiteral("ข้อความ 3"), QStringLiteral("Level 3"))},
                                 this);
    RadioGroup2->setItemIndex(0);

    // Puts the shared offsets in step with the "0" both boxes start with, so values from an
    // earlier window do not linger.
    G.UsageTop = 0;
    G.UsageLeft = 0;
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(3);
    Edit2 = new QLineEdit(QStringLiteral("0"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(3);
    auto *offsets =
        new QGroupBox(lang(QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "), QStringLiteral(" Set up Printing ")), this);
    auto *form = new QFormLayout(offsets);
    form->addRow(lang(QStringLiteral("ระยะกั้นบน (Top)"), QStringLiteral("Set Print top")), Edit1);
    form->addRow(lang(QStringLiteral("ระยะกั้นซ้าย (Left)"), QStringLiteral("Set Print left")), Edit2);

    Button23 = new QPushButton(lang(QStringLiteral("พิมพ์ "), QStringLiteral("Print")), this);
    Button23->setObjectName(QStringLiteral("Button23"));
    Button30 = new QPushButton(lang(QStringLiteral("กลับ"), QStringLiteral("Back")), this);
    Button30->setObjectName(QStringLiteral("Button30"));

    auto *side = new QVBoxLayout;
    side->addWidget(RadioGroup1);
    side->addWidget(RadioGroup2);
    side->addWidget(offsets);
    side->addWidget(Button23);
    side->addWidget(Button30);
    side->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(cells);
    layout->addLayout(side);

    new EnterSequence(this, {Edit1, Edit2}, Button23);
    // The clicked signal comes from the user and not from setItemIndex(), so the starting choice
    // set above leaves the ticks alone. It also comes when the button already chosen is pressed
    // again, which applies that choice anew after single boxes were changed.
    for (int i = 0; i < RadioGroup1->count(); ++i)
        connect(RadioGroup1->button(i), &QAbstractButton::clicked, this, &TLabel_drug::RadioGroup1Click);
    connect(Button23, &QPushButton::clicked, this, &TLabel_drug::Button23Click);
    // Since closing deletes the window, this also runs the destructor and ends the connection.
    connect(Button30, &QPushButton::clicked, this, &QWidget::close);
}

TLabel_drug::~TLabel_drug()
{
    mConn.close();
}

void TLabel_drug::RadioGroup1Click()
{
    // The choice replaces all twelve ticks, including those the user set one by one.
    const std::array<bool, usageLabelCount> ticks = usageLabelChoice(RadioGroup1->itemIndex());
    for (size_t i = 0; i < ticks.size(); ++i)
        mCells[i]->setChecked(ticks[i]);
}

void TLabel_drug::Button23Click()
{
    // An empty offset means 0, and the zero is written back so that the user sees the value in
    // use. Other text that is not a number is left for the request below to refuse.
    for (QLineEdit *box : {Edit1, Edit2})
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    UsagePrintOptions o;
    o.proNo = mProNo;
    o.topBox = Edit1->text();
    o.leftBox = Edit2->text();
    o.level = RadioGroup2->itemIndex();
    // Entry i stands for the label numbered i + 1 on its box.
    for (size_t i = 0; i < mCells.size(); ++i)
        o.ticks[i] = mCells[i]->isChecked();
    QString failed;
    // The request gets the globals first and the report reads them afterwards, so this order has
    // to stay. On a refusal `failed` holds the offending text for the message.
    if (!requestUsageLabels(o, G, &failed)) {
        Messages::error(notANumberMessage(failed));
        return;
    }
    QString error;
    // A null sheet means the report could not be made; the reason is in `error` and nothing is
    // previewed.
    std::unique_ptr<Report> sheet = Tbarcode_a12::report(mConn, G, &error);
    if (!sheet) {
        Messages::error(error);
        return;
    }
    // The report is handed over with its ownership, so `sheet` is empty after this call.
    runReport(std::move(sheet), RunMode::Preview, this);
}
