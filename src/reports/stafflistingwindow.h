#pragma once

#include "reports/reportwindow.h"
#include "reports/stafflisting.h"
#include "reports/stafflistinglayout.h"

class QLabel;
class QLineEdit;
class RadioGroup;

// What the teacher income and staff sales listings share: the window of
// dates and times, the person choice with its search box, the grid click
// that copies the person into the search box, five totals and the CSV.
// Enter in the search box or a time box runs the listing.
class StaffListingWindow : public ReportWindow
{
    Q_OBJECT
public:
    StaffListingWindow(StaffListKind kind, QWidget *parent = nullptr);

    StaffListing &listing() { return mListing; }
    RadioGroup *choice() const { return RadioGroup1; }
    QLineEdit *searchBox() const { return Edit1; }
    QLineEdit *beginTime() const { return Edit2; }
    QLineEdit *endTime() const { return Edit3; }
    void exportCsv();
    // The row's code, name or course detail into the search box, by the choice.
    void gridClicked(int row);

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

    // The person choice of the radio item.
    PersonChoice personChoice() const;
    virtual void applyCaptions() = 0;
    void applyVatVisibility();
    StaffListingPrint print() const;

    const StaffListKind mKind;
    StaffListing mListing;
    RadioGroup *RadioGroup1;
    QLabel *mSearchLabel;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QLabel *mTotal, *mDiscount, *mAfterDiscount, *mTax, *mSumTotal;

private:
    void choiceClicked();
};
