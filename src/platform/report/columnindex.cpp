/*
 * Remembers a column's index for one data set at a time, and looks it up again after a new name,
 * another set or a reset.
 */
#include "platform/report/columnindex.h"

#include "platform/sql/dataset.h"

ColumnIndex::~ColumnIndex()
{
    // Both connections run lambdas that capture this, so they must be cut before the object goes.
    forget();
}

void ColumnIndex::setName(const QString &name)
{
    mName = name;
    mKnown = false;
}

void ColumnIndex::forget()
{
    QObject::disconnect(mReset);
    QObject::disconnect(mGone);
    mSet = nullptr;
    mKnown = false;
}

int ColumnIndex::in(DataSet &set)
{
    if (mSet != &set) {
        forget();
        mSet = &set;
        mReset = QObject::connect(&set, &DataSet::reset, [this] { mKnown = false; });
        mGone = QObject::connect(&set, &QObject::destroyed, [this] {
            mSet = nullptr;
            mKnown = false;
        });
    }
    if (!mKnown) {
        mIndex = set.fieldIndex(mName);
        mKnown = true;
    }
    return mIndex;
}

QVariant ColumnIndex::valueIn(DataSet *set)
{
    if (!set || !set->isOpen() || set->recNo() == 0)
        return {};
    return set->value(in(*set));
}
