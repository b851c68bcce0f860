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
        Booking       // TfPrnBOOK8
    };

    LetterSalesLayout(const DocumentPrintRequest &request, Variant variant);
    ~LetterSalesLayout() override;

    struct Parts;

protected:
    bool fill(const PrintedDocument &doc) override;

private:
    void build();
    void fillAmounts(const PrintedDocument &doc, bool english);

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

// A Letter layout under the class name it is known by.
template <LetterSalesLayout::Variant V> class LetterLayoutOf : public LetterSalesLayout
{
public:
    explicit LetterLayoutOf(const DocumentPrintRequest &request) : LetterSalesLayout(request, V) {}
};
using TfPrnDO8b = LetterLayoutOf<LetterSalesLayout::Variant::BigFont>;
using TfPrnDO8x = LetterLayoutOf<LetterSalesLayout::Variant::ExtraBigFont>;
using TfPrnEARN8 = LetterLayoutOf<LetterSalesLayout::Variant::Deposit>;
using TfPrnBOOK8 = LetterLayoutOf<LetterSalesLayout::Variant::Booking>;
