/*
 * Lists the document lines of a period for either sales or purchases, the same window serving
 * both. The constructor sets up what does not depend on the mode; firstActivation then reads the
 * mode and the VAT flag and completes the grid, the office list and the visible totals. Each run
 * passes through mListing, which keeps the rows, the totals and the error text that the grid, the
 * layouts and the CSV export use.
 */
#include "reports/crbuy_sale_lod.h"

#include "core/globals.h"
#include "platform/text/language.h"
#include "platform/text/thaidate.h"
#include "platform/ui/thaidatebox.h"
#include "reports/linelistinglayout.h"
#include "reports/reportframe.h"

#include <QLabel>

Trbuy_sale_lod::Trbuy_sale_lod(QWidget *parent) : ReportWindow(parent), mListing(db())
{
    move(1, 1);
    const QString today = DateToThaiText(QDate::currentDate());
    addPeriod(today, today);
    addOfficeList(lang(QStringLiteral("ต้องการดู สนง / สาขา"), QStringLiteral("Ref.")), false);
    // Each pass makes one layout button: n = 2 gives BitBtn2 with the English caption "Report &2",
    // reached with Alt+2, and layout 2. The lambda copies n because it runs long after the loop
    // has ended.
    for (int n = 1; n <= 3; ++n)
        addReportButton(QStringLiteral("BitBtn%1").arg(n),
                        lang(QStringLiteral("รายงาน %1").arg(n), QStringLiteral("Report &%1").arg(n)),
                        [this, n] {
                            // Built at the click, not here in the constructor, where the mode and
                            // VAT flag are still unread and there are no totals yet.
                            LineListingPrint print{mSales, Language::english(), mVatFlag, mListing.totals()};
                            return makeLineListingReport(n, mListing.rows(), print);
                        });
    addCsvButton(QStringLiteral("Export CSV"), [this] { exportCsv(); });
    mSum = addTotal(QStringLiteral("LabelSum"), lang(QStringLiteral("รวม"), QStringLiteral("Sum")));
    mDiscount = addTotal(QStringLiteral("LabelDiscount"),
                         lang(QStringLiteral("ส่วนลดรวมบาท"), QStringLiteral("Disc Bath")));
    mAfterDiscount = addTotal(QStringLiteral("LabelAfterDiscount"),
                              lang(QStringLiteral("หลังหักส่วนลดรวมบาท"), QStringLiteral("After Disc")));
    mTax = addTotal(QStringLiteral("LabelTax"), lang(QStringLiteral("ภาษี"), QStringLiteral("Tax")));
    mGrandTotal = addTotal(QStringLiteral("LabelGrandTotal"),
                           lang(QStringLiteral("รวมสุทธิ"), QStringLiteral("Grand Total")));
}

// The order counts: the captions and the office list's header table depend on mSales, and
// ApplyVatCaptions depends on mVatFlag.
void Trbuy_sale_lod::firstActivation()
{
    // Only "1", with or without blanks around it, means sales; other text, an empty one included,
    // means purchases.
    mSales = G.BuySaleMode.trimmed() == QLatin1String("1");
    applyCaptions();
    mVatFlag = ReportFrame::readHaveVat(db());
    fillOffices(LineListing::headerTable(mSales));
    ApplyVatCaptions();
}

void Trbuy_sale_lod::applyCaptions()
{
    const bool en = english();
    setWindowTitle(en ? (mSales ? QStringLiteral("Out stock") : QStringLiteral("In stock"))
                      : (mSales ? QStringLiteral("รายการขาย - จำหน่าย") : QStringLiteral("รายการซื้อ-นำเข้า")));
    // The one column heading that changes with the mode; the others differ by language only.
    const QString party = en ? (mSales ? QStringLiteral("Students") : QStringLiteral("Vendor"))
                             : (mSales ? QStringLiteral("นักเรียน") : QStringLiteral("ผู้ขาย"));
    // The field list and both heading lists run in parallel, 13 entries each. A column added to
    // one must be added to all three at the same place, or the headings shift against the data.
    // The final list repeats names from the field list.
    setGrid(mListing.rows(),
            {QStringLiteral("of_no"), QStringLiteral("inv_no"), QStringLiteral("inv_date"),
             QStringLiteral("CUST_NO"), QStringLiteral("PRO_NAME"), QStringLiteral("ATTRIB2"),
             QStringLiteral("PRO_QTY"), QStringLiteral("tt_price"), QStringLiteral("DISCOUNT"),
             QStringLiteral("Total_price"), QStringLiteral("TAX_1"), QStringLiteral("total"),
             QStringLiteral("REF_ORDER")},
            en ? QStringList{QStringLiteral("Off."), QStringLiteral("Bill No"), QStringLiteral("Date"), party,
                             QStringLiteral("Descript"), QStringLiteral("S/N 2"), QStringLiteral("Qty"),
                             QStringLiteral("Price"), QStringLiteral("disc%"), QStringLiteral("Sub Total"),
                             QStringLiteral("Tax"), QStringLiteral("Total"), QStringLiteral("Reference")}
               : QStringList{QStringLiteral("สนง"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), party,
                             QStringLiteral("รายการสินค้า"), QStringLiteral("S/N 2"), QStringLiteral("จำนวน"),
                             QStringLiteral("เป็นเงิน"), QStringLiteral("ลด%"), QStringLiteral("รวม"),
                             QStringLiteral("มูลค่าภาษี"), QStringLiteral("รวมสุทธิ"), QStringLiteral("อ้างถึง")},
            {QStringLiteral("tt_price"), QStringLiteral("Total_price"), QStringLiteral("TAX_1"),
             QStringLiteral("total")});
}

// Flag "0" shows the discount and the sum after discount and hides the tax; "1" does the reverse.
// With another value it returns early and the visibility stays as it was, while the sum and the
// grand total are not touched in any case.
void Trbuy_sale_lod::ApplyVatCaptions()
{
    if (mVatFlag != QLatin1String("0") && mVatFlag != QLatin1String("1"))
        return;
    const bool noVat = mVatFlag == QLatin1String("0");
    setTotalVisible(mDiscount, noVat);
    setTotalVisible(mAfterDiscount, noVat);
    setTotalVisible(mTax, !noVat);
}

// fillRequest supplies the part shared by the report windows; the mode and VAT flag are added from
// what firstActivation stored. The error text is copied after a good run as well, so callers
// should go by the returned value.
bool Trbuy_sale_lod::runQuery(QString &error)
{
    LineListingRequest r;
    fillRequest(r);
    r.sales = mSales;
    r.vatFlag = mVatFlag;
    const bool ok = mListing.run(r);
    error = mListing.error();
    return ok;
}

void Trbuy_sale_lod::showTotals()
{
    const LineListingTotals &t = mListing.totals();
    showAmounts({{mSum, t.sum},
                 {mDiscount, t.discount},
                 {mAfterDiscount, t.afterDiscount},
                 {mTax, t.tax},
                 {mGrandTotal, t.grandTotal}});
    // Applied again after the amounts are written, so the flag has the last word on which totals
    // are seen.
    ApplyVatCaptions();
}

void Trbuy_sale_lod::exportCsv()
{
    const bool en = english();
    const QString name = LineListing::csvFileName(mSales, en);
    // The file name depends on both mode and language. The Thai window passes a confirmation text
    // naming the file, the English one an empty string.
    ReportFrame::exportCsv(mListing.rows(), name, en ? QString() : ReportFrame::thaiCsvConfirmation(name),
                           ReportFrame::cannotProcessText(en));
}
