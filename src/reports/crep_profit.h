#pragma once

#include "platform/sql/dataset.h"
#include "reports/profitreport.h"
#include "reports/reportwindow.h"

class QLabel;
class QLineEdit;
class RadioGroup;

// The profit of the sold lines of a period before VAT: each line against
// the purchase cost of its product or lot, with the five totals. The office
// list is there but hidden at "all": the report reads every office.
class Trep_profit : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trep_profit(QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    const ProfitReport::Totals &totals() const { return mTotals; }
    RadioGroup *productChoice() const { return RadioGroup1; }
    RadioGroup *lotChoice() const { return RadioGroup2; }
    RadioGroup *orderChoice() const { return RadioGroup3; }
    QLineEdit *nameBox() const { return Edit1; }
    QLineEdit *lotBox() const { return Edit2; }
    void exportCsv();

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    // A row of the grid clicked: its name and lot into the boxes.
    void rowClicked(int row);

    DataSet Query1;
    ProfitReport::Totals mTotals;
    RadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3;
    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2;
    QLabel *mSumIn, *mSumOut, *mProfit, *mDiscount, *mGrandTotal;
};
