// The purchase window's line editor driven on its own in a plain parent
// widget, over purchase and order headers written by the fixture: lines
// added and changed through the boxes, refused lines, the sale-price boxes,
// previous prices, the lot list, products chosen by group and continuous
// entry.
#include "documentfixture.h"

#include "documents/purchaselineeditor.h"
#include "platform/sql/sqlconnection.h"
#include "support/scriptedmessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Drives a real editor against the test database: setup() gives the document to open, the helpers
// act on child widgets found by objectName, and the tests then compare boxes, signals, collected
// messages and the stored rows. The parent widget owns the editor, so the raw pointer is valid
// only until the editor or its parent is deleted.
class PurchaseEditorWindow : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // With no connection the inserts below cannot run. The parent then stays null, which
        // TearDown's reset() accepts.
        if (!conn)
            return;
        // The third level, 12, is what the "x 12" caption in SalePriceBoxes comes from.
        run("update scale set scale1 = 1, scale2 = 6, scale3 = 12, scale4 = 24, scale5 = 48");
        // G1 and G2 share a group and keep no stock; B1 is kept in lots.
        run("insert into product (pro_no, pro_name, pro_unit, pro_group, cut_stock, tax_rate, pro_total, "
            "warn_term, type_price, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) values "
            "('B1', 'แฟ้ม', 'อัน', 'FL', '1', 7, 0, '7 ว.', '0', 8, 30, 29, 28, 27, 26), "
            "('G1', 'ดินสอ', 'แท่ง', 'GG', '0', 7, 0, '', '1', 3, 5, 5, 5, 5, 5), "
            "('G2', 'ยางลบ', 'ก้อน', 'GG', '0', 7, 0, '', '1', 4, 6, 6, 6, 6, 6)");
        // The parent has to be shown and active: a child's isVisible() stays false under a hidden
        // parent, and the focus checks need an active window to hold the focus.
        parent = std::make_unique<QWidget>();
        parent->resize(900, 760);
        parent->show();
        QApplication::setActiveWindow(parent.get());
    }
    void TearDown() override
    {
        // Deletes the editor along with its parent while the base fixture, which supplied its
        // context, is still set up.
        parent.reset();
        DocumentTest::TearDown();
    }

    // The fixture's purchase holds the first number of kind 3.
    QString newDoc(int kind) { return addHeader(kind, QStringLiteral("000002")); }
    // Each call points the member at a new editor but leaves an earlier one alive as a child of
    // the parent. Tests that loop therefore delete theirs at the end of a round.
    PurchaseLineEditor *makeEditor()
    {
        editor = new PurchaseLineEditor(context(), parent.get());
        editor->resize(880, 740);
        return editor;
    }
    // The document date and today are the same day, so a lot named by the date matches whichever
    // of the two the editor takes.
    PurchaseLineSetup setup(int kind, const QString &docNo, bool continuous = false) const
    {
        PurchaseLineSetup s;
        s.kind = kind;
        s.docNo = docNo;
        s.docDate = QStringLiteral("15/06/2567");
        s.today = QStringLiteral("15/06/2567");
        s.custNo = QStringLiteral("C0000001");
        s.stockLot = QStringLiteral("");
        s.continuous = continuous;
        return s;
    }
    // The name must be the objectName of a QLineEdit inside the editor: findChild gives null for
    // anything else, and text() and type() use the result directly.
    QLineEdit *edit(const char *name) const { return editor->findChild<QLineEdit *>(QLatin1String(name)); }
    QString text(const char *name) const { return edit(name)->text(); }
    QAbstractButton *button(const char *name) const
    {
        return editor->findChild<QAbstractButton *>(QLatin1String(name));
    }
    // QAbstractButton::click() does nothing on a disabled button, so a button that should have
    // been enabled shows up as an effect that never came.
    void click(const char *name) { button(name)->click(); }
    QWidget *widget(const char *name) const { return editor->findChild<QWidget *>(QLatin1String(name)); }
    // The key goes straight to the named widget, whether or not it has the focus.
    void enter(const char *name) { QTest::keyClick(widget(name), Qt::Key_Return); }
    // With the old text selected, insert() replaces it instead of adding to it, and unlike
    // setText() it respects the box's validator. No Enter is sent, so whatever the editor does on
    // Enter needs a separate enter().
    void type(const char *name, const QString &typed)
    {
        QLineEdit *e = edit(name);
        e->setFocus();
        e->selectAll();
        e->insert(typed);
    }
    // The product is looked up on Enter; text that is merely typed selects nothing yet.
    void choose(const QString &typed)
    {
        type("MaskEdit1", typed);
        enter("MaskEdit1");
    }
    // Lists the boxes from the first price level to the fifth. Their numbers are not consecutive:
    // Edit18 and Edit19 are not among them.
    QStringList salePrices() const
    {
        QStringList shown;
        for (const char *name : {"Edit16", "Edit17", "Edit20", "Edit21", "Edit22"})
            shown << text(name);
        return shown;
    }
    QVariant db(const QString &sql) { return scalar(sql); }
    // Counts lines in order1 alone. An order, kind 5, keeps its lines in tmpord1 and has to be
    // counted there.
    int lines(const QString &no)
    {
        return db("select count(*) from order1 where inv_no = '" + no + "'").toInt();
    }
    // A new document of `kind` with the editor open on a new line of `product`.
    QString startLine(int kind, const QString &product, bool continuous = false)
    {
        const QString no = newDoc(kind);
        makeEditor();
        editor->openForAdd(setup(kind, no, continuous));
        choose(product);
        return no;
    }

    // The texts pile up until clear(), so a test that expects several refusals empties the box
    // before each one. Declared ahead of the parent, it is also destroyed after it.
    ScriptedMessages box{ScriptedMessages::Strict};
    std::unique_ptr<QWidget> parent;
    PurchaseLineEditor *editor = nullptr;
};

TEST_P(PurchaseEditorWindow, LineAddedAndChangedThroughTheBoxes)
{
    // Running second, the purchase finds the order's line at 12.50 already stored and must still
    // start its own price at 0.00.
    const struct
    {
        int kind;
        const char *table, *lot, *stockIndicator;
    } cases[] = {// The order first: what an order asks for is no price the product was bought at.
                 {5, "tmpord1", "", "<Not Update Stock>"},
                 {3, "order1", "15/06/2567", "<Update Stock>"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString no = newDoc(c.kind);
        makeEditor();
        // The spies are made after makeEditor() because they watch one editor object; each round
        // has its own editor, and its counts start at zero.
        QSignalSpy written(editor, &PurchaseLineEditor::lineWritten);
        QSignalSpy closed(editor, &PurchaseLineEditor::closed);
        editor->openForAdd(setup(c.kind, no));
        EXPECT_EQ(editor->mode(), PurchaseLineEditor::Mode::Add);
        EXPECT_EQ(editor->findChild<QLabel *>("Label25")->text(), c.stockIndicator);
        // Typed in lower case, the code is still found, and the box then shows it as the register
        // spells it.
        choose("b1");
        EXPECT_EQ(text("MaskEdit1"), "B1");
        // Never bought: the prices start at zero; the lot is named by the date.
        EXPECT_EQ(text("Edit10"), "0.00");
        // The register holds 8 as B1's buying price and 30 down to 26 as its sale prices, yet none
        // is offered for this product kept in stock. G2, which keeps none, does start from its
        // register prices further down.
        EXPECT_EQ(salePrices(), (QStringList{"0", "0", "0", "0", "0"}));
        EXPECT_EQ(text("DBEdit17"), c.lot);
        EXPECT_EQ(text("Edit7"), "อัน");
        EXPECT_EQ(text("DBEdit19"), "7 ว.");
        type("Edit5", "4");
        type("Edit10", "12.50");
        type("Edit16", "15");
        // Enter is what copies the first price into the other four boxes. That is why pro_sp5 is
        // expected to hold 15 below although only Edit16 was typed into.
        enter("Edit16");
        type("Edit8", "31/12/2568");
        click("Button2");
        EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
        // Must be an ASSERT: the next line reads the first recorded signal, which does not exist
        // when nothing was written.
        ASSERT_EQ(written.count(), 1);
        // The signal carries the line's key and a flag that is true for a new line. The key ties
        // the later queries and openForEdit() to this very row.
        const qint64 key = written[0][0].toLongLong();
        EXPECT_TRUE(written[0][1].toBool());
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(editor->isVisible());
        const QString row = QStringLiteral(" from %1 where auto = %2").arg(c.table).arg(key);
        EXPECT_DOUBLE_EQ(db("select pro_qty" + row).toDouble(), 4.0);
        EXPECT_DOUBLE_EQ(db("select unit_price" + row).toDouble(), 12.5);
        EXPECT_DOUBLE_EQ(db("select pro_sp5" + row).toDouble(), 15.0);
        EXPECT_EQ(db("select attrib" + row).toString(), c.lot);
        EXPECT_EQ(db("select exp_date" + row).toString(), "31/12/2568");

        // The stored line comes back into the boxes and is changed there.
        editor->openForEdit(setup(c.kind, no), key);
        EXPECT_EQ(editor->mode(), PurchaseLineEditor::Mode::Edit);
        EXPECT_EQ(text("MaskEdit1"), "B1");
        EXPECT_EQ(text("Edit5"), "4");
        EXPECT_EQ(text("Edit10"), "12.50");
        EXPECT_EQ(text("DBEdit17"), c.lot);
        EXPECT_EQ(salePrices(), (QStringList{"15", "15", "15", "15", "15"}));
        type("Edit5", "6");
        click("Button2");
        EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
        ASSERT_EQ(written.count(), 2);
        // The same key with the flag now false, together with the count of one row below, shows
        // that the line was updated in place and not added again.
        EXPECT_EQ(written[1][0].toLongLong(), key);
        EXPECT_FALSE(written[1][1].toBool());
        EXPECT_DOUBLE_EQ(db("select pro_qty" + row).toDouble(), 6.0);
        EXPECT_EQ(db(QStringLiteral("select count(*) from %1 where inv_no = '%2'").arg(c.table, no)).toInt(),
                  1);
        // Removes this round's editor from the shared parent before the next round makes its own.
        delete editor;
    }
}

TEST_P(PurchaseEditorWindow, ChangingALineShowsTheLookupsBalanceOrOneWhenTheProductIsGone)
{
    const QString no = startLine(3, "B1");
    type("Edit5", "4");
    click("Button2");
    ASSERT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    const qint64 key = db("select max(auto) from order1 where inv_no = '" + no + "'").toLongLong();
    // The order matters, since the second case deletes B1 for good. With the product kept, the
    // balance is the 4 this line brought into its lot; without it the editor falls back to a
    // balance of 1 and a plain "0" as price instead of "0.00".
    const struct
    {
        const char *name;
        bool productKept;
        const char *balance, *unitPrice;
    } cases[] = {// The lot holds what this line brought in.
                 {"kept", true, "4", "0.00"},
                 {"gone from the register", false, "1", "0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.productKept)
            run("delete from product where pro_no = 'B1'");
        editor->openForEdit(setup(3, no), key);
        ASSERT_EQ(editor->mode(), PurchaseLineEditor::Mode::Edit);
        EXPECT_EQ(text("Edit1"), c.balance);
        EXPECT_TRUE(edit("Edit1")->isEnabled());
        EXPECT_EQ(text("Edit10"), c.unitPrice);
        // The product list only points at products; it edits none.
        auto *products = editor->findChild<QTableView *>("DBGrid3");
        EXPECT_EQ(products->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Checked on the model as well as on the view: the edit triggers only govern how the view
        // starts editing, while the flag says whether the cell can be edited at all.
        EXPECT_FALSE(products->model()->flags(products->model()->index(0, 1)) & Qt::ItemIsEditable);
        editor->cancel();
    }
    // A product missing from the register raises no message when its line is opened for change.
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
}

TEST_P(PurchaseEditorWindow, RefusedLineKeepsItsBoxesAndTheEditorOpen)
{
    const QString no = startLine(3, "B1");
    // Leaves a line of B1 in the lot named by the date, which the first refused case then runs
    // into.
    type("Edit5", "2");
    click("Button2");
    ASSERT_EQ(lines(no), 1);

    // Each case breaks one rule. The first repeats product and lot with a valid quantity; the
    // second uses the unused lot L-2, so "3x" is the one thing left to refuse.
    const struct
    {
        const char *what, *qty, *lot, *message;
    } cases[] = {
        {"the same lot again", "3", "15/06/2567",
         "รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ B1  15/06/2567 ไม่สามารถบันทึกได้ ตรวจสอบด้วย... "},
        {"a quantity that is no number", "3x", "L-2", "ตัวเลข...ไม่ถูกต้อง "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        box.clear();
        // After the first refusal the editor is still open with its boxes filled, so this also
        // starts a new line over an unfinished one.
        editor->openForAdd(setup(3, no));
        choose("B1");
        type("Edit5", c.qty);
        type("DBEdit17", c.lot);
        click("Button2");
        EXPECT_EQ(box.texts(), QStringList{c.message});
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->mode(), PurchaseLineEditor::Mode::Add);
        EXPECT_EQ(text("Edit5"), c.qty);
        EXPECT_EQ(text("DBEdit17"), c.lot);
        EXPECT_EQ(text("MaskEdit1"), "B1");
        EXPECT_EQ(lines(no), 1);
    }
    // Without a product nothing is asked of the engine.
    box.clear();
    editor->openForAdd(setup(3, no));
    click("Button2");
    EXPECT_EQ(box.texts(), QStringList{"ยังไม่ได้ใส่รายการสินค้า...."});
    EXPECT_TRUE(editor->isVisible());
}

TEST_P(PurchaseEditorWindow, SalePriceBoxes)
{
    const QString no = startLine(3, "B1");
    // A new line's first price is copied into the other four.
    type("Edit16", "120");
    enter("Edit16");
    EXPECT_EQ(salePrices(), (QStringList{"120", "120", "120", "120", "120"}));
    // Enter tidies the box it is pressed in: a negative number and a text that is no number both
    // become 0, and 99.50 loses its trailing zero. Edit17 is left alone and keeps the copied 120.
    const struct
    {
        const char *box, *typed, *shown;
    } cases[] = {{"Edit20", "-5", "0"}, {"Edit21", "abc", "0"}, {"Edit22", "99.50", "99.5"}};
    for (const auto &c : cases) {
        type(c.box, c.typed);
        enter(c.box);
        EXPECT_EQ(text(c.box), c.shown) << c.typed;
    }
    EXPECT_EQ(salePrices(), (QStringList{"120", "120", "0", "0", "99.5"}));
    // The captions are the quantity levels, or the grades of a product priced by grade.
    EXPECT_EQ(editor->findChild<QLabel *>("salePriceLabel3")->text(), "x 12");
    // G1 has type_price '1', so its captions name grades. Choosing it also replaces the prices
    // typed so far with its own five prices of 5.
    choose("G1");
    EXPECT_EQ(editor->findChild<QLabel *>("salePriceLabel3")->text(), "เกรด C");

    // A changed line's first price is its own.
    click("Button2");
    ASSERT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    editor->openForEdit(setup(3, no), lastLineAuto("order1", no));
    type("Edit16", "7");
    enter("Edit16");
    // On a new line the same Enter would have put 7 into all five boxes.
    EXPECT_EQ(salePrices(), (QStringList{"7", "5", "5", "5", "5"}));
}

TEST_P(PurchaseEditorWindow, PreviousPricesOfThisSupplier)
{
    // P1 was bought at 6.75 from this supplier and at 9.00 from another.
    const QString ours = newDoc(3);
    // Both headers are made with the same number argument, so the second document's line goes
    // under the number saveHeader() answers with.
    auto other = newHeader(3, QStringLiteral("000002"));
    other.custNo = QStringLiteral("C0000002");
    const QString theirs = saveHeader(context(), other).number;
    for (const auto &[no, price, lot] : {std::tuple{ours, "6.75", "A"}, std::tuple{theirs, "9", "B"}}) {
        LineWriteRequest r = saleLine(3, no, "1", "P1", lot);
        r.unitPrice = price;
        // Has to hold a value before the next line reaches its balance through the arrow.
        r.purchase = PurchaseLineColumns{};
        r.purchase->balance = QStringLiteral("0");
        ASSERT_EQ(writeLine(context(), r).outcome, LineWriteAnswer::Saved);
    }
    startLine(3, "P1");
    click("Button12");
    auto *prices = editor->findChild<QTableWidget *>("DBGrid5");
    ASSERT_EQ(prices->rowCount(), 1);
    EXPECT_EQ(prices->item(0, 0)->text(), "6.75");
    EXPECT_TRUE(widget("pricePanel")->isVisible());
    // No row is picked first: the button takes the single price listed, puts it in the price box
    // and closes the panel.
    click("Button14");
    EXPECT_EQ(text("Edit10"), "6.75");
    EXPECT_FALSE(widget("pricePanel")->isVisible());

    // A product never bought from this supplier leaves nothing to take.
    choose("B1");
    click("Button12");
    EXPECT_EQ(prices->rowCount(), 0);
    EXPECT_FALSE(button("Button14")->isEnabled());
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
}

TEST_P(PurchaseEditorWindow, LotListOpensAndClosesWithItsCaption)
{
    startLine(3, "P1");
    auto *lots = editor->findChild<QTableWidget *>("DBGrid6");
    // The caption names what the next click will do, so it changes each time the list opens or
    // closes.
    EXPECT_EQ(button("Button23")->text(), "เปิด Lot-S/N");
    click("Button23");
    EXPECT_TRUE(lots->isVisible());
    EXPECT_EQ(button("Button23")->text(), "ปิด Lot-S/N");
    ASSERT_EQ(lots->rowCount(), 1);
    EXPECT_EQ(lots->item(0, 0)->text(), "L1");
    click("Button23");
    EXPECT_FALSE(lots->isVisible());
    EXPECT_EQ(button("Button23")->text(), "เปิด Lot-S/N");
}

TEST_P(PurchaseEditorWindow, ProductChosenByGroupOrNameIsTheChosenRow)
{
    // G1 and G2 share a group, G2 and G3 a name: each time the second is chosen.
    run("insert into product (pro_no, pro_name, pro_unit, pro_group, cut_stock, tax_rate, pro_total, "
        "warn_term, type_price, pro_bprice, pro_sprice, pro_sp2, pro_sp3, pro_sp4, pro_sp5) values "
        "('G3', 'ยางลบ', 'แผ่น', 'HH', '0', 7, 0, '', '1', 9, 7, 7, 7, 7, 7)");
    // For G3 the box shows a name that G2 has too. A lookup by that text could land on G2, with
    // its own unit and 4.00, so the unit, the 9.00 and the stored code prove that the clicked row
    // decides.
    const struct
    {
        int searchKind;
        const char *chosen, *shown, *unit, *price, *salePrice;
    } cases[] = {{2, "G2", "G2", "ก้อน", "4.00", "6"}, {1, "G3", "ยางลบ", "แผ่น", "9.00", "7"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString no = newDoc(3);
        makeEditor();
        editor->openForAdd(setup(3, no));
        editor->findChild<QAbstractButton *>(QStringLiteral("RadioGroup1_%1").arg(c.searchKind))->click();
        auto *list = editor->findChild<QTableView *>("DBGrid3");
        int row = -1;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            if (list->model()->index(r, 0).data().toString() == c.chosen)
                row = r;
        // Stops here if the list does not hold the product; a row of -1 would give an invalid
        // index and a click on nothing.
        ASSERT_GE(row, 0);
        const QModelIndex cell = list->model()->index(row, 0);
        // An item view takes mouse events on its viewport, and visualRect() is in viewport
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        EXPECT_EQ(text("MaskEdit1"), c.shown);
        EXPECT_EQ(text("Edit7"), c.unit);
        EXPECT_EQ(text("Edit10"), c.price);
        EXPECT_EQ(salePrices(), QStringList(5, c.salePrice));
        click("Button2");
        EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
        EXPECT_EQ(db("select pro_no from order1 where inv_no = '" + no + "'").toString(), c.chosen);
        delete editor;
    }
}

TEST_P(PurchaseEditorWindow, ContinuousEntryStartsTheNextLine)
{
    const QString no = startLine(4, "G1", true);
    QSignalSpy closed(editor, &PurchaseLineEditor::closed);
    type("Edit5", "3");
    click("Button2");
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    EXPECT_EQ(lines(no), 1);
    // Writing a new line in continuous entry leaves the editor open in Add mode without a closed
    // signal, clears the product, sets the quantity back from 3 to 1 and shows the saved banner.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->mode(), PurchaseLineEditor::Mode::Add);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(text("MaskEdit1"), "");
    EXPECT_EQ(text("Edit5"), "1");
    EXPECT_TRUE(widget("Panel19")->isVisible());
    EXPECT_EQ(editor->findChild<QLabel *>("Panel19")->text(), "บันทึกข้อมูลเสร็จแล้ว...");
    // A changed line ends the entry.
    editor->openForEdit(setup(4, no, true), lastLineAuto("order1", no));
    click("Button2");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(closed.count(), 1);
    // "จบ/ยกเลิก" closes without writing.
    editor->openForAdd(setup(4, no, true));
    choose("G2");
    click("Button1");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->mode(), PurchaseLineEditor::Mode::Normal);
    EXPECT_EQ(lines(no), 1);
}

TEST_P(PurchaseEditorWindow, EnterMovesThroughTheBoxes)
{
    // Each pair is where Enter is pressed and the objectName of the box that should then have the
    // focus. The last price box leads to Button2, so the keyboard alone reaches the write.
    const struct
    {
        int kind;
        const char *from, *to;
    } cases[] = {
        {3, "MaskEdit1", "DBEdit17"},
        {3, "DBGrid3", "Edit5"},
        {3, "DBEdit17", "DBEdit18"},
        {3, "DBEdit18", "Edit5"},
        {3, "Edit8", "DBEdit19"},
        {3, "DBEdit19", "Edit5"},
        // Stock is counted by unit; an order goes straight to its price.
        {3, "Edit5", "Edit7"},
        {5, "Edit5", "Edit10"},
        {3, "Edit7", "Edit10"},
        {3, "Edit10", "Edit6"},
        {3, "Edit6", "Edit16"},
        {3, "Edit16", "Edit17"},
        {3, "Edit22", "Button2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.from);
        startLine(c.kind, "B1");
        if (QString(c.from) == "MaskEdit1")
            type("MaskEdit1", "B1");
        widget(c.from)->setFocus();
        enter(c.from);
        // The next line dereferences the focus widget, which is null when nothing in the
        // application has the focus.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.to);
        delete editor;
    }
    EXPECT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
}

TEST_P(PurchaseEditorWindow, SavedBannerGoesWithItsTimer)
{
    startLine(3, "G1", true);
    click("Button2");
    ASSERT_TRUE(box.texts().isEmpty()) << box.texts().join("|").toStdString();
    auto *timer = editor->findChild<QTimer *>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    type("MaskEdit1", "G");
    // Fires the timer's signal by name at once, so the test need not wait out the 500 milliseconds
    // or run an event loop.
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(widget("Panel19")->isVisible());
    // What was typed but not yet looked up goes with the banner.
    EXPECT_EQ(text("MaskEdit1"), "");
}

// TEST_P bodies run only once they are instantiated with parameters, so the tests above depend on
// this line.
KADRILO_ON_BOTH_BACKENDS(PurchaseEditorWindow);

} // namespace
