#pragma once

#include "documents/creditnote.h"
#include "layouts/documentlayout.h"

#include <memory>

// The credit note on Letter paper, a credit note that is also a tax
// invoice: the credit lines in the order of the credited invoices, and
// under them the credited invoices' old value, the correct value after the
// credit, the credit, its VAT and the grand total, with the words of the
// positive amount.
class TfprnNOTE8_1_1 : public DocumentLayout
{
    Q_OBJECT
public:
    // `request.docNo` is the note's number; kind and type are the note's own.
    explicit TfprnNOTE8_1_1(const DocumentPrintRequest &request);
    ~TfprnNOTE8_1_1() override;

    // The five figures the last preparation printed; the credit note
    // window takes its accumulators from them.
    const CreditNote::Totals &creditTotals() const { return mCredit; }

    struct Parts;

protected:
    bool fill(const PrintedDocument &doc) override;

private:
    void build();

    CreditNote::Totals mCredit;
    std::unique_ptr<Parts> mParts;
};
