/*
 * Drives the product search window against a small seeded product table on SQLite and PostgreSQL,
 * and checks the rows found, the status label and the clipboard. Each test shows a Tsearch, fills
 * Edit1 (Ref1) and Edit2 (Ref2), searches with Button3 or opens a pick list, and reads the outcome
 * through the window's work object. Two of the five seeded products carry a null, so the expected
 * lists also show which nulls hide a row.
 */
#include "platform/shell.h"
#include "registerfixture.h"
#include "registers/csearch.h"
#include "registers/productsearch.h"

#include <QTableView>

namespace {

// Products by Ref1 / Ref2 / used-with text; NULLs where a search must not
// reach them.
class ProductSearchWindow : public RegisterTest
{
protected:
    void SetUp() override
    {
        // A skip raised in the base SetUp returns only from that function, so the flag is tested
        // before anything is inserted.
        RegisterTest::SetUp();
        if (IsSkipped())
            return;
        add("A1", "ACME", "ขวด", "x");
        add("A2", "ACME2", "กล่อง", "x");
        add("B1", "BETA", "ขวด", "x");
        add("N1", "ACME", "ขวด", nullptr);    // no used-with text: never found
        add("N2", nullptr, "ขวด", "x");      // no Ref1: only a Ref1 pattern could reach it
        // A known text to start from: a test can then tell a copy from no copy.
        Shell::setClipboardText(QStringLiteral("before"));
    }
    void add(const char *code, const char *ref1, const char *ref2, const char *with)
    {
        // A null pointer becomes a null of string type, so the column gets NULL; an empty literal
        // would be stored as an empty text, which the search treats differently.
        const auto text = [](const char *t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType::fromType<QString>()); };
        exec(QStringLiteral("insert into product (pro_no, pro_name, pro_brand, pro_type, pro_search) "
                            "values (:c, :n, :b, :t, :s)"),
             {{"c", code}, {"n", QStringLiteral("ชื่อ ") + code}, {"b", text(ref1)}, {"t", text(ref2)},
              {"s", text(with)}});
    }
    // Tells a search that never opened a result, "(closed)", from one that found no row, an empty
    // list. The walk leaves the cursor behind the last row, so anything that needs a current row
    // has to run before this. Sorting keeps the tests independent of the result's order.
    static QStringList codes(Tsearch *w)
    {
        QStringList out;
        DataSet &r = w->work().results();
        if (!r.isOpen())
            return {QStringLiteral("(closed)")};
        for (r.first(); !r.eof(); r.next())
            out << r.text("pro_no");
        out.sort();
        return out;
    }
};

TEST_P(ProductSearchWindow, PatternsAsTypedAndNullTexts)
{
    struct Case
    {
        const char *ref1, *ref2;
        QStringList found;
    };
    // No wildcard is added to what is typed: "ACME" finds A1 but not A2, while "ACME%" finds both.
    // Both boxes must match, so "ACME" with "กล่อง" finds nothing although each matches some
    // product alone. With Ref1 left empty, "ขวด" still leaves out N2, whose Ref1 is null.
    const Case cases[] = {
        {"ACME", "", {"A1"}},
        {"ACME%", "", {"A1", "A2"}},
        {"", "ขวด", {"B1", "A1"}},
        {"%", "กล่อง", {"A2"}},
        {"B_TA", "ขวด", {"B1"}},
        {"ACME", "กล่อง", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.ref1) + " / " + c.ref2);
        auto *w = shown(new Tsearch);
        setText(w, "Edit1", QString::fromUtf8(c.ref1));
        setText(w, "Edit2", QString::fromUtf8(c.ref2));
        click(w, "Button3");
        QStringList expected = c.found;
        expected.sort();
        EXPECT_EQ(codes(w), expected);
        // The use button follows the result: on with at least one row, off with none.
        EXPECT_EQ(button(w, "Button5")->isEnabled(), !c.found.isEmpty());
        closeAndFree(w);
    }
}

TEST_P(ProductSearchWindow, EmptyBoxesListNothingUntilAProductWasShown)
{
    auto *w = shown(new Tsearch);
    click(w, "Button3");
    EXPECT_EQ(codes(w), QStringList{"(closed)"});
    EXPECT_FALSE(button(w, "Button5")->isEnabled());

    // Shown once in the status line, the same empty search lists every
    // product whose three texts are not null.
    setText(w, "Edit1", QStringLiteral("BETA"));
    click(w, "Button3");
    // Puts the current row, B1, in the status line. This is the step that changes what the next
    // empty search does.
    w->DBGrid1Click();
    EXPECT_EQ(text(w, "Label3"), QStringLiteral("รหัส : B1   ชื่อ : ชื่อ B1"));
    setText(w, "Edit1", QString());
    click(w, "Button3");
    EXPECT_EQ(codes(w), (QStringList{"A1", "A2", "B1"}));

    // Clearing closes the result again and turns the use button off, not just the label.
    click(w, "Button4");
    EXPECT_EQ(text(w, "Label3"), QStringLiteral("***"));
    EXPECT_EQ(codes(w), QStringList{"(closed)"});
    EXPECT_FALSE(button(w, "Button5")->isEnabled());
}

TEST_P(ProductSearchWindow, UseCopiesTheCodeToTheClipboard)
{
    auto *w = shown(new Tsearch);
    setText(w, "Edit1", QStringLiteral("BETA"));
    click(w, "Button3");
    ASSERT_TRUE(button(w, "Button5")->isEnabled());
    click(w, "Button5");
    EXPECT_EQ(box.last(), ProductSearch::clipboardMessage());
    EXPECT_EQ(box.last().count(QLatin1Char('\r')), 2);
    EXPECT_EQ(Shell::clipboardText(), QStringLiteral("B1"));

    // Nothing found: nothing reaches the clipboard.
    Shell::setClipboardText(QStringLiteral("before"));
    setText(w, "Edit1", QStringLiteral("NONE"));
    click(w, "Button3");
    EXPECT_FALSE(button(w, "Button5")->isEnabled());
    // Called directly because click() on a disabled button does nothing; this way the handler
    // itself has to leave the clipboard alone.
    w->Button5Click();
    EXPECT_EQ(Shell::clipboardText(), QStringLiteral("before"));
}

TEST_P(ProductSearchWindow, Ref2PickListFollowsRef1)
{
    auto *w = shown(new Tsearch);
    setText(w, "Edit1", QStringLiteral("ACME%"));
    w->OpenReferencePickList(2);
    EXPECT_TRUE(w->findChild<QWidget *>("Panel2")->isVisible());
    QStringList values;
    DataSet &p = w->work().pickList();
    for (p.first(); !p.eof(); p.next())
        values << p.value(0).toString();
    // A1 and N1 share "ขวด", so the list holds distinct values, not one line per product.
    EXPECT_EQ(values.size(), 2); // ขวด and กล่อง of ACME and ACME2
    EXPECT_EQ(text(w, "Label3"), QString());

    // One value only: it becomes the remembered code.
    setText(w, "Edit1", QStringLiteral("ACME2"));
    w->OpenReferencePickList(2);
    EXPECT_EQ(w->work().rememberedCode(), QStringLiteral("กล่อง"));
    // Moves the remembered code into the Ref2 box, without a choice in the list.
    w->Button6Click();
    EXPECT_EQ(text(w, "Edit2"), QStringLiteral("กล่อง"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ProductSearchWindow,
                         ::testing::Values(RegisterParam{Backend::Sqlite, 0}, RegisterParam{Backend::Postgres, 0}),
                         [](const ::testing::TestParamInfo<RegisterParam> &i) {
                             // Test names must be unique within a suite; the backend alone
                             // suffices, since the other member is 0 in both parameters.
                             return backendName(i.param.backend).toStdString();
                         });

} // namespace
