/*
 * Builds the named boxes, buttons and pick lists of a line editor and fills, opens and hides them.
 * No state is kept here: it lives in the widgets, which belong to the parent passed in, and in the
 * caller's product data set. For products, openProductList loads the data set in the order
 * searchColumn picks from the search choice, and productGrid shows the same data set through a
 * model. The lot list and the previous prices both go through fillList, which replaces the rows
 * and may choose one.
 */
#include "documents/lineeditorparts.h"

#include "documents/productlookup.h"
#include "platform/messages.h"
#include "platform/sql/keyeddataset.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "platform/text/language.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/radiogroup.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace LineEditorParts {

QLineEdit *namedEdit(const char *name, QWidget *parent, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    return e;
}

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in a line edit
    // would click it.
    b->setAutoDefault(false);
    return b;
}

QTableWidget *oneColumnGrid(const char *name, const QString &title, QWidget *parent)
{
    auto *g = new QTableWidget(0, 1, parent);
    g->setObjectName(QLatin1String(name));
    g->setHorizontalHeaderLabels({title});
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void showMessages(const DocMessages &messages, bool failed)
{
    for (DocMessage m : messages) {
        if (failed)
            Messages::error(docMessageText(m));
        else
            Messages::warning(docMessageText(m));
    }
}

QString lotButtonCaption(bool open)
{
    return open ? lang(QStringLiteral("ปิด Lot-S/N"), QStringLiteral("Close Lot-S/N"))
                : lang(QStringLiteral("เปิด Lot-S/N"), QStringLiteral("Open Lot-S/N"));
}

QTableView *productGrid(KeyedDataSet *products, const QStringList &titles, QWidget *parent)
{
    // A view does not own its model, so the model gets the same parent as the view and goes away
    // with it.
    auto *model = new KeyedDataSetModel(products, parent);
    model->setColumns({QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")},
                      titles);
    auto *view = new QTableView(parent);
    view->setObjectName(QStringLiteral("DBGrid3"));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    return view;
}

RadioGroup *productSearchChoice(QWidget *parent)
{
    // The order of the captions fixes the item indexes 0, 1 and 2 that searchColumn turns into
    // columns; change both together.
    auto *choice = new RadioGroup(QStringLiteral("RadioGroup1"),
                                  lang(QStringLiteral("ค้นหาโดย"), QStringLiteral("Search By")),
                                  {lang(QStringLiteral("รหัสสินค้า"), QStringLiteral("Product No.")),
                                   lang(QStringLiteral("ชื่อสินค้า"), QStringLiteral("Product Name")),
                                   lang(QStringLiteral("กลุ่มสินค้า"), QStringLiteral("Group"))},
                                  parent);
    choice->setItemIndex(0);
    return choice;
}

// An index outside 0 to 2 falls back to the product number, so -1 gives pro_no just as 0 does,
// while 2 gives pro_group.
QString searchColumn(int searchKind)
{
    static const char *const columns[3] = {"pro_no", "pro_name", "pro_group"};
    return QLatin1String(columns[searchKind < 0 || searchKind > 2 ? 0 : searchKind]);
}

void openProductList(KeyedDataSet &products, int searchKind, const SqlDialect &dialect)
{
    BusyCursor busy;
    // Names and groups can repeat, so pro_no follows them as a second key to settle ties; for
    // choice 0 it is already the first.
    QStringList order{searchColumn(searchKind)};
    if (searchKind > 0)
        order << QStringLiteral("pro_no");
    KeyedQuery query;
    query.table = QStringLiteral("product");
    query.columns = {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group")};
    query.order = order;
    query.dialect = dialect;
    if (!products.open(query))
        Messages::error(products.lastError());
}

// An empty `current` that is not null still matches an empty row, so null is the only way to ask
// for no choice. If several rows read the same, the last of them ends up current.
void fillList(QTableWidget *grid, const QStringList &rows, const QString &current)
{
    grid->setRowCount(0);
    for (const QString &text : rows) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        grid->setItem(r, 0, new QTableWidgetItem(text));
        if (!current.isNull() && text == current)
            grid->setCurrentCell(r, 0);
    }
}

void openLotList(QTableWidget *grid, QPushButton *button, const QStringList &lots, const QString &current)
{
    fillList(grid, lots, current);
    grid->show();
    button->setText(lotButtonCaption(true));
    grid->setFocus();
}

// The rows stay in the hidden grid; the next openLotList replaces them.
void closeLotList(QTableWidget *grid, QPushButton *button)
{
    grid->hide();
    button->setText(lotButtonCaption(false));
}

// The struct holds plain pointers: the grid and buttons belong to the panel and the panel to
// `parent`, so copies of it are good only while the panel lives.
PricePanel makePricePanel(QWidget *parent)
{
    PricePanel p;
    p.panel = new QWidget(parent);
    p.panel->setObjectName(QStringLiteral("pricePanel"));
    p.grid = oneColumnGrid("DBGrid5", lang(QStringLiteral("ราคาเดิม"), QStringLiteral("Old Price")), p.panel);
    p.cancel = namedButton("Button13", lang(QStringLiteral("ยกเลิก"), QStringLiteral("Cancel")), p.panel);
    p.use = namedButton("Button14", lang(QStringLiteral("ใช้ราคานี้"), QStringLiteral("Use")), p.panel);
    auto *layout = new QVBoxLayout(p.panel);
    layout->addWidget(p.grid);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(p.cancel);
    buttons->addWidget(p.use);
    layout->addLayout(buttons);
    // Only the cancel button is wired here; the caller connects `use`.
    QObject::connect(p.cancel, &QPushButton::clicked, p.panel, &QWidget::hide);
    p.panel->hide();
    return p;
}

void showPrices(const PricePanel &panel, const std::vector<Money> &prices)
{
    QStringList rows;
    for (Money price : prices)
        rows << costText(price);
    // No text is passed to choose by, since equal prices would be ambiguous. The last row is
    // chosen by index instead: three prices give row 2.
    fillList(panel.grid, rows);
    if (!prices.empty())
        panel.grid->setCurrentCell(int(prices.size()) - 1, 0);
    panel.use->setEnabled(!prices.empty());
    panel.panel->show();
}

} // namespace LineEditorParts
