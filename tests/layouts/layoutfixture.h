#pragma once

#include "documents/documentfixture.h"
#include "layouts/documentprintrequest.h"
#include "layouts/layoutchoice.h"
#include "layouts/printedtotals.h"
#include "layouttestutil.h"

#include <QString>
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

    PrintedTotals totals; // of the last printAs() or printStep()

    static bool printed(const PreparedReport &r, const QString &text, int page = 0)
    {
        return findText(r, page, text) != nullptr;
    }
};
