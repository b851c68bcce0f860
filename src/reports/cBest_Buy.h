#pragma once

#include "platform/sql/dataset.h"
#include "reports/bestsellers.h"
#include "reports/reportwindow.h"

class RadioGroup;

// The products of a period ranked by quantity or value, sold (best sellers)
// or bought (best buys) by the mode BestReportMode held when the window was
// created; captions are set at creation. No office list.
class TBest_Buy : public ReportWindow
{
    Q_OBJECT
public:
    explicit TBest_Buy(QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    double grandTotal() const { return mGrandTotal; }
    BestSellersRequest::Mode mode() const { return mMode; }
    RadioGroup *rankChoice() const { return RadioGroup1; }
    void exportCsv();

protected:
    bool runQuery(QString &error) override;

private:
    const BestSellersRequest::Mode mMode;
    DataSet Query1;
    double mGrandTotal = 0;
    RadioGroup *RadioGroup1;
};
