#pragma once

#include "billing/billinglists.h"
#include "platform/sql/sqlconnection.h"

#include <QWidget>
#include <memory>

class DataSetModel;
class HelpPicture;
class QBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class RadioGroup;
class Report;

// What the debtor billing window and the supplier bill receipt window share:
// the status filter, the groups grid over the documents grid, the grand
// total, the status editor with Edit, Cancel and Save, and Process, Report
// and Exit. Each window adds its period boxes and, for the debtors, the two
// print buttons. The work is BillingLists'.
//
// Components: status filter `RadioGroup1`, groups `DBGrid2` under `Label1`,
// documents `DBGrid1` under `Label2`, status editor `RadioGroup2`, grand
// total `Label4` beside `Label3`; process `SpeedButton2`, report `BitBtn4`,
// exit `SpeedButton1`, edit `BitBtn1`, cancel `BitBtn3`, save `BitBtn2`.
class BillingWindow : public QWidget
{
    Q_OBJECT
public:
    ~BillingWindow() override;

    BillingLists &lists() { return *mLists; }
    QString grandTotalText() const;

    void SpeedButton2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    // The list of groups, as the report button previews it.
    virtual std::unique_ptr<Report> makeGroupList();
    // Picks a row of either grid as a click does (0-based).
    void chooseGroup(int row);
    void chooseDocument(int row);

protected:
    BillingWindow(BillingSide side, QWidget *parent);

    // The filter the boxes give now.
    virtual BillingFilter currentFilter() const = 0;
    // Process found groups, none, or failed; the debtors' print buttons
    // follow it.
    virtual void processed(BillingLists::Outcome outcome) = 0;
    // The help video of the window.
    virtual void showHelp() = 0;

    // Lays the window out: the period boxes beside the filter, the extra
    // buttons before Report.
    void build(QWidget *period, const QList<QPushButton *> &printButtons);
    // Two labelled boxes of the period: labels left of the boxes, or above.
    QWidget *periodBox(QLabel *firstLabel, QWidget *first, QLabel *secondLabel, QWidget *second,
                       bool labelsAbove);
    void setReportEnabled(bool enabled);
    // Shows a failed query once, in the window's words; a data set that
    // failed part-way has shown its own message already.
    void showQueryFailure();
    // After a layout walked the lists: back to the rows the grids show.
    void resync();
    void runLayout(std::unique_ptr<Report> report);

    SqlConnection mConn;
    std::unique_ptr<BillingLists> mLists;
    RadioGroup *RadioGroup1, *RadioGroup2;
    QTableView *DBGrid1, *DBGrid2;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *SpeedButton2, *BitBtn4, *SpeedButton1, *BitBtn1, *BitBtn3, *BitBtn2;
    HelpPicture *mHelp;
    // Cancel of the supplier window leaves the status editor enabled.
    bool mCancelKeepsEditor = false;

private:
    void showGrandTotal();
    void selectCurrentGroup();
    void documentsShown();
    void documentChanged();
    void setEditing(bool editing);

    DataSetModel *mGroupModel, *mDocumentModel;
};
