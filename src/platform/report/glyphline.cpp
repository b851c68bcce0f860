#include "platform/report/glyphline.h"

#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// A mark drawn left of where the text before it ends makes a reader see a
// blank after it, a glyph left of one before it or off the baseline a new
// line: in place means within rounding (in ems).
constexpr double kNoiseEm = 0.0001;

// For each glyph of a face, the character a PDF reader reads for it: the
// lowest code point of the basic plane that the face's character map gives
// the glyph for, as Qt's PDF writer maps it; 0 when none does.
class ReadBackMap
{
public:
    static const QHash<quint32, char16_t> &of(const QRawFont &font)
    {
        static QMutex lock;
        static QHash<QString, QHash<quint32, char16_t>> maps;
        const QString key = font.familyName() + QLatin1Char('|') + font.styleName() + QLatin1Char('|') +
                            QString::number(font.weight()) + QLatin1Char('|') +
                            QString::number(int(font.style()));
        QMutexLocker locked(&lock);
        auto it = maps.find(key);
        if (it == maps.end())
            it = maps.insert(key, build(font));
        return *it;
    }

private:
    // Control characters are left out: Qt gives a tab the blank's glyph,
    // and a reader turns either into a blank.
    static QHash<quint32, char16_t> build(const QRawFont &font)
    {
        QString all(0xFFFF - 0x20, QLatin1Char(' '));
        for (char16_t c = 0x20; c < 0xFFFF; ++c)
            if (!QChar::isSurrogate(c))
                all[c - 0x20] = QChar(c);
        const QList<quint32> glyphs = font.glyphIndexesForString(all);
        QHash<quint32, char16_t> map;
        for (qsizetype i = 0; i < glyphs.size() && i < all.size(); ++i)
            if (glyphs[i] != 0 && !map.contains(glyphs[i]))
                map.insert(glyphs[i], all[i].unicode());
        return map;
    }
};

struct Glyph
{
    QRawFont font;
    quint32 index;
    QPointF position;
    double advance;
};

std::vector<Glyph> glyphsOf(const QList<QGlyphRun> &runs)
{
    std::vector<Glyph> out;
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
        for (qsizetype i = 0; i < indexes.size(); ++i)
            out.push_back({font, indexes[i], positions[i], advances.value(i).x()});
    }
    return out;
}

QString readBackOf(const Glyph &g)
{
    const char16_t c = ReadBackMap::of(g.font).value(g.index, 0);
    return c ? QString(QChar(c)) : QString();
}

bool isMark(char16_t c)
{
    const QChar::Category category = QChar(c).category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

bool isMark(const Glyph &g)
{
    return g.advance <= 0 || isMark(ReadBackMap::of(g.font).value(g.index, 0));
}

// Collects glyphs into runs of one face and one kind, in order.
class RunBuilder
{
public:
    explicit RunBuilder(std::vector<GlyphLine::Run> &runs) : mRuns(runs) {}

    void add(const QRawFont &font, quint32 index, const QPointF &position, bool hidden)
    {
        if (mRuns.empty() || mRuns.back().hidden != hidden || mRuns.back().glyphs.rawFont() != font) {
            GlyphLine::Run run;
            run.glyphs.setRawFont(font);
            run.hidden = hidden;
            mRuns.push_back(run);
            mIndexes.clear();
            mPositions.clear();
        }
        mIndexes << index;
        mPositions << position;
        mRuns.back().glyphs.setGlyphIndexes(mIndexes);
        mRuns.back().glyphs.setPositions(mPositions);
    }

private:
    std::vector<GlyphLine::Run> &mRuns;
    QList<quint32> mIndexes;
    QList<QPointF> mPositions;
};

bool zeroWidth(const QRawFont &face, QChar c)
{
    const QList<quint32> glyph = face.glyphIndexesForString(QString(c));
    return glyph.value(0) != 0 && face.advancesForGlyphIndexes(glyph).value(0).x() <= 0;
}

// A proportional Thai face at the size of `face`, whose marks take no width.
QRawFont markFace(const QRawFont &face)
{
    QFont font(QStringLiteral("Loma"));
    font.setPixelSize(qMax(1, qRound(face.pixelSize())));
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(face.pixelSize());
    return raw;
}

// Where a reader is along the line: the right end of the text so far and
// the start of its rightmost glyph.
struct Reading
{
    double pen = 0;
    double start = 0;

    void pass(double x, double advance)
    {
        pen = std::max(pen, x + advance);
        start = std::max(start, x);
    }
    // A glyph reads in place on the baseline and never left of a glyph
    // before it; a mark (a glyph that does not advance) where the text
    // before it ends.
    bool inPlace(const Glyph &g, double baseline) const
    {
        const double em = g.font.pixelSize();
        const double x = g.position.x();
        if (x < start - kNoiseEm * em || qAbs(g.position.y() - baseline) > kNoiseEm * em)
            return false;
        if (!isMark(g))
            return true;
        // A mark its face gives a width (the monospaced faces) overlaps the
        // letter after it.
        return g.advance <= 0 && qAbs(x - pen) <= kNoiseEm * em;
    }
};

} // namespace

GlyphLine::GlyphLine(const QString &text, const QFont &font, QPaintDevice *device)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (!line.isValid())
        return;
    mWidth = line.naturalTextWidth();
    mHeight = line.height();
    mAscent = line.ascent();

    RunBuilder out(mRuns);
    const std::vector<Glyph> all = glyphsOf(layout.glyphRuns());

    // Most lines read back as they are.
    Reading reading;
    QString whole;
    bool inPlace = true;
    for (const Glyph &g : all) {
        whole += readBackOf(g);
        inPlace = inPlace && reading.inPlace(g, mAscent);
        reading.pass(g.position.x(), g.advance);
    }
    if (whole == text && inPlace) {
        for (const Glyph &g : all)
            out.add(g.font, g.index, g.position, false);
        return;
    }

    // Cluster by cluster. Should the clusters not share the line's glyphs
    // out exactly, the whole line is one cluster.
    std::vector<std::pair<qsizetype, qsizetype>> clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0, to = finder.toNextBoundary(); to > 0; from = to, to = finder.toNextBoundary())
        clusters.emplace_back(from, to - from);
    std::vector<std::vector<Glyph>> glyphs;
    size_t count = 0;
    for (const auto &[from, length] : clusters) {
        glyphs.push_back(glyphsOf(layout.glyphRuns(int(from), int(length))));
        count += glyphs.back().size();
    }
    if (count != all.size()) {
        clusters = {{0, text.size()}};
        glyphs = {all};
    }

    reading = {};
    for (size_t c = 0; c < clusters.size(); ++c) {
        const QString chars = text.mid(clusters[c].first, clusters[c].second);
        const std::vector<Glyph> &shaped = glyphs[c];
        // How far the cluster's glyphs read back right and in place.
        size_t fine = 0;
        qsizetype read = 0;
        for (Reading r = reading; fine < shaped.size(); ++fine) {
            const Glyph &g = shaped[fine];
            const QString back = readBackOf(g);
            if (back.isEmpty() || chars.mid(read, back.size()) != back || !r.inPlace(g, mAscent))
                break;
            read += back.size();
            r.pass(g.position.x(), g.advance);
        }
        // A cluster that does not keeps its first glyph (the letter the
        // marks sit on) when that reads right; its other glyphs are drawn as
        // outlines, and the characters they stand for are written in their
        // plain glyphs where the text ends.
        const bool whole = fine == shaped.size() && read == chars.size();
        const size_t kept = whole ? shaped.size() : std::min<size_t>(fine, 1);
        read = 0;
        for (size_t i = 0; i < kept; ++i) {
            out.add(shaped[i].font, shaped[i].index, shaped[i].position, false);
            read += readBackOf(shaped[i]).size();
            reading.pass(shaped[i].position.x(), shaped[i].advance);
        }
        if (whole)
            continue;
        for (size_t i = kept; i < shaped.size(); ++i)
            mOutlines.addPath(shaped[i].font.pathForGlyph(shaped[i].index).translated(shaped[i].position));
        const QRawFont face = shaped.empty() ? QRawFont::fromFont(font) : shaped.front().font;
        for (const QChar c : chars.mid(read)) {
            // A mark goes in a face that gives it no width; unseen, any face
            // with the character will do.
            const QRawFont &in = isMark(c.unicode()) && !zeroWidth(face, c) ? markFace(face) : face;
            const quint32 glyph = in.glyphIndexesForString(QString(c)).value(0);
            if (glyph == 0)
                continue;
            out.add(in, glyph, QPointF(reading.pen, mAscent), true);
            reading.pass(reading.pen, in.advancesForGlyphIndexes({glyph}).value(0).x());
        }
        for (const Glyph &g : shaped)
            reading.pen = std::max(reading.pen, g.position.x() + g.advance);
    }
}

QString GlyphLine::readBack() const
{
    QString out;
    for (const Run &run : mRuns) {
        const auto &map = ReadBackMap::of(run.glyphs.rawFont());
        for (const quint32 index : run.glyphs.glyphIndexes())
            if (const char16_t c = map.value(index, 0))
                out += QChar(c);
    }
    return out;
}
