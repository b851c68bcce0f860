// The sales window's line editor driven on its own in a plain parent
// widget, over a sale header written by the fixture: products found by
// code, name and group, free-text items, lots and the lot list, the price
// levels, the checks of "ตกลง" and continuous entry.
#include "documentfixture.h"

#include "core/globals.h"
#include "documents/salelineeditor.h"
#include "platform/picture/picture.h"
#include "platform/sql/sqlconnection.h"
#include "platform/text/language.h"
#include "support/scriptedmessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

// Each test starts with one sale header and no sale lines, opens an editor on that header through
// setup(), and works its boxes by objectName. What was written is then read back from invoice1, or
// from order1 for a purchase line. The parent widget owns the editor.
class LineEditorWindow : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        if (!conn)
            return;
        // A quantity gets the price of the highest level it reaches: with these, 6 is the first at
        // level 2 and 48 the first at level 5.
        run("update scale set scale1 = 1, scale2 = 6, scale3 = 12, scale4 = 24, scale5 = 48");
        // Gives the two fixture products groups of their own, so that a search for group "PN" can
        // find Q1 alone.
        run("update product set pro_group = 'BK' where pro_no = 'P1'");
        run("update product set pro_group = 'CR' where pro_no = 'P2'");
        // Q1 is priced by quantity, R1 by the customer's grade; neither keeps stock.
        run("insert into product (pro_no, pro_name, pro_unit, pro_group, cut_stock, tax_rate, pro_total, "
            "warn_term, pro_mix, type_price, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) "
            "values ('Q1', 'ปากกา', 'ด้าม', 'PN', '0', 7, 0, '', '', '0', 5, 20, 18, 16, 14, 12), "
            "('R1', 'กระดาษ', 'รีม', 'PA', '0', 7, 0, '', '', '1', 50, 100, 95, 90, 85, 80)");
        docNo = addHeader(1);
        // Shown and activated because the tests ask which boxes are visible and which one has the
        // focus; neither works for the children of a hidden window.
        parent = std::make_unique<QWidget>();
        parent->resize(900, 700);
        parent->show();
        QApplication::setActiveWindow(parent.get());
    }
    void TearDown() override
    {
        // The application folder and the language are global and outlive the test. Resetting them
        // here also covers a test that an ASSERT ended before its own reset.
        G.AppPath.clear();
        Language::setEnglish(false);
        parent.reset();
        DocumentTest::TearDown();
    }

    // The setting is changed in a local copy of the context, so the fixture's own settings stay as
    // they were. With "1" the editor stays open for the next new line; with "0" it closes after
    // each write.
    SaleLineEditor *makeEditor(const QString &skinRent = QStringLiteral("0"))
    {
        DocumentContext ctx = context();
        ctx.settings.SKIN_RENT = skinRent;
        editor = new SaleLineEditor(ctx, parent.get());
        editor->resize(880, 680);
        return editor;
    }
    // Only a sale, kind 1, gets the fixture's document. For another kind the number stays empty,
    // and the caller has to fill it in before opening the editor.
    SaleLineSetup setup(int kind = 1, const QString &grade = QStringLiteral("A"),
                        const char *disc = "0") const
    {
        SaleLineSetup s;
        s.kind = kind;
        s.docNo = kind == 1 ? docNo : QString();
        s.today = QStringLiteral("15/06/2567");
        s.custNo = QStringLiteral("C0000001");
        // The result is dereferenced unchecked, so disc must be text that reads as a number.
        s.custDisc = *Money::fromText(QLatin1String(disc));
        s.custGrade = grade;
        s.stockLot = QStringLiteral("0");
        return s;
    }
    // Finds a box by its objectName and gives null when there is no QLineEdit of that name. text()
    // and type() rely on the name being right.
    QLineEdit *edit(const char *name) const { return editor->findChild<QLineEdit *>(QLatin1String(name)); }
    QString text(const char *name) const { return edit(name)->text(); }
    // The text() above takes a box name and hides the fixture's text(), which takes a query. This
    // second name keeps the query version within reach.
    QString text_(const QString &sql) { return DocumentTest::text(sql); }
    QAbstractButton *button(const char *name) const
    {
        return editor->findChild<QAbstractButton *>(QLatin1String(name));
    }
    void click(const char *name) { button(name)->click(); }
    QWidget *widget(const char *name) const { return editor->findChild<QWidget *>(QLatin1String(name)); }
    QTableWidget *table(const char *name) const
    {
        return editor->findChild<QTableWidget *>(QLatin1String(name));
    }
    void enter(const char *name) { QTest::keyClick(widget(name), Qt::Key_Return); }
    // Replaces a box's text as typed (Thai has no key codes to send).
    void type(const char *name, const QString &typed)
    {
        QLineEdit *e = edit(name);
        e->setFocus();
        e->selectAll();
        e->insert(typed);
    }
    // The kinds are 0 for the product's code, 1 for its name and 2 for its group.
    void searchBy(int kind)
    {
        editor->findChild<QAbstractButton *>(QStringLiteral("RadioGroup1_%1").arg(kind))->click();
    }
    // A product typed into the search box and taken with Enter.
    void choose(const QString &typed)
    {
        type("MaskEdit1", typed);
        enter("MaskEdit1");
    }
    // Gives an empty string when nothing has the focus, so a lost focus shows as a failed
    // comparison and not as a null dereference.
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Counts the whole table, not one document. A test that puts lines under other documents has
    // to filter by number instead.
    int lines() { return scalar("select count(*) from invoice1").toInt(); }

    ScriptedMessages box{ScriptedMessages::Strict};
    QString docNo;
    std::unique_ptr<QWidget> parent;
    SaleLineEditor *editor = nullptr;
};

TEST_P(LineEditorWindow, ProductFoundByCodeNameAndGroup)
{
    struct Case
    {
        int searchKind;
        QString typed, shown, proNo, unit, price, pictureLabel;
    };
    // The typed text, what the search box then shows and the stored code can all differ: "คอร์ส"
    // is completed to the full name while P2 is what gets written.
    const Case cases[] = {
        {0, "p1", "P1", "P1", "เล่ม", "10", ""},                     // the code, ignoring case
        {1, "คอร์ส", "คอร์สเรียน", "P2", "คอร์ส", "100", "ไม่พบรูป ..."}, // the name's beginning
        {2, "PN", "Q1", "Q1", "ด้าม", "20", "ไม่พบรูป ..."},           // the group
    };
    // P1 has a picture of its own in the application folder.
    G.AppPath = db->folder();
    // The folder must exist first, since QFile creates a file but not the directories above it.
    ASSERT_TRUE(QDir(db->folder()).mkpath("picture"));
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QFile picture(db->folder() + "picture/P1.jpg");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(Picture::encodeJpeg(red));
    // Closing flushes the picture to disk before the editor reads it.
    picture.close();
    makeEditor();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        editor->openForAdd(setup());
        searchBy(c.searchKind);
        choose(c.typed);
        EXPECT_EQ(text("MaskEdit1"), c.shown);
        EXPECT_EQ(text("Edit7"), c.unit);
        EXPECT_EQ(text("Edit10"), c.price);
        EXPECT_EQ(text("Edit5"), "1");
        EXPECT_EQ(focused(), "DBGrid3");
        EXPECT_EQ(editor->findChild<QLabel *>("pictureLabel")->text(), c.pictureLabel);
        // The 10-pixel width identifies the test's own picture. It has to appear for P1 and must
        // be gone again for the two products without one, because the same editor serves all three
        // cases.
        EXPECT_EQ(editor->findChild<QLabel *>("Image2")->pixmap().width() == 10, c.pictureLabel.isEmpty());
        click("Button2");
        EXPECT_EQ(text_(QStringLiteral("select pro_no from invoice1 where auto = %1")
                            .arg(lastLineAuto("invoice1", docNo))),
                  c.proNo);
    }
    EXPECT_EQ(lines(), 3);
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
}

TEST_P(LineEditorWindow, EnterWalksTheBoxesToTheWrite)
{
    makeEditor();
    editor->openForAdd(setup());
    // A code no product begins with takes none, whatever row the list is on.
    choose("P9");
    EXPECT_EQ(editor->findChild<QLabel *>("Label15")->text(), " ไม่พบรายการนี้ ..");
    EXPECT_FALSE(widget("DBGrid3")->isEnabled());
    click("Button2");
    EXPECT_EQ(box.texts(), QStringList{"ยังไม่ได้ใส่รายการสินค้า...."});
    EXPECT_EQ(lines(), 0);

    box.clear();
    choose("P1");
    EXPECT_TRUE(widget("DBGrid3")->isEnabled());
    ASSERT_EQ(focused(), "DBGrid3");
    // From here Enter alone leads through quantity, price and discount to the button, where one
    // more Enter writes the line. Each ASSERT on the focus stops the walk at the first wrong step,
    // since the following keys would go to boxes the user is not in.
    enter("DBGrid3");
    ASSERT_EQ(focused(), "Edit5");
    type("Edit5", "2");
    enter("Edit5");
    ASSERT_EQ(focused(), "Edit10"); // a product kept in stock goes to its price
    enter("Edit10");
    ASSERT_EQ(focused(), "Edit6");
    enter("Edit6");
    ASSERT_EQ(focused(), "Button2");
    enter("Button2");
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    EXPECT_EQ(number("select pro_qty from invoice1"), 2);

    // A click in the list takes its product and goes to the discount.
    editor->openForAdd(setup());
    auto *products = editor->findChild<QTableView *>("DBGrid3");
    // The row number depends on the list being sorted by code; a product added to the fixture
    // ahead of Q1 would shift it.
    const int q1 = 2; // P1, P2, Q1, R1 in code order
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {},
                      products->visualRect(products->model()->index(q1, 0)).center());
    EXPECT_EQ(text("MaskEdit1"), "Q1");
    EXPECT_EQ(text("Edit10"), "20");
    // A mouse click jumps to the discount, whereas Enter in the list goes to the quantity.
    EXPECT_EQ(focused(), "Edit6");
}

TEST_P(LineEditorWindow, ChosenLotStockAndTheLotList)
{
    run("update order1 set pro_sprice = 10 where pro_no = 'P1'");
    // A second lot that differs from L1 in each figure the test looks at: 3 in stock instead of 5,
    // a cost of 900 instead of 6 and a sale price of 1250 instead of 10. A value taken from the
    // wrong lot cannot pass unnoticed.
    run("insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, pro_sprice, on_stock, "
        "cut_stock, stk_post) values ('ORD-3000001', 'P1', 'สมุด', 'L2', 3, 900, 1250, '1', '1', 2)");
    makeEditor();
    editor->openForAdd(setup());
    choose("P1");
    // The oldest lot still in stock, its cost and what it holds.
    EXPECT_EQ(text("DBEdit17"), "L1");
    EXPECT_EQ(text("Edit1"), "5");
    EXPECT_EQ(text("DBEdit19"), "6.00");
    EXPECT_EQ(editor->findChild<QLabel *>("Label15")->text(), "คงเหลือ : 5");
    EXPECT_EQ(editor->findChild<QLabel *>("Label52")->text(), "7 %");

    // The lot list shows the lots in stock; picking one takes its stock and
    // its sale price, shown with the thousands separator.
    click("Button23");
    QTableWidget *lots = table("DBGrid6");
    ASSERT_TRUE(lots->isVisible());
    EXPECT_EQ(button("Button23")->text(), "ปิด Lot-S/N");
    ASSERT_EQ(lots->rowCount(), 2);
    EXPECT_EQ(lots->item(1, 0)->text(), "L2");
    lots->setFocus();
    // Makes L2 the current row; Enter then takes it, closes the list and moves on to DBEdit18.
    lots->setCurrentCell(1, 0);
    QTest::keyClick(lots, Qt::Key_Return);
    EXPECT_FALSE(lots->isVisible());
    EXPECT_EQ(text("DBEdit17"), "L2");
    EXPECT_EQ(text("Edit1"), "3");
    EXPECT_EQ(text("Edit10"), "1,250.00");
    EXPECT_EQ(focused(), "DBEdit18");

    // More than the lot holds is refused: nothing written, the boxes kept.
    type("Edit5", "4");
    type("DBEdit18", "ปกแข็ง");
    click("Button2");
    EXPECT_EQ(box.texts(), QStringList{"จำนวนไม่พอ..."});
    EXPECT_EQ(lines(), 0);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(text("Edit5"), "4");
    EXPECT_EQ(text("Edit10"), "1,250.00");
    EXPECT_EQ(text("DBEdit18"), "ปกแข็ง");
    EXPECT_EQ(text("DBEdit17"), "L2");

    // The whole lot sells it out; the other lot stays in stock.
    box.clear();
    type("Edit5", "3");
    click("Button2");
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    EXPECT_EQ(text_("select attrib || '/' || attrib2 from invoice1"), "L2/ปกแข็ง");
    // The box still reads "1,250.00", so the thousands separator has to be understood when the
    // line is written.
    EXPECT_EQ(number("select unit_price from invoice1"), 1250);
    EXPECT_EQ(number("select s_price from invoice1"), 6); // the oldest lot's cost
    // Selling 3 of 3 empties L2 and clears its in-stock mark; L1 was not touched and keeps its
    // own.
    EXPECT_EQ(text_("select on_stock from order1 where attrib = 'L2'"), "0");
    EXPECT_EQ(text_("select on_stock from order1 where attrib = 'L1'"), "1");
}

TEST_P(LineEditorWindow, StockSoldByAnotherDeskMeanwhileIsRefused)
{
    makeEditor();
    editor->openForAdd(setup());
    choose("P1");
    ASSERT_EQ(text("Edit1"), "5");
    type("Edit5", "5");
    // Another desk sells one of the lot while the line is being typed.
    SqlConnection other;
    // A separate connection stands for the other desk, so its sale reaches this editor only
    // through the database.
    ASSERT_TRUE(other.openOdbc(db->connString())) << other.lastError().toStdString();
    ASSERT_EQ(writeLine(context(other), saleLine(1, addHeader(1), "1")).outcome, LineWriteAnswer::Saved);
    // The box still shows the 5 read when the product was chosen, but the lot now holds 4. The
    // refusal shows that stock is checked again at the write and not against the box.
    click("Button2");
    EXPECT_EQ(box.texts(), QStringList{"จำนวนไม่พอ..."});
    // Filtered by this document, because the other desk's line is in invoice1 as well and lines()
    // would count it.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from invoice1 where inv_no = '%1'").arg(docNo)).toInt(),
              0);
    EXPECT_EQ(text("Edit5"), "5");
    EXPECT_TRUE(editor->isVisible());
}

TEST_P(LineEditorWindow, EnglishCaptionsAndMessages)
{
    Language::setEnglish(true);
    makeEditor();
    // Switching back right after construction proves that the captions were fixed while the editor
    // was built. Messages and the not-found text follow the language in force when they appear,
    // hence the switch to English again below.
    Language::setEnglish(false); // the editor keeps the captions it was built with
    EXPECT_EQ(button("Button2")->text(), "Post");
    EXPECT_EQ(button("Button1")->text(), "Cancel");
    EXPECT_EQ(button("Button23")->text(), "Open Lot-S/N");
    Language::setEnglish(true);
    editor->openForAdd(setup());
    click("Button2");
    choose("P9");
    EXPECT_EQ(editor->findChild<QLabel *>("Label15")->text(), " Not Found ..");
    choose("P1");
    // One more than the 5 that lot L1 holds, to bring out the second message.
    type("Edit5", "6");
    click("Button2");
    Language::setEnglish(false);
    EXPECT_EQ(box.texts(), (QStringList{"No product data....", "Quantity not enough..."}));
    EXPECT_EQ(lines(), 0);
}

TEST_P(LineEditorWindow, QuantityLevelAndGradePrices)
{
    struct Case
    {
        const char *name;
        int kind;
        QString proNo, grade, typedPrice, qty, price;
    };
    // Q1 goes by level: 47 lies between 24 and 48, so level 4 gives 14. R1 goes by the customer's
    // grade, A to E reading 100, 95, 90, 85 and 80 whatever the quantity. Where no level or grade
    // fits, as with 0.5 pieces or grade F, and on a purchase, the typed price stands.
    const Case cases[] = {
        {"level 1 from one unit", 1, "Q1", "A", "", "1", "20"},
        {"just below level 2", 1, "Q1", "A", "", "5.9999", "20"},
        {"level 2", 1, "Q1", "A", "", "6", "18"},
        {"level 4", 1, "Q1", "A", "", "47", "14"},
        {"level 5", 1, "Q1", "A", "", "48", "12"},
        {"thousands in the quantity", 1, "Q1", "A", "", "1,000", "12"},
        {"below level 1 keeps the price typed", 1, "Q1", "A", "19.5", "0.5", "19.5"},
        {"grade A", 1, "R1", "A", "", "30", "100"},
        {"grade C whatever the quantity", 1, "R1", "C", "", "1", "90"},
        {"grade E", 1, "R1", "E", "", "100", "80"},
        {"another grade keeps the price typed", 1, "R1", "F", "77", "5", "77"},
        {"a purchase keeps the price typed", 3, "Q1", "A", "4.5", "48", "4.5"},
    };
    // Makes C0000001 a supplier as well, for the purchase case that closes the table.
    run("insert into supply (cust_no, cust_name, cust_cre) values ('C0000001', 'ร้านส่ง', 'สด')");
    makeEditor();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SaleLineSetup s = setup(c.kind, c.grade);
        if (c.kind != 1)
            s.docNo = addHeader(c.kind, QStringLiteral("000002")); // the fixture holds 000001
        editor->openForAdd(s);
        choose(c.proNo);
        if (c.kind == 3) {
            EXPECT_EQ(text("DBEdit17"), "15/06/2567"); // the date names the new lot
        }
        // The price is typed before the quantity because Enter in the quantity box is what sets
        // the price. Typed afterwards, it would survive in any case and prove nothing.
        if (!c.typedPrice.isEmpty())
            type("Edit10", c.typedPrice);
        type("Edit5", c.qty);
        enter("Edit5");
        EXPECT_EQ(text("Edit10"), c.price);
        EXPECT_EQ(focused(), "Edit7"); // no stock kept: the unit box is next
        click("Button2");
        // A sale line is stored in invoice1 and a purchase line in order1, so both the table and
        // the key lookup follow the kind.
        EXPECT_EQ(number(QStringLiteral("select unit_price from %1 where auto = %2")
                             .arg(c.kind == 1 ? "invoice1" : "order1")
                             .arg(lastLineAuto(c.kind == 1 ? "invoice1" : "order1", s.docNo))),
                  readNumberBox(c.price)->toDouble());
    }
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
}

TEST_P(LineEditorWindow, NumberBoxesAndDiscountRange)
{
    struct Case
    {
        const char *name;
        QString qty, price, discount, message;
        double storedPrice;
    };
    // Discounts of 0 and 100 are both accepted. The stored price is quantity times unit price less
    // the discount: 2 x 1,500 less 10 % is 2700, and 2 x 1,500 with none is 3000. In the refused
    // cases the stored price is a filler that is not read.
    const Case cases[] = {
        {"a negative discount", "1", "100", "-5", "ส่วนลด % ต้องอยู่ระหว่าง 0 ถึง 100 ...", 0},
        {"a discount above 100", "1", "100", "100.01", "ส่วนลด % ต้องอยู่ระหว่าง 0 ถึง 100 ...", 0},
        {"a price that is no number", "1", "1O0", "0", "ตัวเลข...ไม่ถูกต้อง ", 0},
        {"a quantity that is no number", "x", "100", "0", "ตัวเลข...ไม่ถูกต้อง ", 0},
        {"the whole discount", "2", "100", "100", "", 0},
        {"a price with thousands separators", "2", "1,500.00", "10", "", 2700},
        {"blanks around the numbers", " 2 ", " 1,500 ", " 0 ", "", 3000},
    };
    makeEditor();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box.clear();
        editor->openForAdd(setup());
        choose("P2");
        type("Edit5", c.qty);
        type("Edit10", c.price);
        type("Edit6", c.discount);
        // Accepted cases leave their lines behind, so each case compares with the count just
        // before its own click.
        const int before = lines();
        click("Button2");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
            EXPECT_EQ(lines(), before + 1);
            EXPECT_EQ(number(QStringLiteral("select price from invoice1 where auto = %1")
                                 .arg(lastLineAuto("invoice1", docNo))),
                      c.storedPrice);
            EXPECT_FALSE(editor->isVisible());
        } else {
            EXPECT_EQ(box.texts(), QStringList{c.message});
            EXPECT_EQ(lines(), before);
            ASSERT_TRUE(editor->isVisible());
            // A refusal leaves the boxes exactly as typed, so the user can correct the one that is
            // wrong.
            EXPECT_EQ(text("Edit5"), c.qty);
            EXPECT_EQ(text("Edit10"), c.price);
            EXPECT_EQ(text("Edit6"), c.discount);
            // Closes the refused line, so that the next case opens from a closed editor as it does
            // after a successful write.
            editor->cancel();
        }
    }
}

TEST_P(LineEditorWindow, FreeTextItem)
{
    makeEditor();
    editor->openForAdd(setup());
    QSignalSpy accepted(editor, &SaleLineEditor::accepted);

    // Enter in the empty search box starts an item that is not in stock.
    enter("MaskEdit1");
    // The name now goes into Edit17, the search box is locked and the unit can be typed, since no
    // product supplies it. Nothing is taken from stock, which the 0 balance and the caption show.
    ASSERT_TRUE(edit("Edit17")->isVisible());
    EXPECT_EQ(focused(), "Edit17");
    EXPECT_FALSE(edit("MaskEdit1")->isEnabled());
    EXPECT_FALSE(edit("Edit7")->isReadOnly());
    EXPECT_EQ(text("Edit1"), "0");
    EXPECT_EQ(editor->findChild<QLabel *>("Shape4")->text(), " <Not Update Stock>");

    // Without a name it is refused, and the editor stays.
    click("Button2");
    EXPECT_EQ(box.texts(), QStringList{"ยังไม่ได้ใส่รายการสินค้า...."});
    EXPECT_EQ(lines(), 0);
    // The signal counts presses of the button, refused ones included; after the successful write
    // it stands at 2. Code that needs to know a line was stored has to listen to lineWritten
    // instead.
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(editor->isVisible());

    box.clear();
    type("Edit17", "ค่าเอกสาร");
    enter("Edit17");
    EXPECT_EQ(focused(), "DBEdit18");
    type("Edit5", "2");
    type("Edit7", "ชุด");
    type("Edit10", "35");
    click("Button2");
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    // Code, stock mark and lot are stored as empty strings. In standard SQL a null in one of them
    // would turn the whole joined text into null and fail the comparison.
    EXPECT_EQ(
        text_("select pro_no || '|' || pro_name || '|' || pro_unit || '|' || cut_stock || '|' || attrib "
              "from invoice1"),
        "|ค่าเอกสาร|ชุด||");
    EXPECT_EQ(number("select total from invoice1"), 70);
    EXPECT_EQ(accepted.count(), 2);
}

TEST_P(LineEditorWindow, ContinuousEntryKeepsThePanelOpenForNewLines)
{
    struct Case
    {
        QString skinRent;
        bool staysOpen;
    };
    for (const Case &c : {Case{"1", true}, Case{"0", false}}) {
        SCOPED_TRACE(c.skinRent.toStdString());
        // Clears the previous round's lines, so that the count of two and the lowest discount
        // below speak for this round alone.
        run("delete from invoice1");
        makeEditor(c.skinRent);
        QSignalSpy written(editor, &SaleLineEditor::lineWritten);
        QSignalSpy accepted(editor, &SaleLineEditor::accepted);
        QSignalSpy closed(editor, &SaleLineEditor::closed);
        // The customer's discount of 5 is offered on each new line, including the one continuous
        // entry starts by itself.
        editor->openForAdd(setup(1, "A", "5"));
        EXPECT_EQ(text("Edit6"), "5"); // the customer's discount
        choose("P2");
        click("Button2");
        ASSERT_EQ(written.count(), 1);
        EXPECT_EQ(written[0][0].toLongLong(), lastLineAuto("invoice1", docNo));
        EXPECT_TRUE(written[0][1].toBool());
        EXPECT_EQ(accepted.count(), 1);
        EXPECT_EQ(editor->isVisible(), c.staysOpen);
        // Closing is announced once, when the editor really closes: straight after the write
        // without continuous entry, or at cancel() with it.
        EXPECT_EQ(closed.count(), c.staysOpen ? 0 : 1);
        EXPECT_EQ(editor->mode(), c.staysOpen ? SaleLineEditor::Mode::Add : SaleLineEditor::Mode::Normal);
        if (c.staysOpen) {
            // The next line starts empty and is written as a new one.
            EXPECT_EQ(text("MaskEdit1"), "");
            EXPECT_EQ(text("Edit5"), "1");
            EXPECT_EQ(text("Edit10"), "0");
            EXPECT_EQ(text("Edit6"), "5");
            EXPECT_EQ(focused(), "MaskEdit1");
            choose("Q1");
            click("Button2");
            EXPECT_EQ(lines(), 2);
            EXPECT_EQ(written.count(), 2);
            editor->cancel();
            EXPECT_EQ(closed.count(), 1);
        }
        // The lowest discount being 5 means that no line of the round was stored with less, the
        // second one included.
        EXPECT_EQ(number("select min(discount) from invoice1"), 5);
        delete editor;
    }
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
}

TEST_P(LineEditorWindow, ChangedLineKeepsItsLotAndIsWrittenInPlace)
{
    auto line = saleLine(1, docNo, "2");
    // Differs from the product's price of 10, so the 9.5 shown later can only come from the stored
    // line.
    line.unitPrice = "9.5";
    ASSERT_EQ(writeLine(context(), line).outcome, LineWriteAnswer::Saved);
    const qint64 key = lastLineAuto("invoice1", docNo);
    // The lot L1 now holds 3; an older lot in stock must not take the line.
    run("insert into order1 (inv_no, pro_no, pro_name, attrib, pro_qty, unit_price, pro_sprice, on_stock, "
        "cut_stock, stk_post) values ('ORD-3000001', 'P1', 'สมุด', 'L0', 9, 6, 10, '1', '1', 2)");
    // Lots are taken in the order of their key. Zero puts L0 ahead of L1, so a new line would pick
    // L0; the changed line has to stay with L1.
    run("update order1 set auto = 0 where attrib = 'L0'");

    makeEditor("1"); // continuous entry does not keep a changed line's panel
    QSignalSpy written(editor, &SaleLineEditor::lineWritten);
    editor->openForEdit(setup(), key);
    EXPECT_EQ(editor->mode(), SaleLineEditor::Mode::Edit);
    EXPECT_EQ(text("MaskEdit1"), "P1");
    EXPECT_EQ(text("DBEdit17"), "L1");
    EXPECT_EQ(text("Edit5"), "2");
    EXPECT_EQ(text("Edit10"), "9.5");
    EXPECT_EQ(text("Edit1"), "3");
    // 2 held by the line + 3 left cover 5, and sell the lot out.
    type("Edit5", "5");
    click("Button2");
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written[0][0].toLongLong(), key);
    EXPECT_FALSE(written[0][1].toBool());
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(text_("select attrib from invoice1"), "L1");
    EXPECT_EQ(number("select pro_qty * unit_price from invoice1"), 47.5);
    EXPECT_EQ(text_("select on_stock from order1 where attrib = 'L1'"), "0");
    EXPECT_FALSE(editor->isVisible());
}

TEST_P(LineEditorWindow, PreviousPricesOfTheCustomer)
{
    run("insert into customer (cust_no, cust_name, cust_cre, cust_disc, cust_group) values "
        "('C0000002', 'นักเรียน สอง', 'สด', 0, 'A')");
    // An ASSERT inside a lambda returns from the lambda alone, and requires it to return nothing.
    // After a failed sale the test therefore goes on, and the row count further down fails too.
    const auto sell = [this](const QString &custNo, const char *price) {
        HeaderSaveRequest h = newHeader(1);
        h.custNo = custNo;
        const auto saved = saveHeader(context(), h);
        ASSERT_EQ(saved.outcome, HeaderSaveAnswer::Saved);
        auto line = saleLine(1, saved.number, "1", "P2", "");
        line.unitPrice = QLatin1String(price);
        ASSERT_EQ(writeLine(context(), line).outcome, LineWriteAnswer::Saved);
    };
    sell("C0000001", "1200");
    // This price belongs to another customer and must not be listed, which leaves two rows from
    // three sales.
    sell("C0000002", "70");
    sell("C0000001", "95");
    makeEditor();
    editor->openForAdd(setup());
    choose("P2");
    click("Button12");
    QTableWidget *prices = table("DBGrid5");
    ASSERT_TRUE(prices->isVisible());
    ASSERT_EQ(prices->rowCount(), 2);
    EXPECT_EQ(prices->item(0, 0)->text(), "1,200.00");
    EXPECT_EQ(prices->item(1, 0)->text(), "95.00");
    // With two prices listed, the row to take is named explicitly. The list shows it as
    // "1,200.00", but the price box receives plain "1200".
    prices->setCurrentCell(0, 0);
    click("Button14");
    EXPECT_FALSE(prices->isVisible());
    EXPECT_EQ(text("Edit10"), "1200");

    // A product the customer never bought: nothing to use.
    choose("Q1");
    click("Button12");
    EXPECT_EQ(prices->rowCount(), 0);
    EXPECT_FALSE(button("Button14")->isEnabled());
    // Button13 closes the list without taking a price, which is the one way out here while
    // Button14 is disabled.
    click("Button13");
    EXPECT_FALSE(prices->isVisible());
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
}

} // namespace

// Instantiates the parameterised tests above, which would otherwise not run. The class is visible
// here because an unnamed namespace's names can be used throughout its file.
KADRILO_ON_BOTH_BACKENDS(LineEditorWindow);
