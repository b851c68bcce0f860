/*
 * Lets the user find a row of the session's search list by typing, clicking or pressing Enter.
 * Picking a choice reopens the list for that column, and typed text moves the list's current row.
 * The grid follows through the list's currentChanged signal, so the current row lives in the list
 * and the selection only mirrors it. The code handed back is read from that row too. begin() has
 * to run before the panel is used, as the constructor opens no list.
 */
#include "registers/registersearchpanel.h"

#include "platform/sql/keyeddatasetmodel.h"
#include "platform/ui/entersequence.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

// The session, its definition and its search list are held by reference, so the session must
// outlive the panel.
RegisterSearchPanel::RegisterSearchPanel(RegisterSession &session, QWidget *parent)
    : QWidget(parent), mSession(session), mDef(session.definition()), mList(session.searchList()),
      mModel(new KeyedDataSetModel(&mList, this)),
      mGroup(new QGroupBox(lang(QStringLiteral("ค้นหาตาม"), QStringLiteral("Search Order By")), this)),
      mPrompt(new QLabel(lang(QStringLiteral("ค้นหา"), QStringLiteral("Search For...")), this)),
      mSearchBox(new QLineEdit(this)), mGrid(new QTableView(this)),
      mBack(new QPushButton(lang(QStringLiteral("กลับ"), QStringLiteral("Back")), this))
{
    setObjectName(QStringLiteral("SearchPanel"));
    mGroup->setObjectName(QStringLiteral("RadioGroup1"));
    mPrompt->setObjectName(QStringLiteral("Label101"));
    mSearchBox->setObjectName(QStringLiteral("Edit101"));
    mGrid->setObjectName(QStringLiteral("DBGrid1"));
    mBack->setObjectName(QStringLiteral("Button4"));

    auto *items = new QHBoxLayout(mGroup);
    QStringList fields;
    QStringList titles;
    // One pass fills the items and the grid columns, so item i and grid column i stand for the
    // same entry of `search`.
    for (size_t i = 0; i < mDef.search.size(); ++i) {
        auto *item = new QRadioButton(mDef.search[i].item.text(), mGroup);
        item->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        items->addWidget(item);
        mItems.push_back(item);
        // `clicked` comes from the user only, not from setChecked(). That is why begin() calls
        // RadioGroup1Click() itself after setChoice().
        connect(item, &QRadioButton::clicked, this, &RegisterSearchPanel::RadioGroup1Click);
        fields << mDef.search[i].column;
        titles << mDef.search[i].title.text();
    }

    mModel->setColumns(fields, titles);
    mGrid->setModel(mModel);
    // The name takes the room the others leave (fitColumns()).
    mNameColumn = int(fields.indexOf(mDef.envelope.name));
    // indexOf gives -1 when the envelope's name is not among the search columns; the opening
    // choice's column then stretches instead.
    if (mNameColumn < 0)
        mNameColumn = std::clamp(mDef.openingChoice, 0, int(fields.size()) - 1);
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (mNameColumn >= 0)
        mGrid->horizontalHeader()->setSectionResizeMode(mNameColumn, QHeaderView::Stretch);
    mGrid->verticalHeader()->hide();
    // Rows of one height: the grid then never measures the rows it does
    // not show (nor reads them).
    mGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mGroup);
    layout->addWidget(mPrompt);
    layout->addWidget(mSearchBox);
    layout->addWidget(mGrid, 1);
    layout->addWidget(mBack, 0, Qt::AlignRight);

    mSearchBox->installEventFilter(this);
    mGrid->installEventFilter(this);
    connect(mSearchBox, &QLineEdit::textChanged, this, &RegisterSearchPanel::Edit101Change);
    connect(mGrid, &QTableView::clicked, this, [this](const QModelIndex &i) { DBGrid1CellClick(i.row()); });
    connect(&mList, &KeyedDataSet::currentChanged, this, &RegisterSearchPanel::showCurrentRow);
    connect(mBack, &QPushButton::clicked, this, &RegisterSearchPanel::backRequested);
}

void RegisterSearchPanel::begin()
{
    setChoice(mDef.openingChoice);
    RadioGroup1Click();
}

// Falls back to the opening choice while no item is checked.
int RegisterSearchPanel::choice() const
{
    for (size_t i = 0; i < mItems.size(); ++i) {
        if (mItems[i]->isChecked())
            return int(i);
    }
    return mDef.openingChoice;
}

// An index outside the items is ignored and the checked item stays.
void RegisterSearchPanel::setChoice(int index)
{
    if (index >= 0 && index < int(mItems.size()))
        mItems[size_t(index)]->setChecked(true);
}

// Stops at the shorter of the two lists, so items without a new caption keep the definition's
// text.
void RegisterSearchPanel::setChoiceCaptions(const QString &group, const QStringList &items,
                                            const QString &prompt)
{
    mGroup->setTitle(group);
    for (size_t i = 0; i < mItems.size() && i < size_t(items.size()); ++i)
        mItems[i]->setText(items.at(qsizetype(i)));
    mPrompt->setText(prompt);
}

QString RegisterSearchPanel::currentCode() const
{
    return mSession.searchCode();
}

void RegisterSearchPanel::OpenSearchList()
{
    mSession.openSearchList(choice());
    mPrompt->setText(mDef.search.at(size_t(choice())).prompt.text());
    // Comes after the list is opened, because the widths are measured from its rows.
    fitColumns();
}

void RegisterSearchPanel::fitColumns()
{
    // Every column but the name as wide as its title and the texts of the
    // rows the grid shows (the rows it reads anyway, never the whole list).
    QHeaderView *header = mGrid->horizontalHeader();
    // rowAt() returns -1 where no row lies. With 12 rows that end above the bottom edge, `first`
    // is 0 and `last` goes from -1 to 40 and is then capped at 11. An empty list gives `last` =
    // -1, so only the titles count.
    const int first = std::max(0, mGrid->rowAt(0));
    int last = mGrid->rowAt(mGrid->viewport()->height() - 1);
    if (last < 0)
        last = first + 40;
    last = std::min(last, mModel->rowCount() - 1);
    const QFontMetrics metrics = mGrid->fontMetrics();
    for (int column = 0; column < mModel->columnCount(); ++column) {
        if (column == mNameColumn)
            continue;
        int width = header->sectionSizeHint(column);
        for (int row = first; row <= last; ++row)
            width =
                std::max(width, metrics.horizontalAdvance(mModel->index(row, column).data().toString()) + 12);
        header->resizeSection(column, width);
    }
}

// Fits again on showing, since the number of visible rows depends on the viewport height, which
// may have changed while the panel was hidden.
void RegisterSearchPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitColumns();
}

// The list of the choice made, and an empty search box ready for typing.
void RegisterSearchPanel::RadioGroup1Click()
{
    OpenSearchList();
    {
        // Unblocked, clear() would emit textChanged and start a search for the empty text.
        const QSignalBlocker quiet(mSearchBox);
        mSearchBox->clear();
    }
    mSearchBox->setFocus();
}

void RegisterSearchPanel::Edit101Change(const QString &text)
{
    mSession.searchFor(choice(), text);
}

void RegisterSearchPanel::DBGrid1CellClick(int row)
{
    // The row has to become current first, because copyToSearchBox() reads the list's current row.
    mList.moveToRow(row);
    copyToSearchBox(false);
}

void RegisterSearchPanel::copyToSearchBox(bool forGridEnter)
{
    QString column = mDef.search.at(size_t(choice())).column;
    // With the flag set, Enter in the grid on choice 2 copies column 1, the name; choice 0 still
    // copies the code. Clicks and Enter in the search box pass false and use the chosen column.
    if (forGridEnter && mDef.gridCopiesCodeOrName)
        column = mDef.search.at(choice() == 0 ? 0 : 1).column;
    // Copying the row's own text must not locate again: among rows that
    // begin alike that would move to the first of them, away from the row
    // the user chose.
    const QSignalBlocker quiet(mSearchBox);
    mSearchBox->setText(mList.text(column));
}

// Selecting a row here does not emit `clicked`, so this never loops back into DBGrid1CellClick().
void RegisterSearchPanel::showCurrentRow()
{
    const int row = mList.position();
    if (row < 0) {
        mGrid->clearSelection();
        return;
    }
    mGrid->selectRow(row);
    mGrid->scrollTo(mModel->index(row, 0));
}

bool RegisterSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Enter leads from the search box to the grid and on to Back, replacing the typed beginning
    // with the current row's full text. Returning true keeps the key from the widget's own
    // handling; other events take the normal path.
    if (isEnterKey(event)) {
        if (watched == mSearchBox) {
            copyToSearchBox(false);
            mGrid->setFocus();
            return true;
        }
        if (watched == mGrid) {
            copyToSearchBox(true);
            mBack->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
