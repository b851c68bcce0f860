#pragma once

#include "reports/reportwindow.h"
#include "reports/taxreport.h"

class QComboBox;
class QLabel;

// The sales or purchase tax report: the VAT documents of a tax month and
// year, their value and VAT totals and the reference layout. The window
// mode (1 sales tax, 0 purchase tax) is copied from TaxReportMode when the
// window is created. No CSV; the report button is enabled by the first run.
class TsTax : public ReportWindow
{
    Q_OBJECT
public:
    explicit TsTax(QWidget *parent = nullptr);

    TaxReport &report() { return mReport; }
    QComboBox *monthBox() const { return ComboBox2; }
    QComboBox *yearBox() const { return ComboBox3; }

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    TaxReport mReport;
    bool mSales;
    QString mOfficeName, mOfficeTaxId;
    QComboBox *ComboBox2, *ComboBox3;
    QLabel *mMonthLabel, *mValue, *mVat, *mGrandTotal;
    QPushButton *BitBtn1;
};
