#pragma once

#include "platform/sql/sqlconnection.h"
#include "reports/movementserver.h"
#include "reports/productmovement.h"

#include <QWidget>
#include <memory>

class DataSet;
class DataSetModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RadioGroup;
class ThaiDateBox;

// The product movement report: purchase or sale lines of a period read from
// the MySQL-family server, narrowed by a clicked cell, totalled and printed
// line by line or by product. Its texts are Thai only.
class TrPro : public QWidget
{
    Q_OBJECT
public:
    // `server` gives the connection values (from the installation's
    // settings file when the menu opens the window).
    explicit TrPro(const MovementServer &server, QWidget *parent = nullptr);
    ~TrPro() override;

    // "ประมวลผล".
    void RunButtonClick();
    // A click on a grid cell: filter on its column and value.
    void cellClicked(int row, int column);
    // The layout buttons; each previews its layout.
    void Report1Click();
    void Report2Click();
    void SummaryClick();

    RadioGroup *RadioGroup1 = nullptr; // direction
    RadioGroup *RadioGroup2 = nullptr; // filter on / off
    RadioGroup *RadioGroup3 = nullptr; // sort order
    ThaiDateBox *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
    QLabel *LabelCondition = nullptr;
    QLineEdit *EditCondition = nullptr;
    QPushButton *ButtonRun = nullptr, *ButtonReport1 = nullptr, *ButtonReport2 = nullptr,
                *ButtonSummary = nullptr, *ButtonExit = nullptr;
    QLabel *LabelQty = nullptr, *LabelVat = nullptr, *LabelAmount = nullptr;
    QTableView *DBGrid1 = nullptr;

    // What the window shows, for the layouts and tests.
    DataSet &rows() { return *mRows; }
    ProductMovement::Totals totals() const { return mTotals; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ProductMovement::Request request() const;
    QString directionText() const;
    // The query and the rows; false after telling the user why.
    bool runQuery();
    void sumTotals();
    void applyFilterChoice(bool fromLeave);
    void directionChanged();
    void orderChanged();
    void startDateChosen();
    void preview(std::unique_ptr<class Report> report);

    MovementServer mServer;
    SqlConnection mServerDb, mWork;
    std::unique_ptr<DataSet> mRows;
    DataSetModel *mModel = nullptr;
    ProductMovement::Filter mFilter;
    ProductMovement::Totals mTotals;
    bool mProcessed = false;
    bool mGroupByCode = false;
};
