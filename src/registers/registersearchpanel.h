#pragma once

#include "registers/registerdefinition.h"
#include "registers/registersession.h"

#include <QWidget>
#include <vector>

class KeyedDataSetModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

// The search panel of a register: a choice of column, a search box that
// locates the first row beginning with its text as it is typed, and a grid
// of the search list, which reads the rows it shows from the session's
// search list. Back hands the chosen row to the register.
//
// Components: choice group `RadioGroup1` (items `RadioGroup1_0` ...),
// prompt `Label101`, search box `Edit101`, grid `DBGrid1`, back `Button4`.
class RegisterSearchPanel : public QWidget
{
    Q_OBJECT
public:
    RegisterSearchPanel(RegisterSession &session, QWidget *parent = nullptr);

    // Opening: the register's opening choice, the list built, the search
    // box cleared and focused.
    void begin();
    int choice() const;
    void setChoice(int index);
    // Captions some registers set on opening, before the list is built.
    void setChoiceCaptions(const QString &group, const QStringList &items, const QString &prompt);
    // The code of the current list row.
    QString currentCode() const;

signals:
    void backRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void OpenSearchList();
    void RadioGroup1Click();
    void Edit101Change(const QString &text);
    void DBGrid1CellClick(int row);
    void copyToSearchBox(bool forGridEnter);
    void showCurrentRow();
    void fitColumns();

    RegisterSession &mSession;
    const RegisterDefinition &mDef;
    KeyedDataSet &mList;
    KeyedDataSetModel *mModel;
    QGroupBox *mGroup;
    std::vector<QRadioButton *> mItems;
    QLabel *mPrompt;
    QLineEdit *mSearchBox;
    QTableView *mGrid;
    QPushButton *mBack;
    // The grid column of the name, which stretches.
    int mNameColumn = -1;
};
