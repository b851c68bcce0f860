// The price-level window and the product report window through their
// buttons: what they show, write and tell.
#include "productfixture.h"

#include "registers/cexport_product.h"
#include "registers/cfscale.h"
#include "registers/productexport.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

namespace {

// Keeps one window at a time and reaches its controls by object name, so the tests press the real
// buttons. The message box is strict here, unlike the fixture's default.
class ProductWindows : public ProductTest
{
protected:
    ProductWindows() : ProductTest(ScriptedMessages::Strict) {}
    void TearDown() override
    {
        // The window goes before the base teardown, so it does not outlive the fixture it was
        // opened on. Deleting null is harmless when a test opened none.
        delete mWindow.data();
        ProductTest::TearDown();
    }
    template <class W> W *open(W *window)
    {
        // A window left from an earlier call is deleted first; the helpers below search only the
        // latest one. The concrete type is returned so that a test can call the window's own
        // methods.
        delete mWindow.data();
        mWindow = window;
        window->show();
        QApplication::setActiveWindow(window);
        return window;
    }
    template <class T = QWidget> T *child(const char *name)
    {
        // The type counts as well as the name: a control of another class is reported as not
        // found.
        T *w = mWindow->findChild<T *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char *name) { child<QAbstractButton>(name)->click(); }
    bool enabled(const char *name) { return child(name)->isEnabled(); }
    QStringList scaleBoxes()
    {
        QStringList texts;
        // The boxes are numbered from 1. The temporary Latin-1 bytes live until the end of the
        // full expression, long enough for the lookup.
        for (int i = 1; i <= 5; ++i)
            texts << child<QLineEdit>(QStringLiteral("DBEdit%1").arg(i).toLatin1().constData())->text();
        return texts;
    }
    void setScaleBox(int i, const QString &text)
    {
        child<QLineEdit>(QStringLiteral("DBEdit%1").arg(i).toLatin1().constData())->setText(text);
    }
    // The stored thresholds as "1/6/12/24/48".
    QString scaleRow()
    {
        QStringList values;
        // A column name cannot be a bound parameter, so it is put into the statement. Going
        // through double gives both backends the same text, such as "5.5" or "48", whatever scale
        // the column returns.
        for (int i = 1; i <= 5; ++i)
            values << QString::number(cell(QStringLiteral("select scale%1 from scale").arg(i)).toDouble());
        return values.join('/');
    }
    static QStringList gridColumn(QTableView *grid, int column)
    {
        QStringList texts;
        QAbstractItemModel *m = grid->model();
        // Reads the display text as the grid shows it, so numbers come formatted, for example
        // "7.00".
        for (int r = 0; r < m->rowCount(); ++r)
            texts << m->index(r, column).data().toString();
        return texts;
    }

    // Becomes null by itself when the window is destroyed elsewhere, which keeps the deletes above
    // from freeing it twice.
    QPointer<QWidget> mWindow;
};

TEST_P(ProductWindows, ScaleSavesTheFiveThresholdsAndRefusesWithoutWriting)
{
    // Set before the window opens, because the boxes are expected to show this row right after
    // opening.
    exec("update scale set scale1 = 1, scale2 = 6, scale3 = 12, scale4 = 24, scale5 = 48");
    auto *w = open(new Tfscale);
    EXPECT_EQ(scaleBoxes(), QStringList({"1", "6", "12", "24", "48"}));
    EXPECT_TRUE(child<QLineEdit>("DBEdit1")->isReadOnly());
    EXPECT_FALSE(enabled("SpeedButton8"));

    click("SpeedButton3");
    ASSERT_TRUE(w->editing());
    EXPECT_FALSE(child<QLineEdit>("DBEdit1")->isReadOnly());
    EXPECT_FALSE(enabled("SpeedButton2"));

    // Each refusal: its message, the row as it was, still editing.
    struct Case
    {
        int box;
        const char *typed;
        const char *message;
    };
    // The first member is the number of the box. An empty box has its own message; letters and a
    // blank inside a number share the general one.
    const Case cases[] = {{3, "", "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"},
                          {2, "abc", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "},
                          {5, "4 8", "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        setScaleBox(c.box, QString::fromUtf8(c.typed));
        box.clear();
        click("SpeedButton8");
        EXPECT_EQ(box.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(w->editing());
        // Read from the database, not from the boxes: the four valid values must not be written
        // when the fifth is refused.
        EXPECT_EQ(scaleRow(), "1/6/12/24/48");
        // Also clears the way for the next case, which would otherwise still hold this one's bad
        // text and be refused for the wrong reason.
        click("SpeedButton6"); // cancel shows the row again
        EXPECT_FALSE(w->editing());
        EXPECT_EQ(scaleBoxes(), QStringList({"1", "6", "12", "24", "48"}));
        // Back to editing for the next case; after the last one this leaves the window ready for
        // the successful save below.
        click("SpeedButton3");
    }

    const QStringList typed{"2", "5.5", "10", "20", "40"};
    for (int i = 1; i <= 5; ++i)
        setScaleBox(i, typed[i - 1]);
    box.clear();
    click("SpeedButton8");
    // A successful save says nothing; only refusals give a message.
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_FALSE(w->editing());
    EXPECT_TRUE(child<QLineEdit>("DBEdit3")->isReadOnly());
    EXPECT_EQ(scaleRow(), "2/5.5/10/20/40");
    EXPECT_EQ(scaleBoxes(), typed);
}

TEST_P(ProductWindows, ExportProductListsAndTellsWhatItsCsvButtonsWrote)
{
    // P1 is tracked: 10 bought less 3 sold gives the balance 7. P2 is not, so its sale of 4 leaves
    // the balance at its base quantity of 0.
    addProduct("P1", "1");
    addPurchase("P1", "A", 10, true, 50, 99);
    addSale("P1", "A", 3);
    addProduct("P2", "0");
    addSale("P2", "", 4);
    auto *w = open(new Texport_product);
    EXPECT_EQ(w->pos(), QPoint(15, 5));
    EXPECT_EQ(child<QLabel>("Label1")->text(), "ชื่อสินค้า ที่ต้องการค้นหา");
    for (const char *b : {"BitBtn1", "BitBtn2", "BitBtn3"})
        EXPECT_FALSE(enabled(b)) << b;

    // Nothing found: the buttons stay off.
    child<QLineEdit>("Edit1")->setText("nothing");
    // The first search runs with the default choice of field, before any radio button is pressed.
    click("Button1");
    EXPECT_FALSE(enabled("BitBtn2"));

    click("RadioGroup1_5"); // all products
    EXPECT_EQ(child<QLabel>("Label1")->text(), "สินค้าทั้งหมด");
    // The order by code makes the row order P1, P2 that the grid checks below rely on.
    click("RadioGroup2_1"); // by code
    click("Button1");
    for (const char *b : {"BitBtn1", "BitBtn2", "BitBtn3"})
        EXPECT_TRUE(enabled(b)) << b;
    auto *products = child<QTableView>("DBGrid1");
    EXPECT_EQ(gridColumn(products, 0), QStringList({"P1", "P2"}));
    EXPECT_EQ(gridColumn(products, 8), QStringList({"7.00", "0.00"})); // the untracked one counts nothing
    EXPECT_EQ(products->model()->headerData(8, Qt::Horizontal).toString(), "จำนวนคงเหลือ");
    auto *lots = child<QTableView>("DBGrid2");
    // The lot grid has its own balance in column 10; lot A accounts for all of P1's 7.
    EXPECT_EQ(gridColumn(lots, 0), QStringList{"A"});
    EXPECT_EQ(gridColumn(lots, 10), QStringList{"7.00"});

    // The product file: the routine's messages, then the completion.
    const QString csv = db->folder() + QStringLiteral("CSV/");
    box.clear();
    click("BitBtn2");
    // The list is compared whole, so wording, blanks and order all count. The saving message gives
    // the path with a forward slash before the file name, the completion with a backslash, hence
    // the two ways of building it.
    EXPECT_EQ(box.texts(),
              (QStringList{"จำนวน 53 Columns", "บันทึกลงแฟ้ม  " + csv + "รายการทะเบียนสินค้า.csv สำเร็จ...",
                           "ดำเนินการสร้างแฟ้ม " + db->folder() + "CSV\\รายการทะเบียนสินค้า.csv เรียบร้อยแล้ว..."}));
    // The barcode file: the routine's messages only.
    box.clear();
    click("BitBtn3");
    EXPECT_EQ(box.texts(),
              (QStringList{"จำนวน 3 Columns", "บันทึกลงแฟ้ม  " + csv + "รายการข้อมูลพิมพ์บาร์โค๊ด.csv สำเร็จ..."}));
    EXPECT_TRUE(QFile::exists(csv + "รายการข้อมูลพิมพ์บาร์โค๊ด.csv"));

    // A file that cannot be written: the failures, never the completion.
    ASSERT_TRUE(QFile::remove(csv + "รายการทะเบียนสินค้า.csv"));
    // A directory of the same name makes opening the file for writing fail without depending on
    // access rights. The file written above has to be removed first, or mkdir would fail.
    ASSERT_TRUE(QDir(csv).mkdir("รายการทะเบียนสินค้า.csv"));
    box.clear();
    click("BitBtn2");
    const QStringList texts = box.texts();
    // Guards the call of last() below, which needs a list that is not empty.
    ASSERT_FALSE(texts.isEmpty());
    // The two failure texts differ by one letter, so they are two separate messages: the first may
    // stand anywhere, the second must close the sequence.
    EXPECT_TRUE(texts.contains("ไม่สามารถดำเนิการได้...")) << texts.join('\n').toStdString();
    EXPECT_EQ(texts.last(), "ไม่สามารถดำเนินการได้...");
    for (const QString &t : texts)
        EXPECT_FALSE(t.startsWith("ดำเนินการสร้างแฟ้ม")) << t.toStdString();
}

TEST_P(ProductWindows, ExportProductInEnglishWritesTheEnglishFileWithoutTheThaiCompletion)
{
    // Set before the window is opened, since title, captions and column headers are checked
    // straight after opening, with no step that would refresh them.
    G.setLanguageFlag(QStringLiteral("1"));
    addProduct("P1");
    // The returned pointer is not needed; the checks go through mWindow and child().
    open(new Texport_product);
    EXPECT_EQ(mWindow->windowTitle(), " Report Product");
    EXPECT_EQ(child<QAbstractButton>("BitBtn2")->text(), "&Export to CSV");
    EXPECT_EQ(child<QLabel>("Label1")->text(), "Search for...");
    EXPECT_EQ(child<QTableView>("DBGrid1")->model()->headerData(8, Qt::Horizontal).toString(), "Balance");
    click("RadioGroup1_5");
    click("Button1");
    box.clear();
    click("BitBtn2");
    const QString file = db->folder() + QStringLiteral("CSV/Reference Product.csv");
    // Exactly two messages: the column count stays in Thai, the saving message is English, and no
    // completion follows as it does in the Thai run. The file name changes with the language too.
    EXPECT_EQ(box.texts(), (QStringList{"จำนวน 53 Columns", "Save  " + file + " OK..."}));
    EXPECT_TRUE(QFile::exists(file));
}

KADRILO_ON_BOTH_BACKENDS(ProductWindows);

} // namespace
