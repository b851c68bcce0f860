#pragma once

#include <QString>

// Which layout a print button of the sales window opens, from the button,
// the document kind and the layout number of the settings row. GUI-free: the
// button reads the answer and creates the layout it names.

enum class SalesPrintButton
{
    Receipt,     // receipt / tax invoice
    Delivery,    // delivery note / tax invoice
    DocumentSet, // document set
    Deposit,     // deposit receipt
    ShortCover,  // parcel cover of the current line
    LongCover    // parcel cover of all lines
};

// The layouts a button can open.
enum class LayoutId
{
    None,
    PrnDO9s, // half-letter sales layout
    PrnDO8,  // Letter sales layout
    PrnSTORE9s,
    PrnSTORE8,
    PosSlipDetailVat,
    PrnDO8b,
    PrnDO4sf,
    PrnDO8x,
    PrnORD3,
    PrnQUO3,
    PrnBOOK8,
    PrnEARN8,
    Paid9s,
    Cover4s,
    Cover8,
    // Reached from the purchase window.
    PosSlipReport, // the purchase window's slip
    PrnIN4sfPage,  // stock in/out with page numbers
    PrnORD3Report, // the order-import window's purchase order
    PrnQUO3Report, // the order-import window's quotation
    // The purchase window's report-class sales layouts.
    PrnDO1Report,
    PrnDO2Report,
    PrnDO4sReport,
    PrnDO8Report,
    PrnDO9Report,
    PrnDO9sReport
};

// The class name a layout is known by.
QString layoutClassName(LayoutId id);
// True for the layouts this program builds (all but None).
bool layoutAvailable(LayoutId id);

struct LayoutStep
{
    LayoutId layout = LayoutId::None;
    bool alwaysPreview = false; // else preview or print by the preview setting
    int docKind = 0;            // the kind and print type handed to the layout
    int docType = 1;
    // The numbering options; empty leaves the last ones handed over.
    QString rowNo, attribLine;
};

struct LayoutChoice
{
    // What the button opens, in order (the booking receipt comes before the
    // layout of the layout number); empty when it prints nothing.
    LayoutStep fixed;    // layout None when the button has no fixed layout first
    LayoutStep numbered; // layout None when the layout number gives none
    QString message;     // shown instead of printing, when not empty
    // A chosen layout not built yet: its step is left empty and this is
    // shown; the other step still prints.
    QString notAvailable;
};

// The print buttons of the purchase window.
enum class PurchasePrintButton
{
    Receipt,    // receipt / tax invoice
    Delivery,   // delivery note / tax invoice, stock in/out, order, quotation
    DocumentSet // document set
};

// `layoutNumber` is the settings' LINE5, `view1` their preview setting
// ("0" preview, "1" print; any other value prints nothing at all), `lines`
// the document's line count (the parcel covers need one).
LayoutChoice chooseLayout(SalesPrintButton button, int kind, const QString &layoutNumber,
                          const QString &view1, int lines, bool english);

// The same for the purchase window: its report-class layouts by the layout
// number, the stock in/out layout for kinds 3 and 4, the order and the
// quotation for kinds 5 to 8.
LayoutChoice choosePurchaseLayout(PurchasePrintButton button, int kind, const QString &layoutNumber,
                                  const QString &view1, bool english);
