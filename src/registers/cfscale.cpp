#include "registers/cfscale.h"

#include "core/globals.h"
#include "core/helpvideos.h"
#include "platform/messages.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/helppicture.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfscale::Tfscale(QWidget *parent) : QWidget(parent), mTable(mConn)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("fscale"));
    const bool english = G.english();
    setWindowTitle(english ? QStringLiteral(" Scale Price ") : QStringLiteral(" ระดับราคาสินค้า"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(english ? QStringLiteral("Level") : QStringLiteral("ระดับที่"), this), 0, 0);
    grid->addWidget(new QLabel(english ? QStringLiteral("QTY.") : QStringLiteral("จำนวนหน่วย"), this), 0, 1);
    QList<QWidget *> sequence;
    for (int i = 0; i < 5; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        mBoxes[size_t(i)] = box;
        sequence << box;
        grid->addWidget(new QLabel(QString::number(i + 1), this), i + 1, 0);
        grid->addWidget(box, i + 1, 1);
    }
    // Enter walks the five boxes and wraps from the fifth to the first.
    new EnterSequence(this, sequence);

    SpeedButton3 =
        namedButton("SpeedButton3", english ? QStringLiteral("&Edit") : QStringLiteral("แ&ก้ไข "), this);
    SpeedButton6 =
        namedButton("SpeedButton6", english ? QStringLiteral("&Cancel") : QStringLiteral("&ยกเลิก"), this);
    SpeedButton8 =
        namedButton("SpeedButton8", english ? QStringLiteral("&Post") : QStringLiteral("บัน&ทึก"), this);
    SpeedButton2 =
        namedButton("SpeedButton2", english ? QStringLiteral("E&xit") : QStringLiteral("เลิก"), this);
    auto *help = new HelpPicture([] { ShowHelpVideoRefLevel(); }, this);
    help->setObjectName(QStringLiteral("Image3"));
    mButtons.addBrowsing({SpeedButton2, SpeedButton3});
    mButtons.addEditing({SpeedButton6, SpeedButton8});
    connect(SpeedButton3, &QPushButton::clicked, this, &Tfscale::SpeedButton3Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &Tfscale::SpeedButton6Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tfscale::SpeedButton8Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &QWidget::close);

    auto *bar = new QHBoxLayout;
    bar->addWidget(help);
    for (QPushButton *b : {SpeedButton3, SpeedButton6, SpeedButton8, SpeedButton2})
        bar->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(grid);

    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
    showRow();
    setEditing(false);
}

void Tfscale::showRow()
{
    if (mConn.isOpen() && !mTable.read())
        Messages::error(mTable.lastError());
    for (size_t i = 0; i < mBoxes.size(); ++i)
        mBoxes[i]->setText(mTable.texts()[i]);
}

void Tfscale::setEditing(bool editing)
{
    mEditing = editing;
    for (QLineEdit *box : mBoxes)
        box->setReadOnly(!editing);
    mButtons.setEditing(editing);
}

void Tfscale::SpeedButton3Click()
{
    mBoxes[0]->setFocus();
    setEditing(true);
}

void Tfscale::SpeedButton6Click()
{
    showRow();
    setEditing(false);
}

void Tfscale::SpeedButton8Click()
{
    if (!mEditing)
        return;
    ScaleTable::Texts texts;
    for (size_t i = 0; i < mBoxes.size(); ++i)
        texts[i] = mBoxes[i]->text();
    const ScaleTable::SaveResult result = mTable.save(texts);
    if (result != ScaleTable::SaveResult::Saved)
        return;
    showRow();
    setEditing(false);
}

void Tfscale::closeEvent(QCloseEvent *event)
{
    mConn.close();
    event->accept();
}
