/*
 * Drives the mixed-sale group window and the description text window through adding, editing,
 * refusing and deleting, on SQLite and PostgreSQL. Rows are inserted by SQL before a window is
 * made, the work is done through its boxes and buttons, and the tables are then read back by SQL.
 * Refusals are checked by the last message in the scripted box and by the entry state, which stays
 * in add or edit. Answers to questions have to be set before the click that asks them.
 */
#include "registerfixture.h"
#include "registers/cRef_How.h"
#include "registers/cfscale_mix.h"

namespace {

// The mixed-sale groups and the description texts on the register pattern.
class SmallRegisters : public RegisterTest
{
protected:
    // The prices are fixed at 4, 5 and 6, so a test can tell whether a later save has touched
    // them.
    void addGroup(const char *code, const char *qty1, const char *qty2, const char *qty3, const char *name)
    {
        exec(QStringLiteral("insert into scale_mix (pro_mix, pro_qty1, pro_price1, pro_qty2, pro_price2, "
                            "pro_qty3, pro_price3, attrib) values (:c, :q1, 4, :q2, 5, :q3, 6, :n)"),
             {{"c", code}, {"q1", qty1}, {"q2", qty2}, {"q3", qty3}, {"n", QString::fromUtf8(name)}});
    }
    void addText(const char *code, const char *type)
    {
        exec(QStringLiteral("insert into how (how_no, how_type, how_to1) values (:c, :t, 'x')"),
             {{"c", code}, {"t", QString::fromUtf8(type)}});
    }
    qlonglong groups(const char *code)
    {
        return count(QStringLiteral("select count(*) from scale_mix where pro_mix = :c"), {{"c", code}});
    }
};

// A new group begins with 1 in its first level, and what is typed there is carried to the two
// levels above.
TEST_P(SmallRegisters, GroupAddCopiesLevelsAndWritesZeroPrices)
{
    auto *w = shown(new Tfscale_mix);
    click(w, "SpeedButton1");
    EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("1"));
    setText(w, "DBEdit1", QStringLiteral("M1"));
    // Real key strokes, since setText does not count as typing for a line edit. The 0 goes after
    // the 1 already there and makes 10.
    QTest::keyClicks(edit(w, "DBEdit2"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "DBEdit4"), QStringLiteral("10"));
    EXPECT_EQ(text(w, "DBEdit6"), QStringLiteral("10"));
    setText(w, "DBEdit6", QStringLiteral("20"));
    setText(w, "DBEdit8", QStringLiteral("คละสี"));
    click(w, "Button8");
    EXPECT_EQ(w->entryStateText(), QStringLiteral("normal"));
    EXPECT_EQ(cell(QStringLiteral("select attrib from scale_mix where pro_mix = 'M1'")), QStringLiteral("คละสี"));
    // 20 + 10 + 10 is 40: the third level keeps its own value and the second the copied one. One
    // empty column would make the whole sum null.
    EXPECT_EQ(cell(QStringLiteral("select pro_qty3 + pro_qty2 + pro_qty1 from scale_mix")).toDouble(), 40);
    EXPECT_EQ(cell(QStringLiteral("select pro_price1 + pro_price2 + pro_price3 from scale_mix")).toDouble(), 0);
}

// Each case takes a new group that could be saved and spoils one box, so the message can only come
// from that box.
TEST_P(SmallRegisters, GroupSaveRefusals)
{
    addGroup("M1", "1", "2", "3", "first");
    struct Case
    {
        const char *box;
        const char *typed;
        QString message;
    };
    // The 0.5 is refused because it lies below the 1 that a new group has in DBEdit2.
    const Case cases[] = {
        {"DBEdit8", "", QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้")},
        {"DBEdit4", "", QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้")},
        {"DBEdit4", "0.5", QStringLiteral("ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้...")},
        // The reason goes on a second line.
        {"DBEdit6", "abc", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ \nช่องที่ต้องเป็นตัวเลข มีข้อความอื่นอยู่")},
        {"DBEdit1", "M1", QStringLiteral("รหัสข้อมูลซ้ำ ...")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        auto *w = shown(new Tfscale_mix);
        click(w, "SpeedButton1");
        setText(w, "DBEdit1", QStringLiteral("M2"));
        setText(w, "DBEdit8", QStringLiteral("second"));
        // Set last, so that it replaces the good code or name where the case is about that box.
        setText(w, c.box, QString::fromUtf8(c.typed));
        box.clear();
        click(w, "Button8");
        EXPECT_EQ(box.last(), c.message);
        EXPECT_EQ(w->entryStateText(), QStringLiteral("add"));
        // Only M1 from the start of the test is there: a refused save leaves no row behind.
        EXPECT_EQ(count(QStringLiteral("select count(*) from scale_mix")), 1);
        closeAndFree(w);
    }
}

// A code changed while editing is checked like a new one: two rows sharing
// a code would both be hit by the next delete.
TEST_P(SmallRegisters, EditedCodesAreCheckedForDuplicates)
{
    addGroup("M1", "1", "2", "3", "first");
    addGroup("M2", "1", "2", "3", "second");
    addText("H1", "ทา");
    addText("H2", "กิน");
    struct Case
    {
        // Makes the window inside the loop, so each one opens after the rows are in place and is
        // freed before the next.
        std::function<RegisterWindow *()> make;
        const char *table;
        const char *codeColumn;
    };
    const Case cases[] = {{[] { return new Tfscale_mix; }, "scale_mix", "pro_mix"},
                          {[] { return new TRef_How; }, "how", "how_no"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        auto *w = shown(c.make());
        // Moves to M2 or H2, so that the first row's code is another row's.
        w->browseSet().last();
        click(w, "SpeedButton3");
        // Keeps the first letter and puts 1 after it: M2 becomes M1, H2 becomes H1, both taken.
        setText(w, "DBEdit1", w->browseSet().text(QLatin1String(c.codeColumn)).left(1) + "1");
        box.clear();
        click(w, "Button8");
        EXPECT_EQ(box.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
        EXPECT_EQ(w->entryStateText(), QStringLiteral("edit"));
        const QString countSql =
            QStringLiteral("select count(*) from %1 where %2 = :c").arg(QLatin1String(c.table), QLatin1String(c.codeColumn));
        // The refused save has left the browse row on its old code, so this counts M1 or H1 again.
        // Two would mean the duplicate was written.
        EXPECT_EQ(count(countSql, {{"c", w->browseSet().text(QLatin1String(c.codeColumn)).left(1) + "1"}}), 1);

        // A free code, checked as the box is left, is saved on the row
        // edited; the prices stay.
        setText(w, "DBEdit1", w->browseSet().text(QLatin1String(c.codeColumn)).left(1) + "9");
        // Setting the text does not move the focus. The box has to gain it and lose it again for
        // the check on leaving to run.
        edit(w, "DBEdit1")->setFocus();
        edit(w, "DBEdit2")->setFocus();
        EXPECT_TRUE(button(w, "Button8")->isEnabled());
        click(w, "Button8");
        EXPECT_EQ(w->entryStateText(), QStringLiteral("normal"));
        EXPECT_EQ(count(countSql, {{"c", w->browseSet().text(QLatin1String(c.codeColumn)).left(1) + "9"}}), 1);
        // Still two rows, so the new code went onto the edited row and not into a third.
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1").arg(QLatin1String(c.table))), 2);
        closeAndFree(w);
    }
    // The 6 comes from addGroup. An edit leaves the prices alone, where an add writes them as
    // zero.
    EXPECT_EQ(cell(QStringLiteral("select pro_price3 from scale_mix where pro_mix = 'M9'")).toDouble(), 6);
}

TEST_P(SmallRegisters, DeleteAsksAndDeletesByCode)
{
    addGroup("M1", "1", "2", "3", "first");
    addText("H1", "ทา");
    // No comes first, because the Yes round needs the rows that a refused delete leaves.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        auto *g = shown(new Tfscale_mix);
        auto *h = shown(new TRef_How);
        // The casts give both pointers one type, which a braced list in a for loop needs.
        for (RegisterWindow *w : {static_cast<RegisterWindow *>(g), static_cast<RegisterWindow *>(h)}) {
            yes ? box.answerYes() : box.answerNo();
            click(w, "SpeedButton4");
            EXPECT_EQ(box.last(), QStringLiteral("ต้องการลบข้อมูลนี้ ?"));
        }
        EXPECT_EQ(groups("M1"), yes ? 0 : 1);
        EXPECT_EQ(count(QStringLiteral("select count(*) from how")), yes ? 0 : 1);
        closeAndFree(g);
        closeAndFree(h);
    }
}

// The refused save keeps the add open, so the boxes are filled afterwards without pressing
// SpeedButton1 again.
TEST_P(SmallRegisters, DescriptionTextAddAndEmptyCode)
{
    auto *w = shown(new TRef_How);
    click(w, "SpeedButton1");
    box.clear();
    click(w, "Button8");
    EXPECT_EQ(box.last(), QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้"));
    const char *boxes[] = {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6"};
    const QStringList values{"D1", "ทา", "น้อย", "กลาง", "มาก", "วันละ 2 ครั้ง"};
    for (int i = 0; i < 6; ++i)
        setText(w, boxes[i], values[i]);
    click(w, "Button8");
    EXPECT_EQ(w->entryStateText(), QStringLiteral("normal"));
    // Joins the columns in box order, so a text saved in the wrong column shows. The code is left
    // out by mid(1), as it already picks the row.
    EXPECT_EQ(cell(QStringLiteral("select how_type || '|' || how_to1 || '|' || how_to2 || '|' || how_to3 || '|' "
                                  "|| how_to4 from how where how_no = 'D1'")),
              values.mid(1).join(QLatin1Char('|')));
    EXPECT_EQ(edit(w, "DBEdit1")->maxLength(), 5);
    EXPECT_EQ(edit(w, "DBEdit6")->maxLength(), 40);
}

INSTANTIATE_TEST_SUITE_P(Backends, SmallRegisters,
                         ::testing::Values(RegisterParam{Backend::Sqlite, 0}, RegisterParam{Backend::Postgres, 0}),
                         [](const ::testing::TestParamInfo<RegisterParam> &i) {
                             // The backend name alone is enough to tell the tests apart, as each
                             // backend is listed once.
                             return backendName(i.param.backend).toStdString();
                         });

} // namespace
