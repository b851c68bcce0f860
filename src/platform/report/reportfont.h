#pragma once

#include <QFlags>
#include <QHashFunctions>
#include <QString>

// A font as a layout names it: the family of the layout ("EucrosiaUPC",
// "CordiaUPC", "Microsoft Sans Serif"), its size in points and its style.
// FontMap turns it into an installed font. A font without a family is
// unset: the printable then takes its band's font, the band the report's.
struct ReportFont
{
    enum Style { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };
    Q_DECLARE_FLAGS(Styles, Style)

    QString family;
    double size = 0;
    Styles style = Plain;

    ReportFont() = default;
    ReportFont(const QString &family, double size, Styles style = Plain) : family(family), size(size), style(style) {}

    bool isNull() const { return family.isEmpty(); }
    bool bold() const { return style.testFlag(Bold); }
    bool italic() const { return style.testFlag(Italic); }
    bool underline() const { return style.testFlag(Underline); }

    // The same font in another size or style.
    ReportFont sized(double points) const { return {family, points, style}; }
    ReportFont styled(Styles s) const { return {family, size, s}; }

    // "EucrosiaUPC 14 bold italic underline"
    QString toString() const;

    friend bool operator==(const ReportFont &a, const ReportFont &b)
    {
        return a.size == b.size && a.style == b.style && a.family == b.family;
    }
    friend bool operator!=(const ReportFont &a, const ReportFont &b) { return !(a == b); }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ReportFont::Styles)

inline size_t qHash(const ReportFont &f, size_t seed = 0)
{
    return qHashMulti(seed, f.family, f.size, int(f.style));
}
