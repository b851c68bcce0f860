#pragma once

#include "layouts/documentlayout.h"

#include <memory>

// The sheets without money on the half-letter design: the half-letter
// requisition of what left the stock, and the parcel covers stuck on a
// shipped box (one line, or every line of the document). The header and
// the footer repeat on every page.
class StockSheetLayout : public DocumentLayout
{
    Q_OBJECT
public:
    enum class Variant
    {
        Requisition, // TfPrnSTORE9s
        ShortCover,  // Tfprncover4s: the line of the request's coverAuto
        LongCover    // Tfprncover8: every line, on Letter
    };

    StockSheetLayout(const DocumentPrintRequest &request, Variant variant);
    ~StockSheetLayout() override;

    struct Parts;

protected:
    bool fill(const PrintedDocument &doc) override;

private:
    void build();

    Variant mVariant;
    std::unique_ptr<Parts> mParts;
};

using TfPrnSTORE9s = LayoutOf<StockSheetLayout, StockSheetLayout::Variant::Requisition>;
using Tfprncover4s = LayoutOf<StockSheetLayout, StockSheetLayout::Variant::ShortCover>;
using Tfprncover8 = LayoutOf<StockSheetLayout, StockSheetLayout::Variant::LongCover>;
