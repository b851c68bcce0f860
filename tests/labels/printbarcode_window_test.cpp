// The barcode printing window, offscreen: the product list and its picks,
// the options of each language, the print buttons' checks and the sheet
// each one previews.
#include "printwindowfixture.h"

#include "labels/cprint_barcode.h"
#include "layouts/layouttestutil.h"
#include "platform/ui/radiogroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

class PrintBarcodeWindow : public PrintWindowTest
{
protected:
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        if (!db)
            return;
        addNamedProduct("B100", "ยาสีฟัน");
        addNamedProduct("A200", "แปรงสีฟัน");
        addNamedProduct("885000000001", "ขนม");
        addNamedProduct("C300", "ยาสีฟัน"); // the same name as B100, later by code
        addNamedProduct("885000000001A", "ถุงผ้า");
    }
    void TearDown() override
    {
        delete mWindow.data();
        PrintWindowTest::TearDown();
    }
    Tprint_barcode *open()
    {
        mWindow = new Tprint_barcode;
        mWindow->show();
        return mWindow;
    }
    template <class T = QLineEdit> T *child(const QString &name) { return childOf<T>(mWindow, name); }
    QString text(const char *name) { return child(QLatin1String(name))->text(); }
    int option(const char *name) { return child<RadioGroup>(QLatin1String(name))->itemIndex(); }
    void choose(const char *name, int index)
    {
        RadioGroup *g = child<RadioGroup>(QLatin1String(name));
        g->setItemIndex(index);
    }
    void search(const QString &typed)
    {
        child("Edit5")->setText(typed);
        mWindow->Edit5Enter();
    }
    // Ticks only the given positions of a print page.
    void tickOnly(const QString &page, int count, std::initializer_list<int> positions)
    {
        for (int k = 1; k <= count; ++k)
            child<QCheckBox>(page + QString::number(k))->setChecked(false);
        for (const int k : positions)
            child<QCheckBox>(page + QString::number(k))->setChecked(true);
    }

    QPointer<Tprint_barcode> mWindow;
};

TEST_P(PrintBarcodeWindow, TheFirstActivationListsByNameInThaiAndByCodeInEnglish)
{
    struct Case
    {
        const char *flag;
        int searchBy, position;
        const char *firstCode, *firstName;
        const char *title;
    };
    const Case cases[] = {
        {"0", 1, 1, "885000000001", "ขนม", "พิมพ์บาร์โค๊ด บนป้าย Sticker เอนกประสงค์"},
        {"1", 0, 0, "885000000001", "ขนม", " Print Barcode"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag);
        G.setLanguageFlag(QString::fromLatin1(c.flag));
        G.BarcodeText = QStringLiteral("untouched");
        open();
        EXPECT_EQ(mWindow->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(option("RadioGroup6"), c.searchBy);
        EXPECT_EQ(option("RadioGroup4"), c.position);
        EXPECT_EQ(option("RadioGroup1"), 0);
        EXPECT_EQ(option("RadioGroup2"), 0);
        EXPECT_EQ(option("RadioGroup3"), 0);
        EXPECT_EQ(text("Edit3"), "2");
        EXPECT_EQ(text("Edit4"), "6");
        EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 0);
        int ticked = 0;
        for (QCheckBox *b : mWindow->findChildren<QCheckBox *>())
            ticked += b->isChecked();
        EXPECT_EQ(ticked, 84);
        // The grid's first row: by name "ขนม" comes first in Thai order; by
        // code "885000000001" sorts before the letters.
        const QAbstractItemModel *grid = child<QTableView>("DBGrid1")->model();
        EXPECT_EQ(grid->rowCount(), 5);
        EXPECT_EQ(grid->index(0, 0).data().toString(), QString::fromLatin1(c.firstCode));
        EXPECT_EQ(text("Edit1"), QString::fromLatin1(c.firstCode));
        EXPECT_EQ(text("Edit2"), QString::fromUtf8(c.firstName));
        EXPECT_EQ(G.BarcodeText, "untouched");
        delete mWindow.data();
    }
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST_P(PrintBarcodeWindow, SearchAndGridClickPickAProduct)
{
    open();
    // By name: a prefix finds the first row in name order; Enter runs it.
    child("Edit5")->setFocus();
    child("Edit5")->setText(QStringLiteral("แปรง"));
    QTest::keyClick(child("Edit5"), Qt::Key_Return);
    EXPECT_EQ(text("Edit1"), "A200");
    EXPECT_EQ(G.BarcodeText, "A200");
    // No match keeps the current row.
    search(QStringLiteral("zzz"));
    EXPECT_EQ(text("Edit1"), "A200");

    // A click on the second of two rows named alike picks the first of them.
    QAbstractItemModel *grid = child<QTableView>("DBGrid1")->model();
    int secondToothpaste = -1;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->index(row, 0).data().toString() == QLatin1String("C300"))
            secondToothpaste = row;
    ASSERT_GE(secondToothpaste, 0);
    mWindow->DBGrid1CellClick(secondToothpaste);
    EXPECT_EQ(text("Edit5"), "ยาสีฟัน");
    EXPECT_EQ(text("Edit1"), "B100");
    EXPECT_EQ(text("Edit2"), "ยาสีฟัน");

    // By code: the search runs on the codes, and the click picks that very row.
    child<RadioGroup>("RadioGroup6")->button(0)->click();
    EXPECT_EQ(grid->index(0, 0).data().toString(), "885000000001");
    search(QStringLiteral("C3"));
    EXPECT_EQ(text("Edit1"), "C300");
    mWindow->DBGrid1CellClick(grid->rowCount() - 1);
    EXPECT_EQ(text("Edit1"), "C300");
    EXPECT_EQ(text("Edit5"), "C300");
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

// Twelve digits are refused by the EAN-13 buttons unless picked with the
// automatic thirteenth digit; thirteen characters with a letter are refused
// too, with the window's message, and never reach the sheet.
TEST_P(PrintBarcodeWindow, TheEan13ButtonsTakeThirteenDigitsOnly)
{
    open();
    child<RadioGroup>("RadioGroup6")->button(0)->click();
    search(QStringLiteral("885000000001"));
    ASSERT_EQ(text("Edit1"), "885000000001");
    child<QPushButton>("Button1")->click();
    EXPECT_EQ(box.texts(), QStringList{"พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ..."});
    EXPECT_EQ(previews(mWindow), 0);

    box.clear();
    search(QStringLiteral("885000000001A"));
    ASSERT_EQ(text("Edit1"), "885000000001A");
    child<QPushButton>("Button2")->click();
    EXPECT_EQ(box.texts(), QStringList{"พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ..."});
    EXPECT_EQ(previews(mWindow), 0);
    EXPECT_EQ(G.BarcodeName, QString());

    // With the option, the pick gains the check digit and prints.
    box.clear();
    choose("RadioGroup1", 1);
    search(QStringLiteral("885000000001"));
    // The search lands on the first code with that prefix: the 12-digit one.
    EXPECT_EQ(text("Edit1"), "8850000000010");
    EXPECT_EQ(G.BarcodeText, "8850000000010");
    child<QPushButton>("Button3")->click();
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    // Leaving the code box normalises what it holds the same way.
    child("Edit1")->setText(QStringLiteral("885000000001"));
    mWindow->Edit1Exit();
    EXPECT_EQ(text("Edit1"), "8850000000010");
    EXPECT_EQ(G.BarcodeText, "8850000000010");
    const PreparedReport *sheet = preview(mWindow);
    ASSERT_NE(sheet, nullptr);
    const auto barcodes = elementsOf(*sheet, 0, PageElement::Kind::Barcode);
    ASSERT_EQ(barcodes.size(), 24u);
    EXPECT_EQ(barcodes.front()->barcode->text, "8850000000010");
    closePreviews(mWindow);
}

TEST_P(PrintBarcodeWindow, TheCode128ButtonsTakeEvenLengthsWithTheirMessages)
{
    struct Case
    {
        const char *flag;
        const char *button;
        const char *message; // nullptr: silent
    };
    const Case cases[] = {
        {"0", "Button6", "พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ..."},
        {"1", "Button6", "For even digit only ...etc 2, 4 , 6, 8, 10, or 12"},
        {"1", "Button7", "For even digit only ...For even digit only ...etc 2, 4 , 6, 8, 10, or 12"},
        {"1", "Button4", "For even digit only ...For even digit only ...etc 2, 4 , 6, 8, 10, or 12"},
        {"1", "Button1", "For code EAN 13 only ..."},
        {"2", "Button6", nullptr},
        {"2", "Button1", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.button);
        G.setLanguageFlag(QString::fromLatin1(c.flag));
        open();
        child<RadioGroup>("RadioGroup6")->button(0)->click();
        search(QStringLiteral("885000000001A")); // thirteen characters
        ASSERT_EQ(text("Edit1"), "885000000001A");
        box.clear();
        child<QPushButton>(QLatin1String(c.button))->click();
        EXPECT_EQ(box.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(previews(mWindow), 0);
        delete mWindow.data();
    }
}

// A print copies the options, the name and the page's ticks, and previews
// the sheet of its button; a margin that is no number stops it.
TEST_P(PrintBarcodeWindow, APrintPreviewsTheSheetOfItsButtonWithTheOptions)
{
    open();
    search(QStringLiteral("แปรง"));
    choose("RadioGroup2", 1);
    choose("RadioGroup3", 1);
    choose("RadioGroup4", 2);
    child("Edit3")->setText(QStringLiteral("0"));
    child("Edit4")->setText(QStringLiteral("1.5"));
    tickOnly(QStringLiteral("A9_"), 30, {2, 30});
    child<QPushButton>("Button7")->click();
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    const PreparedReport *sheet = preview(mWindow);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->page.pageSize(), QSizeF(160, 220));
    const auto barcodes = elementsOf(*sheet, 0, PageElement::Kind::Barcode);
    ASSERT_EQ(barcodes.size(), 2u);
    const StickerSheet &a9 = barcodeSheet(BarcodeSheetKind::A9Code128);
    EXPECT_EQ(barcodes[0]->rect.topLeft(), QPointF(1.5, 0) + a9.barcodeBox(1).topLeft());
    EXPECT_EQ(barcodes[0]->barcode->text, "A200");
    QStringList names;
    for (const PageElement *e : textElements(*sheet, 0))
        if (e->text == QStringLiteral("แปรงสีฟัน")) {
            names += e->text;
            EXPECT_EQ(Qt::Alignment(e->align) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        }
    EXPECT_EQ(names.size(), 2) << sheet->texts(0).join('|').toStdString();
    EXPECT_EQ(elementsOf(*sheet, 0, PageElement::Kind::Line).size(), 9u);
    EXPECT_EQ(G.BarcodeName, "แปรงสีฟัน");
    EXPECT_EQ(G.BarcodeLeft, 1.5);
    closePreviews(mWindow);

    // The A4 page kept its own ticks: all thirty.
    child<QPushButton>("Button6")->click();
    sheet = preview(mWindow);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(elementsOf(*sheet, 0, PageElement::Kind::Barcode).size(), 30u);
    EXPECT_EQ(sheet->page.pageSize(), QSizeF(210, 297));
    closePreviews(mWindow);

    child("Edit3")->setText(QString());
    G.BarcodeName.clear();
    child<QPushButton>("Button7")->click();
    EXPECT_EQ(box.texts(), QStringList{"'' is not a valid floating point value"});
    EXPECT_EQ(previews(mWindow), 0);
    EXPECT_EQ(G.BarcodeName, QString());
}

// An empty product table leaves both boxes empty, and every button refuses.
TEST_P(PrintBarcodeWindow, WithoutProductsEveryButtonRefuses)
{
    exec("delete from product");
    open();
    EXPECT_EQ(text("Edit1"), QString());
    EXPECT_EQ(text("Edit2"), QString());
    for (const char *b : {"Button1", "Button6", "Button2", "Button7", "Button3", "Button4"})
        child<QPushButton>(QLatin1String(b))->click();
    EXPECT_EQ(box.texts().size(), 6);
    EXPECT_EQ(previews(mWindow), 0);
}

KADRILO_ON_BOTH_BACKENDS(PrintBarcodeWindow);

} // namespace
