/*
 * Turns a code string into bars and caption texts that the caller draws itself. encodeBarcode
 * first brings an EAN-13 code to its thirteen digits through Ean13::normalise, then lets zint lay
 * out the symbol as vectors and copies rectangles and strings into plain Qt values, so nothing of
 * zint outlives the call. Each failure leaves through failure(), before the first bar is stored,
 * so a result with an error has no bars.
 */
#include "platform/barcode/barcodeencoding.h"

#include "platform/barcode/ean13.h"
#include "platform/text/language.h"

#include <memory>
#include <zint.h>

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

int zintSymbology(Symbology s)
{
    switch (s) {
    case Symbology::Ean13:
        return BARCODE_EANX;
    case Symbology::Code128:
        return BARCODE_CODE128;
    case Symbology::Code39:
        return BARCODE_CODE39;
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new symbology is left out.
    return BARCODE_CODE128;
}

QString failure(Symbology s, const QString &code, const QString &why)
{
    return lang(QStringLiteral("พิมพ์บาร์โค้ด %1 \"%2\" ไม่ได้: %3"),
                QStringLiteral("Cannot print %1 barcode \"%2\": %3"))
        .arg(symbologyName(s), code, why);
}

} // namespace

QString symbologyName(Symbology s)
{
    switch (s) {
    case Symbology::Ean13:
        return QStringLiteral("EAN-13");
    case Symbology::Code128:
        return QStringLiteral("Code 128");
    case Symbology::Code39:
        return QStringLiteral("Code 39");
    }
    return {};
}

BarcodeEncoding encodeBarcode(Symbology symbology, const QString &code)
{
    BarcodeEncoding out;
    if (code.isEmpty())
        return out;

    // data is what gets encoded; the failure texts keep quoting code, as the caller passed it.
    QString data = code;
    if (symbology == Symbology::Ean13) {
        // zint refuses a wrong check digit and pads short codes with zeros;
        // neither is what a label wants, so the code is normalised first.
        const auto normal = Ean13::normalise(code);
        if (!normal) {
            out.error = failure(symbology, code,
                                lang(QStringLiteral("EAN-13 ต้องเป็นตัวเลข 12 หรือ 13 หลัก"),
                                     QStringLiteral("EAN-13 needs 12 or 13 digits")));
            return out;
        }
        data = *normal;
    }

    // The deleter frees the symbol on every return below, so errtxt, vector and text must be
    // copied out before then.
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        out.error = failure(symbology, code, QStringLiteral("out of memory"));
        return out;
    }
    symbol->symbology = zintSymbology(symbology);
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 1; // for the text positions; the caller draws the text
    symbol->scale = 0.5f; // one vector unit per module
    // Held in a named variable because zint reads the bytes through a raw pointer during the call.
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()), 0);
    // Codes below ZINT_ERROR are warnings, and the symbol is still used.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        out.error = failure(symbology, code, QString::fromLatin1(symbol->errtxt));
        return out;
    }

    const zint_vector *v = symbol->vector;
    double barHeight = 0;
    // The shortest rectangle sets the unit height, since guard bars are taller. With heights 50
    // and 55 the unit is 50, and the bars come out as 1.0 and 1.1. Zero doubles as "none seen
    // yet", so a symbol without rectangles ends in the error below.
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next)
        if (barHeight == 0 || r->height < barHeight)
            barHeight = r->height;
    if (barHeight <= 0) {
        out.error = failure(symbology, code, QStringLiteral("no bars"));
        return out;
    }
    out.width = v->width;
    // Only y and height are divided; x and width are in modules already, through the scale set
    // above.
    for (const zint_vector_rect *r = v->rectangles; r; r = r->next)
        out.bars.emplace_back(r->x, r->y / barHeight, r->width, r->height / barHeight);
    for (const zint_vector_string *s = v->strings; s; s = s->next) {
        BarcodeEncoding::Text t;
        t.x = s->x;
        t.width = s->width;
        t.rightAligned = s->halign == 2;
        t.text = QString::fromUtf8(reinterpret_cast<const char *>(s->text));
        out.texts.push_back(t);
    }
    out.text = QString::fromUtf8(reinterpret_cast<const char *>(symbol->text));
    return out;
}
