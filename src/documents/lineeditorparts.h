#pragma once

#include "documents/documentmessages.h"
#include "platform/money/money.h"

#include <QString>
#include <QStringList>
#include <vector>

class KeyedDataSet;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;
class RadioGroup;
class SqlDialect;

// Widgets and texts the line editors of the sales and purchase windows share.
namespace LineEditorParts {

QLineEdit *namedEdit(const char *name, QWidget *parent, bool readOnly = false);
// A button that Enter in a box never presses by default.
QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent);
// The one-column pick lists: lots and previous prices.
QTableWidget *oneColumnGrid(const char *name, const QString &title, QWidget *parent);
// The engine's answers: errors for a failed write, warnings for a refusal.
void showMessages(const DocMessages &messages, bool failed);
// The caption of the lot list's button while the list is open or closed.
QString lotButtonCaption(bool open);

// The product list `DBGrid3` over `products`: code, name and group under
// `titles`, one row chosen at a time.
QTableView *productGrid(KeyedDataSet *products, const QStringList &titles, QWidget *parent);
// "ค้นหาโดย" `RadioGroup1`: code, name, group; code chosen.
RadioGroup *productSearchChoice(QWidget *parent);
// The product column a search choice looks in.
QString searchColumn(int searchKind);
// Opens the product list by key, ordered by the search choice; a failure
// is shown.
void openProductList(KeyedDataSet &products, int searchKind, const SqlDialect &dialect);

// Fills a one-column list, making the row that reads `current` (when not
// null) the current one.
void fillList(QTableWidget *grid, const QStringList &rows, const QString &current = QString());

// The lot list `DBGrid6` under its button `Button23`: opened on the lots
// with `current` chosen and the focus, or closed.
void openLotList(QTableWidget *grid, QPushButton *button, const QStringList &lots, const QString &current);
void closeLotList(QTableWidget *grid, QPushButton *button);

// The previous prices: the panel with the list `DBGrid5`, "ยกเลิก"
// `Button13` (hides it) and "ใช้ราคานี้" `Button14`.
struct PricePanel
{
    QWidget *panel = nullptr;
    QTableWidget *grid = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *use = nullptr;
};
PricePanel makePricePanel(QWidget *parent);
// Shows the prices, the last one chosen; "ใช้ราคานี้" only when there is one.
void showPrices(const PricePanel &panel, const std::vector<Money> &prices);

} // namespace LineEditorParts
