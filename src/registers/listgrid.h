#pragma once

class QAbstractItemModel;
class QTableView;
class QWidget;

// A read-only list grid of whole rows over `model`, named `name`, as the
// product windows show their lists.
QTableView *newListGrid(const char *name, QAbstractItemModel *model, QWidget *parent);
