#pragma once

#include "documents/partypages.h"
#include "platform/sql/sqlconnection.h"
#include "registers/pickmode.h"

#include <QWidget>
#include <functional>
#include <memory>

class DataSet;
class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class Report;
class QTableView;
class ThaiDateBox;

// What the sales and purchase windows share of their header: the party
// code, date, term, due-date and staff boxes and the toolbar panel, which
// the registers and the shared pages reach through the opener and host
// interfaces. Each window builds the boxes and sets the pointers; the
// first show runs its activation. The window has its own connection to the
// business database and tells through its open flag (`G.MobileOpen`, ...)
// that it exists, from its first activation until it closes.
class DocumentWindow : public QWidget, public RegisterOpener, public PartyPagesHost
{
    Q_OBJECT
public:
    // The runner previews or prints through the report window.
    explicit DocumentWindow(bool &openFlag, QWidget *parent = nullptr);
    ~DocumentWindow() override;

    // The first activation's set-up; later calls do nothing.
    void activate();

    // RegisterOpener: due date from the term, as the date box and term box hold them.
    void SetDueDateFromTerm() override;

    // PartyPagesHost
    void setPartyCode(const QString &code) override;
    void focusStaffBox() override;
    void setToolbarShown(bool shown) override;

    // How a print button runs a layout; the program previews or prints it.
    using ReportRunner = std::function<void(std::unique_ptr<Report>, bool preview)>;
    void setReportRunner(ReportRunner runner) { mRunner = std::move(runner); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The window's own set-up, run once under the busy cursor.
    virtual void firstActivation() = 0;

    // Creates the party boxes `Edit2` (code) .. `Edit14` (fax) and the date
    // `DBEdit1`, term `ComboBox1`, due-date `DBEdit4` and staff `ComboBox3`
    // boxes on `box`.
    void buildHeaderBoxes(QWidget *box);
    // The read-only line grid `DBGrid2`.
    static QTableView *newLineGrid(QWidget *box);
    // Shows the party in the party boxes.
    void showPartyBoxes(const PickedParty &party);

    // The text of `column` in the line the grid stands on (the first line
    // when none is chosen); empty without lines.
    static QString lineText(DataSet &lines, const QTableView *grid, const QString &column);
    // Puts the grid on the line whose `auto` is `autoKey`.
    static void selectLine(DataSet &lines, QTableView *grid, QAbstractItemModel *model, qint64 autoKey);

    SqlConnection mDb;
    ReportRunner mRunner;
    QWidget *Panel2 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr, *Edit4 = nullptr;
    QLineEdit *Edit9 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
    ThaiDateBox *DBEdit1 = nullptr;
    QLineEdit *DBEdit4 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox3 = nullptr;

private:
    bool &mOpenFlag;
    bool mActivated = false;
};
