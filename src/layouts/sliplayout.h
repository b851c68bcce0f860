#pragma once

#include "layouts/documentlayout.h"

#include <memory>

// The 3-inch slip: one column 56 mm wide on a Letter page with the title,
// the office and customer blocks, a row per line, and the totals and the
// words once after the last line. The sales window's slip has captions in
// both languages, points and four-decimal totals; the purchase window's
// prints Thai only and adds up in double precision.
class SlipLayout : public DocumentLayout
{
    Q_OBJECT
public:
    enum class Variant
    {
        Sales,   // TfPos_Slip_Detail_Vat
        Purchase // tPos_Slip_Detail_Vat
    };

    SlipLayout(const DocumentPrintRequest &request, Variant variant);
    ~SlipLayout() override;

    struct Parts;

protected:
    bool fill(const PrintedDocument &doc) override;

private:
    void build();

    Variant mVariant;
    std::unique_ptr<Parts> mParts;
};

using TfPos_Slip_Detail_Vat = LayoutOf<SlipLayout, SlipLayout::Variant::Sales>;
using tPos_Slip_Detail_Vat = LayoutOf<SlipLayout, SlipLayout::Variant::Purchase>;

// "ใบเสร็จ / ใบกำกับภาษีอย่างย่อ" and the other slip titles by kind, type and
// language; `longName` is a customer row with branch text and tax id.
QString slipTitle(SlipLayout::Variant variant, int kind, int type, const QString &langque, bool longName);
