/*
 * Turns labels, data fields, system data and totals into page elements. Label::produce() gathers
 * the style and asks the virtual printedText() and elementFlags(), so the subclasses supply just
 * their text and flags. Data fields and totals pass column values through byDouble() with a cache,
 * to save formatting or converting a repeated amount. A total gathers its sum in accumulate(),
 * prints it, and starts again in afterPrint() unless told to keep running.
 */
#include "platform/report/textprintables.h"

#include "platform/money/moneyformat.h"
#include "platform/money/moneyvalue.h"
#include "platform/report/masks.h"
#include "platform/report/printcontext.h"
#include "platform/sql/dataset.h"
#include "platform/text/thaidate.h"

QString Label::printedText(PrintContext &) const
{
    return mText;
}

void Label::produce(PrintContext &context, std::vector<PageElement> &out) const
{
    PrintContext::TextStyle style;
    style.font = font();
    style.align = alignment();
    style.color = color();
    style.background = background();
    style.wordWrap = mWordWrap;
    style.growDown = mGrow;
    style.flags = elementFlags(context);
    context.addText(out, rect(), printedText(context), style);
}

void DataField::setDisplayMask(const QString &mask)
{
    mDisplayMask = mask;
    // The cached texts were made with the old mask and would otherwise print again for the same
    // amounts.
    mTexts.clear();
}

void DataField::setEditMask(const QString &mask)
{
    mEditMask = mask;
    mTexts.clear();
}

QString DataField::format(const QVariant &value) const
{
    QString text = ReportMasks::formatValue(value, mDisplayMask);
    // The edit mask works on the text the display mask has already produced, so with both set
    // their order matters.
    if (!mEditMask.isEmpty())
        text = ReportMasks::applyEditMask(text, mEditMask);
    return text;
}

QString DataField::printedText(PrintContext &context) const
{
    return byDouble(mTexts, mColumn.valueIn(mDataSet ? mDataSet : context.dataSet),
                    [this](const QVariant &value) { return format(value); });
}

SystemData::SystemData(const QRectF &rect, Kind kind, const QString &format)
    : Label(rect), mKind(kind), mFormat(format)
{
}

QString SystemData::printedText(PrintContext &context) const
{
    const QString format = mFormat.isEmpty()
                               ? (mKind == Kind::PageOfPages ? QStringLiteral("%1/%2") : QStringLiteral("%1"))
                               : mFormat;
    const QDateTime &t = context.printTime;
    switch (mKind) {
    case Kind::PageNumber:
        return format.arg(context.pageNumber);
    case Kind::PageCount:
        return format; // "%1" is filled with the count when the preparation ends
    case Kind::PageOfPages:
        // On page 3 the default "%1/%2" becomes "3/%2", as arg() fills the lowest-numbered marker.
        return format.arg(context.pageNumber); // "%2" becomes the pending "%1"
    case Kind::Date:
        return format.arg(DateToThaiText(t.date()));
    case Kind::Time:
        return format.arg(t.time().toString(QStringLiteral("hh:mm:ss")));
    case Kind::DateTime:
        return format.arg(DateToThaiText(t.date()) + QLatin1Char(' ') +
                          t.time().toString(QStringLiteral("hh:mm:ss")));
    case Kind::DetailNumber:
        return format.arg(context.detailNumber);
    }
    return {};
}

quint8 SystemData::elementFlags(PrintContext &) const
{
    // These must be the kinds whose printedText() leaves a marker for the count; the two functions
    // change together.
    return mKind == Kind::PageCount || mKind == Kind::PageOfPages ? PageElement::PendingPageCount : 0;
}

Total::Total(const QRectF &rect, DataSet *dataSet, const QString &field)
    : Label(rect), mDataSet(dataSet), mColumn(field)
{
}

Total::Total(const QRectF &rect, std::function<Money()> value)
    : Label(rect), mColumn(QString()), mValue(std::move(value))
{
}

void Total::reset()
{
    // mLast is left as it is, so that restoreLast() can still add a withdrawn record after a
    // footer has printed and reset the sum.
    mSum = Money();
    mCount = 0;
}

void Total::accumulate(PrintContext &context)
{
    ++mCount;
    // A value function takes precedence; its constructor leaves the column name empty.
    if (mValue) {
        mLast = mValue();
    } else {
        mLast = byDouble(
            mAmounts, mColumn.valueIn(mDataSet ? mDataSet : context.dataSet),
            [](const QVariant &value) { return MoneyValue::fromVariant(value, RoundingMode::HalfEven); });
    }
    mSum += mLast;
}

// Goes back one record, so a second call without restoreLast() would subtract the same amount
// twice. With 10, 20 and 5 added, withdrawing leaves 30 and a count of 2 for the page footer;
// after its reset, restoring starts the next page at 5 and 1.
void Total::withdrawLast()
{
    mSum -= mLast;
    --mCount;
}

void Total::restoreLast()
{
    mSum += mLast;
    ++mCount;
}

void Total::afterPrint()
{
    if (mResetAfterPrint)
        reset();
}

QString Total::printedText(PrintContext &) const
{
    return mDisplayMask.isEmpty() ? mSum.toPlainText() : MoneyFormat::format(mSum, mDisplayMask);
}
