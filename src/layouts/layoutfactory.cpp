#include "layouts/layoutfactory.h"

#include "layouts/lettersaleslayout.h"
#include "layouts/prndo8layout.h"

std::unique_ptr<Report> createLayout(const LayoutStep &step, DocumentPrintRequest request)
{
    request.docKind = step.docKind;
    request.docType = step.docType;
    if (!step.rowNo.isEmpty())
        request.rowNo = step.rowNo;
    if (!step.attribLine.isEmpty())
        request.attribLine = step.attribLine;
    using V = LetterSalesLayout::Variant;
    switch (step.layout) {
    case LayoutId::PrnDO8:
        return std::make_unique<TfPrnDO8>(request);
    case LayoutId::PrnDO8b:
        return std::make_unique<TfPrnDO8b>(request);
    case LayoutId::PrnDO8x:
        return std::make_unique<TfPrnDO8x>(request);
    case LayoutId::PrnEARN8:
        return std::make_unique<LetterSalesLayout>(request, V::Deposit);
    case LayoutId::PrnBOOK8:
        return std::make_unique<LetterSalesLayout>(request, V::Booking);
    default:
        return nullptr;
    }
}
