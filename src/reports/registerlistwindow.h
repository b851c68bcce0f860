#pragma once

#include "platform/sql/dataset.h"
#include "reports/registerlistings.h"
#include "reports/reportwindow.h"

class QLabel;
class QLineEdit;
class RadioGroup;

// What the student and supplier listings share: the search mode and sort
// order, the search box (Enter searches), the grid click that copies a
// value into the box, the address cards and the CSV. No period, no office.
class RegisterListWindow : public ReportWindow
{
    Q_OBJECT
public:
    RegisterListWindow(PeopleRegister people, QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    RadioGroup *modeChoice() const { return RadioGroup1; }
    RadioGroup *sortChoice() const { return RadioGroup2; }
    QLineEdit *searchBox() const { return Edit1; }
    QLabel *prompt() const { return Label1; }
    QPushButton *printButton() const { return mPrint; }
    QPushButton *csvButton() const { return mCsv; }
    void exportCsv();
    // The code, name or group of the row into the search box, by the column.
    void gridClicked(int row, int column);

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    // After the search of the first activation.
    virtual void afterFirstSearch() {}
    // After the preview of the cards.
    virtual void afterPrint() {}

private:
    void modeClicked();
    QString modeText(int mode, bool english) const;

    const PeopleRegister mPeople;
    DataSet Query1;
    RadioGroup *RadioGroup1, *RadioGroup2;
    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *mPrint, *mCsv;
};
