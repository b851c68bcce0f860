#pragma once

#include "reports/historywindow.h"

// The purchase history by supplier group: the purchase lines of every
// supplier or of the suppliers of one group, over every office.
class Trep_history_supply : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_supply(QWidget *parent = nullptr);

protected:
    QString csvWritten() const override;
};
