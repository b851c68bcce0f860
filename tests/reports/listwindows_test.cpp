/*
 * Drives the report windows much as a user would: set a period or a search, run, read the rows and
 * labels, then press preview or CSV. The data, settings and globals a window depends on are put in
 * place before open(), because some windows copy a value at creation or opening and do not look at
 * it again. Controls are found by object name, so renaming one in a window breaks the lookups
 * here. ScriptedMessages collects the texts that a step is checked against. G is shared by all
 * windows, and three tests compare the office in it again at the end.
 */
#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "reports/cBest_Buy.h"
#include "reports/cProfit.h"
#include "reports/cSaleR.h"
#include "reports/crep_booking.h"
#include "reports/crepcust.h"
#include "reports/crepsupply.h"
#include "reports/crsale_partial.h"
#include "reports/registerlistwindow.h"
#include "reports/reportmenu.h"
#include "reportwindowfixture.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

using ListWindows = ReportWindowTest;

// The names handed to enabled() and disabled(). With a brace list, auto deduces
// std::initializer_list<const char *>, whose backing array lives as long as this namespace-scope
// constant.
const auto commissionOutputs = {"SpeedButton2", "BitBtnCsv"};

// The commission listing: one teacher only after a run that found rows, the
// totals the window shows are the ones the layout prints, and kinds 9 and 0
// stay out under either date column and teacher choice.
TEST_P(ListWindows, CommissionChoicesTotalsAndPreview)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // The rates are percentages of the sales. T2 sells 81.50 at 10, which gives 8.15; the other
    // 300.00 of the 381.50 belong to T1 at 2.5, which gives 7.50. Together that is the 15.65
    // expected below, so changing a rate changes the commission figures of the case table.
    run("update sale set sale_com = 2.5 where sale_no = 'T1'");
    run("update sale set sale_com = 10 where sale_no = 'T2'");
    // Both date columns now hold the same date, so choosing by delivery date or by due date has to
    // find the same four documents, and the first two cases can share their totals.
    run("update invoice set due_date = inv_date");
    // Set before the window opens and compared at the end: neither a run nor a change of choice
    // may touch the global office.
    G.BranchNo = "009";
    auto *w = open(new TfSaleR);
    EXPECT_EQ(w->windowTitle(), " ผลงานครู");
    EXPECT_TRUE(disabled(w, commissionOutputs));
    EXPECT_FALSE(w->teacherBox()->isEnabled());
    // The month of today, then the end follows the start's month.
    EXPECT_EQ(child<ThaiDateBox>(w, "DateTimePicker1")->dateText().left(3), "01/");
    // Year 2567 of the Thai calendar is 2024, a leap year, so the end has to become 29/02 and not
    // 28/02. The signal is emitted by hand to stand for the user leaving the field.
    child<ThaiDateBox>(w, "DateTimePicker1")->setDateText("10/02/2567");
    emit child<ThaiDateBox>(w, "DateTimePicker1")->editingFinished();
    EXPECT_EQ(child<ThaiDateBox>(w, "DateTimePicker2")->dateText(), "29/02/2567");

    // One teacher before a run is refused.
    w->teacherChoice()->button(1)->click();
    // A refusal has two halves: the message, and the choice falling back to item 0, so that the
    // next run still covers all teachers.
    EXPECT_EQ(messages.last(), "ประมวลผลทั้งหมดก่อน หากพบข้อมูลจึงสามารถเลือกเฉพาะรายได้.");
    EXPECT_EQ(w->teacherChoice()->itemIndex(), 0);

    period(w, "01/01/2568", "31/01/2568");
    struct Case
    {
        // Button indexes of the two radio groups: date column 0 is the delivery date and 1 the due
        // date; teacher choice 0 is everyone and 1 a single teacher. The teacher field is read
        // only when teacherChoice is 1, so the other cases leave it empty.
        int dateColumn;
        int teacherChoice;
        const char *teacher;
        QStringList documents;
        const char *sales, *commission;
    };
    const QStringList all{"INV-1000002", "INV-1000004", "VAT-2000001", "VAT-2000002"};
    for (const Case &c : {Case{0, 0, "", all, "381.50", "15.65"}, Case{1, 0, "", all, "381.50", "15.65"},
                          Case{0, 1, "T2", {"INV-1000002", "VAT-2000002"}, "81.50", "8.15"}}) {
        // Packs both choices into one number for the failure output: 10 is due date with all
        // teachers, 1 is delivery date with one teacher.
        SCOPED_TRACE(c.dateColumn * 10 + c.teacherChoice);
        w->dateChoice()->button(c.dateColumn)->click();
        EXPECT_EQ(w->teacherChoice()->itemIndex(), 0);
        if (c.teacherChoice == 1) {
            // A single teacher is accepted only after a run that found rows, so the third case
            // runs twice: first for everyone, then for T2 alone.
            w->process(); // all teachers first
            w->teacherChoice()->button(1)->click();
            EXPECT_TRUE(w->teacherBox()->isEnabled());
            w->teacherBox()->setEditText(QLatin1String(c.teacher));
        }
        w->process();
        EXPECT_EQ(column(w->rows(), "INV_NO"), c.documents);
        EXPECT_EQ(child<QLabel>(w, "Label3")->text(), QLatin1String(c.sales));
        EXPECT_EQ(child<QLabel>(w, "Label4")->text(), QLatin1String(c.commission));
        EXPECT_TRUE(enabled(w, commissionOutputs));
    }
    EXPECT_EQ(child<QLabel>(w, "LabelBegin")->text(), "วันที่ส่งของตั้งแต่");
    // The last case left one teacher chosen, so this click shows that changing the date column
    // really brings the choice back to 0.
    w->dateChoice()->button(1)->click();
    EXPECT_EQ(child<QLabel>(w, "LabelBegin")->text(), "วันที่ครบชำระตั้งแต่");
    EXPECT_EQ(w->teacherChoice()->itemIndex(), 0);
    w->process();
    // Four documents but two entries: a teacher is offered once, however many documents carry the
    // code.
    EXPECT_EQ(w->teacherBox()->count(), 2);
    EXPECT_EQ(w->teacherBox()->itemText(0), "T1");

    child<QPushButton>(w, "SpeedButton2")->click();
    // The preview has to agree with the window: the same two totals, and a heading that names the
    // due date, the column chosen last.
    const QStringList texts = previewTexts();
    EXPECT_TRUE(texts.contains("381.50")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("15.65"));
    EXPECT_TRUE(texts.contains("วันที่ครบชำระ ตั้งแต่วันที่ 01/01/2568 ถึงวันที่  31/01/2568"));

    // Row 0 is the first document of the listing, and its number is what the message shows.
    w->gridClicked(0);
    EXPECT_EQ(messages.last(), "หมายเลขใบส่งของ = INV-1000002");

    // March holds no documents. The empty run has to undo what the January run left behind:
    // buttons off again and the total back to 0.00.
    period(w, "01/03/2568", "31/03/2568");
    w->process();
    EXPECT_TRUE(disabled(w, commissionOutputs));
    EXPECT_EQ(child<QLabel>(w, "Label3")->text(), "0.00");
    EXPECT_EQ(G.BranchNo, "009");
}

// The booking listing reads the sales tables; a customer missing from the
// register drops the line, and an empty run says so.
TEST_P(ListWindows, BookingListingAndItsTotals)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // The same window later runs with the setting at "1" and then finds nothing, so the setting is
    // read again for a run, unlike in Trsale_partial, which keeps what it found at opening.
    setHaveVat("0");
    header("invoice", "BKG-5000001", "001", "05/01/2568", "10:00:00", "C1", "T1", 90, 0, 0);
    // These two lines make up the totals: 1 + 4 = 5 pieces and 50 + 40 = 90. P2 is written before
    // P1, so the order P1, P2 checked below comes from the sort choice and not from the order of
    // insertion.
    line("invoice1", "BKG-5000001", "P2", "คอร์สเรียน", "", 1, 50, 0, 50, 0, 50);
    line("invoice1", "BKG-5000001", "P1", "สมุด", "", 4, 10, 0, 40, 0, 40);
    // C9 is not in the customer register. If this document were counted, the totals would read
    // 8.00 and 120.00 instead of 5.00 and 90.00.
    header("invoice", "BKG-5000002", "001", "06/01/2568", "10:00:00", "C9", "T1", 30, 0, 0);
    line("invoice1", "BKG-5000002", "P1", "สมุด", "", 3, 10, 0, 30, 0, 30);
    auto *w = open(new Trep_booking);
    EXPECT_EQ(w->windowTitle(), " รายงานการจองสินค้า");
    EXPECT_FALSE(child<QPushButton>(w, "SpeedButton4")->isEnabled());
    period(w, "01/01/2568", "31/01/2568");
    w->sortChoice()->button(1)->click();
    w->process();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(column(w->rows(), "PRO_NO"), (QStringList{"P1", "P2"}));
    EXPECT_EQ(child<QLabel>(w, "Label13")->text(), "5.00");
    EXPECT_EQ(child<QLabel>(w, "Label15")->text(), "90.00");
    EXPECT_TRUE(child<QPushButton>(w, "SpeedButton4")->isEnabled());

    child<QPushButton>(w, "SpeedButton4")->click();
    const QStringList texts = previewTexts();
    EXPECT_TRUE(texts.contains(" ระหว่างวันที่ 01/01/2568 ถึงวันที่ 31/01/2568")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("90.00"));

    // Only the setting changes here, the rows stay. The button was on and the total was 90.00, so
    // both checks below show a real reset.
    setHaveVat("1");
    w->process();
    EXPECT_EQ(messages.last(), "ไม่พบข้อมูลที่ค้นหา...");
    EXPECT_EQ(child<QLabel>(w, "Label15")->text(), "0.00");
    EXPECT_FALSE(child<QPushButton>(w, "SpeedButton4")->isEnabled());
}

// The partial registrations of the kind the settings row held when the
// window opened; the hidden office list lists every office.
TEST_P(ListWindows, PartialRegistrationsByTheVatFlagAtOpening)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.BranchNo = "002";
    struct Case
    {
        const char *vat;
        const char *document;
    };
    // A new window is opened for each setting, because a window keeps the one it opened with. The
    // document found tells which kind was read: BOOK9000001 for "0", BKV-0000001 for "1".
    for (const Case &c : {Case{"0", "BOOK9000001"}, Case{"1", "BKV-0000001"}}) {
        SCOPED_TRACE(c.vat);
        setHaveVat(QLatin1String(c.vat));
        auto *w = open(new Trsale_partial);
        setHaveVat("2"); // read once, at the first activation
        EXPECT_EQ(w->windowTitle(), "รายการลงทะเบียนบางส่วน");
        EXPECT_FALSE(child<QComboBox>(w, "ComboBox1")->isVisible());
        EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->count(), 3);
        EXPECT_TRUE(disabled(w, {"SpeedButton4", "BitBtnCsv"}));
        period(w, "01/01/2568", "31/01/2568");
        w->process();
        EXPECT_EQ(column(w->rows(), "INV_NO"), QStringList{QLatin1String(c.document)});
        EXPECT_EQ(column(w->rows(), "mcust_name"), QStringList{"นักเรียน หนึ่ง"});
        EXPECT_TRUE(enabled(w, {"SpeedButton4", "BitBtnCsv"}));
        child<QPushButton>(w, "SpeedButton4")->click();
        const QStringList texts = previewTexts();
        EXPECT_TRUE(texts.contains("รายงานการลงทะเบียนบางส่วน")) << texts.join("|").toStdString();
        // A single document is listed, so its amount has to appear on its own line and again in
        // the sum, hence at least two.
        EXPECT_GE(texts.count(QLatin1String(c.vat) == QLatin1String("0") ? "50.00" : "53.50"), 2);
        period(w, "01/03/2568", "31/03/2568");
        w->process();
        EXPECT_TRUE(disabled(w, {"SpeedButton4", "BitBtnCsv"}));
    }
    EXPECT_EQ(G.BranchNo, "002");
}

// Income against expense per office: the office filter both tables take
// stays in the window.
TEST_P(ListWindows, IncomeAndExpensePerOffice)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    G.BranchNo = "001";
    auto *w = open(new Tprofit);
    auto *offices = child<QComboBox>(w, "ComboBox1");
    EXPECT_TRUE(offices->isVisible());
    EXPECT_EQ(offices->count(), 3);
    period(w, "01/01/2568", "31/01/2568");
    struct Case
    {
        const char *office;
        const char *purchases, *sales, *balance;
    };
    // The balance is sales less purchases and may go below zero: office 002 gives 64.50 - 214.00 =
    // -149.50. The two offices add up to the first case: 214.00 + 153.50 = 367.50 and 64.50 +
    // 421.50 = 486.00.
    for (const Case &c :
         {Case{"ทั้งหมด", "367.50", "486.00", "118.50"}, Case{"002", "214.00", "64.50", "-149.50"},
          Case{"001", "153.50", "421.50", "268.00"}}) {
        SCOPED_TRACE(c.office);
        offices->setCurrentText(QString::fromUtf8(c.office));
        w->process();
        // Label7 holds the purchases and Label6 the sales, so the label numbers do not follow the
        // order of the case fields.
        EXPECT_EQ(child<QLabel>(w, "Label7")->text(), QLatin1String(c.purchases));
        EXPECT_EQ(child<QLabel>(w, "Label6")->text(), QLatin1String(c.sales));
        EXPECT_EQ(child<QLabel>(w, "Label8")->text(), QLatin1String(c.balance));
    }
    // By now the window has run for both offices in turn; going back to the first entry and
    // running again must still leave the global office at 001.
    offices->setCurrentIndex(0);
    w->process();
    EXPECT_EQ(G.BranchNo, "001");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The ranking by quantity or value, in the mode copied at creation; the CSV
// is confirmed only when the file was written.
TEST_P(ListWindows, BestSellersRankingPreviewAndCsv)
{
    setHaveVat("0");
    // Mode 1 ranks sales and 0 ranks purchases. Setting it back to 0 right after opening shows
    // that the window works on its own copy; if it read the global at a run, the checks below
    // would get the purchases.
    G.BestReportMode = 1;
    auto *w = open(new TBest_Buy);
    G.BestReportMode = 0;
    EXPECT_EQ(w->windowTitle(), " สินค้าที่ขายดี");
    EXPECT_TRUE(disabled(w, {"SpeedButton2", "BitBtnCsv"}));
    period(w, "01/01/2568", "31/01/2568");
    {
        // Lives only in this block, so it is gone before the CSV passes create their own
        // recorders.
        ScriptedMessages messages(ScriptedMessages::Strict);
        w->process();
        EXPECT_EQ(column(w->rows(), "pro_no"), (QStringList{"P1", "P2"}));
        // The two products swap places: P1 leads by quantity, P2 by value. The new order is read
        // after a further run.
        w->rankChoice()->button(1)->click();
        w->process();
        EXPECT_EQ(column(w->rows(), "pro_no"), (QStringList{"P2", "P1"}));
        EXPECT_DOUBLE_EQ(w->grandTotal(), 181.5);
        EXPECT_TRUE(enabled(w, {"SpeedButton2", "BitBtnCsv"}));
        child<QPushButton>(w, "SpeedButton2")->click();
        const QStringList texts = previewTexts();
        EXPECT_TRUE(texts.contains("181.50")) << texts.join("|").toStdString();
        EXPECT_TRUE(texts.contains("รายงานสินค้าที่ขายดี"));
    }
    // The message is compared as a whole, with a backslash before the file name whatever separator
    // the platform uses.
    const QString confirmation = "ดำเนินการสร้างแฟ้ม " + db->folder() + "CSV\\รายงานการขายมาก.csv เรียบร้อยแล้ว...";
    // The pass with the folder has to come first. The second one deletes the folder together with
    // the file just written, so a leftover file cannot pass for a new one.
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder);
        if (!folder) {
            ASSERT_TRUE(QDir(csvFolder()).removeRecursively());
        }
        // A new recorder per pass, so the confirmation of the first pass is not found again in the
        // second.
        ScriptedMessages messages(ScriptedMessages::Strict);
        QTest::mouseClick(child<QPushButton>(w, "BitBtnCsv"), Qt::LeftButton);
        EXPECT_EQ(messages.texts().contains(confirmation), folder)
            << messages.texts().join("|").toStdString();
        EXPECT_EQ(!csvBytes("รายงานการขายมาก.csv").isEmpty(), folder);
    }
    ScriptedMessages messages(ScriptedMessages::Strict);
    period(w, "01/03/2568", "31/03/2568");
    w->process();
    EXPECT_TRUE(disabled(w, {"SpeedButton2", "BitBtnCsv"}));
    EXPECT_DOUBLE_EQ(w->grandTotal(), 0);
}

// The purchase side of the same window, with mode 0 set before creation. The rank choice is left
// as it opens, by quantity with the larger first, so P2 with 2 comes ahead of P1 with 1.
TEST_P(ListWindows, BestBuysFromThePurchases)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    setHaveVat("1");
    G.BestReportMode = 0;
    auto *w = open(new TBest_Buy);
    EXPECT_EQ(w->windowTitle(), " สินค้าที่ซื้อมาก");
    period(w, "01/01/2568", "31/01/2568");
    w->process();
    EXPECT_EQ(column(w->rows(), "pro_no"), (QStringList{"P2", "P1"}));
    EXPECT_EQ(column(w->rows(), "sqty"), (QStringList{"2", "1"}));
}

// The register listings: the students' list opens filled with Print and CSV
// off; the suppliers' buttons follow the rows at once; a grid click copies
// the column's value into the search box.
TEST_P(ListWindows, RegisterListingsSearchAndButtons)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Gives C2 the grade and province that modes 4 and 5 search for. C3 and S2 are added because
    // they are the rows the two windows show at opening, before anything is typed.
    run("update customer set cust_group = 'A', cust_add4 = 'เชียงใหม่' where cust_no = 'C2'");
    run("insert into customer (cust_no, cust_name) values ('C3', '')");
    run("insert into supply (cust_no, cust_name) values ('S2', '')");
    auto *students = open(new Trepcust);
    EXPECT_EQ(students->windowTitle(), " ทะเบียนนักเรียน");
    EXPECT_EQ(column(students->rows(), "CUST_NO"), QStringList{"C3"});
    EXPECT_TRUE(disabled(students, {"SpeedButton2", "BitBtnCsv"}));
    auto *suppliers = open(new Trepsupply);
    EXPECT_EQ(column(suppliers->rows(), "CUST_NO"), QStringList{"S2"});
    EXPECT_TRUE(enabled(suppliers, {"SpeedButton2", "BitBtnCsv"}));

    struct Case
    {
        int mode;
        const char *prompt;
        const char *text;
        QStringList codes;
    };
    // Modes 1, 3 and 5 match a part of the value: "ใหม่" finds the province เชียงใหม่. Mode 0
    // wants the whole name, so "นักเรียน" finds nobody although C2 is called "นักเรียน สอง". In
    // mode 3 all three codes match, and they come back in name order, not code order.
    for (const Case &c :
         {Case{1, "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา", "สอง", {"C2"}},
          Case{3, "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา", "C", {"C3", "C2", "C1"}},
          Case{4, "เกรด ที่ต้องการค้นหา", "A", {"C2"}}, Case{5, "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา", "ใหม่", {"C2"}},
          Case{0, "ชื่อ ที่ต้องการค้นหา", "นักเรียน", {}}}) {
        SCOPED_TRACE(c.mode);
        students->modeChoice()->button(c.mode)->click();
        EXPECT_EQ(students->prompt()->text(), QString::fromUtf8(c.prompt));
        // Changing the mode empties the box, so the text can only be entered after the click;
        // Return then starts the search.
        EXPECT_TRUE(students->searchBox()->text().isEmpty());
        students->searchBox()->setText(QString::fromUtf8(c.text));
        QTest::keyClick(students->searchBox(), Qt::Key_Return);
        EXPECT_EQ(column(students->rows(), "CUST_NO"), c.codes);
    }
    // Mode 6 lists the whole register and needs no search text.
    students->modeChoice()->button(6)->click();
    child<QPushButton>(students, "Button1")->click();
    EXPECT_EQ(students->rows().recordCount(), 3);
    EXPECT_TRUE(enabled(students, {"SpeedButton2", "BitBtnCsv"}));
    // Only the first element spells out std::pair; the type is deduced from it and the other
    // braces convert to it. Within the loop the name column hides the column() helper. Columns 0,
    // 1 and 6 copy their own value, while column 2 gives the code; it comes last, so the box has
    // to change from "A" back to "C2".
    for (const auto &[column, copied] : {std::pair{0, "C2"}, {1, "นักเรียน สอง"}, {6, "A"}, {2, "C2"}}) {
        SCOPED_TRACE(column);
        students->gridClicked(1, column); // by name: C3, C2, C1
        EXPECT_EQ(students->searchBox()->text(), QString::fromUtf8(copied));
    }

    child<QPushButton>(students, "SpeedButton2")->click();
    const QStringList texts = previewTexts();
    EXPECT_TRUE(texts.contains("ทะเบียนนักเรียน")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("นักเรียน สอง"));
}

// The CSV button of each window writes its rows under its file name of the
// report language.
TEST_P(ListWindows, CsvFilesPerLanguage)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    setHaveVat("0");
    // Makes TBest_Buy the sales ranking, which decides the file name expected of it below.
    G.BestReportMode = 1;
    const auto january = [](QWidget *w) { period(w, "01/01/2568", "31/01/2568"); };
    // The cast is not checked at run time, so this step may be paired only with windows derived
    // from RegisterListWindow. Mode 6 makes sure the listing has rows to export.
    const auto everyone = [](QWidget *w) {
        static_cast<RegisterListWindow *>(w)->modeChoice()->button(6)->click();
    };
    struct Case
    {
        // A factory and not a finished window, since the window has to be created after the
        // language flag is set, once per language.
        std::function<QWidget *()> make;
        std::function<void(QWidget *)> choose;
        const char *thai, *english;
    };
    const Case cases[] = {
        {[] { return new TfSaleR; }, january, "ผลงานครู.csv", "Teacher Commission.csv"},
        {[] { return new Trsale_partial; }, january, "รายการลงทะเบียนบางส่วน.csv",
         "Partial Regitration Report.csv"},
        {[] { return new TBest_Buy; }, january, "รายงานการขายมาก.csv", "best sale.csv"},
        {[] { return new Trepcust; }, everyone, "รายงานทะเบียนนักเรียน.csv", "Student.csv"},
        {[] { return new Trepsupply; }, everyone, "รายงานทะเบียนผู้ขาย.csv", "Supply.csv"},
    };
    for (const char *flag : {"0", "1"}) {
        G.setLanguageFlag(QLatin1String(flag));
        for (const Case &c : cases) {
            const QString name =
                QString::fromUtf8(QLatin1String(flag) == QLatin1String("1") ? c.english : c.thai);
            SCOPED_TRACE(name.toStdString());
            QWidget *w = open(c.make());
            c.choose(w);
            child<QPushButton>(w, "Button1")->click();
            // click() does nothing on a disabled button, so without this stop a listing with no
            // rows would show up only as an absent file.
            ASSERT_TRUE(child<QPushButton>(w, "BitBtnCsv")->isEnabled());
            child<QPushButton>(w, "BitBtnCsv")->click();
            // A written file begins with the quote around its first column name; the rest of the
            // content is not compared here.
            EXPECT_TRUE(csvBytes(name).startsWith('\'')) << csvBytes(name).left(40).toStdString();
        }
    }
}

// Every window's captions in both languages, set where the window sets them.
TEST_P(ListWindows, CaptionsPerLanguage)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    struct Case
    {
        std::function<QWidget *()> make;
        const char *thaiTitle, *englishTitle;
        const char *control, *thai, *english;
    };
    // One label or button stands for the captions of its window; the one of Trep_booking reads the
    // same in both languages. TBest_Buy is expected with its purchase title, so the test needs
    // G.BestReportMode to be 0 on entry.
    const Case cases[] = {
        {[] { return new TfSaleR; }, " ผลงานครู", "Report Commission", "Label3Caption", "รวมเงินที่ขายสินค้า",
         "Total Price"},
        {[] { return new Trep_booking; }, " รายงานการจองสินค้า", " Report Booking", "Label13Caption",
         "จำนวน / หน่วย :", "จำนวน / หน่วย :"},
        {[] { return new Trsale_partial; }, "รายการลงทะเบียนบางส่วน", "Register Partial", "SpeedButton4",
         "รายงาน", "Report"},
        {[] { return new Tprofit; }, "มูลค่าซื้อ/ค่าใช้ข่าย - มูลค่าลงทะเบียน/ขายสินค้า", "Report Debit-Credit",
         "Label8Caption", "ส่วนต่าง", "Balance"},
        {[] { return new TBest_Buy; }, " สินค้าที่ซื้อมาก", " Best buy", "BitBtnCsv", "Export CSV",
         "&Export to CSV"},
        {[] { return new Trepcust; }, " ทะเบียนนักเรียน", " Report Students", "Label1", "ชื่อ ที่ต้องการค้นหา",
         "Search for..."},
        {[] { return new Trepsupply; }, " ทะเบียนผู้ขาย", " Report Vendor", "SpeedButton2", "พิมพ์", "&Print"},
    };
    for (const char *flag : {"0", "1"}) {
        G.setLanguageFlag(QLatin1String(flag));
        const bool en = QLatin1String(flag) == QLatin1String("1");
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.thaiTitle) + flag);
            QWidget *w = open(c.make());
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(en ? c.englishTitle : c.thaiTitle));
            // The control must be a QLabel or a QPushButton: qobject_cast yields null for other
            // types, and the second branch uses its result directly.
            QWidget *control = child(w, c.control);
            const QString caption = qobject_cast<QLabel *>(control)
                                        ? qobject_cast<QLabel *>(control)->text()
                                        : qobject_cast<QPushButton *>(control)->text();
            EXPECT_EQ(caption, QString::fromUtf8(en ? c.english : c.thai));
        }
    }
    // The loop ended with flag "1", so the windows opened from here on are in English.
    auto *commission = open(new TfSaleR);
    EXPECT_EQ(commission->dateChoice()->title(), " Choose Date by ");
    EXPECT_EQ(child<QLabel>(commission, "LabelEnd")->text(), "End Bill Date");
    EXPECT_EQ(child<QComboBox>(open(new Tprofit), "ComboBox1")->itemText(0), "All");
}

// Each menu item opens its window, a new one per click; the teacher and
// staff listing goes straight to its preview.
TEST_P(ListWindows, MenuItemsOpenTheirWindows)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    ReportHost host;
    // mmrep_cust and mmrep_customer both lead to the students' listing. The best sale and best buy
    // items open the same class and differ only in title, so the opener has to set the mode before
    // it creates the window.
    expectMenuOpens(host,
                    {MenuCase{"mmsalecom", " ผลงานครู"}, MenuCase{"mmrep_booking", " รายงานการจองสินค้า"},
                     MenuCase{"mmsale_partial", "รายการลงทะเบียนบางส่วน"},
                     MenuCase{"mmrep_in_out", "มูลค่าซื้อ/ค่าใช้ข่าย - มูลค่าลงทะเบียน/ขายสินค้า"},
                     MenuCase{"mmrep_best_sale", " สินค้าที่ขายดี"}, MenuCase{"mmrep_best_buy", " สินค้าที่ซื้อมาก"},
                     MenuCase{"mmrep_cust", " ทะเบียนนักเรียน"}, MenuCase{"mmrep_customer", " ทะเบียนนักเรียน"},
                     MenuCase{"mmrep_supply", " ทะเบียนผู้ขาย"}});
    EXPECT_EQ(G.BuySaleMode, "1");

    MenuOpeners openers;
    addReportOpeners(openers);
    // The result is a pointer to the opener, checked with ASSERT because it is called a few lines
    // further down.
    const MenuOpener *teachers = openers.find(QStringLiteral("mmrep_sale_per"));
    ASSERT_NE(teachers, nullptr);
    // Compared after the call: an opener that also created a window would raise this count.
    const size_t before = host.opened.size();
    (*teachers)(host);
    EXPECT_EQ(host.opened.size(), before);
    const QStringList texts = previewTexts();
    EXPECT_TRUE(texts.contains("รายงานครู / พนักงาน")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains("สมหญิง รักเรียน"));
}

// TEST_P bodies run only when their suite is instantiated, so without this line none of the tests
// above would run.
KADRILO_ON_BOTH_BACKENDS(ListWindows);

} // namespace
