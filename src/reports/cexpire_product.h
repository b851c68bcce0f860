#pragma once

#include "platform/sql/dataset.h"
#include "reports/reportwindow.h"

class QLabel;
class QLineEdit;
class RadioGroup;

// The purchase lines expiring in a range with their lots on hand; the
// office list is hidden (every office). The second report button is shown
// and never enabled.
class Texpire_product : public ReportWindow
{
    Q_OBJECT
public:
    explicit Texpire_product(QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    RadioGroup *searchChoice() const { return RadioGroup1; }
    RadioGroup *orderChoice() const { return RadioGroup2; }
    QLineEdit *searchBox() const { return Edit1; }
    void exportCsv();

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;

private:
    // The search label and box follow the search choice.
    void searchChosen(int index);

    DataSet Query1;
    RadioGroup *RadioGroup1, *RadioGroup2;
    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *mReport = nullptr;
};
