#pragma once

#include "platform/sql/dataset.h"
#include "reports/bookinglisting.h"
#include "reports/reportwindow.h"

class QLabel;
class RadioGroup;

// The booking lines of a month in one of four orders, with their quantity
// and amount. Hidden in the menu. The captions stay Thai in English but for
// the window's and the layout's titles; no office list, no CSV.
class Trep_booking : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trep_booking(QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    const BookingTotals &totals() const { return mTotals; }
    RadioGroup *sortChoice() const { return RadioGroup3; }
    std::unique_ptr<Report> makeReport();

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    DataSet Query1;
    BookingTotals mTotals;
    QString mFrom, mTo;
    RadioGroup *RadioGroup3;
    QLabel *Label13, *Label15;
};
