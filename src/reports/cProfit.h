#pragma once

#include "reports/incomeexpense.h"
#include "reports/reportwindow.h"

class QLabel;

// Income against expense of a period and an office: three figures on the
// window, no grid, no layout, no CSV.
class Tprofit : public ReportWindow
{
    Q_OBJECT
public:
    explicit Tprofit(QWidget *parent = nullptr);

    const IncomeExpenseTotals &totals() const { return mTotals; }

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    IncomeExpenseTotals mTotals;
    QLabel *Label7, *Label6, *Label8;
};
