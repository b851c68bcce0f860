// The set window: sets and items saved, refused and deleted through its
// buttons, the product picked on the item panel, the set search and the set
// report from the print button.
#include "productfixture.h"

#include "platform/ui/previewwindow.h"
#include "registers/cfsuit_product.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

namespace {

class SuitProductWindow : public ProductTest
{
protected:
    SuitProductWindow() : ProductTest(ScriptedMessages::Strict) {}
    void SetUp() override
    {
        ProductTest::SetUp();
        if (!db)
            return;
        exec("insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, pro_sprice) "
             "values "
             "('P1', 'ปากกา', 'ด้าม', 'G1', 7, '1', 12.5), ('P2', 'ดินสอ', 'แท่ง', 'G2', 0, '0', 5)");
    }
    void TearDown() override
    {
        delete mWindow.data();
        ProductTest::TearDown();
    }
    Tfsuit_product *open()
    {
        mWindow = new Tfsuit_product;
        mWindow->show();
        QApplication::setActiveWindow(mWindow);
        return mWindow;
    }
    QLineEdit *edit(const char *name) { return mWindow->findChild<QLineEdit *>(QLatin1String(name)); }
    QString text(const char *name) { return edit(name)->text(); }
    QAbstractButton *button(const char *name)
    {
        return mWindow->findChild<QAbstractButton *>(QLatin1String(name));
    }
    void click(const char *name) { button(name)->click(); }
    QWidget *widget(const char *name) { return mWindow->findChild<QWidget *>(QLatin1String(name)); }
    // Types into a box that has the focus (Thai has no key codes to send).
    void typeInto(const char *name, const QString &typed)
    {
        QLineEdit *e = edit(name);
        e->setFocus();
        e->clear();
        e->insert(typed);
    }
    // An item picked on the panel by typing its code, then saved.
    void addItem(const char *code, const QString &qty)
    {
        click("Button1");
        typeInto("Edit1", QLatin1String(code));
        QTest::keyClick(edit("Edit1"), Qt::Key_Return);
        edit("Edit8")->setText(qty);
        click("Button4");
    }

    QPointer<Tfsuit_product> mWindow;
};

TEST_P(SuitProductWindow, SetsAndItemsAreSavedRefusedAndDeletedInOrder)
{
    open();
    EXPECT_FALSE(button("Button1")->isEnabled()); // no set, no items
    EXPECT_FALSE(button("BitBtn4")->isEnabled());

    // An empty code is refused and the add goes on.
    click("BitBtn1");
    EXPECT_EQ(static_cast<QStackedWidget *>(widget("PageControl1"))->currentWidget(), widget("TabSheet2"));
    EXPECT_FALSE(edit("DBEdit1")->isReadOnly());
    click("BitBtn4");
    EXPECT_EQ(box.texts(), QStringList{"ไม่มีรหัสข้อมูล..."});
    EXPECT_TRUE(button("BitBtn4")->isEnabled());
    typeInto("DBEdit1", "S1");
    QTest::keyClick(edit("DBEdit1"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit2"));
    edit("DBEdit2")->setText(QStringLiteral("ชุดแรก"));
    click("BitBtn4");
    EXPECT_EQ(count("select count(*) from suit"), 1);
    EXPECT_TRUE(edit("DBEdit1")->isReadOnly());
    EXPECT_TRUE(button("Button1")->isEnabled());

    // A code taken is said when the box is left, and emptied.
    box.clear();
    click("BitBtn1");
    typeInto("DBEdit1", "S1");
    edit("DBEdit2")->setFocus();
    EXPECT_EQ(box.texts(), QStringList{"รหัสซ้ำ..."});
    EXPECT_EQ(text("DBEdit1"), "");
    EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit1"));
    QTest::keyClicks(edit("DBEdit1"), "S0");
    edit("DBEdit2")->setFocus();
    edit("DBEdit2")->setText(QStringLiteral("ชุดศูนย์"));
    click("BitBtn4");
    EXPECT_EQ(text("DBEdit1"), "S1"); // the list's last row after an add
    click("NavFirst");
    ASSERT_EQ(text("DBEdit1"), "S0");

    // Items: the product typed on the panel, with quantity 1 and its first
    // sale price until changed.
    click("Button1");
    EXPECT_TRUE(widget("Panel2")->isVisible());
    typeInto("Edit1", "P2");
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);
    EXPECT_EQ(text("Edit3"), "ดินสอ");
    EXPECT_EQ(text("Edit8"), "1");
    EXPECT_EQ(text("Edit9"), "5");
    edit("Edit8")->setText("3");
    click("Button4");
    EXPECT_FALSE(widget("Panel2")->isVisible());
    EXPECT_EQ(cell("select sum from suit1 where suit_no = 'S0' and pro_no = 'P2'").toDouble(), 15);

    // A price that is no number: the message, nothing written, the panel open.
    box.clear();
    click("Button1");
    typeInto("Edit1", "P1");
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);
    edit("Edit9")->setText("abc");
    click("Button4");
    EXPECT_EQ(box.texts(), QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "});
    EXPECT_TRUE(widget("Panel2")->isVisible());
    EXPECT_EQ(count("select count(*) from suit1"), 1);
    // Left empty, quantity and price take 1 and 0.
    edit("Edit8")->clear();
    edit("Edit9")->clear();
    edit("Edit8")->setFocus();
    edit("Edit9")->setFocus();
    edit("Edit1")->setFocus();
    EXPECT_EQ(text("Edit8"), "1");
    EXPECT_EQ(text("Edit9"), "0");
    edit("Edit9")->setText("10");
    click("Button4");
    EXPECT_EQ(count("select count(*) from suit1 where suit_no = 'S0'"), 2);

    // Editing the first item shows its own quantity and rewrites that row.
    mWindow->work().items().first();
    click("Button2");
    EXPECT_EQ(text("Edit2"), "P2");
    EXPECT_EQ(text("Edit8"), "3");
    edit("Edit8")->setText("4");
    click("Button4");
    EXPECT_EQ(count("select count(*) from suit1"), 2);
    EXPECT_EQ(cell("select sum from suit1 where pro_no = 'P2'").toDouble(), 20);

    // The set goes only after its items, each after a Yes.
    box.clear();
    click("BitBtn3");
    EXPECT_EQ(box.texts(), QStringList{"ต้องลบรายการสินค้าย่อย ออกให้หมดก่อน..."});
    box.answerYes();
    click("Button3");
    box.answerYes();
    click("Button3");
    EXPECT_EQ(count("select count(*) from suit1"), 0);
    box.clear();
    box.answerYes();
    click("BitBtn3");
    EXPECT_EQ(box.texts(), (QStringList{"ต้องการลบข้อมูลนี้ ?", "ลบรายการสำเร็จ..."}));
    EXPECT_EQ(cell("select suit_no from suit"), "S1");
    EXPECT_EQ(text("DBEdit1"), "S1");
}

TEST_P(SuitProductWindow, SetSearchAndProductListFindByTheChosenColumn)
{
    exec("insert into suit (suit_no, suit_name) values ('S1', 'คณิต'), ('S2', 'ภาษา'), ('S3', 'เคมี')");
    exec("insert into suit1 (suit_no, pro_no, pro_name, pro_qty, unit_price, sum) values "
         "('S2', 'P9', 'ลบแล้ว', 1, 1, 1)");
    open();
    click("BitBtn8");
    ASSERT_TRUE(widget("Panel3")->isVisible());
    click("RadioGroup2_1"); // by name
    typeInto("Edit10", "ภา");
    QTest::keyClick(widget("DBGrid3"), Qt::Key_Return);
    EXPECT_EQ(text("Edit10"), "ภาษา");
    EXPECT_EQ(QApplication::focusWidget(), button("Button6"));
    click("Button6");
    EXPECT_FALSE(widget("Panel3")->isVisible());
    EXPECT_EQ(text("DBEdit1"), "S2");
    EXPECT_EQ(mWindow->work().items().text("pro_no"), "P9");

    // The item's product no longer exists: the panel opens with nothing loaded.
    click("Button2");
    EXPECT_TRUE(widget("Panel2")->isVisible());
    EXPECT_EQ(text("Edit2"), "");
    box.clear();
    click("Button4");
    EXPECT_EQ(box.texts(), QStringList{"ไม่มีรหัสข้อมูล..."});
    click("Button5");
    EXPECT_FALSE(widget("Panel2")->isVisible());

    // By name, typing finds the product; the search box then holds its name.
    click("Button1");
    click("RadioGroup1_1");
    typeInto("Edit1", "ปาก");
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);
    EXPECT_EQ(text("Edit2"), "P1");
    EXPECT_EQ(text("Edit1"), "ปากกา");
    EXPECT_EQ(text("Edit9"), "12.5");
    EXPECT_EQ(text("Edit6"), "7");
    click("Button4");
    EXPECT_EQ(cell("select cut_stock from suit1 where pro_no = 'P1' and suit_no = 'S2'"), "1");
}

TEST_P(SuitProductWindow, ThePrintButtonPreviewsTheShownSet)
{
    exec("insert into suit (suit_no, suit_name) values ('S1', 'ชุดเรียน')");
    exec("insert into suit1 (suit_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, sum, pro_group, "
         "cut_stock) "
         "values ('S1', 'P1', 'ปากกา', 2, 'ด้าม', 12.5, 25, 'G1', '1')");
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Thai");
        G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
        open();
        EXPECT_EQ(button("BitBtn5")->text(), english ? QStringLiteral("Cancle") : QStringLiteral("ยกเลิก"));
        click("BitBtn6");
        const QList<PreviewWindow *> previews = mWindow->findChildren<PreviewWindow *>();
        ASSERT_EQ(previews.size(), 1);
        const PreparedReport &pages = previews.front()->report();
        ASSERT_EQ(pages.pageCount(), 1);
        const QStringList texts = pages.texts(0);
        const QStringList expected{english ? "Product set" : "รายงานสินค้าจัดเป็นชุด",
                                   english ? "Set Id." : "รหัสชุดสินค้า",
                                   english ? "Set name" : "ชื่อชุดสินค้า",
                                   "S1",
                                   "ชุดเรียน",
                                   "P1",
                                   "ปากกา",
                                   "2.00",
                                   "12.50",
                                   "25.00",
                                   "ด้าม",
                                   "G1"};
        for (const QString &t : expected)
            EXPECT_TRUE(texts.contains(t)) << t.toStdString() << "\n" << pages.dump().toStdString();
        // The items' row is where it was: an edit still edits it.
        EXPECT_EQ(mWindow->work().items().recNo(), 1);
        delete mWindow.data();
    }
}

KADRILO_ON_BOTH_BACKENDS(SuitProductWindow);

} // namespace
