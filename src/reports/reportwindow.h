#pragma once

#include "platform/money/money.h"
#include "platform/sql/sqlconnection.h"
#include "reports/reportframe.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class DataSet;
class DataSetModel;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class Report;
class ThaiDateBox;

// The base of the report windows: the connection, the first activation, the
// period boxes, the office list, the process button, the grid over the
// result, the totals panel, the report and CSV buttons that follow the row
// count, and the exit button. A report window adds its parts in its
// constructor and gives the few hooks below; the work is its logic file's.
//
// The office filter stays in the window (officeFilter()); nothing
// program-wide is written by a run.
class ReportWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent = nullptr);
    ~ReportWindow() override;

    // The process button's work: the report's run, then its totals shown.
    void process();
    // The office choice of the list, normalised: empty for all offices.
    QString officeFilter() const;

protected:
    // Once, at the first show: captions by language and mode, the office
    // list, the VAT flag.
    virtual void firstActivation() {}
    // Runs the report's statements; false after a failure (its text shown
    // by the base).
    virtual bool runQuery(QString &error) = 0;
    // Shows the totals of the last run.
    virtual void showTotals() {}

    bool english() const;
    SqlConnection &db() { return mConn; }

    // Parts, placed in the order added.
    // The two period boxes with their labels, set to `begin` and `end`.
    void addPeriod(const QString &begin, const QString &end);
    ThaiDateBox *beginBox() const { return mBegin; }
    ThaiDateBox *endBox() const { return mEnd; }
    // A widget in the row of the filters (before the process button).
    void addFilter(QWidget *widget);
    // The office list (hidden unless `visible`) with its label.
    void addOfficeList(const QString &label, bool visible);
    void fillOffices(const QString &headerTable);
    // The grid over `rows`, its columns, titles and money columns.
    void setGrid(DataSet &rows, const QStringList &fields, const QStringList &titles,
                 const QStringList &moneyFields);
    // A report button that previews the layout `make` builds; it follows
    // the row count unless `always` (then the process button enables it).
    QPushButton *addReportButton(const QString &name, const QString &caption,
                                 std::function<std::unique_ptr<Report>()> make, bool always = false);
    // The CSV button.
    QPushButton *addCsvButton(const QString &caption, std::function<void()> exportRows);
    // A caption and its value in the totals panel; the value label is given.
    QLabel *addTotal(const QString &name, const QString &caption);
    void setTotalVisible(QLabel *value, bool visible);
    // Each label shows its amount with "###,###,##0.00".
    static void showAmounts(std::initializer_list<std::pair<QLabel *, Money>> amounts);
    // The period boxes, the office filter and the start-up globals of a run.
    void fillRequest(ReportRequest &request) const;

    QPushButton *processButton() const { return mProcess; }
    QPushButton *exitButton() const { return mExit; }
    QComboBox *officeList() const { return mOffices; }
    QTableView *grid() const { return mGrid; }

    void showEvent(QShowEvent *event) override;

private:
    // Enables the buttons that follow the result: rows or none.
    void followRows();

    SqlConnection mConn;
    bool mFirstActivation = true;
    DataSet *mRows = nullptr;
    DataSetModel *mModel = nullptr;
    ThaiDateBox *mBegin = nullptr, *mEnd = nullptr;
    QComboBox *mOffices = nullptr;
    QPushButton *mProcess = nullptr, *mExit = nullptr;
    QTableView *mGrid = nullptr;
    QHBoxLayout *mFilters = nullptr, *mButtons = nullptr;
    QGridLayout *mTotals = nullptr;
    std::vector<QPushButton *> mFollowers;
};
