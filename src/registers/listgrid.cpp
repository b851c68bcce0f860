/*
 * Creates a table view set up for choosing one whole row at a time.
 */
#include "registers/listgrid.h"

#include <QHeaderView>
#include <QTableView>

QTableView *newListGrid(const char *name, QAbstractItemModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    // The view does not own the model, so the caller must keep it alive.
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}
