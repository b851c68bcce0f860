// The student and customer register beyond the shared pattern: the grade,
// the walk-in customer, the search captions and the pictures by key.
#include "registercases.h"

#include "registers/cRef_Cust_Sql.h"
#include "registers/picturepage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

namespace {

// One plain colour for each picture lets a test tell which file is stored or shown. Grey is what
// the tests expect of the placeholder temp.jpg, so no student's picture should use it.
const QRgb red = qRgb(220, 0, 0);
const QRgb blue = qRgb(0, 0, 220);
const QRgb grey = qRgb(128, 128, 128);

class StudentRegister : public RegisterTest
{
protected:
    void addStudent(const QString &code, const QString &name, const QString &grade = QStringLiteral("A"))
    {
        // The card number is made from the code, A01 giving A01000, so a search by card can find a
        // student by typing the code. The grade is passed in so that a test can store an empty
        // one.
        exec("insert into customer (cust_no, cust_name, cust_card, cust_cre, cust_disc, cust_group) "
             "values (:c, :n, :card, '30 ว.', 0, :g)",
             {{"c", code}, {"n", name}, {"card", code + QStringLiteral("000")}, {"g", grade}});
    }
    TRef_Cust_Sql *open() { return shown(new TRef_Cust_Sql); }
    QString column(const QString &col, const QString &code)
    {
        // A column name cannot be a bound value, so it is pasted into the statement and must be a
        // literal of the test. The code is bound.
        return cell(QStringLiteral("select %1 from customer where cust_no = :c").arg(col), {{"c", code}});
    }

    // A picture of one colour in the folder "incoming" of the application
    // folder, under a name of its own.
    QString incomingFolder()
    {
        const QString folder = appFile(QStringLiteral("incoming"));
        QDir().mkpath(folder);
        return folder;
    }
    // The picture page: the folder chosen, the file clicked (when given),
    // then the page's "use" button.
    static void choosePicture(TRef_Cust_Sql *w, const QString &folder, const QString &file)
    {
        click(w, "Button2");
        auto *page = w->findChild<PicturePage *>();
        // A failed ASSERT returns from this helper and not from the test that called it, so the
        // test goes on and its later checks fail as well.
        ASSERT_TRUE(page->isVisible());
        page->setFolder(folder);
        if (!file.isEmpty()) {
            auto *files = w->findChild<QListWidget *>("FileListBox1");
            const QList<QListWidgetItem *> hits = files->findItems(file, Qt::MatchExactly);
            // Exactly one hit is needed before hits.first() is used. The match is on the whole
            // name and is made after setFolder has filled the list.
            ASSERT_EQ(hits.size(), 1) << file.toStdString();
            // Item views get their mouse events through the viewport, and visualItemRect gives its
            // rectangle in viewport coordinates, so the click has to be sent there and not to the
            // list itself.
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualItemRect(hits.first()).center());
        }
        click(w, "Button3");
    }
    // The colour of a picture file, or of the screen picture; 0 when none.
    static QRgb colourOf(const QImage &image)
    {
        // The middle pixel stands for the whole picture, as each is of one colour. The 0 for a
        // missing picture has all channels at 0, which is too far from red, blue and grey for
        // near() to accept.
        return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
    }
    static QRgb fileColour(const QString &name) { return colourOf(QImage(appFile(name))); }
    static QRgb screenColour(TRef_Cust_Sql *w)
    {
        return colourOf(w->findChild<QLabel *>("Image1")->pixmap().toImage());
    }
    static bool near(QRgb a, QRgb b)
    {
        // JPEG does not keep colours exactly, so each channel may be off by up to 39. The three
        // test colours still stay apart: red and grey differ by 220 - 128 = 92 in the red channel.
        // Keep such a distance when adding a colour.
        return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 &&
               qAbs(qBlue(a) - qBlue(b)) < 40;
    }
};

TEST_P(StudentRegister, TheGradeIsCheckedWhenItsBoxIsLeft)
{
    const struct
    {
        const char *grade;
        bool accepted;
    } grades[] = {{"A", true},  {"C", true}, {"E", true}, {"F", false},
                  {"c", false}, {"", false}, {"1", false}};
    addStudent("A01", "Anan");
    TRef_Cust_Sql *w = open();
    click(w, "SpeedButton3");
    // All grades are typed in one edit session. F comes right after the accepted E and yet the box
    // goes back to A, so a refused grade is not replaced by the last good one. Small c is refused,
    // so case counts.
    for (const auto &g : grades) {
        SCOPED_TRACE(g.grade);
        QLineEdit *grade = edit(w, "DBEdit7");
        grade->setText(QString::fromLatin1(g.grade));
        grade->setFocus();
        pressEnter(grade);
        if (g.accepted) {
            EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
            EXPECT_EQ(grade->text(), g.grade);
        } else {
            EXPECT_EQ(box.texts(), QStringList{QStringLiteral("เกรดไม่ถูกต้อง...")});
            EXPECT_EQ(grade->text(), "A");
        }
        // The focus moves on to Memo1 after a refused grade too; the user is not held in the box.
        EXPECT_EQ(focusName(), "Memo1");
        box.clear();
    }
    closeAndFree(w);
}

TEST_P(StudentRegister, AnEmptyGradeLeftWhileBrowsingShowsTheMessageInEitherLanguageAndWritesNothing)
{
    addStudent("A01", "Anan", QString());
    for (const char *language : {"0", "1"}) {
        SCOPED_TRACE(language);
        G.setLanguageFlag(QString::fromLatin1(language));
        TRef_Cust_Sql *w = open();
        QLineEdit *grade = edit(w, "DBEdit7");
        grade->setFocus();
        // Moving the focus is enough to run the check: no Enter is pressed and no edit has been
        // started.
        edit(w, "Edit5")->setFocus();
        EXPECT_EQ(box.texts(), QStringList{QStringLiteral("เกรดไม่ถูกต้อง...")});
        EXPECT_EQ(grade->text(), "A");
        // The A put into the box is for show. The stored grade stays empty, which is also why the
        // second language round meets the same message again.
        EXPECT_EQ(column("cust_group", "A01"), "");
        closeAndFree(w);
        box.clear();
    }
}

TEST_P(StudentRegister, TheGradeChooserAndItsNoteWorkOnlyWhileAddingOrEditing)
{
    addStudent("A01", "Anan");
    TRef_Cust_Sql *w = open();
    auto *chooser = w->findChild<QComboBox *>("Combobox2");
    QWidget *note = w->findChild<QWidget *>("Note_DBEdit7");
    EXPECT_EQ(chooser->currentText(), "A");
    EXPECT_FALSE(chooser->isEnabled());
    EXPECT_FALSE(note->isVisible());
    for (const char *start : {"SpeedButton1", "SpeedButton3"}) {
        SCOPED_TRACE(start);
        click(w, start);
        EXPECT_TRUE(chooser->isEnabled());
        EXPECT_TRUE(note->isVisible());
        chooser->setFocus();
        // Two steps down from A pass B and end on C, and the grade box must follow the chooser.
        QTest::keyClick(chooser, Qt::Key_Down);
        QTest::keyClick(chooser, Qt::Key_Down);
        EXPECT_EQ(chooser->currentText(), "C");
        EXPECT_EQ(text(w, "DBEdit7"), "C");
        click(w, "SpeedButton6");
        EXPECT_FALSE(chooser->isEnabled());
        EXPECT_FALSE(note->isVisible());
        // Puts the chooser back on A, so that the two key presses of the edit round start from the
        // same item as those of the add round.
        chooser->setCurrentIndex(0);
    }
    closeAndFree(w);
}

TEST_P(StudentRegister, TheWalkInCustomersDataCanChangeButNotItsCodeAndItCannotBeDeleted)
{
    addStudent("0", QStringLiteral("ลูกค้าทั่วไป"));
    addStudent("A01", "Anan");
    TRef_Cust_Sql *w = open();
    // The steps below rely on the walk-in customer being the record shown first; code 0 sorts
    // before A01.
    ASSERT_EQ(text(w, "DBEdit1"), "0");
    QLineEdit *code = edit(w, "DBEdit1");

    click(w, "SpeedButton3");
    // The message does not stop the edit. The code box is locked and turns red while the name
    // stays writable, and the save below goes through.
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("รหัส 0 ไม่สามารถ ลบ แก้ไข รหัส ได้...")});
    EXPECT_TRUE(code->isReadOnly());
    EXPECT_EQ(code->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_FALSE(edit(w, "DBEdit2")->isReadOnly());
    setText(w, "DBEdit2", "Walk-in");
    click(w, "Button8");
    EXPECT_EQ(column("cust_name", "0"), "Walk-in");
    // Still two rows, so the save changed the walk-in row and did not insert another.
    EXPECT_EQ(count("select count(*) from customer"), 2);
    box.clear();

    // Refused at once, without the question.
    click(w, "SpeedButton4");
    // A single message of kind Warning shows that no question came before the refusal.
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown().front().kind, Messages::Kind::Warning);
    EXPECT_EQ(box.last(), QStringLiteral("รหัส 0 ไม่สามารถลบได้..."));
    EXPECT_EQ(count("select count(*) from customer where cust_no = '0'"), 1);
    box.clear();

    // Any other code stays writable.
    click(w, "NavNext");
    click(w, "SpeedButton3");
    EXPECT_TRUE(box.shown().empty());
    EXPECT_FALSE(code->isReadOnly());
    EXPECT_EQ(code->palette().color(QPalette::Base), QColor(Qt::white));
    click(w, "SpeedButton6");
    box.clear();

    // A new student cannot take the walk-in code.
    click(w, "SpeedButton1");
    // Code 0 is refused by the ordinary duplicate check, because its row exists; the message is
    // the one for any code already in use.
    code->setText("0");
    click(w, "Button8");
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")});
    EXPECT_EQ(count("select count(*) from customer"), 2);
    closeAndFree(w);
}

TEST_P(StudentRegister, TheSearchPanelOpensWithTheStudentChoicesAndItsGridHandsCodeOrName)
{
    addStudent("A01", "Anan");
    addStudent("B02", "Boonmee");
    for (const char *language : {"0", "1"}) {
        SCOPED_TRACE(language);
        G.setLanguageFlag(QString::fromLatin1(language));
        TRef_Cust_Sql *w = open();
        click(w, "BitBtn1");
        EXPECT_EQ(w->findChild<QGroupBox *>("RadioGroup1")->title(), "Search Order By");
        EXPECT_EQ(text(w, "RadioGroup1_0"), "Student Id");
        EXPECT_EQ(text(w, "RadioGroup1_1"), "Student Name");
        EXPECT_EQ(text(w, "RadioGroup1_2"), "Id Card");
        auto *grid = w->findChild<QTableView *>("DBGrid1");
        // B02 holds the card B02000, so typing "B02" under the card choice finds Boonmee. Enter in
        // the grid hands back the code when searching by code, but the name for both other
        // choices, by card too.
        const struct
        {
            const char *choice;
            const char *typed;
            const char *afterGridEnter;
        } choices[] = {{"RadioGroup1_0", "B0", "B02"},
                       {"RadioGroup1_1", "Bo", "Boonmee"},
                       {"RadioGroup1_2", "B02", "Boonmee"}};
        for (const auto &c : choices) {
            SCOPED_TRACE(c.choice);
            click(w, c.choice);
            edit(w, "Edit101")->setText(QString::fromLatin1(c.typed));
            // Enter must reach the grid and not the search box, since it is the grid's handling
            // that writes the found row into Edit101.
            grid->setFocus();
            pressEnter(grid);
            EXPECT_EQ(text(w, "Edit101"), c.afterGridEnter);
        }
        click(w, "Button4");
        EXPECT_EQ(text(w, "DBEdit1"), "B02");
        closeAndFree(w);
    }
}

TEST_P(StudentRegister, EachStudentIsShownWithItsOwnPictureOrThePlaceholder)
{
    addStudent("A01", "Anan");
    addStudent("B02", "Boonmee");
    // Only A01 gets a file, so B02 has to fall back on the placeholder.
    writePicture(QStringLiteral("pict_cust\\A01.jpg"), red);
    TRef_Cust_Sql *w = open();
    EXPECT_EQ(w->currentPictureFile(), appFile(QStringLiteral("pict_cust\\A01.jpg")));
    EXPECT_TRUE(near(screenColour(w), red));
    EXPECT_EQ(text(w, "PictureFile"), "A01.jpg");
    click(w, "NavNext");
    // The path names the file the student would have, although it does not exist. The grey on the
    // screen, not this path, shows that the placeholder is in use.
    EXPECT_EQ(w->currentPictureFile(), appFile(QStringLiteral("pict_cust\\B02.jpg")));
    EXPECT_TRUE(near(screenColour(w), grey));
    // A new record starts on the placeholder.
    click(w, "SpeedButton1");
    EXPECT_EQ(w->currentPictureFile(), appFile(QStringLiteral("pict_cust\\temp.jpg")));
    EXPECT_TRUE(near(screenColour(w), grey));
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    closeAndFree(w);

    // Without the placeholder the boxes are still filled, and the missing
    // file is said once.
    QFile::remove(appFile(QStringLiteral("pict_cust\\temp.jpg")));
    // A01 still has its own picture, so the walk meets the missing placeholder twice, at each stop
    // on B02. One message in all shows that the second stop stays quiet.
    w = open();
    click(w, "NavNext");
    click(w, "NavFirst");
    click(w, "NavNext");
    EXPECT_EQ(text(w, "DBEdit2"), "Boonmee");
    EXPECT_EQ(box.shown().size(), 1u) << box.texts().join('\n').toStdString();
    // In the user's language, not the system's.
    EXPECT_EQ(box.last(), "ไม่พบรูปภาพ หรือเปิดรูปภาพไม่ได้ : " + appFile(QStringLiteral("pict_cust\\temp.jpg")));
    closeAndFree(w);
}

TEST_P(StudentRegister, APictureChosenWhileBrowsingReplacesTheShownStudentsPicture)
{
    addStudent("A01", "Anan");
    addStudent("B02", "Boonmee");
    writePicture(QStringLiteral("pict_cust\\A01.jpg"), red);
    writePicture(QStringLiteral("incoming\\photo.jpg"), blue);
    // Relative paths depend on the working folder of the process, so browsing for a picture must
    // leave it as it was; compared again after the choice.
    const QString workingFolder = QDir::currentPath();
    TRef_Cust_Sql *w = open();
    click(w, "NavNext");

    // Cancelled, or used without a file clicked: nothing is copied.
    click(w, "Button2");
    w->findChild<PicturePage *>()->setFolder(incomingFolder());
    // Button1 leaves the page without using anything. The next call reaches the "use" button
    // instead, with an empty file name, so that no file is clicked.
    click(w, "Button1");
    choosePicture(w, incomingFolder(), QString());
    EXPECT_FALSE(QFile::exists(appFile(QStringLiteral("pict_cust\\B02.jpg"))));
    EXPECT_EQ(w->currentPictureFile(), appFile(QStringLiteral("pict_cust\\B02.jpg")));

    // Stored under the student's code whatever the file's name.
    choosePicture(w, incomingFolder(), QStringLiteral("photo.jpg"));
    EXPECT_TRUE(w->findChild<QWidget *>("TabSheet1")->isVisible());
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\B02.jpg")), blue));
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\A01.jpg")), red));
    EXPECT_TRUE(near(screenColour(w), blue));
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    // Leaving the record and coming back loads the picture anew, which shows that the stored file
    // is used and not just the image left on the screen.
    click(w, "NavFirst");
    click(w, "NavNext");
    EXPECT_TRUE(near(screenColour(w), blue));
    EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    closeAndFree(w);
}

TEST_P(StudentRegister, APictureChosenWhileAddingOrEditingIsStoredUnderTheSavedCodeOnly)
{
    addStudent("A01", "Anan");
    addStudent("B02", "Boonmee");
    writePicture(QStringLiteral("pict_cust\\A01.jpg"), red);
    writePicture(QStringLiteral("incoming\\photo.jpg"), blue);
    TRef_Cust_Sql *w = open();

    // Added: chosen before the code is typed, refused once as a duplicate
    // of A01 (whose picture stays), stored when saved as N01.
    click(w, "SpeedButton1");
    choosePicture(w, incomingFolder(), QStringLiteral("photo.jpg"));
    // The screen shows the chosen picture at once, while no file can be written yet because the
    // code is still open.
    EXPECT_TRUE(near(screenColour(w), blue));
    setText(w, "DBEdit1", "A01");
    click(w, "Button8");
    EXPECT_EQ(box.texts(), QStringList{QStringLiteral("รหัสข้อมูลซ้ำ ...")});
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\A01.jpg")), red));
    box.clear();
    setText(w, "DBEdit1", "N01");
    pressEnter(edit(w, "DBEdit1")); // leaving the box runs the key check again
    click(w, "Button8");
    // An ASSERT, because the file checks below mean nothing unless the save went through; the
    // messages collected so far are printed to say why it did not.
    ASSERT_EQ(w->entryStateText(), "normal") << box.texts().join('\n').toStdString();
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\N01.jpg")), blue));
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\A01.jpg")), red));
    EXPECT_TRUE(near(screenColour(w), blue));

    // Edited with a new code: stored under the new one.
    click(w, "NavFirst");
    click(w, "NavNext");
    ASSERT_EQ(text(w, "DBEdit1"), "B02");
    click(w, "SpeedButton3");
    choosePicture(w, incomingFolder(), QStringLiteral("photo.jpg"));
    // The code changes after the picture was chosen, so the name of the file has to be taken at
    // the save. B02 never had a picture, so a B02.jpg here would come from the old code.
    setText(w, "DBEdit1", "B09");
    click(w, "Button8");
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\B09.jpg")), blue));
    EXPECT_FALSE(QFile::exists(appFile(QStringLiteral("pict_cust\\B02.jpg"))));

    // Cancelled: nothing is stored, and a later save stores nothing either.
    click(w, "NavFirst");
    click(w, "SpeedButton3");
    choosePicture(w, incomingFolder(), QStringLiteral("photo.jpg"));
    click(w, "SpeedButton6");
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\A01.jpg")), red));
    // This second edit chooses no picture. Had the cancelled choice been kept, the save would
    // store it now and turn A01 from red to blue.
    click(w, "NavFirst");
    click(w, "SpeedButton3");
    click(w, "Button8");
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\A01.jpg")), red));
    EXPECT_TRUE(near(screenColour(w), red));
    closeAndFree(w);
}

TEST_P(StudentRegister, ACodeThatCannotNameAFileGetsNoPictureAndIsToldSo)
{
    // The slash would split the name into a folder A and a file 1.jpg. Neither may appear, which
    // is why the folder and the list of files are both checked below.
    addStudent("A/1", "Slash");
    writePicture(QStringLiteral("incoming\\photo.jpg"), blue);
    TRef_Cust_Sql *w = open();
    choosePicture(w, incomingFolder(), QStringLiteral("photo.jpg"));
    ASSERT_EQ(box.shown().size(), 1u);
    // Just the start is compared; the text goes on after it.
    EXPECT_TRUE(box.last().startsWith(QStringLiteral("ไม่สามารถบันทึกรูปนักเรียนได้ ")));
    EXPECT_FALSE(QDir(appFile(QStringLiteral("pict_cust\\A"))).exists());
    EXPECT_EQ(QDir(appFile(QStringLiteral("pict_cust"))).entryList(QDir::Files), QStringList{"temp.jpg"});
    closeAndFree(w);
}

TEST_P(StudentRegister, ThePicturePageListsTheFoldersAndTheJpegFilesOfTheChosenFolder)
{
    const QString folder = incomingFolder();
    QDir().mkpath(folder + QStringLiteral("/sub"));
    writePicture(QStringLiteral("incoming\\b.jpg"), blue);
    // The capital ending checks that the filter on JPEG names ignores case; notes.txt below must
    // be left out.
    writePicture(QStringLiteral("incoming\\a.JPG"), red);
    QFile other(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    // The page is used here without a register window, so listing and changing folders must not
    // depend on one.
    PicturePage page;
    page.setFolder(folder);
    auto items = [&page](const char *name) {
        QStringList texts;
        auto *list = page.findChild<QListWidget *>(name);
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    EXPECT_EQ(items("FileListBox1"), (QStringList{"a.JPG", "b.jpg"}));
    EXPECT_EQ(items("DirectoryListBox1"), (QStringList{"..", "sub"}));
    auto *folders = page.findChild<QListWidget *>("DirectoryListBox1");
    // The signal is emitted directly because the gesture that activates an item, one click or two,
    // depends on the platform. Row 1 is "sub" and, after the move into it, row 0 is the ".." that
    // leads back.
    emit folders->itemActivated(folders->item(1));
    EXPECT_EQ(page.folder(), QDir(folder + QStringLiteral("/sub")).absolutePath());
    EXPECT_TRUE(items("FileListBox1").isEmpty());
    emit folders->itemActivated(folders->item(0));
    EXPECT_EQ(page.folder(), QDir(folder).absolutePath());
}

// A file is chosen by the arrow keys as by the mouse; the focus alone
// chooses none.
TEST_P(StudentRegister, AFileOfThePicturePageIsChosenFromTheKeyboardToo)
{
    addStudent("A01", "Anan");
    writePicture(QStringLiteral("incoming\\a.jpg"), red);
    writePicture(QStringLiteral("incoming\\b.jpg"), blue);
    TRef_Cust_Sql *w = open();
    click(w, "Button2");
    auto *page = w->findChild<PicturePage *>();
    page->setFolder(incomingFolder());
    auto *files = w->findChild<QListWidget *>("FileListBox1");
    files->setFocus();
    EXPECT_TRUE(page->chosenFile().isEmpty());
    // With two files, two presses end on b.jpg whether the first one picks a.jpg or steps past it.
    QTest::keyClick(files, Qt::Key_Down);
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(QFileInfo(page->chosenFile()).fileName(), "b.jpg");
    EXPECT_EQ(text(w, "PictureFile"), "b.jpg");
    click(w, "Button3");
    EXPECT_TRUE(near(fileColour(QStringLiteral("pict_cust\\A01.jpg")), blue));
    closeAndFree(w);
}

// TEST_P bodies do not run until their suite is instantiated, so this line must stay for any of
// the tests above to count.
KADRILO_ON_REGISTERS(StudentRegister, "student");

} // namespace
