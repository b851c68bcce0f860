#pragma once

#include "platform/barcode/barcodeencoding.h"
#include "platform/report/pagesetup.h"
#include "platform/report/report.h"
#include "platform/report/reportfont.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A sticker sheet as data: one page of one barcode repeated in a grid of
// positions, with labels beside each barcode, an optional title and dotted
// cut lines between the rows. Every sheet of the system (the product
// register's two, the barcode window's six) is a record of this one layout;
// they differ only in paper, grid, geometry and symbology.
//
// Places are millimetres from the top left corner of the band, which starts
// at the page's margins.
struct StickerSheet
{
    // What a label of a position prints.
    enum class Content
    {
        Name,
        Code,
        Price
    };
    // A label of every position, placed from its barcode box's top left
    // corner. Labels print white over the barcode, after it.
    struct PositionLabel
    {
        Content content;
        QPointF offset;
        QSizeF size;
        ReportFont font;
        Qt::Alignment align = Qt::AlignHCenter;
        bool wordWrap = false;
        // The positions (0-based, inclusive) that carry the label; a sheet
        // whose later rows print the names smaller gives two name labels.
        int firstPosition = 0;
        int lastPosition = 1000;
    };
    struct Title
    {
        QRectF rect;
        ReportFont font;
    };

    QString name; // of the preview and the print job
    PageSetup page;
    Symbology symbology = Symbology::Ean13;
    bool digitsUnderBars = true;
    ReportFont digitsFont;
    QSizeF barcodeSize;
    // Left edges of the barcode boxes of a row, top edges of a column;
    // positions are numbered row by row from the top left.
    std::vector<double> columns;
    std::vector<double> rows;
    std::vector<PositionLabel> labels;
    std::optional<Title> title; // holds the name
    // Dotted, horizontal; each line sits in the middle of its 2.38 mm box.
    double cutLineLeft = 0;
    double cutLineWidth = 0;
    std::vector<double> cutLineTops;

    int positions() const { return int(columns.size() * rows.size()); }
    // The barcode box of position `index` (0-based).
    QRectF barcodeBox(int index) const;
};

// What one print of a sheet carries: copied when the print is asked for,
// so the sheet never reads a window that may have closed meanwhile.
struct StickerRequest
{
    QString code;
    QString name;
    QString priceText; // printed as it is

    // Positions printed (0-based entries true); empty: every position.
    std::vector<bool> cells;
    bool printNames = true;
    // Name alignment; unset keeps the sheet's.
    std::optional<Qt::Alignment> nameAlign;
    bool cutLines = true;
};

// The height of a cut line's box in the layouts.
constexpr double stickerCutLineBox = 2.38;

// The sheet as a report of one detail band printed once.
std::unique_ptr<Report> makeStickerSheetReport(const StickerSheet &sheet, const StickerRequest &request);
