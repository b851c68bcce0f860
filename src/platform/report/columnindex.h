#pragma once

#include <QMetaObject>
#include <QString>
#include <QVariant>

class DataSet;

// A column of a data set read by name once per row of a report: the name is
// looked up the first time and again only after the data set was opened
// anew (its columns may have changed), not on every row.
class ColumnIndex
{
public:
    explicit ColumnIndex(const QString &name) : mName(name) {}
    ~ColumnIndex();
    ColumnIndex(const ColumnIndex &) = delete;
    ColumnIndex &operator=(const ColumnIndex &) = delete;

    const QString &name() const { return mName; }
    void setName(const QString &name);
    // The column's index in `set`; -1 when it has none.
    int in(DataSet &set);
    // The column's value in the current record of `set`; invalid without one.
    QVariant valueIn(DataSet *set);

private:
    void forget();

    QString mName;
    DataSet *mSet = nullptr;
    int mIndex = -1;
    bool mKnown = false;
    QMetaObject::Connection mReset;
    QMetaObject::Connection mGone;
};
