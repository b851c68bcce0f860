/*
 * Turns a sheet record and a request into a report of one page-high band, on which everything sits
 * at fixed places. Positions are visited twice, barcodes first and labels second, both passes
 * asking the same test which positions print. The title and the cut lines come last and belong to
 * the page, not to a position.
 */
#include "layouts/stickersheet.h"

// Positions run along a row before going down: with 3 columns, index 4 gives column 1, row 1.
// `columns` must not be empty, and the index must stay below positions().
QRectF StickerSheet::barcodeBox(int index) const
{
    const size_t perRow = columns.size();
    const size_t column = size_t(index) % perRow;
    const size_t row = size_t(index) / perRow;
    return {QPointF(columns[column], rows[row]), barcodeSize};
}

namespace {

QString labelText(StickerSheet::Content content, const StickerRequest &request)
{
    switch (content) {
    case StickerSheet::Content::Code:
        return request.code;
    case StickerSheet::Content::Price:
        return request.priceText;
    case StickerSheet::Content::Name:
        break;
    }
    return request.name;
}

// An empty list prints everything, but a list shorter than the sheet leaves out the positions past
// its end.
bool printed(const StickerRequest &request, int position)
{
    return request.cells.empty() ||
           (size_t(position) < request.cells.size() && request.cells[size_t(position)]);
}

} // namespace

std::unique_ptr<Report> makeStickerSheetReport(const StickerSheet &sheet, const StickerRequest &request)
{
    auto report = std::make_unique<Report>();
    report->setTitle(sheet.name);
    report->setPage(sheet.page);
    // The band covers the page, so the sheet is one page.
    Band *band = report->addBand(BandKind::Detail, sheet.page.printableRect().height());

    for (int i = 0; i < sheet.positions(); ++i) {
        if (!printed(request, i))
            continue;
        BarcodeBox *barcode =
            band->addBarcode(sheet.barcodeBox(i), sheet.symbology, request.code, sheet.digitsFont);
        barcode->setShowText(sheet.digitsUnderBars);
        barcode->setColor(Qt::black);
        barcode->setBackground(Qt::white);
    }
    // A second pass, because the labels' white background must fall over barcodes already placed,
    // a neighbour's included.
    for (int i = 0; i < sheet.positions(); ++i) {
        if (!printed(request, i))
            continue;
        const QPointF at = sheet.barcodeBox(i).topLeft();
        for (const StickerSheet::PositionLabel &l : sheet.labels) {
            if (l.content == StickerSheet::Content::Name && !request.printNames)
                continue;
            if (i < l.firstPosition || i > l.lastPosition)
                continue;
            Qt::Alignment align = l.align;
            // The request's alignment replaces only that of name labels; codes and prices keep the
            // sheet's.
            if (l.content == StickerSheet::Content::Name && request.nameAlign)
                align = *request.nameAlign;
            Label *label =
                band->addLabel({at + l.offset, l.size}, labelText(l.content, request), l.font, align);
            label->setBackground(Qt::white);
            label->setWordWrap(l.wordWrap);
        }
    }
    if (sheet.title) {
        Label *title = band->addLabel(sheet.title->rect, request.name, sheet.title->font, Qt::AlignLeft);
        title->setBackground(Qt::white);
    }
    if (request.cutLines) {
        // `top` is the top of the line's box, so half of 2.38 is added: a top of 50 draws at
        // 51.19.
        for (const double top : sheet.cutLineTops)
            band->addHorizontalLine(sheet.cutLineLeft, top + stickerCutLineBox / 2, sheet.cutLineWidth,
                                    Qt::DotLine);
    }
    return report;
}
