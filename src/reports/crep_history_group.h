#pragma once

#include "reports/historywindow.h"

// The purchase or sale history by product group, over every office; Enter
// in the group box runs it.
class Trep_history_group : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_group(QWidget *parent = nullptr);
};
