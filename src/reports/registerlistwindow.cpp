/*
 * Drives the search window for students or suppliers, with one class serving both by way of
 * mPeople. The radio groups and the text box are read by runQuery, which fills Query1; the grid,
 * the cards and the CSV all work from that one data set. The positions of the radio buttons are
 * cast straight to the Mode and Sort enums, so the button texts must keep the enum order. On the
 * first activation a mode is chosen and a search is run before the user does anything.
 */
#include "reports/registerlistwindow.h"

#include "platform/text/language.h"
#include "platform/ui/radiogroup.h"
#include "reports/registerlistlayouts.h"
#include "reports/reportframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// Only builds and connects the controls; the first search waits for firstActivation. mPeople is
// set in the initialiser list, before modeText is called in the body and reads it.
RegisterListWindow::RegisterListWindow(PeopleRegister people, QWidget *parent)
    : ReportWindow(parent), mPeople(people), Query1(db())
{
    const bool en = english();
    const bool students = people == PeopleRegister::Students;
    QStringList modes;
    // One button per value of RegisterSearchRequest::Mode, from Name at 0 to All at 6. The number
    // 6 also bounds the index in modeClicked and runQuery, so a new mode touches all three places.
    for (int m = 0; m < 7; ++m)
        modes << modeText(m, en);
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"),
                                 lang(text(" ค้นหาโดย "), QStringLiteral(" Search By ")), modes);
    // The buttons follow RegisterSearchRequest::Sort: name, code, group.
    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"), lang(text(" จัด เรียงโดย  "), QStringLiteral(" Order by By ")),
        en ? QStringList{students ? QStringLiteral("Student Name") : QStringLiteral("Vendor Name"),
                         students ? QStringLiteral("Student Id") : QStringLiteral("Vendor Id."),
                         students ? QStringLiteral("Grade") : QStringLiteral("Group")}
           : QStringList{text("ชื่อ"), text("รหัส"), students ? text("เกรด") : text("กลุ่ม")});
    RadioGroup2->setItemIndex(0);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    addFilter(RadioGroup1);
    addFilter(RadioGroup2);
    addFilter(Label1);
    addFilter(Edit1);
    processButton()->setText(lang(text("ประมวลผล"), QStringLiteral("&Process")));
    exitButton()->setText(lang(text("เลิก"), QStringLiteral("&Exit")));
    // The report is made when the button is used, not now, so it takes the rows and the language
    // of that moment. It refers to Query1, which the window owns.
    mPrint = addReportButton(QStringLiteral("SpeedButton2"), lang(text("พิมพ์"), QStringLiteral("&Print")),
                             [this] { return makeRegisterCardReport(Query1, mPeople, english()); });
    // Qt calls slots in the order they were connected, so this one follows any that
    // addReportButton has itself connected to the click.
    connect(mPrint, &QPushButton::clicked, this, [this] { afterPrint(); });
    mCsv = addCsvButton(lang(QStringLiteral("Export CSV"), QStringLiteral("Ex&port to CSV")),
                        [this] { exportCsv(); });

    // Grid columns in display order, paired by position with `titles`. gridClicked decides by
    // column number, so inserting or moving a field here changes what a click copies.
    QStringList fields{QStringLiteral("CUST_NO"),   QStringLiteral("CUST_NAME"), QStringLiteral("CUST_GROUP"),
                       QStringLiteral("CUST_ADD1"), QStringLiteral("CUST_ADD2"), QStringLiteral("CUST_ADD4"),
                       QStringLiteral("CUST_ZIP"),  QStringLiteral("CUST_TEL"),  QStringLiteral("CUST_FAX")};
    QStringList titles =
        en ? QStringList{students ? QStringLiteral("Student Id") : QStringLiteral("Vendor Id."),
                         students ? QStringLiteral("Student Name") : QStringLiteral("Vendor Name"),
                         students ? QStringLiteral("Grade") : QStringLiteral("Group"),
                         QStringLiteral("Address"),
                         QStringLiteral("Address 1"),
                         QStringLiteral("Province"),
                         QStringLiteral("Zip"),
                         QStringLiteral("Tel"),
                         QStringLiteral("Fax")}
           : QStringList{students ? text("รหัสนักเรียน") : text("รหัสผู้ขาย"),
                         students ? text("ชื่อนักเรียน") : text("ชื่อผู้ขาย"),
                         students ? text("เกรด") : text("กลุ่ม"),
                         text("ที่อยู่"),
                         text("ตำบล  / อำเภอ"),
                         text("จังหวัด"),
                         text("รหัสไปรษณีย์"),
                         text("โทร."),
                         text("แฟกซ์")};
    // Appended at the end, so the first nine columns have the same numbers in both registers. The
    // supplier select has no cust_email, so that field can be shown for students only.
    if (students) {
        fields << QStringLiteral("cust_email") << QStringLiteral("CUST_CRE") << QStringLiteral("CUST_DISC");
        titles << (en ? QStringList{QStringLiteral("Email"), QStringLiteral("Credit"),
                                    QStringLiteral("Discount %")}
                      : QStringList{QStringLiteral("E-mail/Facebook"), text("เครดิต"), text(" ส่วนลด %")});
    }
    setGrid(Query1, fields, titles, {});

    // Qt sends clicked for a user's click but not when a button is checked from code, which is why
    // firstActivation calls modeClicked itself.
    for (int m = 0; m < RadioGroup1->count(); ++m)
        connect(RadioGroup1->button(m), &QRadioButton::clicked, this, &RegisterListWindow::modeClicked);
    // Enter in the box starts the same process() as the first activation does.
    connect(Edit1, &QLineEdit::returnPressed, this, &RegisterListWindow::process);
    connect(grid(), &QTableView::clicked, this,
            [this](const QModelIndex &i) { gridClicked(i.row(), i.column()); });
}

// The mode is used as an index without a check and must lie between 0 and 6. Both lists keep the
// order of the Mode enum; the numbers in the Thai texts are one higher than the index, so "3." is
// mode 2, Code.
QString RegisterListWindow::modeText(int mode, bool english) const
{
    const bool students = mPeople == PeopleRegister::Students;
    if (english) {
        const QString items[] = {students ? QStringLiteral("Student Name") : QStringLiteral("Vendor Name"),
                                 QStringLiteral("Part of Name"),
                                 students ? QStringLiteral("Student Id.") : QStringLiteral("Vendor Id."),
                                 students ? QStringLiteral("Part of Id") : QStringLiteral("Part of Id."),
                                 students ? QStringLiteral("Grade") : QStringLiteral("Group"),
                                 QStringLiteral("Province"),
                                 QStringLiteral("All")};
        return items[mode];
    }
    const QString items[] = {text("1. ชื่อ"),
                             text("2. ส่วนของชื่อ"),
                             text("3. รหัส"),
                             text("4. ส่วนของรหัส"),
                             students ? text("5. เกรด") : text("5. กลุ่ม"),
                             text("6. ส่วนของจังหวัด"),
                             text("7. ทั้งหมด")};
    return items[mode];
}

// The order matters: the mode is selected first because modeClicked reads it to choose the prompt,
// and the box is cleared before process() searches with it. afterFirstSearch comes last, so a
// subclass can rely on the search having been attempted.
void RegisterListWindow::firstActivation()
{
    move(15, 5);
    setWindowTitle(RegisterListings::caption(mPeople, english()));
    RadioGroup1->setItemIndex(0);
    modeClicked();
    process();
    afterFirstSearch();
}

void RegisterListWindow::modeClicked()
{
    const bool students = mPeople == PeopleRegister::Students;
    const QString prompts[] = {text("ชื่อ ที่ต้องการค้นหา"),
                               text("ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา"),
                               text("รหัส ที่ต้องการค้นหา"),
                               text("ส่วนหนึ่งของรหัส ที่ต้องการค้นหา"),
                               students ? text("เกรด ที่ต้องการค้นหา") : text("กลุ่ม ที่ต้องการค้นหา"),
                               text("ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา"),
                               text("ทั้งหมด")};
    // An index below 0, as when no button is chosen, counts as 0 and so gets the prompt for the
    // name. The English prompt is the same for every mode.
    const int m = qBound(0, RadioGroup1->itemIndex(), 6);
    Label1->setText(english() ? QStringLiteral("Search for...") : prompts[m]);
    // A text typed for one mode seldom fits another, so changing the mode empties the box. The
    // grid keeps its rows until the next search.
    Edit1->clear();
    Edit1->setFocus();
}

// Gathers the controls into a request and opens Query1 with it. searchSql fills `params` while it
// builds the statement, and C++ leaves the order in which arguments are evaluated open, so
// `params` is passed on as the same object rather than read here. The result is false with a text
// in `error` when the rows cannot be opened.
bool RegisterListWindow::runQuery(QString &error)
{
    RegisterSearchRequest r;
    r.people = mPeople;
    // The bounds keep the cast within the enum, and thus within the tables that searchSql indexes
    // by it. The sort below is held to 0 to 2 for the same reason.
    r.mode = RegisterSearchRequest::Mode(qBound(0, RadioGroup1->itemIndex(), 6));
    r.text = Edit1->text();
    r.sort = RegisterSearchRequest::Sort(qBound(0, RadioGroup2->itemIndex(), 2));
    SqlParams params;
    return ReportFrame::openRows(Query1, RegisterListings::searchSql(r, params), params, error);
}

void RegisterListWindow::gridClicked(int row, int column)
{
    // The grid counts rows from 0 and the data set from 1, so a click on grid row 0 moves to
    // record 1. If the move fails, the box keeps its text.
    if (!Query1.moveTo(row + 1))
        return;
    QString field;
    if (column == 1)
        field = QStringLiteral("CUST_NAME");
    else if (column == 6)
        field = QStringLiteral("CUST_GROUP");
    else if (column == 0 || (column >= 2 && column <= 5))
        field = QStringLiteral("CUST_NO");
    else
        return;
    // Only fills the box and does not search, so the user can edit the value first and then press
    // Enter. The mode stays as it was, whichever field was copied.
    Edit1->setText(Query1.text(field));
    Edit1->setFocus();
}

// Writes the rows of the last search; a text typed or a mode chosen since then has no effect until
// the search is run again.
void RegisterListWindow::exportCsv()
{
    const bool en = english();
    ReportFrame::exportCsv(Query1, RegisterListings::csvFileName(mPeople, en), QString(),
                           ReportFrame::cannotProcessText(en));
}
