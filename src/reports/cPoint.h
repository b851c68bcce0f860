#pragma once

#include "platform/sql/dataset.h"
#include "reports/reorderpoint.h"
#include "reports/reportwindow.h"

class RadioGroup;

// The stock-tracked products below their re-order level, previewed at once
// with the quantity to order: no period, no office list, no grid and no
// CSV. The process button is the report button. Its scratch rows are kept
// under the window's own desk key and removed when the window closes.
class TPoint : public ReportWindow
{
    Q_OBJECT
public:
    explicit TPoint(QWidget *parent = nullptr);
    ~TPoint() override;

    DataSet &rows() { return Query1; }
    const QString &desk() const { return mDesk; }
    RadioGroup *orderChoice() const { return RadioGroup1; }

protected:
    bool runQuery(QString &error) override;
    // The preview of the run, after the wait cursor is gone.
    void showTotals() override;

private:
    const QString mDesk;
    DataSet Query1;
    RadioGroup *RadioGroup1;
    ReorderPoint::Outcome mOutcome = ReorderPoint::Outcome::NoProducts;
};
