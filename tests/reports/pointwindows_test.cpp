/*
 * Runs the member points window (Trep_point) and the re-order window (TPoint) on a small filled
 * database and checks grids, previews, CSV bytes, captions, clean-up and failures. fill() sets the
 * globals and writes the data; a test then opens windows through open(), drives them by their
 * named widgets and reads back what they show. Windows of a kind write to one work table,
 * rep_point or rep_pro_point, where sess_no tells whose rows are whose and desk() gives a window's
 * own number. Messages are recorded, so a test can also demand that none came. TearDown deletes
 * the windows before the base fixture takes itself down.
 */
#include "core/globals.h"
#include "platform/sql/dataset.h"
#include "platform/ui/radiogroup.h"
#include "reports/cPoint.h"
#include "reports/crep_point.h"
#include "reports/memberpoints.h"
#include "reports/reorderpoint.h"
#include "reportwindowfixture.h"
#include "stocklines.h"
#include "support/printqstring.h"
#include "support/scriptedmessages.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

namespace {

// The member points and re-order point windows on a few sale documents and
// stock lines. January: C1 buys 1,080.00 at grade B (100 a point: 10.8
// points), C2 100.00 at grade A (50 a point: 2), C3 200.00 without a grade
// (no points); C1 also bought 300.00 in December. P1 (level 10) has 5 on
// hand, P2 stands at its level, P3 (level 0) is 3 short, P4 is not
// stock-tracked.
class PointWindowsTest : public StockLinesTest
{
protected:
    // The globals come first because open() hands a window nothing: folder, provider and
    // connection string must already point at this test's database when one is built.
    void fill() override
    {
        G.AppPath = db->folder();
        G.ProviderNo = providerNo(GetParam());
        G.ConnString = db->connString();
        G.SysSettings.HAVE_VAT = QStringLiteral("0");
        exec(QStringLiteral("delete from point"));
        // With the delete before it, this is the table's only row, so the rates the tests expect,
        // 50 for grade A and 100 for grade B, can come from nowhere else.
        exec(QStringLiteral("insert into point (A, B, C, D, E) values (50, 100, 10, 20, 0)"));
        customer(QStringLiteral("C1"), QStringLiteral("สมชาย"), QStringLiteral("B"));
        customer(QStringLiteral("C2"), QStringLiteral("สมหญิง"), QStringLiteral("A"));
        customer(QStringLiteral("C3"), QStringLiteral("ไม่มีเกรด"), QString(""));
        // C1's January sales fall on the first and the last day of the month, so 1,080.00 comes
        // out only if both ends of the period count. The December sale lies one day before it and
        // shows up only without a period: 1000 + 80 + 300 = 1,380.00.
        const struct
        {
            const char *cust, *date;
            double amount;
        } sales[] = {
            {"C1", "01/01/2568", 1000}, {"C1", "31/01/2568", 80},  {"C1", "31/12/2567", 300},
            {"C2", "15/01/2568", 100},  {"C3", "10/01/2568", 200},
        };
        int n = 0;
        for (const auto &s : sales) {
            // Counting n up gives each sale a number of its own; the first, docNo(1, 1), is used
            // again below for the stock lines.
            Header h{docNo(1, ++n), QString::fromLatin1(s.date)};
            h.custNo = QString::fromLatin1(s.cust);
            h.afterDiscount = s.amount;
            header(h);
        }

        product(QStringLiteral("P1"), QStringLiteral("ปากกา"), 10);
        product(QStringLiteral("P2"), QStringLiteral("ดินสอ"), 8);
        product(QStringLiteral("P3"), QStringLiteral("ยางลบ"), 0);
        product(QStringLiteral("P4"), QStringLiteral("ไม่นับสต็อก"), 100, QStringLiteral("0"));
        // The sale document got its header in the loop above, so only the purchase needs a new one
        // before the lines go in.
        const QString buy = docNo(3, 1), sale = docNo(1, 1);
        header({buy, QStringLiteral("01/01/2568")});
        // Bought 25, sold 20: 5 on hand against a level of 10. The purchase has lot L1 and the
        // sale a NULL lot, so the 5 comes out only when stock is summed over the product and not
        // per lot.
        line({buy, QStringLiteral("P1"), QStringLiteral("ปากกา"), QStringLiteral("L1"), 25, 5});
        line({sale, QStringLiteral("P1"), QStringLiteral("ปากกา"), QVariant(), 20, 9});
        // P2's 8 equals its level of 8. The preview test expects it to be absent, which pins the
        // comparison: a product is listed below its level, not at it.
        line({buy, QStringLiteral("P2"), QStringLiteral("ดินสอ"), QStringLiteral(""), 8, 1});
        // 2 bought and 5 sold leave -3, so P3 is listed although its level is 0.
        line({buy, QStringLiteral("P3"), QStringLiteral("ยางลบ"), QStringLiteral(""), 2, 1});
        line({sale, QStringLiteral("P3"), QStringLiteral("ยางลบ"), QStringLiteral(""), 5, 1});
    }
    void TearDown() override
    {
        // A window that has closed and deleted itself has left a null QPointer, and deleting null
        // does nothing, so nothing is deleted twice.
        for (QPointer<QWidget> &w : mWindows)
            delete w.data();
        mWindows.clear();
        StockLinesTest::TearDown();
    }

    // Builds a window on the heap and shows it. mWindows keeps track of it until TearDown, but the
    // returned pointer is a plain one: a test that closes the window must watch it through a
    // QPointer of its own.
    template <class W> W *open()
    {
        auto *w = new W;
        mWindows.emplace_back(w);
        w->show();
        return w;
    }
    // The window fixture's finders.
    struct Parts : ReportWindowTest
    {
        using ReportWindowTest::child;
        using ReportWindowTest::period;
        using ReportWindowTest::previewTexts;
    };
    static QPushButton *button(QWidget *w, const char *name) { return Parts::child<QPushButton>(w, name); }
    static bool enabled(QWidget *w, const char *name) { return button(w, name)->isEnabled(); }

    long long deskRows(const char *table, const QString &desk)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the session number
        // is bound.
        return scalar(QStringLiteral("select count(*) from %1 where sess_no = :d").arg(QLatin1String(table)),
                      {{QStringLiteral("d"), desk}})
            .toLongLong();
    }
    // The grid as it shows each row: code, amount, rate and points.
    static QStringList gridRows(QWidget *w)
    {
        const QAbstractItemModel *m = Parts::child<QTableView>(w, "DBGrid1")->model();
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList values;
            // Column 1 is left out. Blank cells still add their separator, so a row without rate
            // and points ends in two spaces, as in "C3 200.00  ".
            for (int c : {0, 2, 3, 4})
                values << m->index(r, c).data().toString();
            // The values are the display texts of the model, so the comparison covers the number
            // format as well as the figures.
            out << values.join(QLatin1Char(' '));
        }
        return out;
    }
    // A window that deletes itself on close only posts that deletion, and no event loop runs here
    // to deliver it. Sending the posted DeferredDelete events makes it happen at once, so the
    // caller can check right away that the window is gone.
    static void closeWindow(QWidget *w)
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Two windows of a kind run; one closes: its rows go, the other's stay.
    template <class W> void expectCloseClearsItsOwnRows(const char *table, const char *button)
    {
        SCOPED_TRACE(table);
        ScriptedMessages messages(ScriptedMessages::Strict);
        W *a = open<W>(), *b = open<W>();
        for (W *w : {a, b}) {
            // The class name is needed because the parameter called button hides the method.
            PointWindowsTest::button(w, button)->click();
            // The texts are not wanted here; the call takes care of the preview that a TPoint run
            // opens.
            Parts::previewTexts();
        }
        // Both numbers are copied now, since a no longer exists when its rows are counted after
        // the close.
        const QString deskA = a->desk(), deskB = b->desk();
        const long long rows = deskRows(table, deskB);
        // Without rows to begin with, the counts after the close would prove nothing.
        EXPECT_GT(rows, 0);
        EXPECT_EQ(deskRows(table, deskA), rows);
        QPointer<W> gone(a);
        closeWindow(a);
        EXPECT_TRUE(gone.isNull());
        EXPECT_EQ(deskRows(table, deskA), 0);
        EXPECT_EQ(deskRows(table, deskB), rows);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
    }

    // A refill that fails once the table it reads is gone: one message, no
    // rows of the window's own, the other window's rows left standing.
    template <class W>
    void expectFailedRefill(const char *table, const char *source, const char *button, const char *message)
    {
        SCOPED_TRACE(table);
        ScriptedMessages messages(ScriptedMessages::Strict);
        W *other = open<W>(), *w = open<W>();
        // Both windows run once while the source table is there, so the failing run has earlier
        // rows of its own to remove and another window's rows to leave alone.
        for (W *x : {other, w}) {
            PointWindowsTest::button(x, button)->click();
            Parts::previewTexts();
        }
        const long long otherRows = deskRows(table, other->desk());
        // Renaming makes the read fail but keeps the data, so the table can be put back at the
        // end.
        exec(QStringLiteral("alter table %1 rename to %1_gone").arg(QLatin1String(source)));
        // Only messages from the failing click may count towards the one expected below.
        messages.clear();
        PointWindowsTest::button(w, button)->click();
        // An ASSERT, because last() needs a message to be there.
        ASSERT_EQ(messages.shown().size(), 1u) << messages.texts().join("|");
        EXPECT_TRUE(messages.last().startsWith(QString::fromUtf8(message))) << messages.last();
        EXPECT_FALSE(w->rows().isOpen());
        EXPECT_TRUE(Parts::previewTexts().isEmpty());
        // In the points window, Report and CSV are separate from the run button Button1 and must
        // be disabled once the rows are gone. In TPoint, BitBtnReport is itself the run button, so
        // the check does not apply.
        if constexpr (std::is_same_v<W, Trep_point>) {
            EXPECT_FALSE(enabled(w, "BitBtnReport"));
            EXPECT_FALSE(enabled(w, "BitBtnCsv"));
        }
        // Zero also covers the rows of the first, successful click: a failed run must not leave
        // the old list behind.
        EXPECT_EQ(deskRows(table, w->desk()), 0);
        EXPECT_EQ(deskRows(table, other->desk()), otherRows);
        // The test calls this helper twice, and the second call needs the table under its own name
        // again.
        exec(QStringLiteral("alter table %1_gone rename to %1").arg(QLatin1String(source)));
    }

    // The windows opened by the test; an entry turns null when its window deletes itself.
    std::vector<QPointer<QWidget>> mWindows;
};

// The choices of the points window: period, condition and order; rate and
// points show as whole numbers (blank for 0, as the mask "#########" gives);
// Report and CSV follow the rows.
TEST_P(PointWindowsTest, MemberPointsFollowTheChoices)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open<Trep_point>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" แต้มสะสม"));
    EXPECT_FALSE(enabled(w, "BitBtnReport"));
    EXPECT_FALSE(enabled(w, "BitBtnCsv"));
    EXPECT_TRUE(Parts::child<QTableView>(w, "DBGrid1")->isColumnHidden(5));
    // Numbers are button positions: period 0 ignores the dates and 1 applies them, condition 1
    // drops customers without points, order 2 sorts by points upwards and 3 downwards. Rounding
    // shows in the first two cases: 1380 / 100 = 13.8 appears as 14 and 1080 / 100 = 10.8 as 11.
    const struct
    {
        const char *name;
        int period, condition, order;
        const char *begin, *end;
        QStringList rows;
    } cases[] = {
        {"all dates",
         0,
         0,
         0,
         "01/01/2568",
         "31/01/2568",
         {"C1 1,380.00 100 14", "C2 100.00 50 2", "C3 200.00  "}},
        {"january",
         1,
         0,
         0,
         "01/01/2568",
         "31/01/2568",
         {"C1 1,080.00 100 11", "C2 100.00 50 2", "C3 200.00  "}},
        {"with points, fewest first",
         1,
         1,
         2,
         "01/01/2568",
         "31/01/2568",
         {"C2 100.00 50 2", "C1 1,080.00 100 11"}},
        {"with points, most first",
         1,
         1,
         3,
         "01/01/2568",
         "31/01/2568",
         {"C1 1,080.00 100 11", "C2 100.00 50 2"}},
        {"nothing bought", 1, 1, 0, "01/02/2568", "28/02/2568", {}},
    };
    // One window goes through all the cases, so each run must replace the rows of the one before.
    // The last case has none and must disable the two buttons again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w->periodChoice()->button(c.period)->click();
        w->conditionChoice()->button(c.condition)->click();
        w->orderChoice()->button(c.order)->click();
        Parts::period(w, c.begin, c.end);
        w->process();
        EXPECT_EQ(gridRows(w), c.rows);
        EXPECT_EQ(enabled(w, "BitBtnReport"), !c.rows.isEmpty());
        EXPECT_EQ(enabled(w, "BitBtnCsv"), !c.rows.isEmpty());
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
}

// The points are Thai whatever the report language.
TEST_P(PointWindowsTest, MemberPointsAreThaiInEnglish)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    // Set before the window is built, so its constructor already runs with the English flag.
    G.setLanguageFlag(QStringLiteral("1"));
    auto *w = open<Trep_point>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" แต้มสะสม"));
    EXPECT_EQ(button(w, "Button1")->text(), QStringLiteral("ประมวลผล"));
    EXPECT_EQ(button(w, "BitBtnExit")->text(), QStringLiteral("เลิก"));
    EXPECT_EQ(w->orderChoice()->button(2)->text(), QStringLiteral("แต้ม > ->>"));
}

// The preview shows the window's figures; the CSV keeps the points'
// decimals, and its confirmation comes only after a file was written.
TEST_P(PointWindowsTest, MemberPointsPreviewAndCsv)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open<Trep_point>();
    w->periodChoice()->button(1)->click();
    // Condition 1 leaves out C3, which has no points; the check on the preview below relies on it.
    w->conditionChoice()->button(1)->click();
    Parts::period(w, "01/01/2568", "31/01/2568");
    w->process();
    button(w, "BitBtnReport")->click();
    const QStringList texts = Parts::previewTexts();
    // contains() compares whole texts, so "11" must be printed as a text of its own: the rounded
    // 10.8, as in the grid.
    for (const char *text :
         {"แต้มสะสม", "ที่", "อัตรา : แต้ม", "C1", "สมชาย", "1,080.00", "11", "C2", "100.00", "50", "2", "หน้า 1"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << texts.join(QLatin1Char('|'));
    EXPECT_FALSE(texts.contains(QStringLiteral("C3")));

    const QString path = db->folder() + QStringLiteral("CSV/") + MemberPoints::csvFileName();
    const QString confirmation = QStringLiteral("ดำเนินการสร้างแฟ้ม %1 เรียบร้อยแล้ว...").arg(path);
    // No CSV folder: nothing written, no confirmation.
    QDir(db->folder() + QStringLiteral("CSV")).removeRecursively();
    button(w, "BitBtnCsv")->click();
    EXPECT_FALSE(messages.texts().contains(confirmation)) << messages.texts().join("|");
    ASSERT_TRUE(QDir().mkpath(db->folder() + QStringLiteral("CSV")));
    // Cleared so that the confirmation can only come from the second click.
    messages.clear();
    button(w, "BitBtnCsv")->click();
    EXPECT_EQ(messages.last(), confirmation);
    // The file keeps 10.8 where the window shows 11, and writes 1080 without a thousands
    // separator. Names are in the Thai single-byte code page. The heading ends in \r\n, each row
    // in a semicolon and \r\r\n.
    EXPECT_EQ(fileBytes(path), QByteArray("'cust_no','cust_name','mbath','mrate','mpoint','mbonus'\r\n"
                                          "'C1','\xca\xc1\xaa\xd2\xc2','1080','100','10.8','0';\r\r\n"
                                          "'C2','\xca\xc1\xcb\xad\xd4\xa7','100','50','2','0';\r\r\n"));
}

// The re-order window previews its run at once, in the order chosen.
TEST_P(PointWindowsTest, ReorderPreviewsWhatToOrder)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *w = open<TPoint>();
    EXPECT_EQ(w->pos(), QPoint(5, 5));
    EXPECT_FALSE(Parts::child<QTableView>(w, "DBGrid1")->isVisible());
    // The quantity to order is level less stock: P1 needs 10 - 5 = 5, P3 needs 0 - (-3) = 3. Order
    // 2 therefore puts P3 first and order 3 puts P1 first; order 0 goes by code.
    const struct
    {
        int order;
        QStringList codes;
    } cases[] = {
        {0, {"P1", "P3"}},
        {2, {"P3", "P1"}},
        {3, {"P1", "P3"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        w->orderChoice()->button(c.order)->click();
        button(w, "BitBtnReport")->click();
        // The window's rows are still open after the run and stand in the order the preview
        // prints.
        EXPECT_EQ(rowTexts(w->rows(), {"pro_no"}), c.codes);
        const QStringList texts = Parts::previewTexts();
        for (const char *text : {"รายงานสินค้าถึงจุดสั่งซื้อ", "ต้องสั่งซื้อ", "P1", "ปากกา", "10", "5", "P3", "-3", "3"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << texts.join(QLatin1Char('|'));
        EXPECT_FALSE(texts.contains(QStringLiteral("P2")));
        EXPECT_FALSE(texts.contains(QStringLiteral("P4")));
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
}

// Captions per language; the English order list has two items.
TEST_P(PointWindowsTest, ReorderCaptionsPerLanguage)
{
    const struct
    {
        const char *flag, *title, *button, *page;
        QStringList orders;
    } cases[] = {
        {"0",
         " รายงานสินค้าถึงจุดสั่งซื้อ",
         "&รายงาน",
         "รายงานสินค้าถึงจุดสั่งซื้อ",
         {"รหัสสินค้า", "ชื่อสินค้า", "ต้องการ > ->>", "ต้องการ >> ->"}},
        {"1", "Product lower limit", "&Report", "Limit Number to order", {"Product No.", "Product Name"}},
    };
    ScriptedMessages messages(ScriptedMessages::Strict);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flag);
        G.setLanguageFlag(QLatin1String(c.flag));
        // Each language gets a new window, opened after its flag is set.
        auto *w = open<TPoint>();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
        QStringList orders;
        // Loops over the group's own count, so a surplus or a lacking item fails the comparison
        // too.
        for (int i = 0; i < w->orderChoice()->count(); ++i)
            orders << w->orderChoice()->button(i)->text();
        EXPECT_EQ(orders, c.orders);
        EXPECT_EQ(button(w, "BitBtnReport")->text(), QString::fromUtf8(c.button));
        button(w, "BitBtnReport")->click();
        EXPECT_TRUE(Parts::previewTexts().contains(QString::fromUtf8(c.page)));
    }
}

// Nothing to list (no customer, no stock-tracked product): nothing
// written, no preview, no message, and the points' buttons stay disabled.
TEST_P(PointWindowsTest, NothingToList)
{
    // The sale documents stay; without a customer row they must still give no points line.
    exec(QStringLiteral("delete from customer"));
    exec(QStringLiteral("update product set cut_stock = '0'"));
    ScriptedMessages messages(ScriptedMessages::Strict);
    auto *points = open<Trep_point>();
    button(points, "Button1")->click();
    EXPECT_FALSE(enabled(points, "BitBtnReport"));
    EXPECT_FALSE(enabled(points, "BitBtnCsv"));
    auto *reorder = open<TPoint>();
    button(reorder, "BitBtnReport")->click();
    EXPECT_TRUE(Parts::previewTexts().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|");
    // Counted over the whole table and not for one session, so a row under any number would fail.
    for (const char *table : {"rep_point", "rep_pro_point"})
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toLongLong(), 0)
            << table;
}

TEST_P(PointWindowsTest, ClosingClearsOnlyTheWindowsOwnRows)
{
    // Button1 fills the points window, while TPoint has only its Report button, which fills and
    // previews in one go.
    expectCloseClearsItsOwnRows<Trep_point>("rep_point", "Button1");
    expectCloseClearsItsOwnRows<TPoint>("rep_pro_point", "BitBtnReport");
}

TEST_P(PointWindowsTest, AFailedRefillShowsOneMessageAndNoRows)
{
    // The points are read from the document headers (invoice), the stock from the lines
    // (invoice1). The two messages differ by the space before the line break, and only their
    // beginning is compared.
    expectFailedRefill<Trep_point>("rep_point", "invoice", "Button1", "ไม่สามารถดำเนินการได้... \n");
    expectFailedRefill<TPoint>("rep_pro_point", "invoice1", "BitBtnReport", "ไม่สามารถดำเนินการได้...\n");
}

// Each click of the menu item opens a new window.
TEST_P(PointWindowsTest, MenuOpensTheWindows)
{
    ScriptedMessages messages(ScriptedMessages::Strict);
    ReportHost host;
    expectMenuOpens(
        host, {MenuCase{"mmrep_member_point", " แต้มสะสม"}, MenuCase{"mmrep_point", " รายงานสินค้าถึงจุดสั่งซื้อ"}});
}

} // namespace

// Supplies the backends that GetParam() returns; the TEST_P bodies above run once for each.
KADRILO_ON_BOTH_BACKENDS(PointWindowsTest);
