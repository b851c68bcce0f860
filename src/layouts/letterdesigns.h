#pragma once

// The Letter layouts' designs and the printables their set-up fills, shared
// by the files of LetterSalesLayout (not part of its interface).

#include "layouts/layoutblocks.h"
#include "layouts/lettersaleslayout.h"

#include <array>
#include <vector>

namespace LetterDesigns {

using Variant = LetterSalesLayout::Variant;

// The orders and quotations: a party of their own, kinds 5 to 8.
inline bool orderLayout(Variant v)
{
    return v == Variant::PurchaseOrder || v == Variant::PurchaseOrderReport || v == Variant::Quotation ||
           v == Variant::QuotationReport;
}

// The purchase window's report-class sales layouts.
inline bool reportClass(Variant v)
{
    return v == Variant::ReportRowNumbers || v == Variant::ReportCodes;
}

// Thai only, whatever the language flag.
inline bool thaiOnly(Variant v)
{
    return v == Variant::PurchaseOrderReport || v == Variant::QuotationReport || reportClass(v);
}

// What the variants print differently.
struct Design
{
    const char *className = "";
    double dataPoints = 12, captionPoints = 14, detailPoints = 12, figurePoints = 12, amountPoints = 12;
    // Detail row heights with and without the attribute lines.
    double rowHigh = 11.1, rowLow = 5.3;
    // Captions the variant's form holds.
    Caption custCode{"รหัสนักเรียน", "Cust No"}, custName{"ชื่อนักเรียน", "Cust Name"}, staff{"พนักงาน", "Sale"};
    bool rowNumbers = false;        // the first column follows the row-number option
    bool partyFromRow = false;      // name, branch and tax id from the party row
    bool addressFromRow = false;    // the two address lines from the party row
    bool points = false;            // reward points label
    bool phoneLeadingBlank = false; // " Tel. " in the office phone line
    bool receipt = false;           // paid and outstanding lines, fixed Thai signatures
    bool englishTaxIdCaption = true;
};

const Design &designOf(Variant v);

// The texts of an order or a quotation by layout, kind and language.
struct OrderTexts
{
    QString title, reference, tax, note, first, fourth;
};
OrderTexts orderTexts(Variant v, int kind, bool english);

inline constexpr Caption kReference{"อ้างถึง", "Ref."};
inline constexpr Caption kReceived{"** ได้รับสินค้าตามรายการข้างบนนี้แล้ว",
                                   "** Received above goods in good order and condition"};

} // namespace LetterDesigns

// The printables the set-up fills in.
struct LetterSalesLayout::Parts
{
    ImageBox *logo = nullptr;
    OfficeBlock office;
    Label *title = nullptr, *subtitle = nullptr, *points = nullptr;
    std::vector<Shape *> frames; // party box, divider, column row, words box
    CaptionSet captions;         // every caption of the header and the totals
    std::vector<Label *> taxIdCaption;
    Label *firstColumnCaption = nullptr, *attnCaption = nullptr;
    Label *custNo = nullptr, *custAttn = nullptr, *custCard = nullptr, *custName = nullptr;
    Label *custAddress = nullptr, *custPhone = nullptr, *reference = nullptr;
    Label *date = nullptr, *number = nullptr, *staff = nullptr, *term = nullptr, *dueDate = nullptr;
    DataField *lineCode = nullptr;
    SystemData *lineNumber = nullptr;
    Label *attribLine = nullptr, *attribLine2 = nullptr;
    Label *received = nullptr;
    std::vector<Label *> payment;
    TotalRow total, discount, afterDiscount, tax, grandTotal;
    Label *taxRate = nullptr, *percent = nullptr;
    WordsBox words;
    // Paid and outstanding lines of the receipts: caption, amount, currency.
    std::array<Label *, 3> paid{}, outstanding{};
    // What a requisition leaves out: prices, amounts, totals, words, terms.
    std::vector<Printable *> money;
    Label *quantityTotal = nullptr; // TPrnDO9: the quantities added up
    SignatureBoxes signatures;
};
