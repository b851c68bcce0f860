#pragma once

#include "layouts/stickersheet.h"

#include <QString>
#include <memory>
#include <optional>

// The two sticker sheets the product register prints for its shown
// product: 30 positions on a Letter sheet, each with the barcode, the name
// and the price, under a title line with the name; cut lines always.

// The request of one press of a barcode button: the code, the name and the
// first sale price as the register's boxes held them. The price prints as
// "ราคา  " and the box read as a number, "###,###,##0.00"; nullopt when the
// box holds no number.
std::optional<StickerRequest> productStickerRequest(const QString &code, const QString &name,
                                                    const QString &priceBox);

// EAN-13 (check digit computed from the first twelve digits), the digits
// under the bars.
class Tpbarcode13
{
public:
    static const StickerSheet &sheet();
    static std::unique_ptr<Report> report(const StickerRequest &request);
};

// A wide Code 39 barcode without check character, the code as text beside
// the price. (Named for Code 128, it has always printed Code 39.)
class Tpbarcode128
{
public:
    static const StickerSheet &sheet();
    static std::unique_ptr<Report> report(const StickerRequest &request);
};
