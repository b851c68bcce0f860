#pragma once

#include "reports/historywindow.h"

// The history by name: the purchase lines of one supplier or the
// registration and sale lines of one student, or of all of them.
class Trep_history_na : public HistoryWindow
{
    Q_OBJECT
public:
    explicit Trep_history_na(QWidget *parent = nullptr);

protected:
    // The subject texts follow the side.
    void sideChanged() override;
};
