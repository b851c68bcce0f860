/*
 * Drives a history window from its choices to a listing, totals and a CSV file. The add methods
 * create the parts a report wants and leave the others null, which is why later code tests
 * pointers before using them. request() gathers the current choices into one value for both
 * runQuery() and exportCsv(); runQuery() leaves its result in Query1 and mTotals, where
 * showTotals() and rowClicked() find it. sideChanged() sets up the captions and the grid, so it
 * has to run once after the parts are added and again at each switch of side.
 */
#include "reports/historywindow.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/language.h"
#include "platform/ui/entersequence.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/historysearchpanel.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// The document table of a side, from which fillOffices() fills the office list. Attendance leaves
// the switch and takes the last return.
QString headerTable(History::Side side)
{
    switch (side) {
    case History::Side::Purchase:
        return QStringLiteral("order0");
    case History::Side::Sale:
        return QStringLiteral("invoice");
    case History::Side::Attendance:
        break;
    }
    return QStringLiteral("quotation");
}

QStringList inLanguage(const std::vector<History::Text> &texts, bool english)
{
    QStringList out;
    for (const History::Text &t : texts)
        out << t.in(english);
    return out;
}

} // namespace

const History::Text History::allSubjects{QStringLiteral("ทั้งหมด"), QStringLiteral("All")};
const History::Text History::oneSubject{QStringLiteral("เฉพาะราย"), QStringLiteral("List")};

// The definition holds its Config by reference, so that object must outlive the window. The base
// class is constructed before the members, which lets Query1 take its connection from db().
HistoryWindow::HistoryWindow(Definition definition, QWidget *parent)
    : ReportWindow(parent), mDef(std::move(definition)), Query1(db())
{
    move(1, 1);
    processButton()->setText(lang(QStringLiteral("ประมวลผล"), QStringLiteral("&Process")));
    exitButton()->setText(lang(QStringLiteral("เลิก"), QStringLiteral("E&xit")));
    // Model rows count from 0 and rowClicked() from 1: a click on the top row passes 1.
    connect(grid(), &QTableView::clicked, this,
            [this](const QModelIndex &index) { rowClicked(index.row() + 1); });
}

History::Side HistoryWindow::side() const
{
    if (!group1)
        return mFixedSide;
    // Item 0 is buying and item 1 selling, in the order addSideChoice() lists them. With nothing
    // chosen the side is Purchase.
    return group1->itemIndex() == 1 ? History::Side::Sale : History::Side::Purchase;
}

History::Request HistoryWindow::request() const
{
    // The base class fills in what every report window has, such as period and office; the choices
    // particular to a history are added below.
    ReportRequest period;
    fillRequest(period);
    History::Request r;
    r.providerNo = period.providerNo;
    r.side = side();
    r.from = period.beginDate;
    r.to = period.endDate;
    r.office = period.office;
    // A part the window did not add gives its neutral value: no single subject, empty subject
    // text, sort order 0. The subject text is passed on even while "all" is chosen, so oneSubject
    // decides whether it counts.
    r.oneSubject = RadioGroup2 && RadioGroup2->itemIndex() == 1;
    r.subject = Edit1 ? Edit1->text().trimmed() : QString();
    r.order = RadioGroup3 ? qMax(0, RadioGroup3->itemIndex()) : 0;
    r.haveVat = period.haveVat;
    r.english = english();
    return r;
}

void HistoryWindow::addSideChoice(const History::Text &title, int fixed)
{
    group1 = new RadioGroup(QStringLiteral("group1"), title.in(english()),
                            {lang(QStringLiteral("ซื้อ"), QStringLiteral("Buy")),
                             lang(QStringLiteral("ขาย"), QStringLiteral("Sale"))});
    // The default of -1 selects item 0 and leaves the choice enabled; a `fixed` of 1 selects
    // selling and disables it.
    group1->setItemIndex(qMax(0, fixed));
    group1->setEnabled(fixed < 0);
    addFilter(group1);
    // clicked() comes from a click and not from setChecked(), so a window must make the first
    // sideChanged() call itself.
    for (int i = 0; i < group1->count(); ++i)
        connect(group1->button(i), &QRadioButton::clicked, this, [this] { sideChanged(); });
}

void HistoryWindow::addSubjectChoice(const History::Text &title, const History::Text &all,
                                     const History::Text &one, const History::Text &label,
                                     const History::Text &oneLabel)
{
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), title.in(english()),
                                 {all.in(english()), one.in(english())});
    RadioGroup2->setItemIndex(0);
    addFilter(RadioGroup2);
    Label1 = new QLabel(label.in(english()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    addFilter(Label1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    addFilter(Edit1);
    // Comes after the label and box are made, because it ends in subjectChoiceChanged(), which
    // uses both without testing them.
    setSubjectTexts(title, label, oneLabel);
    for (int i = 0; i < RadioGroup2->count(); ++i)
        connect(RadioGroup2->button(i), &QRadioButton::clicked, this, [this] {
            subjectChoiceChanged();
            // Read at the time of the click, so runOnEnter() may be called before or after this
            // part is added.
            if (RadioGroup2->itemIndex() == 1 && !mRunOnEnter) {
                Edit1->clear();
                Edit1->setFocus();
            }
        });
}

void HistoryWindow::setSubjectTexts(const History::Text &title, const History::Text &label,
                                    const History::Text &oneLabel)
{
    mLabel = label;
    // An empty Thai text stands for "not given"; the label then reads the same under both choices.
    mOneLabel = oneLabel.thai.isEmpty() ? label : oneLabel;
    RadioGroup2->setTitle(title.in(english()));
    subjectChoiceChanged();
}

// Needs addSubjectChoice() first, since the chosen value goes into Edit1. The button gets its
// enabled state at the next subjectChoiceChanged(), which the closing sideChanged() call brings.
void HistoryWindow::addSearch(const History::SearchList &list)
{
    mSearchButton = new QPushButton(QStringLiteral("ค้นหา"), this);
    mSearchButton->setObjectName(QStringLiteral("ButtonSearch"));
    addFilter(mSearchButton);
    mSearch = new HistorySearchPanel(db(), list, this);
    // The side is asked for at the click, so the panel lists the register of the side chosen at
    // that moment.
    connect(mSearchButton, &QPushButton::clicked, this, [this] { mSearch->begin(side()); });
    connect(mSearch, &HistorySearchPanel::used, this, [this](const QString &value) {
        Edit1->setText(value);
        process();
    });
}

void HistoryWindow::addSortChoice(const std::vector<History::Text> &items)
{
    RadioGroup3 = new RadioGroup(QStringLiteral("RadioGroup3"),
                                 lang(QStringLiteral(" เรียงลำดับโดย "), QStringLiteral(" Order by ")),
                                 inLanguage(items, english()));
    RadioGroup3->setItemIndex(0);
    addFilter(RadioGroup3);
}

void HistoryWindow::addLineSortChoice()
{
    addSortChoice({{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("Bill")},
                   {QStringLiteral("จำนวน"), QStringLiteral("Quantity")},
                   {QStringLiteral("ราคา"), QStringLiteral("Price")}});
}

void HistoryWindow::addOfficesAndPeriod(bool officesVisible)
{
    if (officesVisible)
        addOfficeList(lang(QStringLiteral("สนง. / สาขา"), QStringLiteral("Office/Branch")), true);
    const QDate today = QDate::currentDate();
    addPeriod(ReportFrame::firstDayOfMonth(today), ReportFrame::lastDayOfMonth(today));
    // Lets eventFilter() see the double-click on the start of the period.
    beginBox()->installEventFilter(this);
}

void HistoryWindow::addMoneyTotals(const History::Text &netCaption)
{
    // showTotals() takes mNet as the sign that all four labels exist, so they have to be added
    // together.
    mQty = addTotal(QStringLiteral("LabelQty"),
                    lang(QStringLiteral("จำนวน / หน่วย :"), QStringLiteral("Quantity")));
    mTax = addTotal(QStringLiteral("LabelTax"), lang(QStringLiteral("ภาษี :"), QStringLiteral("Tax")));
    mDiscount = addTotal(QStringLiteral("LabelDiscount"),
                         lang(QStringLiteral("ส่วนลด :"), QStringLiteral("Discount")));
    mNet = addTotal(QStringLiteral("LabelNet"), netCaption.in(english()));
    // The tax shows only where the documents carry VAT.
    setTotalVisible(mTax, G.SysSettings.HAVE_VAT != QLatin1String("0"));
}

void HistoryWindow::addCount(const History::Text &caption)
{
    mCount = addTotal(QStringLiteral("LabelCount"), caption.in(english()));
    mCount->setText(QStringLiteral("0"));
}

void HistoryWindow::addCsv()
{
    addCsvButton(lang(QStringLiteral("Export CSV"), QStringLiteral("&Export CSV")), [this] { exportCsv(); });
}

void HistoryWindow::sideChanged()
{
    setWindowTitle(mDef.caption.in(side(), english()));
    QStringList fields, titles, money;
    for (const History::GridColumn &c : mDef.grid(side())) {
        const QString field = QString::fromLatin1(c.field);
        fields << field;
        titles << c.heading.in(english());
        // Fields whose names start with "m_", in either case, are handed to setGrid() as money
        // columns as well.
        if (field.startsWith(QLatin1String("m_"), Qt::CaseInsensitive))
            money << field;
    }
    setGrid(Query1, fields, titles, money);
    // A subject picked for one side may not exist on the other, so a window with a side choice
    // goes back to "all" and an empty box. Without a side choice the subject is left alone.
    if (RadioGroup2 && group1) {
        RadioGroup2->setItemIndex(0);
        Edit1->clear();
    }
    // Needed even after the reset above: setting the item by code does not pass through the
    // clicked() handler that updates the label and box.
    subjectChoiceChanged();
    // Before the window is shown the office list is left to firstActivation().
    if (isVisible())
        fillOffices(headerTable(side()));
}

void HistoryWindow::subjectChoiceChanged()
{
    if (!RadioGroup2)
        return;
    const bool one = RadioGroup2->itemIndex() == 1;
    Label1->setText((one ? mOneLabel : mLabel).in(english()));
    Label1->setEnabled(one);
    Edit1->setEnabled(one);
    Edit1->setReadOnly(!one);
    if (mSearchButton)
        mSearchButton->setEnabled(one);
}

void HistoryWindow::firstActivation()
{
    fillOffices(headerTable(side()));
}

bool HistoryWindow::runQuery(QString &error)
{
    // Cleared before the query, so a failed run does not keep the totals of the one before.
    mTotals = {};
    const History::Request r = request();
    if (!History::open(Query1, config(), r)) {
        error = Query1.lastError();
        return false;
    }
    mTotals = History::totals(Query1, config(), r);
    // Puts the listing on its first row, wherever adding up the totals left it.
    Query1.first();
    // An empty result is a successful run: the user gets a message and the method still returns
    // true.
    if (mTotals.rows == 0)
        Messages::info(mDef.emptyResult.in(english()));
    return true;
}

void HistoryWindow::showTotals()
{
    if (mCount)
        mCount->setText(QString::number(mTotals.rows));
    if (mNet)
        showAmounts(
            {{mQty, mTotals.qty}, {mTax, mTotals.tax}, {mDiscount, mTotals.discount}, {mNet, mTotals.net}});
}

void HistoryWindow::rowClicked(int recNo)
{
    // A window without a subject box ignores the click, as does a row number Query1 cannot move
    // to.
    if (!Edit1 || !Query1.moveTo(recNo))
        return;
    Edit1->setText(Query1.text(QString::fromLatin1(config().subjectField)));
}

void HistoryWindow::exportCsv()
{
    // The file is made from the choices as they stand now, not from the rows in the grid: a period
    // changed since the last run shows in the file before it shows in the listing.
    const History::Request r = request();
    switch (History::exportCsv(db(), config(), r, G.AppPath, mDef.csvFile.in(r.side, r.english))) {
    case History::CsvOutcome::Written:
        if (const QString word = csvWritten(); !word.isEmpty())
            Messages::info(word);
        break;
    // NotWritten ends without a message, unlike Failed.
    case History::CsvOutcome::NotWritten:
        break;
    case History::CsvOutcome::Failed:
        Messages::error(History::exportFailed.in(r.english));
        break;
    }
}

bool HistoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The double-click is not consumed: it goes on to the base class and the box itself. Enter in
    // the subject box is consumed once it has run the report.
    if (watched == beginBox() && event->type() == QEvent::MouseButtonDblClick)
        endBox()->setDateText(ReportFrame::lastDayOfMonthOf(beginBox()->dateText()));
    else if (watched == Edit1 && mRunOnEnter && isEnterKey(event)) {
        process();
        return true;
    }
    return ReportWindow::eventFilter(watched, event);
}
