#pragma once

#include "layouts/documentlayout.h"

#include <memory>

// The Letter sales layouts: registrations and sales as delivery note,
// receipt, tax invoice or document set, in the standard, big or extra-big
// font, and the deposit and booking receipts built on the same page. Every
// page repeats the header and the totals.
class LetterSalesLayout : public DocumentLayout
{
    Q_OBJECT
public:
    enum class Variant
    {
        Standard,     // TfPrnDO8
        BigFont,      // TfPrnDO8b
        ExtraBigFont, // TfPrnDO8x
        Deposit,      // TfPrnEARN8
        Booking,      // TfPrnBOOK8
        Requisition,  // TfPrnSTORE8: what left the stock, without money
        // Purchase orders of kinds 5 and 6 to a supplier: TfPrnORD3 in
        // either language on four decimals, TPrnORD3 in Thai on doubles
        // with the attribute lines of each line.
        PurchaseOrder,
        PurchaseOrderReport,
        // Attendance records (kind 7) and quotations (kind 8) to a
        // customer: TfPrnQUO3 with each line's VAT to the cent, TPrnQUO3 in
        // Thai on doubles.
        Quotation,
        QuotationReport,
        // The purchase window's Thai sales layouts on doubles, with the
        // settings of the document's office and the totals on the last
        // page: TPrnDO9 numbers the rows and adds up the quantities,
        // TPrnDO8 prints the product codes.
        ReportRowNumbers,
        ReportCodes
    };

    LetterSalesLayout(const DocumentPrintRequest &request, Variant variant);
    ~LetterSalesLayout() override;

    struct Parts;

protected:
    bool fill(const PrintedDocument &doc) override;

private:
    void build();
    void fillAmounts(const PrintedDocument &doc, bool english);
    void fillRequisition(bool english, bool blankPaper, bool documentSet);
    void fillPurchaseOrder(bool english, bool blankPaper);
    void fillReportClass(bool blankPaper);

    Variant mVariant;
    std::unique_ptr<Parts> mParts;
};

// The Letter sales layout; the big and extra-big font ones.
class TfPrnDO8 : public LetterSalesLayout
{
    Q_OBJECT
public:
    explicit TfPrnDO8(const DocumentPrintRequest &request) : LetterSalesLayout(request, Variant::Standard) {}
};

using TfPrnDO8b = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::BigFont>;
using TfPrnDO8x = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::ExtraBigFont>;
using TfPrnEARN8 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::Deposit>;
using TfPrnBOOK8 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::Booking>;
using TfPrnSTORE8 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::Requisition>;
using TfPrnORD3 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::PurchaseOrder>;
using TPrnORD3 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::PurchaseOrderReport>;
using TfPrnQUO3 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::Quotation>;
using TPrnQUO3 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::QuotationReport>;
using TPrnDO9 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::ReportRowNumbers>;
using TPrnDO8 = LayoutOf<LetterSalesLayout, LetterSalesLayout::Variant::ReportCodes>;
