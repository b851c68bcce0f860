/*
 * Turns a pressed print button, the document kind and the settings into at most two layout steps,
 * without creating any layout. chooseLayout() serves the sales window and choosePurchaseLayout()
 * the purchase window; both give up first on an unknown preview setting, then switch on the
 * button. A button may fill the fixed step, the numbered step, both, or only a message. No state
 * is kept between calls, so the answer depends on the arguments alone.
 */
#include "layouts/layoutchoice.h"

namespace {

LayoutStep step(LayoutId id, int kind, int type, bool alwaysPreview = false)
{
    LayoutStep s;
    s.layout = id;
    s.docKind = kind;
    s.docType = type;
    s.alwaysPreview = alwaysPreview;
    return s;
}

// The layout of the layout number "0".."11" with the numbering options it
// sets; "12" and anything else give none.
LayoutStep numberedLayout(const QString &number, int kind, int type)
{
    struct Row
    {
        LayoutId id;
        const char *rowNo;
        const char *attribLine;
    };
    // The position in this table is the layout number, so rows must not be reordered. Number "2"
    // gives PrnDO9s with rowNo "1" and attribLine "0", while "4" gives the same layout with both
    // set to "1". Rows with empty options leave those of the request in force.
    static const Row rows[] = {
        {LayoutId::PrnDO9s, "0", "0"},  {LayoutId::PrnDO8, "0", "0"},  {LayoutId::PrnDO9s, "1", "0"},
        {LayoutId::PrnDO8, "1", "0"},   {LayoutId::PrnDO9s, "1", "1"}, {LayoutId::PrnDO8, "1", "1"},
        {LayoutId::PrnSTORE9s, "", ""}, {LayoutId::PrnSTORE8, "", ""}, {LayoutId::PosSlipDetailVat, "", ""},
        {LayoutId::PrnDO8b, "", ""},    {LayoutId::PrnDO4sf, "", ""},  {LayoutId::PrnDO8x, "", ""},
    };
    bool ok = false;
    const int n = number.toInt(&ok);
    // Comparing with the number written back accepts only the plain spelling: "7" passes, but "07"
    // and "+7" parse to 7 and are still refused. The range test comes before the table is indexed.
    if (!ok || n < 0 || n >= int(std::size(rows)) || number != QString::number(n))
        return {};
    LayoutStep s = step(rows[n].id, kind, type);
    s.rowNo = QString::fromLatin1(rows[n].rowNo);
    s.attribLine = QString::fromLatin1(rows[n].attribLine);
    return s;
}

QString missingText(LayoutId id, bool english)
{
    return english ? QStringLiteral("The layout %1 is not available yet.").arg(layoutClassName(id))
                   : QStringLiteral("ยังไม่มีแบบพิมพ์ %1").arg(layoutClassName(id));
}

// A chosen layout not built yet leaves its step empty and is named.
void dropUnavailable(LayoutChoice &c, bool english)
{
    for (LayoutStep *s : {&c.fixed, &c.numbered}) {
        if (s->layout != LayoutId::None && !layoutAvailable(s->layout)) {
            if (c.notAvailable.isEmpty())
                c.notAvailable = missingText(s->layout, english);
            *s = {};
        }
    }
}

} // namespace

// Names differ between related layouts in small ways, even in the case of the first letter
// (TfPos_Slip_Detail_Vat and tPos_Slip_Detail_Vat), so each is spelled out instead of being
// derived from the identifier.
QString layoutClassName(LayoutId id)
{
    switch (id) {
    case LayoutId::None:
        return {};
    case LayoutId::PrnDO9s:
        return QStringLiteral("TfprnDO9s");
    case LayoutId::PrnDO8:
        return QStringLiteral("TfPrnDO8");
    case LayoutId::PrnSTORE9s:
        return QStringLiteral("TfPrnSTORE9s");
    case LayoutId::PrnSTORE8:
        return QStringLiteral("TfPrnSTORE8");
    case LayoutId::PosSlipDetailVat:
        return QStringLiteral("TfPos_Slip_Detail_Vat");
    case LayoutId::PrnDO8b:
        return QStringLiteral("TfPrnDO8b");
    case LayoutId::PrnDO4sf:
        return QStringLiteral("TfprnDO4sf");
    case LayoutId::PrnDO8x:
        return QStringLiteral("TfPrnDO8x");
    case LayoutId::PrnORD3:
        return QStringLiteral("TfPrnORD3");
    case LayoutId::PrnQUO3:
        return QStringLiteral("TfPrnQUO3");
    case LayoutId::PrnBOOK8:
        return QStringLiteral("TfPrnBOOK8");
    case LayoutId::PrnEARN8:
        return QStringLiteral("TfPrnEARN8");
    case LayoutId::Paid9s:
        return QStringLiteral("Tfprn_paid9s");
    case LayoutId::Cover4s:
        return QStringLiteral("Tfprncover4s");
    case LayoutId::Cover8:
        return QStringLiteral("Tfprncover8");
    case LayoutId::PosSlipReport:
        return QStringLiteral("tPos_Slip_Detail_Vat");
    case LayoutId::PrnIN4sfPage:
        return QStringLiteral("TfprnIN4sf_page");
    case LayoutId::PrnORD3Report:
        return QStringLiteral("TPrnORD3");
    case LayoutId::PrnQUO3Report:
        return QStringLiteral("TPrnQUO3");
    case LayoutId::PrnDO1Report:
        return QStringLiteral("TPrnDO1");
    case LayoutId::PrnDO2Report:
        return QStringLiteral("TPrnDO2");
    case LayoutId::PrnDO4sReport:
        return QStringLiteral("TPrnDO4s");
    case LayoutId::PrnDO8Report:
        return QStringLiteral("TPrnDO8");
    case LayoutId::PrnDO9Report:
        return QStringLiteral("TPrnDO9");
    case LayoutId::PrnDO9sReport:
        return QStringLiteral("TPrnDO9s");
    }
    // Each enumerator has its own case above; this is reached only by a value outside the
    // enumeration.
    return {};
}

bool layoutAvailable(LayoutId id)
{
    // Every layout the dispatch names is built (see createLayout()).
    return id != LayoutId::None;
}

LayoutChoice chooseLayout(SalesPrintButton button, int kind, const QString &layoutNumber,
                          const QString &view1, int lines, bool english)
{
    LayoutChoice c;
    // "2" and any other value but "0" and "1": no button prints.
    if (view1 != QLatin1String("0") && view1 != QLatin1String("1"))
        return c;
    switch (button) {
    case SalesPrintButton::Receipt:
        // Receipts exist for kinds 1 to 4 only and carry print type 2; other kinds leave the
        // choice empty.
        if (kind >= 1 && kind <= 4)
            c.numbered = numberedLayout(layoutNumber, kind, 2);
        break;
    case SalesPrintButton::Delivery:
        // The fixed layouts of this button are previewed even when the settings say to print at
        // once.
        if (kind == 5 || kind == 6)
            c.fixed = step(LayoutId::PrnORD3, kind, 1, true);
        else if (kind == 7 || kind == 8)
            c.fixed = step(LayoutId::PrnQUO3, kind, 1, true);
        else if (kind == 9 || kind == 0)
            c.fixed = step(LayoutId::PrnBOOK8, kind, 1, true);
        // Kinds 5 to 8 stop at their fixed layout. Kinds 9 and 0 get both steps: kind 9 with
        // layout number "0" opens PrnBOOK8 first and then PrnDO9s. Kinds 1 to 4 have the numbered
        // step alone.
        if (kind < 5 || kind > 8)
            c.numbered = numberedLayout(layoutNumber, kind, 1);
        break;
    case SalesPrintButton::DocumentSet:
        if (kind >= 5 && kind <= 8)
            break;
        // Number "8" has a row in the table, so it must be caught before the lookup to give a
        // message instead of a layout.
        if (layoutNumber == QLatin1String("8")) {
            c.message = QStringLiteral("ไม่มีรายการนี้...");
            break;
        }
        // A document set always prints as kind 2.
        c.numbered = numberedLayout(layoutNumber, 2, 0);
        break;
    case SalesPrintButton::Deposit:
        // The layout number plays no part here: kinds 1 and 2 get one receipt, kinds 9 and 0
        // another, both with print type 3.
        if (kind == 1 || kind == 2)
            c.fixed = step(LayoutId::PrnEARN8, kind, 3, true);
        else if (kind == 9 || kind == 0)
            c.fixed = step(LayoutId::Paid9s, kind, 3, true);
        break;
    case SalesPrintButton::ShortCover:
    case SalesPrintButton::LongCover:
        // The covers are handed kind 1 and type 1 whatever the document's own kind is. A document
        // without lines gives an empty choice.
        if (lines > 0)
            c.fixed = step(button == SalesPrintButton::ShortCover ? LayoutId::Cover4s : LayoutId::Cover8, 1,
                           1, true);
        break;
    }
    dropUnavailable(c, english);
    return c;
}

LayoutChoice choosePurchaseLayout(PurchasePrintButton button, int kind, const QString &layoutNumber,
                                  const QString &view1, bool english)
{
    LayoutChoice c;
    if (view1 != QLatin1String("0") && view1 != QLatin1String("1"))
        return c;
    switch (button) {
    case PurchasePrintButton::Receipt:
    case PurchasePrintButton::DocumentSet: {
        const bool set = button == PurchasePrintButton::DocumentSet;
        // A receipt needs kind 1 to 4, whereas a document set is refused only for kinds 5 and 6,
        // so a set of kind 7 goes on to the lookup.
        if (kind == 5 || kind == 6 || (!set && (kind < 1 || kind > 4)))
            break;
        if (layoutNumber == QLatin1String("6") || layoutNumber == QLatin1String("7")) {
            c.message = set ? QStringLiteral("ไม่มีเอกสารชุด สำหรับรายการเบิกสินค้า...")
                            : QStringLiteral("ไม่มีใบเสร็จรับเงิน สำหรับรายการเบิกสินค้า...");
            break;
        }
        // Indexed by layout number, "0" to "5", and not in the order of the layout names: "2"
        // gives PrnDO4sReport and "5" gives PrnDO1Report.
        static const LayoutId byNumber[] = {LayoutId::PrnDO9sReport, LayoutId::PrnDO8Report,
                                            LayoutId::PrnDO4sReport, LayoutId::PrnDO9Report,
                                            LayoutId::PrnDO2Report,  LayoutId::PrnDO1Report};
        bool ok = false;
        const int n = layoutNumber.toInt(&ok);
        // Numbers "6" and "7" have already left with a message and "8" is handled below, so "9"
        // and above select nothing. A set keeps the document's own kind here, unlike the sales
        // window, and has print type 0 against 2 for a receipt.
        if (ok && layoutNumber == QString::number(n) && n >= 0 && n < int(std::size(byNumber)))
            c.numbered = step(byNumber[n], kind, set ? 0 : 2);
        else if (layoutNumber == QLatin1String("8"))
            c.numbered = step(set ? LayoutId::PrnDO8Report : LayoutId::PosSlipReport, kind, set ? 0 : 2);
        break;
    }
    case PurchasePrintButton::Delivery:
        // This button ignores the layout number. The stock layout goes into the numbered step
        // without forced preview, so the preview setting decides for it, while orders and
        // quotations are always previewed. Other kinds open nothing.
        if (kind == 3 || kind == 4)
            c.numbered = step(LayoutId::PrnIN4sfPage, kind, 1);
        else if (kind == 5 || kind == 6)
            c.fixed = step(LayoutId::PrnORD3, kind, 1, true);
        else if (kind == 7 || kind == 8)
            c.fixed = step(LayoutId::PrnQUO3, kind, 1, true);
        break;
    }
    dropUnavailable(c, english);
    return c;
}
