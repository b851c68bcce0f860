/*
 * Lets the user choose a set code, shows that set's items in a read-only grid and, on acceptance,
 * has them written into the document named in the constructor. A change of the code text rereads
 * the items into mItems, and the grid is filled from there. Accepting rereads them once more
 * before writeSet gets them, and a refused or failed write leaves the dialog open. The caller asks
 * linesWritten afterwards whether it has to reload.
 */
#include "documents/cfsuit.h"

#include "platform/messages.h"
#include "platform/money/moneyformat.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

Tfsuit::Tfsuit(const DocumentContext &ctx, int kind, const QString &docNo, const QString &today,
               QWidget *parent)
    : QDialog(parent), mCtx(ctx), mKind(kind), mDocNo(docNo), mToday(today)
{
    setWindowTitle(lang(QStringLiteral("คอร์ส/สินค้าจัดชุด"), QStringLiteral("Set Product/Course")));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    DBGrid1 = new QTableWidget(0, 5, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {lang(QStringLiteral("รหัสคอร์ส/สินค้า"), QStringLiteral("Course/Product Id.")),
         lang(QStringLiteral("ชื่อคอร์ส/สินค้า"), QStringLiteral("Course/Product Name")),
         lang(QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("Unit Price")),
         lang(QStringLiteral("จำนวน"), QStringLiteral("QTY")),
         lang(QStringLiteral("หน่วยนับ"), QStringLiteral("Unit"))});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    Button1 = new QPushButton(lang(QStringLiteral("กลับ / ยกเลิก"), QStringLiteral("Cancel")), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(lang(QStringLiteral("กลับ -ใช้รายการนี้"), QStringLiteral("Exit")), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Buttons in a QDialog are auto-default, so without this Enter in the code box would press one
    // of them.
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(lang(QStringLiteral("รหัสชุด "), QStringLiteral("Set Id. ")), this));
    top->addWidget(ComboBox1, 1);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    const auto codes = setCodes(mCtx.db);
    if (!codes)
        Messages::error(mCtx.db.lastError());
    else
        ComboBox1->addItems(*codes);
    // Filling an empty combo box selects its first entry, so the first set is shown here.
    // Connecting the signal afterwards spares a second read of the same items.
    showItems();
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &Tfsuit::showItems);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &Tfsuit::Button2Click);
}

void Tfsuit::showItems()
{
    const auto items = setItems(mCtx.db, ComboBox1->currentText());
    if (!items)
        Messages::error(mCtx.db.lastError());
    // A failed read leaves an empty list, so the grid never keeps the items of the code chosen
    // before.
    mItems = items.value_or(std::vector<SetItem>());
    DBGrid1->setRowCount(int(mItems.size()));
    for (int r = 0; r < int(mItems.size()); ++r) {
        const SetItem &i = mItems[std::size_t(r)];
        // The cells follow the order of the header labels set in the constructor.
        const QStringList cells = {i.proNo, i.proName,
                                   MoneyFormat::format(i.unitPrice, QStringLiteral("##,###,##0.00")),
                                   i.qty.toPlainText(), i.unit};
        for (int c = 0; c < cells.size(); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void Tfsuit::Button2Click()
{
    // The items as they are now, not as the list was first read.
    showItems();
    const SetWriteAnswer a = writeSet(mCtx, mKind, mDocNo, mToday, mItems);
    // Both tests must hold to stay open. An outcome of Saved with nothing written closes the
    // dialog too, and linesWritten then stays false.
    if (!a.written && a.outcome != LineWriteAnswer::Saved) {
        // Nothing was written: the chooser stays open for another set or try.
        if (a.outcome == LineWriteAnswer::Failed)
            Messages::error(a.message);
        else
            Messages::warning(a.message);
        return;
    }
    mWritten = a.written;
    accept();
}
