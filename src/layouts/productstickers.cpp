/*
 * Turns the register's texts into a sticker request and describes the two sheets it can be printed
 * on. The sheets are pure data: positions, fonts, barcode kind and cut lines, which
 * makeStickerSheetReport combines with a request. The caller makes the request first and goes on
 * to a report only when the price could be read.
 */
#include "layouts/productstickers.h"

#include "platform/money/moneyformat.h"

namespace {

ReportFont eucrosia(double points)
{
    return {QStringLiteral("EucrosiaUPC"), points};
}

ReportFont cordia(double points)
{
    return {QStringLiteral("CordiaUPC"), points};
}

PageSetup letterSheet()
{
    PageSetup page(PageSetup::Paper::Letter);
    page.setMargins(10, 10, 10, 10);
    return page;
}

} // namespace

std::optional<StickerRequest> productStickerRequest(const QString &code, const QString &name,
                                                    const QString &priceBox)
{
    // Only the price can refuse the request; code and name are passed on as they are, even when
    // empty. A box holding 1234.5 gives "ราคา  1,234.50".
    const std::optional<Money> price = Money::fromText(priceBox);
    if (!price)
        return std::nullopt;
    StickerRequest r;
    r.code = code;
    r.name = name;
    r.priceText = QStringLiteral("ราคา  ") + MoneyFormat::format(*price, QStringLiteral("###,###,##0.00"));
    return r;
}

const StickerSheet &Tpbarcode13::sheet()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends.
    static const StickerSheet s = [] {
        StickerSheet s;
        s.name = QStringLiteral("pbarcode13");
        s.page = letterSheet();
        s.symbology = Symbology::Ean13;
        s.digitsUnderBars = true;
        s.digitsFont = {QStringLiteral("Arial"), 10};
        s.barcodeSize = {29.90, 15.08};
        s.columns = {11.38, 71.17, 130.97};
        // Three columns by ten rows give the 30 positions. The tops are listed one by one because
        // the step is not even: it is 21.43 except from 172.24 to 193.94, where it is 21.70.
        s.rows = {22.23, 43.66, 65.09, 86.52, 107.95, 129.38, 150.81, 172.24, 193.94, 215.37};
        s.labels = {
            {StickerSheet::Content::Name, {-0.5, -0.3}, {30.96, 4.50}, eucrosia(9), Qt::AlignHCenter},
            {StickerSheet::Content::Price, {-0.5, 14.29}, {29.90, 5.56}, cordia(11), Qt::AlignRight},
        };
        s.title = StickerSheet::Title{{11.91, 12.96, 100.54, 6.35}, eucrosia(14)};
        s.cutLineLeft = 8.73;
        s.cutLineWidth = 178.33;
        // One more line than there are rows, so that the last row is closed at its bottom too.
        s.cutLineTops = {20.11, 41.54, 62.97, 84.40, 105.83, 127.26, 148.70, 170.13, 191.56, 213.25, 234.69};
        return s;
    }();
    return s;
}

std::unique_ptr<Report> Tpbarcode13::report(const StickerRequest &request)
{
    return makeStickerSheetReport(sheet(), request);
}

const StickerSheet &Tpbarcode128::sheet()
{
    static const StickerSheet s = [] {
        StickerSheet s;
        s.name = QStringLiteral("pbarcode128");
        s.page = letterSheet();
        s.symbology = Symbology::Code39;
        // No digits are drawn under the bars here, so the code gets a label of its own below,
        // sharing the bottom line with the price: it ends at 29.63, and the price starts at 28.84
        // but is set to the right.
        s.digitsUnderBars = false;
        s.barcodeSize = {58.74, 15.88};
        s.columns = {4.50, 68.26, 130.97};
        s.rows = {24.34, 45.77, 67.20, 88.64, 110.07, 131.50, 152.93, 174.36, 196.06, 217.49};
        s.labels = {
            {StickerSheet::Content::Name, {0, -1.32}, {58.74, 5.56}, eucrosia(11), Qt::AlignHCenter},
            {StickerSheet::Content::Code, {0, 11.1}, {29.63, 5.29}, eucrosia(11), Qt::AlignLeft},
            {StickerSheet::Content::Price, {28.84, 10.9}, {29.90, 5.56}, cordia(11), Qt::AlignRight},
        };
        s.title = StickerSheet::Title{{4.50, 12.96, 100.54, 6.35}, eucrosia(14)};
        s.cutLineLeft = 4.23;
        s.cutLineWidth = 185.47;
        s.cutLineTops = {19.31, 40.75, 62.18, 83.61, 105.04, 126.47, 147.90, 169.33, 190.76, 212.46, 233.89};
        return s;
    }();
    return s;
}

std::unique_ptr<Report> Tpbarcode128::report(const StickerRequest &request)
{
    return makeStickerSheetReport(sheet(), request);
}
