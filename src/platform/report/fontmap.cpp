#include "platform/report/fontmap.h"

#include <QFontDatabase>
#include <QHash>

namespace {

constexpr double kUpcScale = 0.7;
constexpr double kDefaultPoints = 10;

QString key(const QString &name)
{
    QString k = name.toLower();
    k.remove(QLatin1Char(' '));
    return k;
}

const char *const kFallback = "Loma";

} // namespace

const std::vector<FontMap::Entry> &FontMap::entries()
{
    static const std::vector<Entry> table = {
        // Thai faces of the layouts
        {"EucrosiaUPC", "Kinnari", kUpcScale},
        {"CordiaUPC", "Laksaman", kUpcScale},
        {"Cordia New", "Laksaman", kUpcScale},
        {"AngsanaUPC", "Norasi", kUpcScale},
        {"Angsana New", "Norasi", kUpcScale},
        {"BrowalliaUPC", "Garuda", kUpcScale},
        {"Browallia New", "Garuda", kUpcScale},
        {"DilleniaUPC", "Kinnari", kUpcScale},
        {"JasmineUPC", "Kinnari", kUpcScale},
        {"FreesiaUPC", "Laksaman", kUpcScale},
        {"IrisUPC", "Laksaman", kUpcScale},
        {"KodchiangUPC", "Norasi", kUpcScale},
        {"LilyUPC", "Laksaman", kUpcScale},
        // Latin faces with Thai fall-back on Windows
        {"Microsoft Sans Serif", "Loma", 1.0},
        {"MS Sans Serif", "Loma", 1.0},
        {"Tahoma", "Loma", 1.0},
        {"Arial", "Loma", 1.0},
        {"Times New Roman", "Norasi", 1.0},
        {"Courier New", "Tlwg Mono", 1.0},
    };
    return table;
}

const FontMap::Entry *FontMap::find(const QString &layoutName)
{
    static const QHash<QString, const Entry *> byName = [] {
        QHash<QString, const Entry *> h;
        for (const Entry &e : entries())
            h.insert(key(QString::fromLatin1(e.layoutName)), &e);
        return h;
    }();
    return byName.value(key(layoutName), nullptr);
}

double FontMap::printedPoints(const ReportFont &font)
{
    const Entry *e = find(font.family);
    return (font.size > 0 ? font.size : kDefaultPoints) * (e ? e->scale : 1.0);
}

QFont FontMap::qfont(const ReportFont &font)
{
    QString family = QString::fromLatin1(kFallback);
    double scale = 1.0;
    if (const Entry *e = find(font.family)) {
        family = QString::fromLatin1(e->family);
        scale = e->scale;
    } else if (!font.family.isEmpty() && QFontDatabase::hasFamily(font.family)) {
        family = font.family;
    }
    QFont f(family);
    f.setPointSizeF((font.size > 0 ? font.size : kDefaultPoints) * scale);
    f.setBold(font.bold());
    f.setItalic(font.italic());
    f.setUnderline(font.underline());
    // Outlines as designed: the same line breaks on paper, PDF and screen.
    f.setHintingPreference(QFont::PreferNoHinting);
    // Each glyph advances by its own width, as a PDF reader measures it: a
    // kerned letter leaves a gap that a reader takes for a blank.
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}
