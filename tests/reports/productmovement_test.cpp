/*
 * Follows the product movement report from a MariaDB server to paper and screen. fill() reads the
 * lines of one direction and period from the server into the movement table of a work database,
 * openRows() opens a data set on them, with or without a filter on a clicked cell, and totals()
 * sums the rows that are open. The layouts print those rows and totals, and the TrPro window runs
 * the same chain behind its buttons. The order matters: rows must be opened again after each fill,
 * and totals taken again after each opening. The last two tests, on missing or wrong settings, do
 * without the fixture.
 */
#include "platform/report/preparedreport.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqlscript.h"
#include "reports/crPro.h"
#include "reports/movementserver.h"
#include "reports/productmovement.h"
#include "reports/productmovementlayout.h"
#include "support/printqstring.h"
#include "support/requiredtools.h"
#include "support/scriptedmessages.h"
#include "support/testdatabase.h"

#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ProductMovement;

namespace {

// The private MariaDB server that scripts/run-tests.sh starts
// (scripts/mariadb-server.sh prints these values).
MovementServer testServer()
{
    // A variable that is not set gives an empty string. The tests take an empty port as the sign
    // that no server is running.
    MovementServer s;
    s.host = qEnvironmentVariable("KADRILO_MY_HOST");
    s.port = qEnvironmentVariable("KADRILO_MY_PORT");
    s.database = qEnvironmentVariable("KADRILO_MY_DATABASE");
    s.user = qEnvironmentVariable("KADRILO_MY_USER");
    s.password = qEnvironmentVariable("KADRILO_MY_PASSWORD");
    return s;
}

// Holds the two ends of the report: server, the MariaDB database the lines are read from, and
// work, an in-memory SQLite database that starts empty for each test.
class MovementServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked before a connection is tried, so a missing server is not reported as a failed
        // connection.
        KADRILO_REQUIRE_TOOL(!testServer().port.isEmpty(), "the MariaDB test server");
        QString why;
        ASSERT_TRUE(openMovementServer(server, testServer(), &why)) << why.toStdString();
        // The server outlives a single test, and one of them drops invoice1 on purpose. Dropping
        // whatever is left and running the script again gives each test the same empty tables.
        for (const char *table : {"product", "order0", "order1", "invoice", "invoice1"})
            ASSERT_TRUE(
                server.exec(SqlText(QStringLiteral("drop table if exists %1").arg(QLatin1String(table)))));
        QString error;
        ASSERT_TRUE(
            SqlScript::runFile(server, sourceDir() + QStringLiteral("/db/mariadb/movement.sql"), &error))
            << error.toStdString();
        ASSERT_TRUE(work.openSqliteMemory());
    }

    // The fixture writes literals: text parameters reach this driver with
    // their terminating NUL (see productmovement.cpp).
    static QString quoted(const QString &text)
    {
        // A quote within the text is doubled, so O'Neil becomes 'O''Neil'. The replacement works
        // on a copy because replace() changes the string it is called on.
        return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    }

    // A failed ASSERT leaves only the function it stands in, and that function must return void.
    // These helpers therefore stop themselves on an error, but not the test that called them.
    void product(const QString &no, const QString &name)
    {
        ASSERT_TRUE(
            server.exec(SqlText(QStringLiteral("insert into product (pro_no, pro_name, last_buy, last_sale) "
                                               "values (%1, %2, '01/01/2569', '02/01/2569')")
                                    .arg(quoted(no), quoted(name)))));
    }

    // Writes one document line, and the document's header with its first line. On later lines of
    // the same number the date is not used.
    void line(const QString &number, const QString &date, const QString &pro, double qty, double price)
    {
        // The fifth character of the number is the kind: HQ01300001 is kind 3. Kinds 1 and 2 are
        // sales and go to the invoice tables, all others to the order tables.
        const bool sale = number.at(4) == QLatin1Char('1') || number.at(4) == QLatin1Char('2');
        const QString head = sale ? QStringLiteral("invoice") : QStringLiteral("order0");
        const QString lines = sale ? QStringLiteral("invoice1") : QStringLiteral("order1");
        // HQ01400001 has two lines; the count keeps its header from being inserted twice, which
        // would double its lines in a join.
        if (server
                .scalar(SqlText(
                    QStringLiteral("select count(*) from %1 where inv_no = %2").arg(head, quoted(number))))
                .toInt() == 0)
            ASSERT_TRUE(
                server.exec(SqlText(QStringLiteral("insert into %1 (inv_no, inv_date) values (%2, %3)")
                                        .arg(head, quoted(number), quoted(date)))));
        // Only the numbers are bound; the texts are quoted into the statement.
        ASSERT_TRUE(server.exec(
            SqlText(QStringLiteral(
                        "insert into %1 (inv_no, pro_no, pro_qty, price) values (%2, %3, :qty, :price)")
                        .arg(lines, quoted(number), quoted(pro))),
            {{QStringLiteral("qty"), qty}, {QStringLiteral("price"), price}}));
    }

    // A month of purchases and sales across a period boundary, with a kind
    // that is neither (5, a purchase order).
    void fixture()
    {
        product(QStringLiteral("A01"), QStringLiteral("ปากกาน้ำเงิน"));
        product(QStringLiteral("B02"), QStringLiteral("สมุดปกแข็ง"));
        // One day before January, and 01/02/2569 at the end is one day after it. The lines on
        // 01/01 and 31/01 lie on the edges and must be listed.
        line(QStringLiteral("HQ01300001"), QStringLiteral("31/12/2568"), QStringLiteral("A01"), 9, 900);
        line(QStringLiteral("HQ01300002"), QStringLiteral("01/01/2569"), QStringLiteral("A01"), 1, 100);
        line(QStringLiteral("HQ01400001"), QStringLiteral("15/01/2569"), QStringLiteral("B02"), 2.5, 100);
        line(QStringLiteral("HQ01400001"), QStringLiteral("15/01/2569"), QStringLiteral("A01"), 2, 50);
        // Kind 5 is stored in the order tables beside the purchases, so only the kind can keep
        // this line out of the report.
        line(QStringLiteral("HQ01500001"), QStringLiteral("16/01/2569"), QStringLiteral("A01"), 7, 70);
        line(QStringLiteral("HQ01100001"), QStringLiteral("20/01/2569"), QStringLiteral("B02"), 1, 100);
        line(QStringLiteral("HQ01200001"), QStringLiteral("31/01/2569"), QStringLiteral("A01"), 3, 300);
        line(QStringLiteral("HQ01200002"), QStringLiteral("01/02/2569"), QStringLiteral("A01"), 4, 400);
    }

    // Reads one field of all rows in their order, then goes back to the first row so the data set
    // can be used again.
    QStringList column(DataSet &rows, const QString &field)
    {
        QStringList values;
        for (rows.first(); !rows.eof(); rows.next())
            values << rows.text(field);
        rows.first();
        return values;
    }

    // The period most tests use; both of its days belong to it.
    Request january(Direction direction, Order order = Order::Date)
    {
        return {direction, QStringLiteral("01/01/2569"), QStringLiteral("31/01/2569"), order};
    }

    SqlConnection server, work;
};

TEST_F(MovementServerTest, ListsTheLinesOfTheDirectionAndPeriodInTheChosenOrder)
{
    fixture();
    // An empty list means the field is not compared, because rows that tie under an order may come
    // in any sequence. By date, the two lines of HQ01400001 tie, so only numbers are checked; by
    // code, the two A01 lines tie, so only products are. All orders run downwards: 15/01 before
    // 01/01, B02 before A01.
    struct Case
    {
        Direction direction;
        Order order;
        QStringList numbers, products;
    } cases[] = {
        {Direction::Purchases, Order::Date, {"HQ01400001", "HQ01400001", "HQ01300002"}, {}},
        {Direction::Purchases, Order::Code, {}, {"B02", "A01", "A01"}},
        {Direction::Sales, Order::Date, {"HQ01200001", "HQ01100001"}, {"A01", "B02"}},
        {Direction::Sales, Order::Name, {}, {"B02", "A01"}}, // "สมุด..." before "ปากกา..." descending
    };
    for (const Case &c : cases) {
        QString error;
        // The same work database is filled for each case. The lists are compared whole, so rows
        // left from the case before would fail.
        ASSERT_TRUE(fill(server, work, january(c.direction, c.order), &error)) << error.toStdString();
        DataSet rows(work);
        // The empty braces mean no filter.
        ASSERT_TRUE(openRows(rows, {}));
        if (!c.numbers.isEmpty())
            EXPECT_EQ(column(rows, QStringLiteral("inv_no")), c.numbers);
        if (!c.products.isEmpty())
            EXPECT_EQ(column(rows, QStringLiteral("pro_no")), c.products);
    }
    // Thai names come back whole.
    DataSet rows(work);
    // The work database still holds the last case, the January sales, and product A01 is among
    // them.
    ASSERT_TRUE(openRows(rows, {}));
    EXPECT_TRUE(column(rows, QStringLiteral("Pro_Name")).contains(QStringLiteral("ปากกาน้ำเงิน")));
}

TEST_F(MovementServerTest, APeriodOfOneDayListsThatDayOnly)
{
    fixture();
    QString error;
    // First and last day are the same. The sale of 31/01 must be found, the one of 01/02 must not.
    ASSERT_TRUE(fill(server, work,
                     {Direction::Sales, QStringLiteral("31/01/2569"), QStringLiteral("31/01/2569")}, &error));
    DataSet rows(work);
    ASSERT_TRUE(openRows(rows, {}));
    EXPECT_EQ(column(rows, QStringLiteral("inv_no")), QStringList{QStringLiteral("HQ01200001")});
}

TEST_F(MovementServerTest, TotalsAddTheFixedVatOfTheVatKindsOverTheRowsShown)
{
    fixture();
    QString error;
    ASSERT_TRUE(fill(server, work, january(Direction::Purchases), &error));
    DataSet rows(work);
    ASSERT_TRUE(openRows(rows, {}));
    // Kind 3: 100; kind 4: (100 + 50) x 1.07 with 10.50 VAT.
    Totals t = totals(rows);
    // Money counts in units of a ten-thousandth: 1 + 2.5 + 2 = 5.5 is 55000 units. The amount is
    // 100 + 150 x 1.07 = 260.50. The price counts as the amount of the line and is not multiplied
    // by the quantity.
    EXPECT_EQ(t.qty, Money::fromUnits(55000));
    EXPECT_EQ(t.amount, Money::whole(100) + Money::fromUnits(1605000));
    EXPECT_EQ(t.vat, Money::fromUnits(105000));

    // A click on the quantity 2.5 keeps the rows of exactly that quantity.
    Column clicked;
    // The clicked column is looked up by its field name; the label and the text of the condition
    // follow from it.
    ASSERT_TRUE(columnOfField(QStringLiteral("Pro_Qty"), &clicked));
    EXPECT_EQ(conditionLabel(clicked), QStringLiteral("จำนวน ="));
    EXPECT_EQ(conditionText(clicked, 2.5), QStringLiteral("2.5"));
    // Filtering opens the rows already copied, without another fill. What is left is B02's line:
    // 100 x 1.07 = 107, of which 7 is VAT.
    ASSERT_TRUE(openRows(rows, {true, clicked, 2.5}));
    EXPECT_EQ(column(rows, QStringLiteral("pro_no")), QStringList{QStringLiteral("B02")});
    t = totals(rows);
    EXPECT_EQ(t.amount, Money::whole(107));
    EXPECT_EQ(t.vat, Money::whole(7));
}

TEST_F(MovementServerTest, AFailedReadLeavesNoRowsOfTheLastPeriod)
{
    fixture();
    QString error;
    // This first fill must succeed, so that there are rows for the failing one to clear.
    ASSERT_TRUE(fill(server, work, january(Direction::Sales), &error));
    // The table need not be restored: SetUp builds the tables anew for the next test.
    ASSERT_TRUE(server.exec(SqlText("drop table invoice1")));
    EXPECT_FALSE(fill(server, work, january(Direction::Sales), &error));
    EXPECT_FALSE(error.isEmpty());
    // Counted in the work database itself, so the old rows must be gone and not merely out of
    // view.
    EXPECT_EQ(work.scalar(SqlText("select count(*) from movement")).toInt(), 0);
}

TEST_F(MovementServerTest, LayoutsPrintTheRowsTheirGroupsAndOnlyTotalsAboveZero)
{
    fixture();
    QString error;
    ASSERT_TRUE(fill(server, work, january(Direction::Purchases, Order::Code), &error));
    DataSet rows(work);
    ASSERT_TRUE(openRows(rows, {}));
    // The request points to rows, which must stay alive and open while the reports are made. Its
    // totals are a value taken at this moment and do not follow later changes of the rows.
    MovementPrintRequest request{
        &rows, Direction::Purchases, QStringLiteral("01/01/2569"), QStringLiteral("31/01/2569"), totals(rows),
        false};

    const PreparedReport lines = makeMovementLineReport(request)->preparePages();
    ASSERT_EQ(lines.pageCount(), 1);
    const QStringList texts = lines.texts(0);
    EXPECT_TRUE(
        texts.contains(QStringLiteral("สินค้าที่ ซื้อ ในช่วงเวลาที่กำหนด ระหว่างวันที่ 01/01/2569 ถึงวันที่ 31/01/2569")));
    // Once for each of its two lines.
    EXPECT_EQ(texts.count(QStringLiteral("HQ01400001")), 2);
    // The total of 260.50 with its 10.50 VAT: 100 without VAT and 150 x 1.07 with it.
    EXPECT_TRUE(texts.contains(QStringLiteral("260.50")));
    EXPECT_TRUE(texts.contains(QStringLiteral("10.50")));
    EXPECT_TRUE(texts.contains(QStringLiteral("หน้า 1")));

    // One heading for each product, A01 and B02. The second argument chooses between the groups
    // with their lines (false) and the summary (true).
    const PreparedReport grouped = makeMovementGroupReport(request, false)->preparePages();
    EXPECT_EQ(grouped.texts(0).count(QStringLiteral("** ชื่อสินค้า")), 2);
    EXPECT_TRUE(grouped.texts(0).contains(QStringLiteral("รวมเป็นเงินทั้งสิ้น")));

    const PreparedReport summary = makeMovementGroupReport(request, true)->preparePages();
    EXPECT_EQ(summary.texts(0).count(QStringLiteral("** ชื่อสินค้า")), 2);
    // The summary keeps the group headings but prints no document lines.
    EXPECT_FALSE(summary.texts(0).contains(QStringLiteral("HQ01400001")));
    EXPECT_FALSE(summary.texts(0).contains(QStringLiteral("สถานะ  0:ยังไม่ดำเนินการ  1:รับเงินแล้ว  2:รอเรียกเก็บ")));

    // Sales of kind 1 only carry no VAT: its line is left out.
    ASSERT_TRUE(fill(server, work,
                     {Direction::Sales, QStringLiteral("20/01/2569"), QStringLiteral("20/01/2569")}, &error));
    // The fill has replaced the stored rows, so the data set is opened again before it is summed
    // and printed.
    ASSERT_TRUE(openRows(rows, {}));
    // Without this the report would print the purchases' totals, VAT included.
    request.totals = totals(rows);
    const QStringList sale = makeMovementLineReport(request)->preparePages().texts(0);
    EXPECT_FALSE(sale.contains(QStringLiteral("ภาษี")));
    EXPECT_TRUE(sale.contains(QStringLiteral("รวมเงิน")));
}

TEST_F(MovementServerTest, TheWindowRunsFiltersByTheClickedCellAndEnablesItsLayouts)
{
    fixture();
    ScriptedMessages messages(ScriptedMessages::Strict);
    TrPro window(testServer());
    window.show();
    EXPECT_FALSE(window.ButtonReport1->isEnabled());
    window.DateTimePicker1->setDateText(QStringLiteral("01/01/2569"));
    window.DateTimePicker2->setDateText(QStringLiteral("31/01/2569"));
    window.RunButtonClick();
    // A new window starts with purchases, and January has three such lines.
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 3);
    EXPECT_EQ(window.LabelAmount->text(), QStringLiteral("260.50"));
    // The first row's product: one of the two lines of the newest document.
    const auto *model = window.DBGrid1->model();
    EXPECT_EQ(window.EditCondition->text(), model->index(0, 0).data().toString());
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("HQ01400001"));
    // The run enables the first layout. The second waits until a cell has been clicked.
    EXPECT_TRUE(window.ButtonReport1->isEnabled());
    EXPECT_FALSE(window.ButtonReport2->isEnabled());

    // The quantity column of the row of 2.5 (the order within one date is the server's).
    const int row = model->index(0, 0).data().toString() == QStringLiteral("B02") ? 0 : 1;
    // Column 4 is the quantity. The click fills in the condition and applies it at once, without
    // another press of the run button.
    window.cellClicked(row, 4);
    EXPECT_EQ(window.LabelCondition->text(), QStringLiteral("จำนวน ="));
    EXPECT_EQ(window.EditCondition->text(), QStringLiteral("2.5"));
    EXPECT_EQ(window.RadioGroup2->itemIndex(), 0);
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 1);
    // The labels follow the filtered rows: 7% of B02's 100, no longer the 10.50 of all rows.
    EXPECT_EQ(window.LabelVat->text(), QStringLiteral("7.00"));
    EXPECT_TRUE(window.ButtonReport2->isEnabled());

    // Sales: the query runs again, unfiltered.
    window.RadioGroup1->button(1)->click();
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("รายงานขาย  สินค้าที่ขาย"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST(MovementWindow, AMissingSettingIsToldOnceAndNothingIsListed)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    MovementServer server = testServer();
    // Clearing the host is enough to stop the run before any connection, so this test needs no
    // server. If the other settings are empty as well, there is still just one message.
    server.host.clear();
    TrPro window(server);
    window.show();
    window.RunButtonClick();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("movement/host")));
    EXPECT_EQ(window.DBGrid1->model()->rowCount(), 0);
    EXPECT_FALSE(window.ButtonReport1->isEnabled());
}

TEST(MovementSettings, MissingSettingsAreNamedAndWrongOnesTellWhyTheConnectionFailed)
{
    // The folder is new and empty, so all five settings are missing and each must be named by its
    // key.
    QTemporaryDir folder;
    MovementServer empty = MovementServer::fromSettings(folder.path());
    SqlConnection db;
    QString why;
    EXPECT_FALSE(openMovementServer(db, empty, &why));
    for (const char *key :
         {"movement/host", "movement/port", "movement/database", "movement/user", "movement/password"})
        EXPECT_TRUE(why.contains(QLatin1String(key))) << why.toStdString();

    // The port is present but is not a number, and missing() must report it like an absent one.
    // The password contains characters that have a meaning in a connection string.
    MovementServer written{QStringLiteral("127.0.0.1"), QStringLiteral("port"), QStringLiteral("kadrilo"),
                           QStringLiteral("u"), QStringLiteral("p;w}d")};
    ASSERT_TRUE(written.writeSettings(folder.path()));
    const MovementServer read = MovementServer::fromSettings(folder.path());
    EXPECT_EQ(read.password, QStringLiteral("p;w}d"));
    EXPECT_EQ(read.missing(), QStringList{QStringLiteral("movement/port")});
    // A password with ";" or "}" stays one attribute.
    EXPECT_TRUE(written.connectionString().contains(QStringLiteral("PWD={p;w}}d};")));

    // From here on a server is needed. The checks above come first so that they run without one.
    MovementServer wrong = testServer();
    KADRILO_REQUIRE_TOOL(!wrong.port.isEmpty(), "the MariaDB test server");
    // Adding a character to the right password makes it wrong whatever it is.
    wrong.password += QStringLiteral("x");
    EXPECT_FALSE(openMovementServer(db, wrong, &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("เชื่อมต่อเครื่องแม่ข่าย 127.0.0.1:") + wrong.port))
        << why.toStdString();
    // The reason is shown to the user, so it may name host and port but not the password.
    EXPECT_FALSE(why.contains(wrong.password));
}

} // namespace
