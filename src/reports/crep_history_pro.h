#pragma once

#include "platform/sql/dataset.h"
#include "reports/historyreport.h"
#include "reports/reportwindow.h"

class QLabel;
class QLineEdit;
class RadioGroup;

// The history by product: the purchase or sale lines of a period, of every
// product or of one by name. The purchase/sale choice lives on the window;
// the office filter stays in the window.
class Trep_history_pro : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trep_history_pro(QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    const History::Totals &lastTotals() const { return mTotals; }
    History::Side side() const;
    // The current choices as a run's request.
    History::Request request() const;
    // A click on result row `recNo` (from 1): its product name into the
    // subject box.
    void rowClicked(int recNo);
    void exportCsv();

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    void sideChanged();
    void subjectChoiceChanged();

    DataSet Query1;
    History::Totals mTotals;
    RadioGroup *group1, *RadioGroup2, *RadioGroup3;
    QLineEdit *Edit1;
    QLabel *mQty, *mTax, *mDiscount, *mNet;
};
