// The party, search and help pages of the document windows, hosted in a
// small window that records what the pages tell it.
#include "documentfixture.h"

#include "documents/partypages.h"
#include "platform/report/report.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"
#include "platform/ui/radiogroup.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A document window as far as the pages see it: a main page with the
// party code box `Edit2` and a staff box, and a record of every call.
class TestHost : public QWidget, public PartyPagesHost
{
public:
    TestHost()
    {
        // The tab widget belongs to this window and takes over the main page, and the boxes are
        // children of that page. The raw pointers below therefore stay valid as long as the host
        // lives.
        pages = new QTabWidget(this);
        auto *main = new QWidget;
        code = new QLineEdit(main);
        code->setObjectName(QStringLiteral("Edit2"));
        staff = new QLineEdit(main);
        staff->setObjectName(QStringLiteral("ComboBox3"));
        auto *boxes = new QVBoxLayout(main);
        boxes->addWidget(code);
        boxes->addWidget(staff);
        // Added before any other page, the main page keeps index 0; the tests take that index as
        // the sign of being back at the document.
        pages->addTab(main, QStringLiteral("main"));
        (new QVBoxLayout(this))->addWidget(pages);
    }

    QString headerMode() const override { return mode; }
    void takePartyFromPages(const PickedParty &party, bool fromSearchPage) override
    {
        // The call text carries only the code and where the party came from. The party itself is
        // kept beside it for tests that compare name, term or discount.
        calls << (fromSearchPage ? QStringLiteral("take from search ") : QStringLiteral("take by code ")) +
                     party.CUST_NO;
        parties.push_back(party);
    }
    void setPartyCode(const QString &text) override
    {
        // The quotes make an emptied box visible in the record, as code ''.
        calls << QStringLiteral("code '%1'").arg(text);
        // The text is really set and the focus really moved, so a test can check the state of the
        // box as well as the call.
        code->setText(text);
        code->setFocus();
    }
    void focusStaffBox() override
    {
        calls << QStringLiteral("staff");
        staff->setFocus();
    }
    void goToDocument(const QString &number) override { calls << QStringLiteral("document ") + number; }
    void setToolbarShown(bool shown) override
    {
        // The flag holds the last state, the record the order in which the toolbar and the other
        // calls came.
        toolbarShown = shown;
        calls << (shown ? QStringLiteral("toolbar shown") : QStringLiteral("toolbar hidden"));
    }

    QTabWidget *pages;
    QLineEdit *code;
    QLineEdit *staff;
    // Starts as a document being added, in which codes are looked up; a test sets "normal" for
    // browsing.
    QString mode = QStringLiteral("add");
    QStringList calls;
    std::vector<PickedParty> parties;
    bool toolbarShown = true;
};

// Opens the party pages inside a TestHost and works them through their widgets, by clicks and
// keys. The helpers act on the host opened last.
class PartyPagesTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        if (!conn)
            return;
        Language::setEnglish(false);
        // With C0000001 of the base fixture and V01 below, these two make the four customers the
        // search list is expected to show.
        run("insert into customer (cust_no, cust_name, cust_cre, cust_disc, cust_group, cust_add1) values "
            "('C0000002', 'นักเรียน สอง', '30 ว.', 5, 'B', 'บ้านเลขที่ 2')");
        run("insert into customer (cust_no, cust_name, cust_cre, cust_disc, cust_group) values "
            "('AB12', 'สมหญิง', '7 ว.', 0, 'C')");
        // One code in both registers, with different names and discounts.
        run("insert into customer (cust_no, cust_name, cust_cre, cust_disc) values "
            "('V01', 'ลูกค้า V01', 'สด', 3)");
        run("insert into supply (cust_no, cust_name, cust_cre, cust_disc) values "
            "('V01', 'ผู้ขาย V01', '60 ว.', 10)");
        // Kept for the whole test, so the context outlasts every set of pages opened on it.
        ctx = std::make_unique<DocumentContext>(context());
    }
    void TearDown() override
    {
        // The pages were given the host and its tab widget, so they have to go first, and both go
        // before the base takes down what lies under them.
        pagesOf.reset();
        host.reset();
        Language::setEnglish(false);
        DocumentTest::TearDown();
    }

    // Each call builds a new host and new pages, so references and widget pointers from an earlier
    // call are dead after it. Cases in a loop thus start with an empty record, the mode "add" and
    // the toolbar shown.
    PartyPages &open(int kind, PartyPages::Window window = PartyPages::Window::Sales)
    {
        // Pages of an earlier call must go first, since assigning the new host destroys the one
        // they still refer to.
        pagesOf.reset();
        host = std::make_unique<TestHost>();
        pagesOf = std::make_unique<PartyPages>(host->pages, *host, *ctx, kind, window);
        host->show();
        // Keyboard focus exists only in an active window. Without this and the next call focused()
        // could give null and the focus checks would fail.
        host->activateWindow();
        QApplication::setActiveWindow(host.get());
        return *pagesOf;
    }

    template <class T> T *find(const char *name)
    {
        // Searches all pages of the host by type and object name, whether or not they are shown. A
        // name used twice for one type would give just one of the widgets.
        T *w = host->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit *box(const char *name) { return find<QLineEdit>(name); }
    void click(const char *name) { find<QPushButton>(name)->click(); }
    // Sends a real key press to the widget, so the test passes through the same key handling as a
    // user's Enter.
    void enter(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
    // Clicks the button in place of setting the index, so whatever the page does on a choice
    // happens here too.
    void choose(const char *group, int item) { find<RadioGroup>(group)->button(item)->click(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    QWidget *current() const { return host->pages->currentWidget(); }
    QString listCell(const char *grid, int row, int column)
    {
        QTableView *view = find<QTableView>(grid);
        // Reads the text the list displays, in the order displayed. In the party list column 0 is
        // the code and column 1 the name.
        return view->model()->index(row, column).data().toString();
    }
    int listRows(const char *grid) { return find<QTableView>(grid)->model()->rowCount(); }

    std::unique_ptr<DocumentContext> ctx;
    std::unique_ptr<TestHost> host;
    std::unique_ptr<PartyPages> pagesOf;
    ScriptedMessages box_{ScriptedMessages::Strict};
};

// ---- the party code box -------------------------------------------------------

TEST_P(PartyPagesTest, AFoundCodeHandsTheWholePartyOverAndMovesOnToTheStaff)
{
    PartyPages &pages = open(1);
    pages.lookupPartyCode(QStringLiteral("C0000002"));
    // The party has to be handed over before the focus moves on, and with a code that was found no
    // other call may come between.
    EXPECT_EQ(host->calls, (QStringList{"take by code C0000002", "staff"}));
    ASSERT_EQ(host->parties.size(), 1u);
    const PickedParty &p = host->parties.front();
    EXPECT_EQ(p.source, PickedParty::Source::Student);
    EXPECT_EQ(p.CUST_NAME, QStringLiteral("นักเรียน สอง"));
    EXPECT_EQ(p.CUST_CRE, QStringLiteral("30 ว."));
    EXPECT_EQ(p.CUST_GROUP, "B");
    EXPECT_EQ(p.CUST_ADD1, QStringLiteral("บ้านเลขที่ 2"));
    // Amounts are held in units of a ten-thousandth, so the discount of 5 is 50000.
    EXPECT_EQ(p.CUST_DISC, Money::fromUnits(50000));
    EXPECT_EQ(focused(), host->staff);
    EXPECT_TRUE(box_.texts().isEmpty());
}

TEST_P(PartyPagesTest, TheCodeBoxLooksUpOnlyWhenThereIsSomethingToLookUp)
{
    struct Case
    {
        const char *name;
        PartyPages::Window window;
        const char *mode;
        const char *code;
        QStringList calls;
        QStringList messages;
    };
    const QString notFound = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
    // An empty list of calls means the host was left alone: while browsing, with an empty box, and
    // for a plus in the purchase window. In the sales window a plus is looked up like any other
    // code and not found.
    const Case cases[] = {
        {"unknown code", PartyPages::Window::Sales, "add", "NOPE", {"code ''"}, {notFound}},
        {"letter case counts", PartyPages::Window::Sales, "edit", "c0000002", {"code ''"}, {notFound}},
        {"browsing", PartyPages::Window::Sales, "normal", "C0000002", {}, {}},
        {"empty box", PartyPages::Window::Sales, "add", "", {}, {}},
        {"plus in the purchase window", PartyPages::Window::Purchase, "add", "+", {}, {}},
        {"plus in the sales window", PartyPages::Window::Sales, "add", "+", {"code ''"}, {notFound}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The purchase window is opened with kind 3 and the sales window with kind 1, so window
        // and kind fit each other in each case.
        PartyPages &pages = open(c.window == PartyPages::Window::Purchase ? 3 : 1, c.window);
        // The mode has to be set after open(), which makes a new host with the default mode.
        host->mode = QString::fromLatin1(c.mode);
        host->code->setText(QString::fromLatin1(c.code));
        pages.lookupPartyCode(QString::fromLatin1(c.code));
        EXPECT_EQ(host->calls, c.calls);
        EXPECT_EQ(box_.texts(), c.messages);
        // A code that was not found is wiped and the cursor stays in the box, ready for another
        // try.
        if (!c.calls.isEmpty()) {
            EXPECT_TRUE(host->code->text().isEmpty());
            EXPECT_EQ(focused(), host->code);
        }
        // The message record belongs to the fixture and outlives the host, so it is emptied by
        // hand between cases.
        box_.clear();
    }
}

TEST_P(PartyPagesTest, TheNotFoundMessageFollowsTheLanguage)
{
    // Set ahead of the lookup, since SetUp has put the language back to Thai.
    Language::setEnglish(true);
    open(1).lookupPartyCode(QStringLiteral("NOPE"));
    EXPECT_EQ(box_.texts(), QStringList{"Cannot find Data.."});
}

// Purchases and purchase orders take suppliers; the purchase window takes no
// party discount in its VAT kinds, however the party came in.
TEST_P(PartyPagesTest, ThePartyComesFromTheKindsRegisterWithThePurchaseDiscountRule)
{
    struct Case
    {
        PartyPages::Window window;
        int kind;
        const char *name;
        qint64 discountUnits;
    };
    // V01 stands in both registers, with a discount of 3 as customer and 10 as supplier, so name
    // and units show which row was read. Only the purchase window drops the discount, for kinds 4
    // and 6; the sales window keeps it for kind 4.
    const Case cases[] = {
        {PartyPages::Window::Sales, 1, "ลูกค้า V01", 30000},
        {PartyPages::Window::Sales, 8, "ลูกค้า V01", 30000},
        {PartyPages::Window::Sales, 0, "ลูกค้า V01", 30000},
        {PartyPages::Window::Sales, 4, "ผู้ขาย V01", 100000},
        {PartyPages::Window::Purchase, 3, "ผู้ขาย V01", 100000},
        {PartyPages::Window::Purchase, 4, "ผู้ขาย V01", 0},
        {PartyPages::Window::Purchase, 5, "ผู้ขาย V01", 100000},
        {PartyPages::Window::Purchase, 6, "ผู้ขาย V01", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind
                     << (c.window == PartyPages::Window::Purchase ? " purchase window" : " sales window"));
        PartyPages &pages = open(c.kind, c.window);
        // By the code box.
        pages.lookupPartyCode(QStringLiteral("V01"));
        // And from the search page, by code.
        pages.showPartySearchPage();
        QLineEdit *seek = box("Edit26");
        // Enter moves the list to the row of this code, and the button then takes the party.
        seek->setText(QStringLiteral("V01"));
        enter(seek);
        click("Button7");
        // The host is new in each case, so exactly one party from each of the two ways must have
        // arrived.
        ASSERT_EQ(host->parties.size(), 2u);
        for (const PickedParty &p : host->parties) {
            EXPECT_EQ(p.CUST_NAME, QString::fromUtf8(c.name));
            EXPECT_EQ(p.CUST_DISC, Money::fromUnits(c.discountUnits));
        }
        // Kinds 3 to 6 read suppliers, the others in the table, 0, 1 and 8, customers.
        EXPECT_EQ(host->parties.front().source,
                  c.kind >= 3 && c.kind <= 6 ? PickedParty::Source::Supplier : PickedParty::Source::Student);
    }
    EXPECT_TRUE(box_.texts().isEmpty());
}

// ---- the party search page ------------------------------------------------------

TEST_P(PartyPagesTest, TheSearchPageListsPartiesByNameAndLocatesByCodeOrNameBeginning)
{
    PartyPages &pages = open(1);
    pages.showPartySearchPage();
    EXPECT_EQ(current(), pages.partySearchPage());
    EXPECT_FALSE(host->toolbarShown);
    QLineEdit *seek = box("Edit26");
    EXPECT_EQ(focused(), seek);
    // The base fixture's customer and the three from SetUp; the supplier V01 is not among them.
    ASSERT_EQ(listRows("DBGrid1"), 4);

    struct Case
    {
        const char *name;
        int by; // 0 code, 1 name
        QString typed;
        QString shown; // the box afterwards
        bool found;
    };
    // Unlike the code box of the document, the search page ignores letter case and then shows the
    // code as stored. A code must be complete, while a name may be just its beginning, though not
    // a part from the middle.
    const Case cases[] = {
        {"code in another case", 0, "ab12", "AB12", true},
        {"whole code only", 0, "C00000", "C00000", false},
        {"name beginning", 1, QStringLiteral("นักเรียน ส"), QStringLiteral("นักเรียน สอง"), true},
        {"name not beginning", 1, QStringLiteral("สอง"), QStringLiteral("สอง"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Changing what to search by empties the box, so a code typed earlier is not taken for a
        // name.
        choose("RadioGroup2", c.by);
        EXPECT_TRUE(seek->text().isEmpty());
        EXPECT_EQ(focused(), seek);
        // Shows the page and makes the choice once more, so that each search starts on a freshly
        // shown page.
        pages.showPartySearchPage();
        choose("RadioGroup2", c.by);
        seek->setText(c.typed);
        enter(seek);
        EXPECT_EQ(seek->text(), c.shown);
        // A hit sends the focus on to the button that takes the party. A miss leaves it where it
        // was and shows no message.
        EXPECT_EQ(focused() == find<QPushButton>("Button7"), c.found);
    }

    // A click copies the row's code or name.
    choose("RadioGroup2", 0);
    QTableView *grid = find<QTableView>("DBGrid1");
    // The click falls on the name column although the code is chosen, so the choice and not the
    // clicked cell must decide what is copied.
    const QModelIndex second = grid->model()->index(1, 1);
    // A table view receives its mouse events in the viewport, and visualRect gives the cell in
    // that viewport's coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
    EXPECT_EQ(seek->text(), listCell("DBGrid1", 1, 0));
    choose("RadioGroup2", 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
    EXPECT_EQ(seek->text(), listCell("DBGrid1", 1, 1));
    // Enter in the list goes on to "ใช้ข้อมูลนี้".
    enter(grid);
    EXPECT_EQ(focused(), find<QPushButton>("Button7"));
    EXPECT_TRUE(box_.texts().isEmpty());
}

// The list is read again each time the page is shown: a party added on the
// add-party page, or by another desk, is there to be found.
TEST_P(PartyPagesTest, TheSearchListShowsPartiesAddedSinceItWasLastShown)
{
    PartyPages &pages = open(1);
    pages.showPartySearchPage();
    ASSERT_EQ(listRows("DBGrid1"), 4);
    pages.showAddPartyPage();
    box("CUST_NO")->setText("N05");
    box("CUST_NAME")->setText(QStringLiteral("กานดา"));
    ASSERT_TRUE(pages.addParty());
    // A second connection stands in for another desk. The pages hear nothing of its insert, so
    // only a new read can bring N06 into the list.
    SqlConnection otherDesk;
    ASSERT_TRUE(otherDesk.openOdbc(db->connString()));
    ASSERT_TRUE(otherDesk.exec(SqlText("insert into customer (cust_no, cust_name) values ('N06', 'ขจร')")));

    pages.showPartySearchPage();
    // The four from before, N05 from the add page and N06 from the other connection.
    EXPECT_EQ(listRows("DBGrid1"), 6);
    QLineEdit *seek = box("Edit26");
    for (const char *code : {"N05", "N06"}) {
        seek->setText(QString::fromLatin1(code));
        enter(seek);
        // Being counted is not enough: each new code must also be found, which moves the focus to
        // the button.
        EXPECT_EQ(focused(), find<QPushButton>("Button7")) << code;
    }
    EXPECT_TRUE(box_.texts().isEmpty());
}

TEST_P(PartyPagesTest, UseDataTakesThePartyAndReturnsToTheMainPage)
{
    PartyPages &pages = open(1);
    pages.showPartySearchPage();
    choose("RadioGroup2", 1);
    QLineEdit *seek = box("Edit26");
    // Three letters are enough by name; Enter selects the row of AB12 and focuses the button.
    seek->setText(QStringLiteral("สมห"));
    enter(seek);
    // Drops the calls made by opening the page, so the next comparison holds only what the button
    // causes.
    host->calls.clear();
    // Enter on the focused button presses it.
    enter(focused());
    // The toolbar comes back first, then the party is taken, and the staff box gets the focus
    // last, where the cursor has to stay.
    EXPECT_EQ(host->calls, (QStringList{"toolbar shown", "take from search AB12", "staff"}));
    EXPECT_EQ(host->pages->currentIndex(), 0);
    EXPECT_EQ(focused(), host->staff);
    EXPECT_EQ(host->parties.front().CUST_CRE, QStringLiteral("7 ว."));
}

TEST_P(PartyPagesTest, ThePurchaseWindowTakesWhatTheSearchBoxHolds)
{
    // A second supplier is needed to tell the typed text from the selected row: a button that took
    // the row would give V01 for the first two cases.
    run("insert into supply (cust_no, cust_name, cust_cre) values ('V02', 'ร้านกระดาษ', 'สด')");
    struct Case
    {
        const char *name;
        int by;
        QString box;
        QString taken; // empty: none
    };
    // The text is looked up as it stands. A name may hold the pattern sign %, and a code must
    // match in letter case, so v02 finds nothing here.
    const Case cases[] = {
        {"code", 0, "V02", "V02"},
        {"name", 1, QStringLiteral("ร้านกระดาษ"), "V02"},
        {"name pattern", 1, QStringLiteral("ผู้ขาย%"), "V01"},
        {"unknown name", 1, QStringLiteral("ไม่มี"), ""},
        {"code in another case", 0, "v02", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PartyPages &pages = open(3, PartyPages::Window::Purchase);
        pages.showPartySearchPage();
        choose("RadioGroup2", c.by);
        // Typed without Enter: the list stays on its first row.
        box("Edit26")->setText(c.box);
        host->calls.clear();
        click("Button7");
        if (c.taken.isEmpty()) {
            // Even without a hit the page closes; the code box is emptied and the message explains
            // why.
            EXPECT_EQ(host->calls, (QStringList{"toolbar shown", "code ''"}));
            EXPECT_EQ(box_.texts(), QStringList{QStringLiteral("ไม่พบ รหัสลูกค้านี้..")});
        } else {
            // A hit gives the same sequence as in the sales window, so the document cannot tell
            // the two apart.
            EXPECT_EQ(host->calls, (QStringList{"toolbar shown", "take from search " + c.taken, "staff"}));
            EXPECT_TRUE(box_.texts().isEmpty());
        }
        box_.clear();
    }
}

TEST_P(PartyPagesTest, CancelOnTheSearchPageGoesBackToTheCodeBox)
{
    PartyPages &pages = open(1);
    host->code->setText(QStringLiteral("C0"));
    pages.showPartySearchPage();
    click("Button3");
    // Opening and leaving are the only calls: nothing is taken and the code box is not rewritten,
    // so the half-typed C0 survives.
    EXPECT_EQ(host->calls, (QStringList{"toolbar hidden", "toolbar shown"}));
    EXPECT_EQ(host->pages->currentIndex(), 0);
    EXPECT_EQ(focused(), host->code);
    EXPECT_EQ(host->code->text(), "C0");
    EXPECT_TRUE(host->parties.empty());
}

// ---- the add-party page ---------------------------------------------------------

TEST_P(PartyPagesTest, AddingAPartyChecksTheCodeAndWritesTheRegistersRow)
{
    struct Case
    {
        const char *name;
        int kind;
        bool english;
        QString code;
        int term; // -1: none chosen
        QStringList messages;
        QString storedTerm; // empty: nothing written
    };
    // The first four must be refused: no code, blanks only, and codes already present in the
    // register of the kind. Without a chosen term the word for cash of the current language is
    // stored. Otherwise the position counts, 4 for 30 days and 9 for the entry stored by the last
    // case.
    const Case cases[] = {
        {"empty code", 1, false, "", 2, {QStringLiteral("ไม่มีข้อมูลรหัสนักเรียน ... ")}, ""},
        {"blank code", 1, true, "   ", 2, {QStringLiteral("Incorrect Customer No ... ")}, ""},
        {"taken code", 1, false, "C0000002", 2, {QStringLiteral("รหัสข้อมูลซ้ำ ...")}, ""},
        {"taken supplier code", 3, true, "V01", 2, {QStringLiteral("Duplicate Data ...")}, ""},
        {"no term is cash", 1, false, "N01", -1, {}, QStringLiteral("สด")},
        {"no term is cash in English", 1, true, "N02", -1, {}, QStringLiteral("Cash")},
        {"a chosen term", 1, false, "N03", 4, {}, QStringLiteral("30 ว.")},
        {"a supplier", 4, false, "N04", 9, {}, QStringLiteral("0 ด.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Language::setEnglish(c.english);
        PartyPages &pages = open(c.kind);
        // The same rule of kinds as for the lookup: 3 to 6 write to supply, the others to
        // customer.
        const QString table = c.kind >= 3 && c.kind <= 6 ? "supply" : "customer";
        // Taken before the button is pressed, so a refusal can be told by an unchanged number of
        // rows.
        const qlonglong before = scalar("select count(*) from " + table).toLongLong();
        pages.showAddPartyPage();
        EXPECT_EQ(current(), pages.addPartyPage());
        EXPECT_EQ(focused(), box("CUST_NO"));
        box("CUST_NO")->setText(c.code);
        box("CUST_NAME")->setText(QStringLiteral("คนใหม่"));
        box("CUST_ADD1")->setText(QStringLiteral("ถนนหนึ่ง"));
        box("CUST_ZIP")->setText("10110");
        // Index -1 leaves a combo box without a choice, which is the case of no term.
        find<QComboBox>("CUST_CRE")->setCurrentIndex(c.term);
        // Opening the page has hidden the toolbar; that call is dropped to leave the button's own.
        host->calls.clear();
        click("Button5");
        EXPECT_EQ(box_.texts(), c.messages);
        box_.clear();
        // After a refusal the page stays open with the cursor in the code box, and the host hears
        // nothing, so the entry can be corrected.
        if (c.storedTerm.isEmpty()) {
            EXPECT_EQ(scalar("select count(*) from " + table).toLongLong(), before);
            EXPECT_EQ(current(), pages.addPartyPage());
            EXPECT_EQ(focused(), box("CUST_NO"));
            EXPECT_TRUE(host->calls.isEmpty());
            continue;
        }
        // Only the code goes to the document, no party yet; the host receives the party when the
        // code is looked up.
        EXPECT_EQ(host->calls, (QStringList{"toolbar shown", "code '" + c.code + "'"}));
        EXPECT_EQ(focused(), host->code);
        SqlParams key{{"c", c.code}};
        QSqlQuery q;
        ASSERT_TRUE(conn->select(q,
                                 SqlText("select cust_name, cust_cre, cust_add1, cust_zip, cust_disc from " +
                                         table + " where cust_no = :c"),
                                 key));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("คนใหม่"));
        EXPECT_EQ(q.value(1).toString(), c.storedTerm);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("ถนนหนึ่ง"));
        EXPECT_EQ(q.value(3).toString(), "10110");
        EXPECT_EQ(q.value(4).toDouble(), 0.0);
        // The new code is then looked up like any other.
        host->calls.clear();
        // Shows that the stored row serves the ordinary lookup, with the term just written.
        pages.lookupPartyCode(c.code);
        EXPECT_EQ(host->calls, (QStringList{"take by code " + c.code, "staff"}));
        EXPECT_EQ(host->parties.back().CUST_CRE, c.storedTerm);
    }
}

TEST_P(PartyPagesTest, TheAddPageWalksItsBoxesAndCancelWritesNothing)
{
    PartyPages &pages = open(1);
    pages.showAddPartyPage();
    // The order Enter must follow. Each press goes to whichever box has the focus, so a box left
    // out or out of turn shows at the next step.
    const char *order[] = {"CUST_NO",   "CUST_NAME", "CUST_CARD", "CUST_BIRTH", "CUST_GROUP", "CUST_CRE",
                           "CUST_ADD1", "CUST_ADD2", "CUST_ADD4", "CUST_ZIP",   "CUST_TEL",   "CUST_FAX"};
    for (const char *name : order) {
        EXPECT_EQ(focused()->objectName(), QLatin1String(name));
        enter(focused());
    }
    // Past the last box Enter arrives at the button that saves, but has not pressed it.
    EXPECT_EQ(focused(), find<QPushButton>("Button5"));
    QComboBox *term = find<QComboBox>("CUST_CRE");
    EXPECT_EQ(term->count(), 16);
    EXPECT_EQ(term->itemText(0), QStringLiteral("สด"));
    EXPECT_EQ(term->itemText(15), QStringLiteral("6 ด."));

    const qlonglong before = scalar("select count(*) from customer").toLongLong();
    // Something is typed first, so Cancel has an entry to throw away and the emptied box further
    // down means something.
    box("CUST_NO")->setText("N09");
    click("Button9");
    EXPECT_EQ(scalar("select count(*) from customer").toLongLong(), before);
    EXPECT_EQ(host->pages->currentIndex(), 0);
    EXPECT_TRUE(host->toolbarShown);
    EXPECT_EQ(focused(), host->code);
    // The page starts empty next time.
    pages.showAddPartyPage();
    EXPECT_TRUE(box("CUST_NO")->text().isEmpty());
    // The term is cleared along with the texts, so a later party does not inherit one.
    EXPECT_TRUE(term->currentText().isEmpty());
}

TEST_P(PartyPagesTest, EnglishOffersTheEnglishTerms)
{
    // Has to come before open(), as the list is checked right after the pages are built. The
    // positions match the Thai list: cash first, six months last.
    Language::setEnglish(true);
    open(1);
    QComboBox *term = find<QComboBox>("CUST_CRE");
    EXPECT_EQ(term->itemText(0), "Cash");
    EXPECT_EQ(term->itemText(15), "6 M.");
}

// ---- the document search page ---------------------------------------------------

class DocumentSearchPageTest : public PartyPagesTest
{
protected:
    // Adds documents on top of the customers of the base class. The invoices go in by falling
    // number, so a list in rising order cannot be the order of insertion, and the one of type 2
    // must stay out of a search for kind 1.
    void SetUp() override
    {
        PartyPagesTest::SetUp();
        if (!conn)
            return;
        for (const char *row : {"('INV-1000012', '1', '02/03/2567', '10:00:00', 'AB12', 300)",
                                "('INV-1000002', '1', '01/03/2567', '09:00:00', 'C0000002', 200)",
                                "('INV-1000001', '1', '01/03/2567', '08:00:00', 'C0000001', 100)",
                                "('VAT-2000001', '2', '01/03/2567', '08:00:00', 'C0000001', 107)"})
            run(QStringLiteral(
                    "insert into invoice (inv_no, inv_type, inv_date, inv_time, cust_no, sum_total) "
                    "values %1")
                    .arg(QLatin1String(row)));
        run("insert into order0 (inv_no, inv_type, inv_date, cust_no) values "
            "('ORD-3000002', '3', '05/01/2567', 'V01')");
    }
    QStringList column(int c)
    {
        // Collects the column in displayed order, so a comparison covers both the content and the
        // sorting.
        QStringList out;
        for (int row = 0; row < listRows("DBGrid4"); ++row)
            out << listCell("DBGrid4", row, c);
        return out;
    }
};

TEST_P(DocumentSearchPageTest, ShowAllAndShowFoundListTheKindsDocuments)
{
    PartyPages &pages = open(1);
    pages.showDocumentSearchPage();
    EXPECT_EQ(current(), pages.documentSearchPage());
    EXPECT_FALSE(host->toolbarShown);
    QLineEdit *seek = box("Edit15");
    // The number item starts with the kind's head.
    EXPECT_EQ(seek->text(), "INV-1");
    EXPECT_EQ(focused(), seek);

    // Shows all documents of the kind whatever the box holds; here it still holds INV-1.
    click("Button24");
    EXPECT_EQ(column(0), (QStringList{"INV-1000001", "INV-1000002", "INV-1000012"}));

    struct Case
    {
        const char *name;
        int by;
        QString text;
        QStringList numbers;
    };
    // The number INV-100000 leaves out INV-1000012, whose sixth digit is 1. A customer code is
    // also found from its middle: 0000 is in both C codes but not in AB12. The stored sum 300 is
    // found by 300.00.
    const Case cases[] = {
        {"number prefix", 0, "INV-100000", {"INV-1000001", "INV-1000002"}},
        {"customer code inside", 1, "0000", {"INV-1000001", "INV-1000002"}},
        {"date", 2, "01/03", {"INV-1000001", "INV-1000002"}},
        {"time", 3, "10:", {"INV-1000012"}},
        {"grand total with separators", 4, "300.00", {"INV-1000012"}},
        {"nothing matches", 0, "INV-19", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        choose("RadioGroup3", c.by);
        // Choosing a field resets the box, to the head of the number for item 0 and to nothing for
        // the others, so the text has to be typed after the choice.
        EXPECT_EQ(seek->text(), c.by == 0 ? QStringLiteral("INV-1") : QString());
        seek->setText(c.text);
        // Enter in the box goes on to the search button, which Enter presses.
        enter(seek);
        EXPECT_EQ(focused(), find<QPushButton>("Button25"));
        enter(focused());
        EXPECT_EQ(column(0), c.numbers);
        // The focus goes on to the button back to the document, even when the search found
        // nothing.
        EXPECT_EQ(focused(), find<QPushButton>("Button6"));
    }
    EXPECT_TRUE(box_.texts().isEmpty());

    // An empty box lists nothing and says so.
    seek->clear();
    click("Button25");
    EXPECT_EQ(box_.texts(), QStringList{QStringLiteral("ไม่มีรายการค้นหา...")});
    EXPECT_EQ(listRows("DBGrid4"), 0);
}

TEST_P(DocumentSearchPageTest, BackShowsTheChosenDocumentOrSaysThereIsNone)
{
    PartyPages &pages = open(1);
    pages.showDocumentSearchPage();
    host->calls.clear();
    // Nothing searched yet.
    click("Button6");
    // Without a chosen document the page still closes and the toolbar returns, but no number is
    // passed on.
    EXPECT_EQ(box_.texts(), QStringList{QStringLiteral("ไม่มีรายการค้นหา...")});
    EXPECT_EQ(host->calls, QStringList{"toolbar shown"});
    EXPECT_EQ(host->pages->currentIndex(), 0);
    box_.clear();

    pages.showDocumentSearchPage();
    click("Button24");
    QTableView *grid = find<QTableView>("DBGrid4");
    // A click on the second row copies its number into the box.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 0)).center());
    EXPECT_EQ(box("Edit15")->text(), "INV-1000002");
    enter(grid);
    EXPECT_EQ(focused(), find<QPushButton>("Button6"));
    host->calls.clear();
    enter(focused());
    // The number of the clicked row reaches the host after the toolbar is back.
    EXPECT_EQ(host->calls, (QStringList{"toolbar shown", "document INV-1000002"}));
    EXPECT_EQ(host->pages->currentIndex(), 0);
    EXPECT_TRUE(box_.texts().isEmpty());
}

TEST_P(DocumentSearchPageTest, ThePurchaseWindowSearchesNumberDateAndSupplier)
{
    PartyPages &pages = open(3, PartyPages::Window::Purchase);
    // In this window the search button has a text of its own, and the same button keeps the focus
    // after a search.
    EXPECT_EQ(find<QPushButton>("Button25")->text(), QStringLiteral("ดูรายการ"));
    pages.showDocumentSearchPage();
    QLineEdit *seek = box("Edit15");
    // No head of the number is filled in here, unlike in the sales window.
    EXPECT_TRUE(seek->text().isEmpty());
    struct Case
    {
        int by;
        QString text;
        QStringList numbers;
    };
    // The fields differ from the sales window: 0 is the number, 1 the date and 2 the supplier.
    // ORD-3000001 comes from the base fixture and matches by number only.
    const Case cases[] = {{0, "ORD-3", {"ORD-3000001", "ORD-3000002"}},
                          {1, "05/01", {"ORD-3000002"}},
                          {2, "V0", {"ORD-3000002"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.by);
        choose("RadioGroup3", c.by);
        seek->setText(c.text);
        // Enter in the box searches at once.
        enter(seek);
        EXPECT_EQ(column(0), c.numbers);
        EXPECT_EQ(focused(), find<QPushButton>("Button25"));
    }
    // The grid shows number, date and supplier; a click copies the chosen field.
    EXPECT_EQ(listCell("DBGrid4", 0, 2), "V01");
    QTableView *grid = find<QTableView>("DBGrid4");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    // The loop ended with the supplier chosen, so the click on the number column copies V01, the
    // supplier of that row.
    EXPECT_EQ(seek->text(), "V01");

    // Back without a result has the purchase window's words.
    choose("RadioGroup3", 0);
    // No order begins with ORD-39, so Back has nothing to show.
    seek->setText("ORD-39");
    click("Button25");
    click("Button6");
    // The sales window words the same situation differently; the page closes in both.
    EXPECT_EQ(box_.texts(), QStringList{QStringLiteral("ไม่พบรายการที่ค้นหา....")});
    EXPECT_EQ(host->pages->currentIndex(), 0);
}

// ---- the help page --------------------------------------------------------------

TEST_P(PartyPagesTest, TheHelpPagePrintsItsMemoAndGoesBack)
{
    PartyPages &pages = open(1);
    // No tab leads past the buttons that open the pages.
    EXPECT_FALSE(host->pages->tabBar()->isVisible());
    pages.showHelpPage();
    EXPECT_EQ(current(), pages.helpPage());
    EXPECT_FALSE(host->toolbarShown);
    auto *memo = host->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->toPlainText().isEmpty());
    // The memo is changed before the report is made, so the printed lines must come from its
    // present text and not from the help it started with.
    memo->setPlainText(QStringLiteral("บรรทัดแรก\nบรรทัดที่สอง"));
    const PreparedReport prepared = pages.helpReport()->preparePages();
    // Two short lines fit on one page, so every expected text can be looked for in page 0.
    ASSERT_EQ(prepared.pageCount(), 1);
    const QStringList texts = prepared.texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("คำแนะนำการใช้งาน")));
    EXPECT_TRUE(texts.contains(QStringLiteral("บรรทัดแรก")));
    EXPECT_TRUE(texts.contains(QStringLiteral("บรรทัดที่สอง")));
    click("Button4");
    EXPECT_EQ(host->pages->currentIndex(), 0);
    EXPECT_TRUE(host->toolbarShown);
}

KADRILO_ON_BOTH_BACKENDS(PartyPagesTest);
// The derived suite needs its own instantiation. Tests written for PartyPagesTest belong to that
// suite and are not repeated under this one.
KADRILO_ON_BOTH_BACKENDS(DocumentSearchPageTest);

} // namespace
