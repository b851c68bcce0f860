#pragma once

#include "layouts/documentlayout.h"

#include <memory>

// The half-letter sales layouts (8.5 x 5.5 in): one compact header, a
// one-row footer and two signature boxes, in the standard or big font, and
// the temporary receipt built on the same page. Every page repeats the
// header and the totals.
class HalfLetterSalesLayout : public DocumentLayout
{
    Q_OBJECT
public:
    enum class Variant
    {
        Standard,      // TfprnDO9s
        BigFont,       // TfprnDO4sf
        TemporaryPaid, // Tfprn_paid9s
        // TfprnIN4sf_page: a purchase of kind 3 or 4 with "Page n/N" in
        // every footer and the amounts on page N only; N is the request's
        // pageTotal, counted by a first preparation.
        StockInOut,
        // The purchase window's Thai half-page forms on doubles, with the
        // settings of the document's office and the totals on the last
        // page: TPrnDO9s prints the product codes, TPrnDO4s numbers the rows.
        ReportCodes,
        ReportRowNumbers
    };

    HalfLetterSalesLayout(const DocumentPrintRequest &request, Variant variant);
    ~HalfLetterSalesLayout() override;

    struct Parts;

protected:
    bool fill(const PrintedDocument &doc) override;

private:
    void build();
    void fillFooter(const PrintedDocument &doc, bool english, bool blankPaper, bool documentSet);
    void fillReportClass(const PrintedDocument &doc, bool blankPaper);

    Variant mVariant;
    std::unique_ptr<Parts> mParts;
};

using TfprnDO9s = LayoutOf<HalfLetterSalesLayout, HalfLetterSalesLayout::Variant::Standard>;
using TfprnDO4sf = LayoutOf<HalfLetterSalesLayout, HalfLetterSalesLayout::Variant::BigFont>;
using Tfprn_paid9s = LayoutOf<HalfLetterSalesLayout, HalfLetterSalesLayout::Variant::TemporaryPaid>;
using TfprnIN4sf_page = LayoutOf<HalfLetterSalesLayout, HalfLetterSalesLayout::Variant::StockInOut>;
using TPrnDO9s = LayoutOf<HalfLetterSalesLayout, HalfLetterSalesLayout::Variant::ReportCodes>;
using TPrnDO4s = LayoutOf<HalfLetterSalesLayout, HalfLetterSalesLayout::Variant::ReportRowNumbers>;
