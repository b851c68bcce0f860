/*
 * Creates the report objects for the steps picked by the layout choice. plannedLayouts() walks the
 * steps in printing order and calls createLayout() for each, which copies the step's values into
 * its own copy of the request and constructs the matching class. Layouts that need the page count
 * beforehand go through counted(), which constructs them twice. The caller receives ownership of
 * the finished reports.
 */
#include "layouts/layoutfactory.h"

#include "layouts/halflettersaleslayout.h"
#include "layouts/lettersaleslayout.h"
#include "layouts/prndo8layout.h"
#include "layouts/reportformlayout.h"
#include "layouts/sliplayout.h"
#include "layouts/stocksheetlayout.h"

namespace {

// A layout whose footers need the page count: a first preparation counts
// the pages, then the layout is built again with the count.
template <class Layout> std::unique_ptr<Report> counted(DocumentPrintRequest request)
{
    // The first layout exists only to be prepared for its page count and is destroyed on return.
    // The count must be in the request before the second is constructed, since that one is built
    // from it. The request is a copy, so the caller's pageTotal does not change.
    Layout first(request);
    request.pageTotal = first.prepare();
    return std::make_unique<Layout>(request);
}

} // namespace

std::unique_ptr<Report> createLayout(const LayoutStep &step, DocumentPrintRequest request)
{
    // Kind and print type always replace those of the request, but the numbering options only when
    // not empty. "0" counts as a value and does override.
    request.docKind = step.docKind;
    request.docType = step.docType;
    if (!step.rowNo.isEmpty())
        request.rowNo = step.rowNo;
    if (!step.attribLine.isEmpty())
        request.attribLine = step.attribLine;
    switch (step.layout) {
    case LayoutId::PosSlipDetailVat:
        return std::make_unique<TfPos_Slip_Detail_Vat>(request);
    case LayoutId::PosSlipReport:
        return std::make_unique<tPos_Slip_Detail_Vat>(request);
    case LayoutId::PrnORD3:
        return std::make_unique<TfPrnORD3>(request);
    case LayoutId::PrnORD3Report:
        return std::make_unique<TPrnORD3>(request);
    case LayoutId::PrnQUO3:
        return std::make_unique<TfPrnQUO3>(request);
    case LayoutId::PrnQUO3Report:
        return std::make_unique<TPrnQUO3>(request);
    case LayoutId::PrnSTORE9s:
        return std::make_unique<TfPrnSTORE9s>(request);
    case LayoutId::PrnSTORE8:
        return std::make_unique<TfPrnSTORE8>(request);
    case LayoutId::Cover4s:
        return std::make_unique<Tfprncover4s>(request);
    case LayoutId::Cover8:
        return std::make_unique<Tfprncover8>(request);
    case LayoutId::PrnDO9s:
        return std::make_unique<TfprnDO9s>(request);
    case LayoutId::PrnDO4sf:
        return std::make_unique<TfprnDO4sf>(request);
    case LayoutId::Paid9s:
        return std::make_unique<Tfprn_paid9s>(request);
    case LayoutId::PrnIN4sfPage:
        return counted<TfprnIN4sf_page>(request);
    case LayoutId::PrnDO9Report:
        return counted<TPrnDO9>(request);
    case LayoutId::PrnDO8Report:
        return counted<TPrnDO8>(request);
    case LayoutId::PrnDO1Report:
        return counted<TPrnDO1>(request);
    case LayoutId::PrnDO2Report:
        return counted<TPrnDO2>(request);
    case LayoutId::PrnDO9sReport:
        return counted<TPrnDO9s>(request);
    case LayoutId::PrnDO4sReport:
        return counted<TPrnDO4s>(request);
    case LayoutId::PrnDO8:
        return std::make_unique<TfPrnDO8>(request);
    case LayoutId::PrnDO8b:
        return std::make_unique<TfPrnDO8b>(request);
    case LayoutId::PrnDO8x:
        return std::make_unique<TfPrnDO8x>(request);
    case LayoutId::PrnEARN8:
        return std::make_unique<TfPrnEARN8>(request);
    case LayoutId::PrnBOOK8:
        return std::make_unique<TfPrnBOOK8>(request);
    // LayoutId::None ends here. A new enumerator without a case would too, and plannedLayouts()
    // would then drop it silently.
    default:
        return nullptr;
    }
}

std::vector<PlannedLayout> plannedLayouts(const LayoutChoice &choice, const QString &view1,
                                          const DocumentPrintRequest &request)
{
    std::vector<PlannedLayout> out;
    // The order of this list is the order of printing. Each step starts from the caller's
    // unchanged request, so options set for the fixed layout do not carry over to the numbered
    // one.
    for (const LayoutStep *step : {&choice.fixed, &choice.numbered}) {
        if (step->layout == LayoutId::None)
            continue;
        PlannedLayout p;
        p.report = createLayout(*step, request);
        // Only "1" prints at once; any other setting previews, and a step with alwaysPreview does
        // so even under "1".
        p.preview = step->alwaysPreview || view1 != QLatin1String("1");
        if (p.report)
            out.push_back(std::move(p));
    }
    return out;
}
