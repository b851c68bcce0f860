// The usage-label window, offscreen: opened from the product register for
// its product, the label choice, the offsets and the sheet it previews.
#include "printwindowfixture.h"

#include "labels/cLabel_drug.h"
#include "layouts/layouttestutil.h"
#include "platform/ui/radiogroup.h"
#include "registers/cRef_Part_Sql.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Each test opens the window through open() or through the register, drives its widgets by object
// name, and reads the result back from the preview, from G and from the messages in box.
class LabelDrugWindow : public PrintWindowTest
{
protected:
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        if (!db)
            return;
        G.SysSettings.OF_NAME = QStringLiteral("ร้านยาตัวอย่าง");
        exec("insert into how (how_no, how_type, how_to1, how_to2, how_to3, how_to4) values ('H1', 'ยาแก้ไข้', "
             "'ครั้งละ 1 เม็ด', 'ครั้งละ 2 เม็ด', 'ครั้งละ 3 เม็ด', 'หลังอาหาร')");
        addNamedProduct("P1", "พาราเซตามอล", "H1");
        // No how row is numbered H9, so P2 has a name but no usage text to look up.
        addNamedProduct("P2", "ยาหม่อง", "H9");
    }
    void TearDown() override
    {
        // A QPointer turns null once its window is gone, as after Button30, so these deletes
        // cannot hit a window twice. Both windows go before the base TearDown.
        delete mWindow.data();
        delete mRegister.data();
        PrintWindowTest::TearDown();
    }
    TLabel_drug *open(const QString &code)
    {
        mWindow = new TLabel_drug(code);
        mWindow->show();
        return mWindow;
    }
    template <class T = QLineEdit> T *child(const QString &name) { return childOf<T>(mWindow, name); }
    std::vector<bool> ticks()
    {
        std::vector<bool> t;
        for (int i = 1; i <= 12; ++i)
            t.push_back(child<QCheckBox>(QStringLiteral("CheckBox%1").arg(i))->isChecked());
        return t;
    }
    void chooseLabels(int index) { child<RadioGroup>("RadioGroup1")->button(index)->click(); }
    // The texts the preview printed, empty lines left out.
    QStringList printed()
    {
        // preview() records a failure and gives nullptr unless exactly one preview is open, so an
        // empty list can also mean that the lookup failed.
        const PreparedReport *r = preview(mWindow);
        if (!r)
            return {};
        QStringList texts = r->texts(0);
        texts.removeAll(QString());
        return texts;
    }

    QPointer<TLabel_drug> mWindow;
    QPointer<TRef_Part_Sql> mRegister;
};

TEST_P(LabelDrugWindow, TheRegistersLabelButtonOpensTheWindowOfItsCurrentProduct)
{
    // Values other than 0, so that the zeros expected below prove that opening the window resets
    // both offsets.
    G.UsageTop = 7;
    G.UsageLeft = 8;
    // The register shows the picture of a product without one of its own.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QString file = appFile(QStringLiteral("picture\\temp.jpg"));
    ASSERT_TRUE(QFileInfo(file).dir().mkpath("."));
    ASSERT_TRUE(picture.save(file, "JPG"));
    mRegister = new TRef_Part_Sql;
    mRegister->show();
    QApplication::setActiveWindow(mRegister);
    ASSERT_TRUE(mRegister->findChild<QPushButton *>("Button9")->isHidden());
    // Button9 is hidden here, so the handler is called directly. It returns while the window is
    // still open, although that window is modal.
    mRegister->Button9Click();
    const QList<TLabel_drug *> windows = mRegister->findChildren<TLabel_drug *>();
    ASSERT_EQ(windows.size(), 1);
    mWindow = windows.front();
    EXPECT_TRUE(mWindow->isModal());
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(child(QStringLiteral("EditCode%1").arg(i))->text(), "P1") << i;
    EXPECT_EQ(ticks(), std::vector<bool>(12, true));
    EXPECT_EQ(child<RadioGroup>("RadioGroup1")->itemIndex(), 0);
    EXPECT_EQ(child<RadioGroup>("RadioGroup2")->itemIndex(), 0);
    EXPECT_EQ(child("Edit1")->text(), "0");
    EXPECT_EQ(child("Edit2")->text(), "0");
    EXPECT_EQ(G.UsageTop, 0);
    EXPECT_EQ(G.UsageLeft, 0);
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST_P(LabelDrugWindow, TheLabelChoiceAndTheUsageTextChooseWhatPrints)
{
    open(QStringLiteral("P1"));
    chooseLabels(1);
    std::vector<bool> top(12, false);
    std::fill(top.begin(), top.begin() + 6, true);
    EXPECT_EQ(ticks(), top);
    chooseLabels(2);
    std::vector<bool> bottom(12, true);
    std::fill(bottom.begin(), bottom.begin() + 6, false);
    EXPECT_EQ(ticks(), bottom);

    // The index counts from 0, so 2 picks the third usage text, how_to3; how_to4 follows it on
    // each label whatever the level shown here.
    child<RadioGroup>("RadioGroup2")->setItemIndex(2);
    // Empty offsets print at 0 and show it.
    child("Edit1")->clear();
    child("Edit2")->setText(QStringLiteral("2.5"));
    child<QPushButton>("Button23")->click();
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    EXPECT_EQ(child("Edit1")->text(), "0");
    QStringList six;
    for (int i = 0; i < 6; ++i)
        six += {"ร้านยาตัวอย่าง", "ยาแก้ไข้", "พาราเซตามอล", "ครั้งละ 3 เม็ด", "หลังอาหาร"};
    EXPECT_EQ(printed(), six);
    const PreparedReport *r = preview(mWindow);
    ASSERT_NE(r, nullptr);
    // Edit2 is the horizontal offset and Edit1 the vertical one: 2.5 and the emptied box give the
    // point (2.5, 0).
    EXPECT_EQ(r->page.printableRect().topLeft(), QPointF(2.5, 0));
    // The bottom half: the first label printed is row 4's.
    EXPECT_NEAR(textElements(*r, 0).front()->box.top(), 113.24, 1e-6);
    EXPECT_EQ(G.UsageProNo, "P1");
    EXPECT_EQ(G.UsageLevel, 2);
    // Without this the next print could leave two previews open, and preview() accepts only one.
    closePreviews(mWindow);

    // The window stays and prints again; no label ticked gives an empty page.
    chooseLabels(0);
    // The window opens at index 0 with all twelve boxes ticked; clicking that choice is what
    // clears them, so this print has no label to draw.
    child<QPushButton>("Button23")->click();
    r = preview(mWindow);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->pageCount(), 1);
    EXPECT_TRUE(printed().isEmpty());
    closePreviews(mWindow);
}

TEST_P(LabelDrugWindow, AProductWithoutADescriptionPrintsTheOfficeOnly)
{
    open(QStringLiteral("P2"));
    child<QPushButton>("Button23")->click();
    // All twelve boxes are ticked on opening, and with no usage row each label keeps just the
    // office name, even though P2 has a product name.
    EXPECT_EQ(printed(), QStringList(12, QStringLiteral("ร้านยาตัวอย่าง")));
    closePreviews(mWindow);
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST_P(LabelDrugWindow, AnOffsetThatIsNoNumberStopsThePrint)
{
    open(QStringLiteral("P1"));
    // The comma makes the conversion fail before the product is stored in G, so no preview opens
    // and UsageProNo keeps its empty start value.
    child("Edit1")->setText(QStringLiteral("1,5"));
    child<QPushButton>("Button23")->click();
    EXPECT_EQ(box.texts(), QStringList{"'1,5' is not a valid floating point value"});
    EXPECT_EQ(previews(mWindow), 0);
    EXPECT_EQ(G.UsageProNo, QString());
}

TEST_P(LabelDrugWindow, EnglishCaptionsAndChoices)
{
    // Set before either window is built, since the captions and the opening choice depend on it:
    // RadioGroup1 starts at 3 here but at 0 without the flag.
    G.setLanguageFlag(QStringLiteral("1"));
    mRegister = new TRef_Part_Sql;
    EXPECT_EQ(mRegister->findChild<QPushButton *>("Button9")->text(), "Label");
    open(QStringLiteral("P1"));
    EXPECT_EQ(child<RadioGroup>("RadioGroup1")->itemIndex(), 3);
    EXPECT_EQ(child<RadioGroup>("RadioGroup1")->button(2)->text(), "Half of Buttom");
    EXPECT_EQ(child<RadioGroup>("RadioGroup2")->button(0)->text(), "Level 1");
    EXPECT_EQ(child<RadioGroup>("RadioGroup2")->itemIndex(), 0);
    EXPECT_EQ(ticks(), std::vector<bool>(12, true));
    child<QPushButton>("Button30")->click();
    // No event loop runs in the test, so the pending deletion has to be delivered by hand before
    // mWindow can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mWindow.isNull());
}

KADRILO_ON_BOTH_BACKENDS(LabelDrugWindow);

} // namespace
