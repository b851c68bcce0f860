/*
 * Names the band kinds and builds the printables that a band holds. Each helper creates one
 * printable and passes it to the add template, which stores the owning pointer and returns a raw
 * one. Font, alignment and mask are then set through that raw pointer, and the caller gets it for
 * further changes.
 */
#include "platform/report/band.h"

QString bandKindName(BandKind kind)
{
    switch (kind) {
    case BandKind::Title:
        return QStringLiteral("title");
    case BandKind::PageHeader:
        return QStringLiteral("page header");
    case BandKind::ColumnHeader:
        return QStringLiteral("column header");
    case BandKind::GroupHeader:
        return QStringLiteral("group header");
    case BandKind::Detail:
        return QStringLiteral("detail");
    case BandKind::GroupFooter:
        return QStringLiteral("group footer");
    case BandKind::Summary:
        return QStringLiteral("summary");
    case BandKind::PageFooter:
        return QStringLiteral("page footer");
    case BandKind::Child:
        return QStringLiteral("child");
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // warn when a new kind has no name here.
    return {};
}

Label *Band::addLabel(const QRectF &rect, const QString &text, const ReportFont &font, Qt::Alignment align)
{
    // add returns the concrete type, so the setters work without a cast. The vector holds
    // pointers, so the label stays where it is when later printables make the vector grow.
    auto *label = add(std::make_unique<Label>(rect, text));
    label->setFont(font);
    label->setAlignment(align);
    return label;
}

DataField *Band::addField(const QRectF &rect, DataSet *dataSet, const QString &field, const ReportFont &font,
                          Qt::Alignment align, const QString &displayMask)
{
    auto *f = add(std::make_unique<DataField>(rect, dataSet, field));
    f->setFont(font);
    f->setAlignment(align);
    f->setDisplayMask(displayMask);
    return f;
}

SystemData *Band::addSystemData(const QRectF &rect, SystemData::Kind kind, const QString &format,
                                const ReportFont &font, Qt::Alignment align)
{
    auto *s = add(std::make_unique<SystemData>(rect, kind, format));
    s->setFont(font);
    s->setAlignment(align);
    return s;
}

Total *Band::addTotal(const QRectF &rect, DataSet *dataSet, const QString &field, const QString &displayMask,
                      const ReportFont &font, Qt::Alignment align)
{
    auto *t = add(std::make_unique<Total>(rect, dataSet, field));
    t->setDisplayMask(displayMask);
    t->setFont(font);
    t->setAlignment(align);
    return t;
}

Total *Band::addTotal(const QRectF &rect, std::function<Money()> value, const QString &displayMask,
                      const ReportFont &font, Qt::Alignment align)
{
    // The callable is kept by the total, so whatever it captures by reference must still exist
    // whenever the total calls it.
    auto *t = add(std::make_unique<Total>(rect, std::move(value)));
    t->setDisplayMask(displayMask);
    t->setFont(font);
    t->setAlignment(align);
    return t;
}

Shape *Band::addHorizontalLine(double left, double top, double width, Qt::PenStyle style)
{
    // A line is a rectangle without height: left 10, top 5, width 190 gives (10, 5, 190, 0).
    auto *s = add(std::make_unique<Shape>(Shape::Kind::HorizontalLine, QRectF(left, top, width, 0)));
    s->setPenStyle(style);
    return s;
}

Shape *Band::addVerticalLine(double left, double top, double height)
{
    // Here the width is zero instead, and the pen style stays at the shape's own default.
    return add(std::make_unique<Shape>(Shape::Kind::VerticalLine, QRectF(left, top, 0, height)));
}

Shape *Band::addRectangle(const QRectF &rect)
{
    return add(std::make_unique<Shape>(Shape::Kind::Rectangle, rect));
}

ImageBox *Band::addImage(const QRectF &rect, const QString &fileName, bool stretch)
{
    auto *image = add(std::make_unique<ImageBox>(rect));
    image->setStretch(stretch);
    // Without a file name the box starts with no picture; the caller can load one later through
    // the returned pointer, for example in a before-print handler.
    if (!fileName.isEmpty())
        image->load(fileName);
    return image;
}

BarcodeBox *Band::addBarcode(const QRectF &rect, Symbology symbology, const QString &code,
                             const ReportFont &font)
{
    auto *b = add(std::make_unique<BarcodeBox>(rect, symbology, code));
    b->setFont(font);
    return b;
}
