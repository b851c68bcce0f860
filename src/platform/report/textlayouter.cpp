#include "platform/report/textlayouter.h"

#include "platform/report/boundedcache.h"
#include "platform/report/fontmap.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace {

constexpr double kDpi = 1200.0;

QPaintDevice *measuringDevice()
{
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        img.setDotsPerMeterX(qRound(kDpi / 0.0254));
        img.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return img;
    }();
    return &device;
}

double toMm(double px)
{
    return px * 25.4 / kDpi;
}

} // namespace

struct TextLayouter::Cached
{
    QFont font;
    QFontMetricsF metrics;
    double lineHeightMm;
    BoundedCache<QString, double> widths{50000}; // px
    explicit Cached(const QFont &f)
        : font(f, measuringDevice()), metrics(f, measuringDevice()), lineHeightMm(toMm(metrics.height()))
    {
    }
};

TextLayouter::TextLayouter(const std::vector<ReportFont> &fonts) : mFonts(fonts) {}

TextLayouter::~TextLayouter() = default;

double TextLayouter::measureDpi()
{
    return kDpi;
}

TextLayouter::Cached &TextLayouter::cached(const ReportFont &font)
{
    if (mLast && font == mLastFont)
        return *mLast;
    auto &slot = mCache[font];
    if (!slot)
        slot = std::make_shared<Cached>(FontMap::qfont(font));
    mLastFont = font;
    mLast = slot.get();
    return *slot;
}

double TextLayouter::advance(Cached &c, const QString &text)
{
    if (const double *known = c.widths.find(text))
        return *known;
    return c.widths.insert(text, c.metrics.horizontalAdvance(text));
}

double TextLayouter::lineHeight(const ReportFont &font)
{
    return cached(font).lineHeightMm;
}

double TextLayouter::width(const ReportFont &font, const QString &text)
{
    return toMm(advance(cached(font), text));
}

QStringList TextLayouter::lines(const ReportFont &font, const QString &text, double widthMm, bool wrap)
{
    const bool breaks = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!wrap && !breaks)
        return {text};
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normal.split(QLatin1Char('\n'));
    if (!wrap)
        return paragraphs;

    Cached &c = cached(font);
    const double widthPx = widthMm * kDpi / 25.4;
    QStringList out;
    for (const QString &para : paragraphs) {
        if (para.isEmpty() || advance(c, para) <= widthPx) {
            out << para;
            continue;
        }
        QTextLayout layout(para, c.font, measuringDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPx);
            QString piece = para.mid(line.textStart(), line.textLength());
            while (piece.endsWith(QLatin1Char(' ')))
                piece.chop(1);
            out << piece;
        }
        layout.endLayout();
    }
    return out;
}
