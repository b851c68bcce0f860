#pragma once

#include "reports/historywindow.h"

// The history by product: the purchase or sale lines of a period, of every
// product or of one by name. The purchase/sale choice lives on the window.
class Trep_history_pro : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_pro(QWidget *parent = nullptr);
};
