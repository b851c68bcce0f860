// Qt's own dialogs in the program's language, and where the preview and the
// other top-level windows open.
#include "platform/report/preparedreport.h"
#include "platform/text/language.h"
#include "platform/ui/dialogtexts.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messageboxhandler.h"
#include "platform/ui/previewwindow.h"
#include "platform/ui/windowplacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives each test an installed translator and a message box handler. A modal dialog blocks its
// caller until it closes, so a test first arms whenModalOpens and then makes the call that opens
// the dialog. The callback reads the captions with the helpers below and closes the dialog, which
// lets the blocked call return.
class Dialogs : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&texts); }
    // The language is set through a static call and would carry over into the next test, so it
    // goes back to Thai here.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&texts);
        Language::setEnglish(false);
    }

    // Runs `act` on the next modal dialog once it is shown; `act` closes it.
    static void whenModalOpens(std::function<void(QWidget *)> act)
    {
        // Polls because the dialog does not exist yet: the caller opens it after this function
        // returns, and the dialog's own event loop then delivers the ticks. Timer and callback are
        // captured by value for the same reason, as this function's locals are gone by then.
        auto *timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            // Stopped before the callback runs, so that a tick delivered while it works cannot
            // start it again. The timer is in the middle of its own signal, hence deleteLater
            // instead of delete.
            timer->stop();
            timer->deleteLater();
            act(modal);
        });
        timer->start();
    }
    static QStringList buttonTexts(QWidget *dialog)
    {
        QStringList t;
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            if (b->isVisible() && !b->text().isEmpty())
                t << b->text();
        // Sorted because the order of a dialog's buttons is no part of what is checked; expected
        // lists must be sorted the same way.
        t.sort();
        return t;
    }
    static QAbstractButton *buttonWithText(QWidget *dialog, const QString &text)
    {
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            if (b->text() == text)
                return b;
        // Callers get null for a caption no button has, and check it before clicking.
        return nullptr;
    }
    // Every caption a user reads in the dialog: labels, buttons, their
    // tips, the grid's column titles.
    static QStringList captions(QWidget *dialog)
    {
        QStringList t;
        for (QLabel *l : dialog->findChildren<QLabel *>())
            if (l->isVisible())
                t << l->text();
        for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            if (b->isVisible())
                t << b->text() << b->toolTip();
        // Column titles belong to the header's model and are not labels, so they are read from the
        // model, hidden columns left out.
        for (QTreeView *v : dialog->findChildren<QTreeView *>())
            if (v->isVisible())
                for (int c = 0; c < v->model()->columnCount(); ++c)
                    if (!v->header()->isSectionHidden(c))
                        t << v->model()->headerData(c, Qt::Horizontal).toString();
        // Buttons without a tip or a text add empty strings above.
        t.removeAll(QString());
        return t;
    }
    // Captions in English: Latin letters, other than the file filter and
    // the folder shown.
    static QStringList englishCaptions(QWidget *dialog)
    {
        QStringList english;
        // One Latin letter is enough to count. A slash marks a folder path and *.pdf the filter,
        // and both may hold Latin letters in either language.
        for (const QString &c : captions(dialog))
            if (c.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) && !c.contains(QLatin1Char('/')) &&
                !c.contains(QLatin1String("*.pdf")))
                english << c;
        return english;
    }

    // The application keeps a pointer to the installed translator, so it has to live until
    // TearDown has removed it.
    DialogTexts texts;
    MessageBoxHandler boxes;
};

TEST_F(Dialogs, QuestionsAndInputsAnswerInTheProgramsLanguage)
{
    // The ampersand marks a shortcut letter and is part of text(), so the English captions must
    // carry it while the Thai ones have none.
    const struct
    {
        bool english;
        QStringList question, input;
        QString yes;
    } cases[] = {
        {false, {"ใช่", "ไม่ใช่"}, {"ตกลง", "ยกเลิก"}, "ใช่"},
        {true, {"&No", "&Yes"}, {"Cancel", "OK"}, "&Yes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english ? "English" : "Thai");
        Language::setEnglish(c.english);
        QStringList shown;
        // Capturing by reference works because ask() returns only after the dialog has closed,
        // while the locals are still alive.
        whenModalOpens([&](QWidget *box) {
            shown = buttonTexts(box);
            ASSERT_NE(buttonWithText(box, c.yes), nullptr);
            buttonWithText(box, c.yes)->click();
        });
        EXPECT_TRUE(boxes.ask(QStringLiteral("ต้องการลบข้อมูลนี้ ?")));
        // buttonTexts returns a sorted list, so the expected captions are put in the same order.
        QStringList sortedQuestion = c.question;
        sortedQuestion.sort();
        EXPECT_EQ(shown, sortedQuestion);

        whenModalOpens([&](QWidget *box) {
            shown = buttonTexts(box);
            // Found by its role and not by its caption, so the same line serves both languages.
            box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        // A cancelled input gives no value at all, which a caller can tell from an empty text.
        EXPECT_EQ(boxes.input(QStringLiteral("Password"), QStringLiteral("Password"), {}), std::nullopt);
        QStringList sortedInput = c.input;
        sortedInput.sort();
        EXPECT_EQ(shown, sortedInput);
    }
}

TEST_F(Dialogs, ThePreviewSavesAPdfThroughAThaiFileDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PreparedReport pages;
    pages.pages.resize(1);
    PreviewWindow preview(pages);
    preview.show();
    // The button is looked up by its Thai caption, so this test relies on the language being Thai
    // at its start.
    QToolButton *save = nullptr;
    for (QToolButton *b : preview.findChildren<QToolButton *>())
        if (b->text() == QStringLiteral("บันทึกเป็น PDF..."))
            save = b;
    ASSERT_NE(save, nullptr);

    const QString file = dir.filePath(QStringLiteral("รายงาน.pdf"));
    QStringList english, shownButtons;
    whenModalOpens([&](QWidget *dialog) {
        english = englishCaptions(dialog);
        shownButtons = buttonTexts(dialog);
        // fileNameEdit is the name Qt gives the line edit in its own file dialog; a native dialog
        // would have no such child.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
        // The dialog is at hand as a plain QWidget, so its accept slot is invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Returns once the dialog has been accepted, so the captions and the file can be checked right
    // after it.
    save->click();
    EXPECT_TRUE(english.isEmpty()) << english.join(" | ").toStdString();
    EXPECT_TRUE(shownButtons.contains(QStringLiteral("บันทึก"))) << shownButtons.join(" | ").toStdString();
    EXPECT_TRUE(shownButtons.contains(QStringLiteral("ยกเลิก"))) << shownButtons.join(" | ").toStdString();
    // The size is 0 for a file that does not exist, so this covers both a missing and an empty
    // PDF.
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}

TEST_F(Dialogs, InEnglishTheFileDialogKeepsQtsEnglish)
{
    Language::setEnglish(true);
    QStringList shown;
    whenModalOpens([&](QWidget *dialog) {
        shown = captions(dialog);
        // Rejecting makes getSaveFileName return an empty name, and nothing is written.
        static_cast<QDialog *>(dialog)->reject();
    });
    // Qt's own dialog here, so that the test sees its texts.
    QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save as PDF"), QStringLiteral("report.pdf"),
                                 QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    EXPECT_TRUE(shown.contains(QStringLiteral("Look in:"))) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("&Save"))) << shown.join(" | ").toStdString();
}

TEST_F(Dialogs, TopLevelWindowsOpenCentredOnTheirOwnerAndWhollyOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // Placed off the screen's centre on purpose. On a 1920 by 1080 area at 0,0 the owner's centre
    // is near 520,300 and the screen's near 960,540, about 680 apart by manhattanLength, so the
    // limit of 40 below tells the two apart.
    owner.setGeometry(screen.left() + 40, screen.top() + 30, screen.width() / 2, screen.height() / 2);
    owner.show();

    // Qt::Window makes it a top-level window although it has a parent, which stays its owner.
    QWidget small(&owner, Qt::Window);
    small.resize(200, 100);
    centreOnOwner(&small);
    // Centred up to the title bar the desktop adds.
    EXPECT_LE((small.geometry().center() - owner.frameGeometry().center()).manhattanLength(), 40);

    // Larger than the screen: shrunk to it and placed on it.
    QWidget large(&owner, Qt::Window);
    large.resize(screen.width() + 300, screen.height() + 200);
    centreOnOwner(&large);
    EXPECT_TRUE(screen.contains(large.geometry()));

    // Near the screen's edge: moved onto it.
    owner.move(screen.right() - 60, screen.bottom() - 40);
    // Only a strip of the owner, about 60 by 40 pixels, is still on the screen, so centring alone
    // would put the small window partly outside.
    centreOnOwner(&small);
    EXPECT_TRUE(screen.contains(small.geometry()));

    QWidget registerWindow(&owner, Qt::Window);
    registerWindow.resize(300, 200);
    // The owner now sits in the corner, so a window near the screen's centre cannot have been
    // placed by its owner.
    centreOnScreen(&registerWindow);
    EXPECT_LE((registerWindow.geometry().center() - screen.center()).manhattanLength(), 40);

    // The preview is owned by the window it was opened from, so it stays
    // in front of it, and fits on the screen in every opening.
    PreparedReport pages;
    pages.pages.resize(1);
    QRect first;
    // Opened twice, with the first preview destroyed in between: the second must get the same
    // geometry, so that openings do not drift.
    for (int i = 0; i < 2; ++i) {
        PreviewWindow preview(pages, &owner);
        preview.show();
        EXPECT_TRUE(preview.isWindow());
        // The window handle exists once the window has been shown. Its transient parent is the
        // link that lets the desktop keep the preview in front of its owner.
        EXPECT_EQ(preview.windowHandle()->transientParent(), owner.windowHandle());
        EXPECT_TRUE(screen.contains(preview.frameGeometry()));
        if (i == 0)
            first = preview.geometry();
        else
            EXPECT_EQ(preview.geometry(), first);
    }
}

} // namespace
