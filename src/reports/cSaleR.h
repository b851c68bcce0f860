#pragma once

#include "platform/sql/dataset.h"
#include "reports/commissionreport.h"
#include "reports/reportwindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class RadioGroup;

// The commission listing: the sale documents of a month by document or due
// date, for all teachers or one, with the sales value and the commission
// they earn. No office list, no mode.
class TfSaleR : public ReportWindow
{
    Q_OBJECT
public:
    explicit TfSaleR(QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    const CommissionTotals &totals() const { return mTotals; }
    RadioGroup *dateChoice() const { return RadioGroup2; }
    RadioGroup *teacherChoice() const { return RadioGroup1; }
    QComboBox *teacherBox() const { return ComboBox1; }
    void exportCsv();
    // "หมายเลขใบส่งของ = " and the document number of the row.
    void gridClicked(int row);

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    void teacherChoiceClicked();
    void dateChoiceClicked();
    CommissionRequest::DateColumn dateColumn() const;

    DataSet Query1;
    CommissionTotals mTotals;
    bool mFound = false;
    QString mFrom, mTo; // of the last run, for the layout
    CommissionRequest::DateColumn mRunColumn = CommissionRequest::DateColumn::DocumentDate;
    RadioGroup *RadioGroup1, *RadioGroup2;
    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;
    QLabel *Label3, *Label4;
};
