#pragma once

#include "platform/sql/keyeddataset.h"
#include "reports/historyreport.h"

#include <QFrame>

class KeyedDataSetModel;
class QLineEdit;
class QPushButton;
class QTableView;
class RadioGroup;

// The search panel of a history window: a register listed by code or by
// name and browsed by key (nothing reads the whole list). Enter in the
// search text moves to the first row that begins with it; a click or Enter
// on the list copies the row's code or name into the search text. "กลับ
// ใช้งาน" hands the row's value (the list's use column) to the window;
// "กลับ" only hides the panel.
//
// Components: choice `RadioGroup4`, search text `Edit2`, list `DBGrid2`,
// use `Button3`, back `Button4`.
class HistorySearchPanel : public QFrame
{
    Q_OBJECT
public:
    HistorySearchPanel(SqlConnection &connection, const History::SearchList &list, QWidget *parent);

    // Shows the panel over the window with its list opened again for `side`.
    void begin(History::Side side);
    KeyedDataSet &list() { return mList; }

signals:
    // "กลับ ใช้งาน": the value of the current row.
    void used(const QString &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool byName() const;
    void openList();
    void choiceChanged();
    void copyToSearchText();
    void use();

    const History::SearchList &mDef;
    History::Side mSide = History::Side::Purchase;
    KeyedDataSet mList;
    KeyedDataSetModel *mModel;
    RadioGroup *mChoice;
    QLineEdit *mText;
    QTableView *mGrid;
    QPushButton *mUse, *mBack;
};
