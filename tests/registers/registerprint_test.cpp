// The envelope of each person register and the member cards of the student
// register, previewed from their buttons: the prepared pages hold the lines
// of the shown row and of the office.
#include "registercases.h"

#include "platform/ui/previewwindow.h"
#include "registers/cRef_Cust_Sql.h"

namespace {

// Presses the print buttons of the registers and reads the prepared pages back from the preview
// windows as texts, images and other elements. SetUp() stores the office's name and address, from
// which the envelope's sender lines are expected. preview() accepts exactly one open preview, so
// closePreviews() has to run before the next button is pressed. The envelope tests run on the
// register given by reg(), while those of StudentPrint open TRef_Cust_Sql directly.
class RegisterPrint : public RegisterCaseTest
{
protected:
    void SetUp() override
    {
        RegisterCaseTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base. It has to be checked
        // here, or the update would run without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The second address line is blank: the sender address skips it.
        exec("update tarnsys set OF_NAME = '  Kadrilo School  ', OF_ADD1 = '1 Main Rd', OF_ADD2 = '   ', "
             "OF_ADD4 = 'Bangkok', OF_ZIP = '10110'");
    }
    // The preview a button opened from `w`, the only one.
    static const PreparedReport *preview(QWidget *w)
    {
        const QList<PreviewWindow *> previews = w->findChildren<PreviewWindow *>();
        if (previews.size() != 1) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // pointer. The failure is recorded here, and the caller stops on the null.
            ADD_FAILURE() << previews.size() << " previews";
            return nullptr;
        }
        // The report belongs to the preview window, so the pointer is valid only until
        // closePreviews().
        return &previews.front()->report();
    }
    static void closePreviews(QWidget *w)
    {
        for (PreviewWindow *p : w->findChildren<PreviewWindow *>())
            p->close();
        // Deferred deletes are delivered at once. A closed preview still waiting for its deletion
        // would be a child of the register, and the next preview() would count two.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(RegisterPrint, TheEnvelopeOfEachRegisterIsAddressedToTheShownRowFromTheOffice)
{
    for (const bool english : {false, true}) {
        G.setLanguageFlag(english ? QStringLiteral("1") : QStringLiteral("0"));
        const RegisterCase &r = reg();
        SCOPED_TRACE(std::string(r.name) + (english ? " English" : " Thai"));
        seed(r);
        const QStringList &c = r.envelopeColumns;
        // The fourth column is left empty, so the address has a gap that the lines before and
        // after must survive.
        exec(QStringLiteral("update %1 set %2 = :n, %3 = '9 Road', %4 = '', %5 = 'Chiang Mai', %6 = '50000' "
                            "where %7 = 'B02'")
                 .arg(r.table, c[0], c[1], c[2], c[3], c[4], r.codeColumn),
             {{"n", QStringLiteral("บุญมี ศรีสุข")}});
        PartyRegisterWindow *w = shown(r.fromMenu());
        // The second row is shown, so an envelope that always took the first one would carry Anan,
        // which is checked for below.
        click(w, "NavNext");
        click(w, "SpeedButton9");
        const PreparedReport *pages = preview(w);
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(pages->pageCount(), 1);
        const QStringList texts = pages->texts(0);
        // The sender address is one line made of the parts that are not blank: "1 Main Rd",
        // "Bangkok" and "10110", with the three spaces of OF_ADD2 dropped. The office name is
        // expected without its outer spaces.
        for (const QString &line :
             {QStringLiteral("Kadrilo School"), QStringLiteral("1 Main Rd Bangkok 10110"),
              english ? QStringLiteral("TO") : QStringLiteral("กรุณาส่ง"), QStringLiteral("บุญมี ศรีสุข"),
              QStringLiteral("9 Road"), QStringLiteral("Chiang Mai 50000")})
            EXPECT_TRUE(texts.contains(line))
                << line.toStdString() << " in " << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("Anan")));
        const bool student = r.table == QLatin1String("customer");
        EXPECT_NEAR(pages->page.pageSize().height(), student ? 127.5 : 297.0, 0.01);
        closePreviews(w);
        closeAndFree(w);
        // The next language seeds the same codes again, so the rows have to go first.
        exec(QStringLiteral("delete from %1").arg(r.table));
        EXPECT_TRUE(box.shown().empty()) << box.texts().join('\n').toStdString();
    }
}

// The member cards of the student register.
class StudentPrint : public RegisterPrint
{
};

// A card prints the stored row with the picture of the page: while a
// record is added or edited they are two different students.
TEST_P(StudentPrint, NoCardIsPrintedWhileARecordIsAddedOrEdited)
{
    exec("insert into customer (cust_no, cust_name, cust_cre, cust_disc, cust_group) "
         "values ('00012', 'Somsri', 'สด', 0, 'A')");
    auto *w = shown(new TRef_Cust_Sql);
    for (const char *start : {"SpeedButton1", "SpeedButton3"}) {
        SCOPED_TRACE(start);
        click(w, start);
        for (const char *card : {"SpeedButton7", "SpeedButton5", "SpeedButton8"}) {
            EXPECT_FALSE(button(w, card)->isEnabled()) << card;
            // The disabled button is clicked as well, so the test covers what happens and not only
            // how the button looks. The search for previews after the loop must then come back
            // empty.
            click(w, card);
        }
        EXPECT_TRUE(w->findChildren<PreviewWindow *>().isEmpty());
        click(w, "SpeedButton6");
        for (const char *card : {"SpeedButton7", "SpeedButton5", "SpeedButton8"})
            EXPECT_TRUE(button(w, card)->isEnabled()) << card;
    }
    closeAndFree(w);
}

TEST_P(RegisterPrint, AnEmptyRegisterPrintsNoEnvelopeAndNoCard)
{
    const RegisterCase &r = reg();
    PartyRegisterWindow *w = shown(r.fromMenu());
    click(w, "SpeedButton9");
    if (r.table == QLatin1String("customer")) {
        // Only the student register is asked for cards, and with no row shown they must open as
        // little as the envelope does.
        for (const char *card : {"SpeedButton7", "SpeedButton5", "SpeedButton8"})
            click(w, card);
    }
    EXPECT_TRUE(w->findChildren<PreviewWindow *>().isEmpty());
    closeAndFree(w);
}

TEST_P(StudentPrint, EachMemberCardPrintsTheShownStudentWithTheSenderTextsOfTheOffice)
{
    // The cards are checked against the settings held in memory, so these are set here in addition
    // to the row that SetUp() writes.
    G.SysSettings.OF_NAME = QStringLiteral(" Kadrilo School ");
    G.SysSettings.OF_ADD1 = QStringLiteral("1 Main Rd");
    G.SysSettings.OF_ADD4 = QStringLiteral("Bangkok");
    G.SysSettings.OF_TEL = QStringLiteral("02-123");
    exec("insert into customer (cust_no, cust_name, cust_card, cust_cre, cust_disc, cust_group, cust_start, "
         "cust_end) "
         "values ('00012', 'Somsri', '3100000000012', 'สด', 0, 'A', '01/06/2567', '31/05/2568')");
    // A second student makes a card that takes the wrong row visible: the window opens on 00012,
    // and "Other" may not be printed.
    exec("insert into customer (cust_no, cust_name, cust_cre, cust_disc, cust_group) "
         "values ('00013', 'Other', 'สด', 0, 'A')");
    writePicture(QStringLiteral("pict_cust\\00012.jpg"), qRgb(0, 0, 220));
    const struct
    {
        const char *button;
        const char *name;
        bool barcode;
        bool contact;
    } cards[] = {{"SpeedButton7", "card 1", true, false},
                 {"SpeedButton5", "card 2", false, true},
                 {"SpeedButton8", "card 3", false, true}};
    auto *w = shown(new TRef_Cust_Sql);
    for (const auto &c : cards) {
        SCOPED_TRACE(c.name);
        click(w, c.button);
        const PreparedReport *pages = preview(w);
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(pages->pageCount(), 1);
        const QStringList texts = pages->texts(0);
        for (const char *line : {"00012", "Somsri", "01/06/2567", "31/05/2568"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(line)))
                << line << " in " << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("Other")));
        // The name is compared after trimming, so a card may keep the outer spaces of the setting.
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString &t) {
            return t.trimmed() == QLatin1String("Kadrilo School");
        }));
        if (c.contact) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Tel. 02-123"))) << texts.join('|').toStdString();
        }
        bool hasBarcode = false;
        bool hasPicture = false;
        for (const PageElement &e : pages->pages.front().elements) {
            // The code, as the barcode library frames it.
            if (e.kind == PageElement::Kind::Barcode && e.text.contains(QLatin1String("00012")))
                hasBarcode = true;
            // The middle pixel identifies the picture. JPEG does not keep colours exactly, so a
            // blue of 220 is accepted from 151 up. The null test comes first because a null image
            // has no pixel to read.
            if (e.kind == PageElement::Kind::Image && !e.image.isNull() &&
                qBlue(e.image.pixel(e.image.width() / 2, e.image.height() / 2)) > 150)
                hasPicture = true;
        }
        // Compared in both directions: card 1 must have the barcode, and cards 2 and 3 must not.
        EXPECT_EQ(hasBarcode, c.barcode);
        EXPECT_TRUE(hasPicture) << "the student's picture";
        closePreviews(w);
    }
    closeAndFree(w);
}

// The card dates are free text in the register: each card prints what the
// boxes show, whatever its form.
TEST_P(StudentPrint, TheCardDatesPrintAsTheRegisterHoldsThem)
{
    // The pairs cover a day and month without leading zeros, a word in place of a date, the full
    // form, and a year-first date with no end.
    const struct
    {
        const char *start, *end;
    } dates[] = {{"1/6/2567", "ตลอดชีพ"}, {"01/06/2567", "31/05/2568"}, {"2024-06-01", ""}};
    for (const auto &d : dates) {
        SCOPED_TRACE(d.start);
        exec("insert into customer (cust_no, cust_name, cust_cre, cust_disc, cust_group, cust_start, "
             "cust_end) "
             "values ('00012', 'Somsri', 'สด', 0, 'A', :s, :e)",
             {{"s", QString::fromUtf8(d.start)}, {"e", QString::fromUtf8(d.end)}});
        auto *w = shown(new TRef_Cust_Sql);
        ASSERT_EQ(text(w, "Edit4"), QString::fromUtf8(d.start));
        for (const char *card : {"SpeedButton7", "SpeedButton5", "SpeedButton8"}) {
            SCOPED_TRACE(card);
            click(w, card);
            const PreparedReport *pages = preview(w);
            ASSERT_NE(pages, nullptr);
            const QStringList texts = pages->texts(0);
            EXPECT_TRUE(texts.contains(QString::fromUtf8(d.start))) << texts.join('|').toStdString();
            // An empty end date has no text to look for. The check after it still applies and
            // makes sure that no blank date mask is printed in its place.
            if (*d.end)
                EXPECT_TRUE(texts.contains(QString::fromUtf8(d.end))) << texts.join('|').toStdString();
            EXPECT_FALSE(texts.contains(QStringLiteral("  /  /    "))) << texts.join('|').toStdString();
            closePreviews(w);
        }
        closeAndFree(w);
        // Each pass inserts code 00012 again, so the row of the last one is removed.
        exec("delete from customer");
    }
}

KADRILO_ON_REGISTERS(RegisterPrint);
// The tests of StudentPrint never ask reg() for a register, so running them for the others would
// only repeat the same work.
KADRILO_ON_REGISTERS(StudentPrint, "student");

} // namespace
