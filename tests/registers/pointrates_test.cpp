/*
 * Checks the period and the five rates of the point table, first as plain date arithmetic and then
 * through the Tref_point window. The window tests type into the boxes, press BtnSave and read the
 * row back with stored(), so they compare what was written and not what the window shows. A good
 * save returns the window to normal mode; a refused one leaves it in edit mode, with the typed
 * text and the row as they were.
 */
#include "platform/ui/radiogroup.h"
#include "platform/ui/thaidatebox.h"
#include "registerfixture.h"
#include "registers/cref_point.h"
#include "registers/pointrates.h"

#include <QRadioButton>

namespace {

// The Buddhist Era year is the Gregorian one plus 543, so 10 February 2024 gives 01/02/2567 to
// 29/02/2567. The leap day follows the Gregorian 2024, since 2567 is not divisible by 4.
TEST(PointRateDates, MonthOfTodayOnBuddhistEraMonthEnds)
{
    struct Case
    {
        QDate today;
        const char *first, *last;
    };
    const Case cases[] = {
        {{2024, 2, 10}, "01/02/2567", "29/02/2567"}, // leap February
        {{2023, 2, 28}, "01/02/2566", "28/02/2566"},
        {{2024, 4, 30}, "01/04/2567", "30/04/2567"},
        {{2024, 12, 1}, "01/12/2567", "31/12/2567"},
        {{2025, 1, 31}, "01/01/2568", "31/01/2568"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        const auto month = PointRateStore::monthOf(c.today);
        EXPECT_EQ(DateToThaiText(month.first), QLatin1String(c.first));
        EXPECT_EQ(DateToThaiText(month.second), QLatin1String(c.last));
    }
}

class PointRateWindow : public RegisterTest
{
protected:
    // Reads the row as one text joined by bars. In SQL a NULL operand makes the whole chain NULL,
    // so one unset column empties the result instead of leaving a gap.
    QString stored()
    {
        return cell(QStringLiteral("select A || '|' || B || '|' || C || '|' || D || '|' || E || '|' || POINT_TYPE "
                                   "|| '|' || POINT_BEG || '|' || POINT_END from point"));
    }
};

TEST_P(PointRateWindow, EditSavesRatesPeriodAndDates)
{
    // The delete keeps the inserted row the only one, as the select without a where clause in
    // stored() needs.
    exec(QStringLiteral("delete from point"));
    exec(QStringLiteral("insert into point (A, B, C, D, E, POINT_TYPE, POINT_BEG, POINT_END) "
                        "values (100, 200, 300, 400, 500, 1, '01/01/2567', '31/01/2567')"));
    auto *w = shown(new Tref_point);
    EXPECT_EQ(text(w, "DBEdit1"), QStringLiteral("100"));
    EXPECT_TRUE(w->findChild<QWidget *>("DateTimePicker1")->isEnabled());
    EXPECT_EQ(w->findChild<ThaiDateBox *>("DateTimePicker2")->dateText(), QStringLiteral("31/01/2567"));

    click(w, "BtnEdit");
    EXPECT_TRUE(focusName() == QStringLiteral("DBEdit1"));
    const char *boxes[] = {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5"};
    const char *rates[] = {"25", "50.5", "0", "100", "1000"};
    for (int i = 0; i < 5; ++i)
        setText(w, boxes[i], QLatin1String(rates[i]));
    // "All" still writes the dates the pickers hold.
    w->findChild<RadioGroup *>("RadioGroup1")->button(0)->click();
    EXPECT_FALSE(w->findChild<QWidget *>("DateTimePicker1")->isEnabled());
    w->findChild<ThaiDateBox *>("DateTimePicker1")->setDateText(QStringLiteral("01/02/2567"));
    w->findChild<ThaiDateBox *>("DateTimePicker2")->setDateText(QStringLiteral("29/02/2567"));
    click(w, "BtnSave");
    EXPECT_EQ(w->modeText(), QStringLiteral("normal"));
    const QStringList row = stored().split(QLatin1Char('|'));
    ASSERT_EQ(row.size(), 8);
    const double expected[] = {25, 50.5, 0, 100, 1000};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(row[i].toDouble(), expected[i]);
    EXPECT_EQ(row.mid(5), (QStringList{"0", "01/02/2567", "29/02/2567"}));
}

TEST_P(PointRateWindow, SaveRefusals)
{
    const QString before = stored();
    struct Case
    {
        const char *typed;
        QString message;
    };
    // An empty rate gets its own message; a thousands separator is refused with the same one as
    // letters.
    const Case cases[] = {{"", QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้")},
                          {"1,000", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")},
                          {"abc", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        auto *w = shown(new Tref_point);
        click(w, "BtnEdit");
        // DBEdit3 is left out, so the text under test is the one reason for the refusal.
        for (const char *b : {"DBEdit1", "DBEdit2", "DBEdit4", "DBEdit5"})
            setText(w, b, QStringLiteral("10"));
        setText(w, "DBEdit3", QLatin1String(c.typed));
        box.clear();
        click(w, "BtnSave");
        EXPECT_EQ(box.last(), c.message);
        EXPECT_EQ(w->modeText(), QStringLiteral("edit"));
        EXPECT_EQ(text(w, "DBEdit3"), QLatin1String(c.typed));
        EXPECT_EQ(stored(), before);
        closeAndFree(w);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PointRateWindow,
                         ::testing::Values(RegisterParam{Backend::Sqlite, 0}, RegisterParam{Backend::Postgres, 0}),
                         [](const ::testing::TestParamInfo<RegisterParam> &i) {
                             // Both parameter sets carry 0 beside the backend, so the backend name
                             // alone keeps the test names unique, as GoogleTest requires.
                             return backendName(i.param.backend).toStdString();
                         });

} // namespace
