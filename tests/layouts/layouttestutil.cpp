/*
 * Picks elements out of a prepared report and checks the place and font of a text.
 */
#include "layouttestutil.h"

#include <gtest/gtest.h>

// The pointers lead into the report, so keep it alive while they are used. A page number out of
// range throws.
std::vector<const PageElement *> elementsOf(const PreparedReport &r, int page, PageElement::Kind kind)
{
    std::vector<const PageElement *> out;
    for (const PageElement &e : r.pages.at(size_t(page)).elements)
        if (e.kind == kind)
            out.push_back(&e);
    return out;
}

void expectTextAt(const PreparedReport &r, const QString &text, double left, double top, double points,
                  bool bold, const QString &family)
{
    SCOPED_TRACE(text.toStdString());
    const PageElement *e = findText(r, 0, text);
    // Stops here, as the checks below dereference the element.
    ASSERT_TRUE(e) << r.texts(0).join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(e->rect.left(), left, 1e-6);
    EXPECT_NEAR(e->rect.top(), top, 1e-6);
    EXPECT_EQ(r.font(*e).family, family);
    EXPECT_EQ(r.font(*e).size, points);
    EXPECT_EQ(r.font(*e).bold(), bold);
}
