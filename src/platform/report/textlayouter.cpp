/*
 * Measures text and breaks it into lines with Qt's font metrics, working in pixels at 1200 dpi and
 * handing out millimetres. Work on a font goes through cached(), which keeps one record per font
 * with its metrics, exact text widths and character advances. width() and lines() share the exact
 * widths through advance(), while widthAtMost() adds up character advances for a text not measured
 * yet. The caches are filled without any lock, so a layouter serves one thread at a time.
 */
#include "platform/report/textlayouter.h"

#include "platform/report/boundedcache.h"
#include "platform/report/fontmap.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <array>

namespace {

constexpr double kDpi = 1200.0;

QPaintDevice *measuringDevice()
{
    // One pixel is enough, as the image serves for its resolution alone: 1200 / 0.0254 rounds to
    // 47244 dots per metre.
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
    // What each printable ASCII and Thai character adds to a line, in px;
    // read on first use, negative until then.
    std::array<double, 0x7f - 0x20> ascii;
    // Indexed from U+0E01. The four codes U+0E3B to U+0E3E have slots too, but characterAdvance()
    // turns them away, so these stay at -1.
    std::array<double, 0x0e5c - 0x0e01> thai;
    explicit Cached(const QFont &f)
        : font(f, measuringDevice()), metrics(f, measuringDevice()), lineHeightMm(toMm(metrics.height()))
    {
        ascii.fill(-1);
        thai.fill(-1);
    }
    // The character's advance; -1 for one outside the tables.
    double characterAdvance(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) {
            double &a = ascii[u - 0x20];
            if (a < 0)
                a = metrics.horizontalAdvance(QString(c));
            return a;
        }
        // The assigned Thai characters.
        if ((u >= 0x0e01 && u <= 0x0e3a) || (u >= 0x0e3f && u <= 0x0e5b)) {
            // After a consonant, as it stands in a word: a mark alone would
            // be shaped on a dotted circle.
            double &a = thai[u - 0x0e01];
            if (a < 0) {
                const QChar base(char16_t(0x0e01));
                // Held at zero or more, because a negative advance would read as "not measured
                // yet" here and as "cannot estimate" in widthAtMost().
                a = std::max(0.0,
                             metrics.horizontalAdvance(QString(base) + c) - metrics.horizontalAdvance(base));
            }
            return a;
        }
        return -1;
    }
};

namespace {

// The estimate of a line's width from its characters' advances is given
// this much room (of its width, and in px at 1200 dpi) for what shaping the
// whole line may change.
constexpr double kEstimateRoom = 0.03;
constexpr double kEstimateRoomPx = 2;

} // namespace

// The font table is held by reference, so it must outlive the layouter.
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
    // The raw pointer stays good when mCache grows: the hash moves its shared pointers, not the
    // records they point to, and no entry is removed.
    mLast = slot.get();
    return *slot;
}

double TextLayouter::advance(Cached &c, const QString &text)
{
    if (const double *known = c.widths.find(text))
        return *known;
    return c.widths.insert(text, c.metrics.horizontalAdvance(text));
}

double TextLayouter::widthAtMost(const ReportFont &font, const QString &text)
{
    Cached &c = cached(font);
    if (const double *known = c.widths.find(text))
        return toMm(*known);
    double sum = 0;
    for (const QChar ch : text) {
        const double a = c.characterAdvance(ch);
        if (a < 0)
            return -1;
        sum += a;
    }
    // Ten characters of 50 px add up to 500 px and give 500 * 1.03 + 2 = 517 px, or 10.94 mm. A
    // width already known is returned above without this room.
    return toMm(sum * (1 + kEstimateRoom) + kEstimateRoomPx);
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
    // The pair goes first: replacing a lone "\r" before it would turn "a\r\nb" into three lines,
    // the middle one empty.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normal.split(QLatin1Char('\n'));
    if (!wrap)
        return paragraphs;

    Cached &c = cached(font);
    const double widthPx = widthMm * kDpi / 25.4;
    QStringList out;
    for (const QString &para : paragraphs) {
        // An empty paragraph stays as a blank line, and one that fits skips the much dearer text
        // layout.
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
            // The width must be set before the line's start and length are read, since it decides
            // how many characters the line takes.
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
