#pragma once

#include "platform/sql/dataset.h"
#include "reports/historyreport.h"
#include "reports/reportwindow.h"

#include <functional>
#include <vector>

namespace History {
// The choices of the subject: "ทั้งหมด" and "เฉพาะราย".
extern const Text allSubjects, oneSubject;
} // namespace History

class HistorySearchPanel;
class QLabel;
class QLineEdit;
class RadioGroup;

// The base of the history windows: the purchase/sale choice, the subject
// choice ("all" or one) with its subject box, the search panel, the sort
// choice, the office list, the month period (a double-click on its start
// moves the end to the end of that month), the listing of the report's
// Config with its totals or its count, a row click that copies the row's
// subject field into the subject box, and the CSV file with the window's
// own word after a write.
//
// A window gives its report (Config, caption, grid and CSV file name by
// side), adds the parts it has in its constructor, in the order shown, then
// calls sideChanged() once. The office filter stays in the window.
class HistoryWindow : public ReportWindow
{
    Q_OBJECT
public:
    struct Definition
    {
        const History::Config &config;
        History::SideText caption;
        std::function<std::vector<History::GridColumn>(History::Side)> grid;
        History::SideText csvFile;
        History::Text emptyResult = History::emptyResult;
    };

    explicit HistoryWindow(Definition definition, QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    const History::Totals &lastTotals() const { return mTotals; }
    History::Side side() const;
    // The current choices as a run's request.
    History::Request request() const;
    // A click on result row `recNo` (from 1): its subject into the box.
    void rowClicked(int recNo);
    void exportCsv();

protected:
    const History::Config &config() const { return mDef.config; }
    // Shown after the CSV file was written; empty for none.
    virtual QString csvWritten() const { return {}; }

    // The side of a window without a choice.
    void fixSide(History::Side side) { mFixedSide = side; }
    // Parts. The purchase/sale choice, disabled on `fixed` when given.
    void addSideChoice(const History::Text &title, int fixed = -1);
    // The subject choice, its label and box; the label reads `oneLabel`
    // while "one" is chosen (`label` when not given).
    void addSubjectChoice(const History::Text &title, const History::Text &all, const History::Text &one,
                          const History::Text &label, const History::Text &oneLabel = {});
    // New captions of the subject choice and its label (they follow the side).
    void setSubjectTexts(const History::Text &title, const History::Text &label,
                         const History::Text &oneLabel = {});
    // The search button and its panel over `list`.
    void addSearch(const History::SearchList &list);
    void addSortChoice(const std::vector<History::Text> &items);
    // By document number, quantity or amount.
    void addLineSortChoice();
    // The office list, then the month period.
    void addOfficesAndPeriod(bool officesVisible);
    // The totals panel of quantity, tax, discount and net.
    void addMoneyTotals(const History::Text &netCaption);
    // The count of result rows in place of the money totals.
    void addCount(const History::Text &caption);
    // The CSV button.
    void addCsv();

    // Captions, grid and office list of the current side; the subject back
    // to "all". Windows with a side choice call it on every switch.
    virtual void sideChanged();
    // "One" chosen or not: the subject box and search follow.
    virtual void subjectChoiceChanged();
    // Enter in the subject box runs the report, and choosing "one" keeps
    // the box as it is (a group code typed or taken from a row).
    void runOnEnter() { mRunOnEnter = true; }

    RadioGroup *sideChoice() const { return group1; }
    RadioGroup *subjectChoice() const { return RadioGroup2; }
    QLabel *subjectLabel() const { return Label1; }
    QLineEdit *subjectBox() const { return Edit1; }

    QPushButton *searchButton() const { return mSearchButton; }

    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Definition mDef;
    DataSet Query1;
    History::Totals mTotals;
    History::Side mFixedSide = History::Side::Purchase;
    RadioGroup *group1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *mSearchButton = nullptr;
    HistorySearchPanel *mSearch = nullptr;
    QLabel *mQty = nullptr, *mTax = nullptr, *mDiscount = nullptr, *mNet = nullptr, *mCount = nullptr;
    History::Text mLabel, mOneLabel;
    bool mRunOnEnter = false;
};
