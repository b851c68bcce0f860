#pragma once

#include "platform/report/graphicprintables.h"
#include "platform/report/textprintables.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Report;

enum class BandKind {
    Title, // once, at the top of the first page (under the page header)
    PageHeader, // top of every page (the first one too unless switched off)
    ColumnHeader, // every page, under the page header (and the title)
    GroupHeader, // when its group expression changes, and before the first record
    Detail, // once per record; once when the report has no data set
    GroupFooter, // after the last record of its group
    Summary, // once, after the last record
    PageFooter, // bottom of every page (the last one too unless switched off)
    Child, // right after its parent band, when the parent printed
};

QString bandKindName(BandKind kind);

// A horizontal strip of a page with its printables. The band is as wide as
// the printable area of the page; its height grows when a growing label
// needs more room. The before-print handler runs each time the band is about
// to print: it may change texts, visibility, positions and the band's height,
// and clears `print` to skip the band this time.
class Band
{
public:
    using BeforePrint = std::function<void(Band &band, bool &print)>;

    Band(BandKind kind, double height) : mKind(kind), mHeight(height) {}
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    BandKind kind() const { return mKind; }
    double height() const { return mHeight; }
    void setHeight(double mm) { mHeight = mm; }
    // A band that is not visible never prints (nor do its child bands).
    bool isVisible() const { return mVisible; }
    void setVisible(bool visible) { mVisible = visible; }
    // Starts a new page before the band, unless the page is still empty.
    void setForceNewPage(bool force) { mForceNewPage = force; }
    bool forceNewPage() const { return mForceNewPage; }
    void setBackground(const QColor &color) { mBackground = color; }
    QColor background() const { return mBackground; }
    // Font of the band's printables that set none (else the report's).
    void setFont(const ReportFont &font) { mFont = font; }
    ReportFont font() const { return mFont; }

    void onBeforePrint(BeforePrint handler) { mBeforePrint = std::move(handler); }
    const BeforePrint &beforePrint() const { return mBeforePrint; }

    // Group headers: the expression whose change starts a new group, and the
    // footer printed after the group's last record. Groups nest in the order
    // their headers were added to the report.
    void setGroupExpression(std::function<QVariant()> expression) { mGroupExpression = std::move(expression); }
    const std::function<QVariant()> &groupExpression() const { return mGroupExpression; }
    void setFooter(Band *footer) { mFooter = footer; }
    Band *footer() const { return mFooter; }

    // The band printed right after this one (see Report::addChild).
    Band *child() const { return mChild; }

    // Printables, drawn in the order added (a label added after a barcode
    // covers it where they overlap).
    template <class T> T *add(std::unique_ptr<T> printable)
    {
        T *raw = printable.get();
        mPrintables.push_back(std::move(printable));
        return raw;
    }
    Label *addLabel(const QRectF &rect, const QString &text, const ReportFont &font = {},
                    Qt::Alignment align = Qt::AlignLeft);
    DataField *addField(const QRectF &rect, DataSet *dataSet, const QString &field, const ReportFont &font = {},
                        Qt::Alignment align = Qt::AlignLeft, const QString &displayMask = {});
    SystemData *addSystemData(const QRectF &rect, SystemData::Kind kind, const QString &format = {},
                              const ReportFont &font = {}, Qt::Alignment align = Qt::AlignLeft);
    Total *addTotal(const QRectF &rect, DataSet *dataSet, const QString &field, const QString &displayMask,
                    const ReportFont &font = {}, Qt::Alignment align = Qt::AlignRight);
    Total *addTotal(const QRectF &rect, std::function<Money()> value, const QString &displayMask,
                    const ReportFont &font = {}, Qt::Alignment align = Qt::AlignRight);
    // A horizontal rule `width` long whose line is at `top`.
    Shape *addHorizontalLine(double left, double top, double width, Qt::PenStyle style = Qt::SolidLine);
    Shape *addVerticalLine(double left, double top, double height);
    Shape *addRectangle(const QRectF &rect);
    ImageBox *addImage(const QRectF &rect, const QString &fileName = {}, bool stretch = true);
    BarcodeBox *addBarcode(const QRectF &rect, Symbology symbology, const QString &code = {},
                           const ReportFont &font = {});

    const std::vector<std::unique_ptr<Printable>> &printables() const { return mPrintables; }

private:
    friend class Report;

    BandKind mKind;
    double mHeight;
    bool mVisible = true;
    bool mForceNewPage = false;
    QColor mBackground;
    ReportFont mFont;
    BeforePrint mBeforePrint;
    std::function<QVariant()> mGroupExpression;
    Band *mFooter = nullptr;
    Band *mChild = nullptr;
    std::vector<std::unique_ptr<Printable>> mPrintables;
};
