// The product register window: add and add copy, the stock and prices it
// shows, its box checks, the barcode buttons and the picture of a copy.
#include "productfixture.h"

#include "registers/cRef_Part_Sql.h"
#include "registers/picturepage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

class PartRegisterTest : public ProductTest
{
protected:
    void SetUp() override
    {
        ProductTest::SetUp();
        // Without a database the fixture stops here and no placeholder picture is written.
        if (!db)
            return;
        writePicture("temp", qRgb(128, 128, 128));
    }
    void TearDown() override
    {
        // The window goes first, while what the base fixture set up still stands. When a test
        // opened no window, or it is already gone, the pointer is null and the delete does
        // nothing.
        delete mWindow.data();
        ProductTest::TearDown();
    }
    static void writePicture(const QString &code, QRgb colour)
    {
        // One plain colour is enough, since these tests compare files by name or by their bytes.
        // The folder is made when it is missing.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = appFile(QStringLiteral("picture\\") + code + QStringLiteral(".jpg"));
        ASSERT_TRUE(QFileInfo(file).dir().mkpath("."));
        ASSERT_TRUE(image.save(file, "JPG", 95));
    }
    TRef_Part_Sql *open()
    {
        // Meant to be called once in a test: a second call would drop the first window from
        // mWindow, and TearDown deletes just the one held there.
        mWindow = new TRef_Part_Sql;
        mWindow->show();
        QApplication::setActiveWindow(mWindow);
        return mWindow;
    }
    QLineEdit *edit(const char *name) { return mWindow->findChild<QLineEdit *>(QLatin1String(name)); }
    QString text(const char *name)
    {
        // Line edits are looked up before labels. A name that is neither gives an empty string, so
        // expecting "" of a misspelt name would pass without checking anything.
        if (auto *e = edit(name))
            return e->text();
        if (auto *l = mWindow->findChild<QLabel *>(QLatin1String(name)))
            return l->text();
        return {};
    }
    void click(const char *name) { mWindow->findChild<QPushButton *>(QLatin1String(name))->click(); }
    void type(const char *name, const QString &t)
    {
        // setText sends no key events, so a box that checks its text on leaving or on Enter has
        // not done so yet when this returns. The test must move the focus or press Enter itself.
        QLineEdit *e = edit(name);
        e->setFocus();
        e->setText(t);
    }

    // A QPointer turns null by itself when the window is destroyed elsewhere, so TearDown cannot
    // delete it a second time.
    QPointer<TRef_Part_Sql> mWindow;
};

TEST_P(PartRegisterTest, ShowsTheLotPricesBalancesAndLabelsOfTheProduct)
{
    exec("update scale set scale1 = 1, scale2 = 6, scale3 = 12, scale4 = 24, scale5 = 48");
    // P1 keeps stock by lot and has low prices of its own, 1 to 6, so that a price taken from the
    // product instead of the lot shows up at once.
    addProduct("P1", "1", 2, "", {1, 2, 3, 4, 5, 6});
    addPurchase("P1", "A", 10, true, 50, 99);
    addPurchase("P1", "B", 5, true, 60, 120);
    addSale("P1", "A", 3);
    addProduct("P2", "0", 7, "L9", {1.5, 2.25, 3, 4, 5, 6});
    exec("update product set type_price = '1' where pro_no = 'P2'");
    open();
    ASSERT_EQ(text("DBEdit1"), "P1");
    // The balance over all lots is 2 + 10 + 5 - 3 = 14. The one below is for lot A alone, where
    // the opening 2 is counted in: 2 + 10 - 3 = 9.
    EXPECT_EQ(text("Edit1"), "14");
    EXPECT_EQ(text("Edit2"), "9");
    EXPECT_EQ(text("LabelLot"), "เฉพาะ Lot No. - S/N ปัจจุบัน :A");
    // Prices come from the purchase of lot A, 50 and 99, and not from the product's 1 and 2 or
    // from lot B's 60 and 120.
    EXPECT_EQ(text("DBEdit9"), "50.00");
    EXPECT_EQ(text("DBEdit10"), "99.00");
    EXPECT_EQ(text("DBEdit14"), "95.00");
    EXPECT_EQ(text("LabelPrice1"), "x 1");
    EXPECT_EQ(text("LabelPrice2"), "x 6");
    EXPECT_EQ(text("LabelPosition"), "  NO. :1/2");
    EXPECT_EQ(text("PictureFile"), "ไม่พบรูป ...");

    mWindow->session().browse().next();
    ASSERT_EQ(text("DBEdit1"), "P2");
    // P2 has no purchases or sales, so both balances are its opening 7, and its prices are the
    // product's own 1.50 and 2.25.
    EXPECT_EQ(text("Edit1"), "7");
    EXPECT_EQ(text("Edit2"), "7");
    EXPECT_EQ(text("LabelLot"), "เฉพาะ Lot No. - S/N ปัจจุบัน :L9");
    EXPECT_EQ(text("DBEdit9"), "1.50");
    EXPECT_EQ(text("DBEdit10"), "2.25");
    // type_price 1 labels the prices with the grades A to E; P1 above shows the quantities of the
    // scale table instead, such as x 6.
    EXPECT_EQ(text("LabelPrice1"), "A");
    EXPECT_EQ(text("LabelPrice5"), "E");
    EXPECT_EQ(text("LabelPosition"), "  NO. :2/2");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST_P(PartRegisterTest, AddCopyIsRefusedUntilTheCodeChangesAndTheCopiedPictureWaitsForTheSave)
{
    addProduct("P001", "0", 0, "", {10, 20, 19, 18, 17, 16});
    exec("update product set pro_brand = 'ยี่ห้อ', warn_term = '30 ว.', pro_mix = 'M1' where pro_no = 'P001'");
    writePicture("P001", qRgb(255, 0, 0));
    // Read before the window opens and compared byte by byte at the end. A look at the picture
    // would not do, as a file written again could show the same red.
    const QByteArray original = [] {
        QFile f(appFile("picture\\P001.jpg"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    open();
    mWindow->SpeedButton7Click();
    ASSERT_EQ(mWindow->entryStateText(), "add");
    EXPECT_EQ(text("DBEdit1"), "P001");
    EXPECT_EQ(text("DBEdit7"), "ยี่ห้อ");
    // The add state shows the bare number, 20, where browsing shows two decimals, as in 50.00 in
    // the test above.
    EXPECT_EQ(text("DBEdit10"), "20");
    // The copy takes over the product's fields but not its picture: it starts on the placeholder
    // although P001.jpg exists.
    EXPECT_EQ(text("PictureFile"), "temp.jpg");

    box.clear();
    click("Button8");
    EXPECT_EQ(box.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
    // The refused save leaves the entry open with its contents, so the user can go on and change
    // the code.
    EXPECT_EQ(mWindow->entryStateText(), "add");
    EXPECT_EQ(count("select count(*) from product"), 1);

    // A picture chosen now waits: the code box still holds the source's code.
    writePicture("chosen", qRgb(0, 0, 255));
    auto *page = mWindow->findChild<PicturePage *>();
    ASSERT_NE(page, nullptr);
    // Emitting the page's signal stands in for clicking through the page. The choice must be held
    // back as pending, because storing it now would overwrite P001.jpg.
    emit page->useChosen(appFile("picture\\chosen.jpg"));
    EXPECT_EQ(mWindow->pendingPicture(), appFile("picture\\chosen.jpg"));

    // A free code, and the code box left, and the save goes through.
    type("DBEdit1", "P002");
    edit("DBEdit2")->setFocus();
    box.clear();
    click("Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    ASSERT_EQ(mWindow->entryStateText(), "normal");
    EXPECT_EQ(cell("select pro_brand from product where pro_no = 'P002'"), "ยี่ห้อ");
    EXPECT_EQ(cell("select warn_term from product where pro_no = 'P002'"), "30 ว.");
    EXPECT_EQ(cell("select pro_mix from product where pro_no = 'P002'"), "M1");
    // The last of the six prices given to addProduct, so the whole row of prices was copied and
    // not just the first ones.
    EXPECT_EQ(cell("select pro_sp5 from product where pro_no = 'P002'").toDouble(), 16);
    EXPECT_EQ(text("DBEdit1"), "P002");
    // Stored under the saved code; the source's picture is as it was.
    EXPECT_TRUE(QFile::exists(appFile("picture\\P002.jpg")));
    QFile source(appFile("picture\\P001.jpg"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(source.readAll(), original);
}

TEST_P(PartRegisterTest, AddStartsTrackedWithZeroPricesAndTheBoxesCheckTheirFlags)
{
    // Inserted in the wrong order on purpose of the check below: the list must come out sorted,
    // behind an empty entry for no group.
    exec("insert into scale_mix (pro_mix, attrib) values ('M2', 'สอง'), ('M1', 'หนึ่ง')");
    addProduct("P001");
    open();
    auto *group = mWindow->findChild<QComboBox *>("ComboBox3");
    ASSERT_NE(group, nullptr);
    QStringList groups;
    for (int i = 0; i < group->count(); ++i)
        groups << group->itemText(i);
    EXPECT_EQ(groups, QStringList({"", "M1", "M2"}));

    click("SpeedButton1");
    ASSERT_EQ(mWindow->entryStateText(), "add");
    EXPECT_EQ(text("DBEdit5"), "7");
    EXPECT_EQ(text("DBEdit6"), "1");
    EXPECT_EQ(text("DBEdit10"), "0");
    // With stock flag 1 the sale price is locked; setting the flag to 0 further down opens it. The
    // price entry below therefore has to come after that change.
    EXPECT_TRUE(edit("DBEdit10")->isReadOnly());
    EXPECT_EQ(group->currentText(), "");

    // The EAN-13 step on Enter, with the 13th-digit choice on.
    mWindow->findChild<QComboBox *>("ComboBox4")->setCurrentIndex(1);
    // The 13th digit is worked out from the twelve typed, with weights 1 and 3 in turn: 8 + 3x8 +
    // 5 + 3x1 = 40. That is already a multiple of ten, so a 0 is added.
    type("DBEdit1", "885000000001");
    QTest::keyClick(edit("DBEdit1"), Qt::Key_Return);
    EXPECT_EQ(text("DBEdit1"), "8850000000010");

    // A stock flag other than 0 or 1 is refused when the box is left.
    type("DBEdit6", "5");
    edit("DBEdit7")->setFocus();
    EXPECT_EQ(box.texts(), QStringList{"ข้อมูลผิดพลาด <Data Error>"});
    EXPECT_EQ(text("DBEdit6"), "1");
    type("DBEdit6", "0");
    edit("DBEdit7")->setFocus();
    EXPECT_FALSE(edit("DBEdit10")->isReadOnly());

    // The first sale price fills the other four in the add state.
    type("DBEdit10", "25");
    QTest::keyClick(edit("DBEdit10"), Qt::Key_Return);
    EXPECT_EQ(text("DBEdit14"), "25");

    // Entry 0 is the empty one and entry 1 is M1, so index 2 picks M2, the group looked for after
    // the save.
    group->setCurrentIndex(2);
    type("DBEdit2", "ชื่อ");
    box.clear();
    click("Button8");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(cell("select pro_mix from product where pro_no = '8850000000010'"), "M2");
    EXPECT_EQ(cell("select pro_sp4 from product where pro_no = '8850000000010'").toDouble(), 25);
}

TEST_P(PartRegisterTest, TheEan13ButtonTakesOnlyThirteenCharactersAndTheLabelButtonIsHidden)
{
    // Twelve characters, one short of what the button accepts.
    addProduct("885000000001");
    open();
    // isHidden is asked because isVisible would also be false for a button that merely sits on a
    // page not shown.
    EXPECT_TRUE(mWindow->findChild<QPushButton *>("Button9")->isHidden());
    mWindow->Button1Click();
    EXPECT_EQ(box.texts(), QStringList{"รหัส 13 หลัก ( EAN13 ) เท่านั้น"});
}

TEST_P(PartRegisterTest, EnglishCaptionsAreThoseOfTheRegister)
{
    // Set before open(), so that the window is built with the English texts already chosen.
    G.setLanguageFlag(QStringLiteral("1"));
    addProduct("P1", "0", 3, "L1");
    open();
    EXPECT_EQ(mWindow->windowTitle(), " Reference Courses / Product / Expenses");
    const std::pair<const char *, const char *> captions[] = {
        {"SpeedButton1", "&Add"},
        {"SpeedButton7", "&Add Copy"},
        {"SpeedButton3", "&Edit"},
        {"SpeedButton4", "&Delete"},
        {"SpeedButton6", "&Cancel"},
        {"Button8", "&Post"},
        {"SpeedButton2", "E&xit"},
        {"BitBtn1", "search"},
        {"Button4", "Det&ail"},
        {"Button1", "Barcode EAN13"},
        {"Button2", "Barcode Other"},
        {"Label_DBEdit1", "Product No."},
        {"Note_DBEdit1", "<Max 13 Digits>"},
        {"Label_DBEdit2", "Product Name"},
        {"Label_DBEdit3", "Unit"},
        {"Label_DBEdit4", "Group"},
        {"Label_DBEdit5", "Tax rate"},
        {"Label_DBEdit6", "Auto Stock"},
        {"Label_DBEdit7", "Ref1"},
        {"Label_DBEdit8", "Ref2"},
        {"Label_Memo1", "Use for"},
        {"Label_DBEdit9", "Purchase Price"},
        {"Label_DBEdit10", "Sale Price"},
        {"Label_DBEdit15", "Lease to buy"},
        {"Label_DBEdit16", "Pricing of"},
        {"LabelBalance", "Balance"},
        {"LabelAllLots", "All Lot No"},
        {"LabelAutoFix", " Code Ean-13  Auto Fix digit 13 "},
        {"LabelGuide", ""},
        {"LabelLot", "Only current Lot No. - S/N  :L1"},
    };
    for (const auto &[name, caption] : captions) {
        auto *o = mWindow->findChild<QObject *>(QLatin1String(name));
        ASSERT_NE(o, nullptr) << name;
        // QLabel and QAbstractButton have no common base with a text(), so the kind is found by a
        // cast. The table may name labels and buttons only: for another kind the second cast gives
        // null.
        const QString shown = qobject_cast<QLabel *>(o) ? static_cast<QLabel *>(o)->text()
                                                        : qobject_cast<QAbstractButton *>(o)->text();
        EXPECT_EQ(shown, QString::fromUtf8(caption)) << name;
    }
    const auto items = [this](const char *name) {
        auto *c = mWindow->findChild<QComboBox *>(QLatin1String(name));
        QStringList texts;
        for (int i = 0; i < c->count(); ++i)
            texts << c->itemText(i);
        return texts;
    };
    EXPECT_EQ(items("ComboBox1"), QStringList({"0 No count stock", "1 Count stock"}));
    EXPECT_EQ(items("ComboBox2"), QStringList({"Amount", "Grade"}));
    EXPECT_EQ(items("ComboBox4"), QStringList({"No", "Yes / Auto"}));

    // The search page: its choice, prompt and grid titles.
    click("BitBtn1");
    EXPECT_EQ(mWindow->findChild<QGroupBox *>("RadioGroup1")->title(), " Search By ");
    QStringList choices, titles;
    // The grid titles are collected along with the choices, because column i of the grid must
    // carry the same words as radio button i.
    for (int i = 0; i < 3; ++i) {
        choices << mWindow->findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(i))->text();
        titles
            << mWindow->findChild<QTableView *>("DBGrid1")->model()->headerData(i, Qt::Horizontal).toString();
    }
    EXPECT_EQ(choices, QStringList({"Product No", "Product Name", "Group"}));
    EXPECT_EQ(titles, choices);
    EXPECT_EQ(text("Label101"), "Search");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST_P(PartRegisterTest, PlacedAtItsCornerAndTheFlagBoxesSendTheFocusOn)
{
    exec("update scale set scale1 = 1, scale2 = 6, scale3 = 12, scale4 = 24, scale5 = 48");
    addProduct("P1");
    open();
    EXPECT_EQ(mWindow->pos(), QPoint(27, 2));
    click("SpeedButton1");
    // A right stock flag, left for any other box: on to Ref1.
    type("DBEdit6", "0");
    // The focus is asked for DBEdit9 and must end in DBEdit7, so the jump is made by the check and
    // not by the tab order.
    edit("DBEdit9")->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit7"));
    EXPECT_FALSE(edit("DBEdit10")->isReadOnly());
    // A right pricing kind: on to the first sale price, under the grade labels.
    type("DBEdit16", "1");
    edit("DBEdit2")->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit10"));
    EXPECT_EQ(text("LabelPrice1"), "A");
    // Going back to 0 brings the quantity labels again, which shows that they are redrawn on each
    // accepted change and not set once.
    type("DBEdit16", "0");
    edit("DBEdit2")->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit10"));
    EXPECT_EQ(text("LabelPrice2"), "x 6");
    // A wrong one keeps the focus in its box.
    type("DBEdit16", "2");
    // The last accepted value was 0, yet the box is put to 1, so a refusal here sets a fixed value
    // and does not restore the old one.
    edit("DBEdit2")->setFocus();
    EXPECT_EQ(box.texts(), QStringList{"ข้อมูลผิดพลาด <Data Error>"});
    EXPECT_EQ(QApplication::focusWidget(), edit("DBEdit16"));
    EXPECT_EQ(text("DBEdit16"), "1");
}

KADRILO_ON_BOTH_BACKENDS(PartRegisterTest);

} // namespace
