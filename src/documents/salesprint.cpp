/*
 * Turns a print button into a list of ready reports, or into a message when nothing can be
 * printed. chooseLayout() names up to two steps, and each becomes a job with its own request,
 * while the same values go into the global G.
 */
#include "documents/salesprint.h"

#include "core/globals.h"
#include "core/settingsrow.h"
#include "layouts/layoutfactory.h"

SalesPrintPlan planSalesPrint(SalesPrintButton button, int kind, const SettingsRow &settings,
                              const DocumentPrintRequest &base, int lines, bool english)
{
    SalesPrintPlan plan;
    G.PrnDocNo = base.docNo;
    G.PrnCust = base.customer;
    G.PrnPoints = base.points;
    const LayoutChoice choice = chooseLayout(button, kind, settings.LINE5, settings.VIEW1, lines, english);
    plan.message = choice.message;
    plan.notAvailable = choice.notAvailable;
    // The fixed layout is queued before the numbered one. A numbering option set by the first step
    // therefore carries over to the second if that one has none.
    for (const LayoutStep *step : {&choice.fixed, &choice.numbered}) {
        if (step->layout == LayoutId::None)
            continue;
        G.PrnDocKind = step->docKind;
        G.PrnDocType = step->docType;
        // Layouts without numbering options leave the last ones handed over.
        if (!step->rowNo.isEmpty())
            G.PrnRowNo = step->rowNo;
        if (!step->attribLine.isEmpty())
            G.PrnAttribLine = step->attribLine;
        DocumentPrintRequest request = base;
        request.docKind = step->docKind;
        request.docType = step->docType;
        // The "0" goes into the request only; the global stays empty.
        request.rowNo = G.PrnRowNo.isEmpty() ? QStringLiteral("0") : G.PrnRowNo;
        request.attribLine = G.PrnAttribLine.isEmpty() ? QStringLiteral("0") : G.PrnAttribLine;
        if (auto report = createLayout(*step, request))
            plan.jobs.push_back(
                {std::move(report), step->alwaysPreview || settings.VIEW1 == QLatin1String("0")});
    }
    return plan;
}
