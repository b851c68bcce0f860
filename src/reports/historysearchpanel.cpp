/*
 * Shows a register next to its window, finds a row by the typed beginning of a code or name, and
 * hands one value back through the used() signal. begin() stores the side and goes through
 * choiceChanged(), which empties the search text and opens the list again; a click on either
 * choice takes the same path. The list's current row is the shared state: a click in the grid or
 * Enter in the search text moves it, and copyToSearchText() and use() read from it.
 */
#include "reports/historysearchpanel.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/sql/keyeddatasetmodel.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// mDef is a reference to the caller's list description, which must live as long as the panel.
// mList is declared before mModel, so it is already constructed when the model takes its address.
HistorySearchPanel::HistorySearchPanel(SqlConnection &connection, const History::SearchList &list,
                                       QWidget *parent)
    : QFrame(parent), mDef(list), mList(connection), mModel(new KeyedDataSetModel(&mList, this)),
      mChoice(new RadioGroup(QStringLiteral("RadioGroup4"), QStringLiteral(" ค้นหาโดย"),
                             {list.codeHeading.thai, list.nameHeading.thai}, this)),
      mText(new QLineEdit(this)), mGrid(new QTableView(this)),
      mUse(new QPushButton(QStringLiteral("กลับ ใช้งาน"), this)),
      mBack(new QPushButton(QStringLiteral("กลับ"), this))
{
    setObjectName(QStringLiteral("SearchPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    mText->setObjectName(QStringLiteral("Edit2"));
    mGrid->setObjectName(QStringLiteral("DBGrid2"));
    mUse->setObjectName(QStringLiteral("Button3"));
    mBack->setObjectName(QStringLiteral("Button4"));
    // Item 0 is the code and item 1 the name, the numbering byName() relies on.
    mChoice->setItemIndex(0);

    mModel->setColumns({QLatin1String(list.codeColumn), QLatin1String(list.nameColumn)},
                       {list.codeHeading.thai, list.nameHeading.thai});
    mGrid->setModel(mModel);
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height: the grid never measures (nor reads) rows it does
    // not show.
    mGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mGrid->verticalHeader()->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(mUse);
    buttons->addWidget(mBack);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("รายการที่ค้นหา"), this));
    layout->addWidget(mChoice);
    layout->addWidget(mText);
    layout->addWidget(mGrid, 1);
    layout->addLayout(buttons);

    mText->installEventFilter(this);
    mGrid->installEventFilter(this);
    for (int i = 0; i < mChoice->count(); ++i)
        connect(mChoice->button(i), &QRadioButton::clicked, this, [this] { choiceChanged(); });
    connect(mGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        mList.moveToRow(index.row());
        copyToSearchText();
    });
    // When the list's current row changes, the grid selection follows. selectRow() emits no
    // clicked(), so this does not overwrite what was typed in the search text.
    connect(&mList, &KeyedDataSet::currentChanged, this, [this] {
        const int row = mList.position();
        if (row >= 0)
            mGrid->selectRow(row);
    });
    connect(mUse, &QPushButton::clicked, this, &HistorySearchPanel::use);
    connect(mBack, &QPushButton::clicked, this, &QWidget::hide);
    // A child left unhidden would appear together with its window; begin() is what shows the
    // panel.
    hide();
}

void HistorySearchPanel::begin(History::Side side)
{
    // Stored first, because openList(), reached through choiceChanged(), builds its query from it.
    mSide = side;
    QWidget *window = parentWidget();
    // Worked out at each call, so it fits the window's present size: in a window of 1000 by 600
    // the panel starts at x 500 and is 500 wide and 400 high.
    setGeometry(window->width() / 2, 0, window->width() / 2, window->height() * 2 / 3);
    show();
    raise();
    choiceChanged();
}

bool HistorySearchPanel::byName() const
{
    return mChoice->itemIndex() == 1;
}

void HistorySearchPanel::openList()
{
    BusyCursor wait;
    if (!mList.open(History::searchQuery(mDef, mSide, byName(), G.ProviderNo)))
        Messages::error(mList.lastError());
}

void HistorySearchPanel::choiceChanged()
{
    // Text typed for the other column would mean nothing in the list about to be opened.
    mText->clear();
    mText->setFocus();
    openList();
}

void HistorySearchPanel::copyToSearchText()
{
    mText->setText(mList.text(History::searchColumn(mDef, byName())));
}

void HistorySearchPanel::use()
{
    // With no current row the value is empty, and used() is emitted all the same. The value is
    // read and the panel hidden before the signal, because HistoryWindow runs its report from
    // there.
    const QString value = mList.hasRecord() ? mList.text(QLatin1String(mDef.useColumn)) : QString();
    hide();
    emit used(value);
}

bool HistorySearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Enter walks through the panel: from the text to the grid, from the grid to the use button.
    // Returning true keeps the key from the widget itself.
    if (isEnterKey(event)) {
        if (watched == mText) {
            // No row beginning so leaves the list where it was.
            mList.locate(History::searchColumn(mDef, byName()), mText->text(), KeyedDataSet::PartialKey);
            mGrid->setFocus();
            return true;
        }
        if (watched == mGrid) {
            copyToSearchText();
            mUse->setFocus();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
