#pragma once

#include "platform/money/money.h"
#include "platform/report/boundedcache.h"
#include "platform/report/columnindex.h"
#include "platform/report/printable.h"

#include <QString>
#include <functional>

class DataSet;

// A text: one line, or several in its box with word wrap (Thai words
// included), and growing downward when the text needs more room than the box
// has (the band grows with it). Single-line text is not clipped: a value
// wider than its box shows whole.
class Label : public Printable
{
public:
    explicit Label(const QRectF &rect, const QString &text = {}) : Printable(rect), mText(text) {}

    QString text() const { return mText; }
    void setText(const QString &text) { mText = text; }
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool wrap) { mWordWrap = wrap; }
    // Grows downward to show every line (implies word wrap).
    bool growDown() const { return mGrow; }
    void setGrowDown(bool grow) { mGrow = grow; }

    void produce(PrintContext &context, std::vector<PageElement> &out) const override;
    bool grows() const override { return mGrow; }

protected:
    // The text as printed; subclasses compute theirs.
    virtual QString printedText(PrintContext &context) const;
    virtual quint8 elementFlags(PrintContext &) const { return 0; }

private:
    QString mText;
    bool mWordWrap = false;
    bool mGrow = false;
};

// A column of a data set, in the data set's current record. Numbers take the
// display mask ("##,###,##0.00", "###,###,###", "0") through the money
// formatter; texts take the edit mask ("####-#-######"), whose slots are
// filled by the text's characters in order. Without a data set the field
// reads the report's. No current record prints empty.
class DataField : public Label
{
public:
    DataField(const QRectF &rect, DataSet *dataSet, const QString &field)
        : Label(rect), mDataSet(dataSet), mColumn(field)
    {
    }

    void setField(const QString &field) { mColumn.setName(field); }
    QString field() const { return mColumn.name(); }
    void setDataSet(DataSet *dataSet) { mDataSet = dataSet; }
    void setDisplayMask(const QString &mask);
    void setEditMask(const QString &mask);

protected:
    QString printedText(PrintContext &context) const override;

private:
    QString format(const QVariant &value) const;

    DataSet *mDataSet;
    mutable ColumnIndex mColumn;
    QString mDisplayMask;
    QString mEditMask;
    // The texts of the amounts printed so far, by the double's bits.
    mutable BoundedCache<quint64, QString> mTexts{4096};
};

// Data the engine knows: page number, page count (known once the
// preparation is over, filled in then), page "n of m", print date (Buddhist
// era "dd/mm/yyyy") and time ("hh:mm:ss"), and the running detail number
// (detail bands printed so far, continuing across pages). The format places
// the value at "%1" (and the page count at "%2" for PageOfPages), so
// "หน้า %1" or "Page %1/%2".
class SystemData : public Label
{
public:
    enum class Kind
    {
        PageNumber,
        PageCount,
        PageOfPages,
        Date,
        Time,
        DateTime,
        DetailNumber
    };

    SystemData(const QRectF &rect, Kind kind, const QString &format = {});

    Kind kind() const { return mKind; }
    void setKind(Kind kind) { mKind = kind; }
    void setFormat(const QString &format) { mFormat = format; }

protected:
    QString printedText(PrintContext &context) const override;
    quint8 elementFlags(PrintContext &context) const override;

private:
    Kind mKind;
    QString mFormat;
};

// A sum over the detail records printed since it last printed: in a group
// footer the group's sum, in the summary the report's, in a page footer the
// page's. The value comes from a data set column or a function called once
// per detail record (after the detail's before-print handler); with
// resetAfterPrint off it keeps running. The sum is exact in fixed point: a
// column's double is rounded to four decimals (halves to even) as it is
// added, and NULL or a text that is not a number adds 0.
class Total : public Label
{
public:
    Total(const QRectF &rect, DataSet *dataSet, const QString &field);
    Total(const QRectF &rect, std::function<Money()> value);

    void setDisplayMask(const QString &mask) { mDisplayMask = mask; }
    void setResetAfterPrint(bool reset) { mResetAfterPrint = reset; }
    Money value() const { return mSum; }
    int count() const { return mCount; }
    void reset();
    // Called by the engine once per detail record.
    void accumulate(PrintContext &context);
    // Takes the last record out again and puts it back: its detail row moves
    // to the next page, so the page footer must not count it.
    void withdrawLast();
    void restoreLast();

    void startReport() override { reset(); }
    void afterPrint() override;

protected:
    QString printedText(PrintContext &context) const override;

private:
    DataSet *mDataSet = nullptr;
    ColumnIndex mColumn;
    std::function<Money()> mValue;
    QString mDisplayMask;
    bool mResetAfterPrint = true;
    Money mSum;
    int mCount = 0;
    Money mLast;
    // The amounts of the doubles added so far, by their bits.
    BoundedCache<quint64, Money> mAmounts{4096};
};
