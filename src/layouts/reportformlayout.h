#pragma once

#include "layouts/documentlayout.h"

#include <memory>

// The purchase window's bilingual Letter form: Thai captions with English
// under them, a party box, a box of terms and the totals with the payment
// block once, on the last page; doubles throughout, the settings of the
// document's office.
class ReportFormLayout : public DocumentLayout
{
    Q_OBJECT
public:
    enum class Variant
    {
        RowNumbers, // TPrnDO1
        Codes       // TPrnDO2
    };

    ReportFormLayout(const DocumentPrintRequest &request, Variant variant);
    ~ReportFormLayout() override;

    struct Parts;

protected:
    bool fill(const PrintedDocument &doc) override;

private:
    void build();

    Variant mVariant;
    std::unique_ptr<Parts> mParts;
};

using TPrnDO1 = LayoutOf<ReportFormLayout, ReportFormLayout::Variant::RowNumbers>;
using TPrnDO2 = LayoutOf<ReportFormLayout, ReportFormLayout::Variant::Codes>;
