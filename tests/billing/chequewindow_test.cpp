// The cheque printing window, offscreen: its options in each language, the
// words recomputed from the amount, and every print taking the cheque
// offsets the print settings hold at that moment.
#include "billing/chequelayout.h"
#include "billing/cprn_cheque.h"
#include "labels/printwindowfixture.h"
#include "layouts/layouttestutil.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class ChequeWindow : public PrintWindowTest
{
protected:
    void TearDown() override
    {
        delete mWindow.data();
        PrintWindowTest::TearDown();
    }
    Tprn_cheque *open()
    {
        mWindow = new Tprn_cheque;
        mWindow->show();
        return mWindow;
    }
    template <class T = QLineEdit> T *child(const QString &name) { return childOf<T>(mWindow, name); }
    QString words() { return child<QLabel>("LabelWords")->text(); }
    // Where the preview printed `text`, from the paper's corner.
    static QPointF placeOf(const PreparedReport &r, const QString &text)
    {
        const PageElement *e = findText(r, 0, text);
        EXPECT_NE(e, nullptr) << text.toStdString() << " in " << r.texts(0).join('|').toStdString();
        return e ? e->box.topLeft() : QPointF();
    }

    QPointer<Tprn_cheque> mWindow;
};

TEST_P(ChequeWindow, TheOptionsAndWordsOfEachLanguage)
{
    struct Case
    {
        const char *flag;
        const char *title;
        int strike, position, dateForm;
        const char *zeroWords;
        const char *crossItem;
    };
    const Case cases[] = {
        {"0", " พิมพ์เช็ค", 0, 0, 0, "ศูนย์บาทถ้วน", "ไม่ขีดคร่อม"},
        {"1", " Print Cheque", 1, 1, 1, " Baht Only ", "No Stress"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag);
        G.setLanguageFlag(QString::fromLatin1(c.flag));
        open();
        EXPECT_EQ(mWindow->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<RadioGroup>("RadioGroup1")->itemIndex(), 0);
        EXPECT_EQ(child<RadioGroup>("RadioGroup2")->itemIndex(), c.strike);
        EXPECT_EQ(child<RadioGroup>("RadioGroup3")->itemIndex(), c.position);
        EXPECT_EQ(child<RadioGroup>("RadioGroup4")->itemIndex(), c.dateForm);
        EXPECT_EQ(child<RadioGroup>("RadioGroup1")->button(0)->text(), QString::fromUtf8(c.crossItem));
        EXPECT_EQ(child("Edit2")->text(), "0");
        EXPECT_EQ(words(), QString::fromUtf8(c.zeroWords));
        EXPECT_EQ(child<ThaiDateBox>("DateTimePicker1")->date(), QDate::currentDate());
        delete mWindow.data();
    }
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

// Enter in the amount and leaving it give the words; an amount that is no
// number is told and the words stay.
TEST_P(ChequeWindow, TheWordsFollowTheAmountOnEnterAndOnLeaving)
{
    open();
    QApplication::setActiveWindow(mWindow);
    QLineEdit *amount = child("Edit2");
    amount->setFocus();
    amount->setText(QStringLiteral("1500"));
    EXPECT_EQ(words(), "ศูนย์บาทถ้วน"); // not while typing
    QTest::keyClick(amount, Qt::Key_Return);
    EXPECT_EQ(words(), " หนึ่งพัน ห้าร้อยบาทถ้วน");

    amount->setText(QStringLiteral("1,500"));
    QTest::keyClick(amount, Qt::Key_Return);
    EXPECT_EQ(box.texts(), QStringList{"'1,500' is not a valid floating point value"});
    EXPECT_EQ(words(), " หนึ่งพัน ห้าร้อยบาทถ้วน");
    EXPECT_EQ(QApplication::focusWidget(), amount);

    // Leaving the amount for the date.
    amount->setText(QStringLiteral("21.50"));
    child("DateTimePicker1")->setFocus();
    EXPECT_EQ(words(), " ยี่สิบเอ็ดบาท ห้าสิบสตางค์ ");

    // Enter walks the date and the payee to the amount.
    QTest::keyClick(child("DateTimePicker1"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child("Edit1"));
    QTest::keyClick(child("Edit1"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), amount);
    EXPECT_EQ(box.texts().size(), 1);
}

// The offsets come from PRN_C_TOP and PRN_C_LEFT, which the print settings
// write (CHEQUE_TOP and CHEQUE_LEFT are written by nothing), and a change
// takes effect at the next print of the same window.
TEST_P(ChequeWindow, EveryPrintReadsTheOffsetsOfThePrintSettings)
{
    exec("update tarnsys set PRN_C_TOP = 4, PRN_C_LEFT = 12, CHEQUE_TOP = 40, CHEQUE_LEFT = 30");
    open();
    child("Edit1")->setText(QStringLiteral("นายทดสอบ ระบบ"));
    child("Edit2")->setText(QStringLiteral("1500"));
    child<RadioGroup>("RadioGroup1")->setItemIndex(2);
    child<QPushButton>("Button2")->click();
    const PreparedReport *r = preview(mWindow);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->page.pageSize().width(), 225.30, 1e-6);
    EXPECT_EQ(placeOf(*r, QStringLiteral("นายทดสอบ ระบบ")), QPointF(12 + 27.0, 4 + 19.1));
    EXPECT_EQ(placeOf(*r, QStringLiteral("***1,500.00***")), QPointF(12 + 115.9, 4 + 36.2));
    EXPECT_EQ(placeOf(*r, QStringLiteral(" หนึ่งพัน ห้าร้อยบาทถ้วน")), QPointF(12 + 27.0, 4 + 26.7));
    EXPECT_TRUE(r->texts(0).contains(QStringLiteral("&CO")));
    EXPECT_FALSE(r->texts(0).contains(QStringLiteral("/  /  /  /  /  / ")));
    closePreviews(mWindow);

    exec("update tarnsys set PRN_C_TOP = 0.5, PRN_C_LEFT = 2");
    child<RadioGroup>("RadioGroup2")->setItemIndex(1);
    child<QPushButton>("Button3")->click();
    r = preview(mWindow);
    ASSERT_NE(r, nullptr);
    EXPECT_GT(r->page.pageSize().width(), r->page.pageSize().height());
    EXPECT_EQ(placeOf(*r, QStringLiteral("***1,500.00***")), QPointF(2 + 115.9, 0.5 + 36.0));
    EXPECT_EQ(placeOf(*r, QStringLiteral("/  /  /  /  /  / ")), QPointF(2 + 151.1, 0.5 + 19.84));
    closePreviews(mWindow);
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

// The English window prints the English words and, by its defaults, the
// strike at the high place and the date in the form's boxes.
TEST_P(ChequeWindow, TheEnglishDefaultsPrintTheStrikeHighAndTheDateBoxes)
{
    G.setLanguageFlag(QStringLiteral("1"));
    open();
    child<ThaiDateBox>("DateTimePicker1")->setDate(QDate(2024, 3, 5));
    child("Edit2")->setText(QStringLiteral("1500"));
    child<QPushButton>("Button2")->click();
    const PreparedReport *r = preview(mWindow);
    ASSERT_NE(r, nullptr);
    const QStringList texts = r->texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral(" one thousand  five hundred  Baht Only ")))
        << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("05/03/2567")));
    EXPECT_EQ(placeOf(*r, QStringLiteral("/  /  /  /  /  / ")), QPointF(151.1, 17.73));
    QString boxes;
    for (const PageElement *e : textElements(*r, 0))
        if (e->text.size() == 1)
            boxes += e->text;
    EXPECT_EQ(boxes, "05032567");
    closePreviews(mWindow);
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
}

TEST_P(ChequeWindow, AnAmountThatIsNoNumberPrintsNoCheque)
{
    open();
    child("Edit2")->setText(QStringLiteral("15OO"));
    child<QPushButton>("Button2")->click();
    EXPECT_EQ(box.texts(), QStringList{"'15OO' is not a valid floating point value"});
    EXPECT_EQ(previews(mWindow), 0);

    // Nor does a date the box cannot read.
    box.clear();
    child("Edit2")->setText(QStringLiteral("10"));
    child<ThaiDateBox>("DateTimePicker1")->setDateText(QStringLiteral("31/02/2567"));
    child<QPushButton>("Button3")->click();
    EXPECT_EQ(box.texts().size(), 1);
    EXPECT_EQ(previews(mWindow), 0);
}

KADRILO_ON_BOTH_BACKENDS(ChequeWindow);

} // namespace
