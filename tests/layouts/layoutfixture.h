#pragma once

#include "documents/documentfixture.h"
#include "layouts/documentprintrequest.h"
#include "layouts/layoutchoice.h"
#include "layouts/printedtotals.h"
#include "layouttestutil.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

class DocumentLayout;

// Documents written through the document engine, an office in the settings
// row, and layouts prepared from plain requests on the test's connection.
class LayoutTest : public DocumentTest
{
protected:
    void SetUp() override;

    struct Line
    {
        QString qty, price;
        QString attrib = {}, attrib2 = {};
    };
    // A document of `kind` with lines of the product without stock keeping;
    // the header discount as the window's box leaves it in the header.
    QString sale(int kind, const std::vector<Line> &lines,
                 const QString &headerDiscount = QStringLiteral("0"));
    // Empties the document tables and their counters.
    void clearSales();
    // `assignments` of the settings row ("LINE1 = '0', LANGQUE = '1'").
    void setSettings(const QString &assignments);

    // A request for `no` with a customer that has a branch and a tax id.
    DocumentPrintRequest request(const QString &no, int kind, int type);
    // Prepares the layout and checks that it reported no error.
    PreparedReport prepare(DocumentLayout &layout);
    // The same for a layout of one design in `variant`; keeps its totals.
    template <class Layout>
    PreparedReport printAs(typename Layout::Variant variant, const DocumentPrintRequest &r)
    {
        Layout layout(r, variant);
        PreparedReport pages = prepare(layout);
        totals = layout.totals();
        return pages;
    }

    // Each text printed on `page` (the page's texts shown when one is not).
    static void expectPrinted(const PreparedReport &r, const std::vector<const char *> &texts, int page = 0);
    // None of the texts printed on any page.
    static void expectAbsent(const PreparedReport &r, const std::vector<const char *> &texts);

    // The layout the dispatch names, built by the factory as a print button
    // builds it; keeps its totals.
    PreparedReport printStep(LayoutId id, const QString &no, int kind, int type);

    // A document of one line of 100.00 printed in a language, and the texts
    // it must and must not show.
    template <class Variant> struct CaptionCase
    {
        Variant variant;
        int kind, type;
        const char *langque;
        std::vector<const char *> texts, absent;
    };
    // Prints each case on one page with `print(variant, request)`.
    template <class Variant, class Print>
    void expectCaptions(const std::vector<CaptionCase<Variant>> &cases, Print print)
    {
        for (const CaptionCase<Variant> &c : cases) {
            SCOPED_TRACE(testing::Message() << int(c.variant) << " kind " << c.kind << " type " << c.type
                                            << " lang " << c.langque);
            clearSales();
            setSettings(QStringLiteral("LANGQUE = '%1'").arg(QLatin1String(c.langque)));
            const QString no = sale(c.kind, {{"1", "100"}});
            const PreparedReport r = print(c.variant, request(no, c.kind, c.type));
            ASSERT_EQ(r.pageCount(), 1);
            expectTextsInsideTheirBoxes(r);
            expectPrinted(r, c.texts);
            expectAbsent(r, c.absent);
            EXPECT_TRUE(printed(r, no.left(4) + '-' + no.mid(4, 1) + '-' + no.mid(5)));
        }
    }

    PrintedTotals totals; // of the last printAs() or printStep()

    static bool printed(const PreparedReport &r, const QString &text, int page = 0)
    {
        return findText(r, page, text) != nullptr;
    }
};
