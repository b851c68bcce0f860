/*
 * Checks how a quick-sale button gets its picture, name and product, first as a plain function of
 * the product code and then through the window on both backends. The fixture stores two buttons
 * and two products, the tests work TRef_declare through its panel, and the result is read back
 * from the table as one joined string. Button 01 is the one being changed. Button 02 is there to
 * show a write that reaches too far, and it also serves the cancel test.
 */
#include "registerfixture.h"
#include "registers/cRef_declare.h"
#include "registers/quicksalebuttons.h"

namespace {

// The codes sit at the edges of the rule: 001 and 020 get a picture of their own, 000 and 021 keep
// the old one, and 017 is a gap inside the range, which leaves 20 - 1 = 19 codes. "01" keeps the
// old picture too, so the code counts as text and not as the number 1.
TEST(QuickSaleButtonPicture, OwnPictureForTheNineteenCodes)
{
    struct Case
    {
        const char *code, *picture;
    };
    const Case cases[] = {{"001", "001.jpg"}, {"016", "016.jpg"}, {"017", "old.jpg"}, {"018", "018.jpg"},
                          {"020", "020.jpg"}, {"021", "old.jpg"}, {"000", "old.jpg"}, {"01", "old.jpg"},
                          {"", "old.jpg"},    {"A01", "old.jpg"}};
    for (const Case &c : cases)
        EXPECT_EQ(QuickSaleButtons::pictureFor(QLatin1String(c.code), QStringLiteral("old.jpg")),
                  QLatin1String(c.picture))
            << c.code;
}

class QuickSaleWindow : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        // A skip in the base only leaves the base's SetUp. Without this return the inserts would
        // run with no connection.
        if (IsSkipped())
            return;
        exec(QStringLiteral("delete from declare_product"));
        exec(QStringLiteral("insert into declare_product (DE_NO, DE_SHOW, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME, "
                            "DE_PICT) values ('01', '1', 'ปุ่มหนึ่ง', 'X1', 'สินค้าเก่า', 'old.jpg')"));
        exec(QStringLiteral("insert into declare_product (DE_NO, DE_SHOW, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME, "
                            "DE_PICT) values ('02', '2', 'ปุ่มสอง', '', '', 'two.jpg')"));
        // One code has its own picture and one has none, so 005 must change DE_PICT to 005.jpg and
        // 017 must leave old.jpg.
        for (const char *code : {"005", "017"})
            exec(QStringLiteral("insert into product (pro_no, pro_name) values (:c, :n)"),
                 {{"c", code}, {"n", QStringLiteral("สินค้า ") + code}});
    }
    // Joining with || gives null as soon as one column is null, so an expected "ว่าง|||old.jpg"
    // also proves that the cleared columns hold empty strings.
    QString row(const char *no)
    {
        return cell(QStringLiteral("select DE_ALIASE || '|' || DE_PRO_NO || '|' || DE_PRO_NAME || '|' || DE_PICT "
                                   "from declare_product where DE_NO = :n"),
                    {{"n", no}});
    }
};

TEST_P(QuickSaleWindow, AssignAndClear)
{
    struct Case
    {
        bool assign;
        const char *product; // picked in the product list, or none
        const char *name;    // typed, or kept
        QString stored;
    };
    const Case cases[] = {
        {true, "005", "กาแฟ", QStringLiteral("กาแฟ|005|สินค้า 005|005.jpg")},
        {true, "017", nullptr, QStringLiteral("ปุ่มหนึ่ง|017|สินค้า 017|old.jpg")},
        {false, nullptr, nullptr, QStringLiteral("ว่าง|||old.jpg")},
        // A product picked while clearing is carried after all.
        {false, "005", nullptr, QStringLiteral("ว่าง|005|สินค้า 005|005.jpg")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.assign ? "assign " : "clear ") + (c.product ? c.product : "-"));
        // The round before has saved over button 01, so each case puts the same starting row back
        // before its window opens.
        exec(QStringLiteral("update declare_product set DE_ALIASE = 'ปุ่มหนึ่ง', DE_PRO_NO = 'X1', "
                            "DE_PRO_NAME = 'สินค้าเก่า', DE_PICT = 'old.jpg' where DE_NO = '01'"));
        auto *w = shown(new TRef_declare);
        w->begin(c.assign);
        EXPECT_TRUE(w->findChild<QWidget *>("Panel2")->isVisible());
        EXPECT_FALSE(w->findChild<QWidget *>("Panel1")->isVisible());
        EXPECT_EQ(text(w, "Edit1"), c.assign ? QStringLiteral("ปุ่มหนึ่ง") : QStringLiteral("ว่าง"));
        if (c.product) {
            // The grid's handler is called directly, so the product cursor has to stand on the
            // wanted row first.
            ASSERT_TRUE(w->work().products().locate("pro_no", QLatin1String(c.product)));
            w->DBGrid2Click();
            EXPECT_EQ(text(w, "Edit2"), QStringLiteral("สินค้า ") + c.product);
        }
        if (c.name)
            setText(w, "Edit1", QString::fromUtf8(c.name));
        click(w, "BitBtn4");
        EXPECT_EQ(row("01"), c.stored);
        EXPECT_EQ(row("02"), QStringLiteral("ปุ่มสอง|||two.jpg"));
        EXPECT_FALSE(w->findChild<QWidget *>("Panel2")->isVisible());
        EXPECT_EQ(w->work().buttons().text("DE_NO"), QStringLiteral("01"));
        closeAndFree(w);
    }
}

TEST_P(QuickSaleWindow, CancelWritesNothing)
{
    auto *w = shown(new TRef_declare);
    w->work().buttons().moveTo(2);
    // Clearing would rename the button even with nothing typed, so an unchanged row shows that the
    // cancel itself kept the write back.
    w->begin(false);
    click(w, "BitBtn5");
    EXPECT_EQ(row("02"), QStringLiteral("ปุ่มสอง|||two.jpg"));
    EXPECT_TRUE(w->findChild<QWidget *>("Panel1")->isVisible());
}

// These tests don't read the register index, so it is 0 for both, and the backend's name alone
// keeps the test names apart.
INSTANTIATE_TEST_SUITE_P(Backends, QuickSaleWindow,
                         ::testing::Values(RegisterParam{Backend::Sqlite, 0}, RegisterParam{Backend::Postgres, 0}),
                         [](const ::testing::TestParamInfo<RegisterParam> &i) {
                             return backendName(i.param.backend).toStdString();
                         });

} // namespace
