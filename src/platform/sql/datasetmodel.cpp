/*
 * Presents the fetched rows of a DataSet as a Qt table model. mShown is the number of rows the
 * view has been told of and may lag behind the set's fetchedCount(); showFetched() announces the
 * difference, and resetFromSet() starts over when the set replaces its rows. mSet turns null when
 * the set is destroyed, after which the model has no columns.
 */
#include "platform/sql/datasetmodel.h"

#include "platform/money/moneyvalue.h"

DataSetModel::DataSetModel(DataSet *dataSet, QObject *parent) : QAbstractTableModel(parent), mSet(dataSet)
{
    connect(dataSet, &DataSet::reset, this, &DataSetModel::resetFromSet);
    // Navigation can read rows past what the grid shows.
    connect(dataSet, &DataSet::currentChanged, this, &DataSetModel::showFetched);
    resetFromSet();
}

void DataSetModel::setColumns(const QStringList &fields, const QStringList &titles)
{
    beginResetModel();
    mFields = fields;
    mTitles = titles;
    // Has to follow the new field list, since fieldName() reads it.
    resolveMasks();
    endResetModel();
}

void DataSetModel::setDisplayMask(const QString &field, const QString &mask)
{
    beginResetModel();
    if (mask.isEmpty())
        mMaskByField.remove(field.toLower());
    else
        mMaskByField.insert(field.toLower(), mask);
    resolveMasks();
    endResetModel();
}

QString DataSetModel::fieldName(int column) const
{
    return mFields.isEmpty() ? mSet->fieldNames().value(column) : mFields.value(column);
}

void DataSetModel::resolveMasks()
{
    mColumnMask.assign(std::size_t(columnCount()), QString());
    if (mMaskByField.isEmpty())
        return;
    for (int c = 0; c < columnCount(); ++c)
        mColumnMask[std::size_t(c)] = mMaskByField.value(fieldName(c).toLower());
}

void DataSetModel::resetFromSet()
{
    beginResetModel();
    // Rows fetched before the reset count at once: a set just opened has read up to 32.
    mShown = mSet ? mSet->fetchedCount() : 0;
    resolveMasks();
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mShown;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !mSet)
        return 0;
    return mFields.isEmpty() ? mSet->fieldCount() : int(mFields.size());
}

int DataSetModel::sourceColumn(int column) const
{
    // A field the set lacks gives -1, for which valueAt() returns an invalid value.
    return mFields.isEmpty() ? column : mSet->fieldIndex(mFields.value(column));
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!mSet || !index.isValid())
        return {};
    const QString mask = std::size_t(index.column()) < mColumnMask.size()
                             ? mColumnMask[std::size_t(index.column())]
                             : QString();
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = mSet->valueAt(index.row(), sourceColumn(index.column()));
        return mask.isEmpty() ? value : QVariant(MoneyValue::format(value, mask));
    }
    case Qt::EditRole:
        return mSet->valueAt(index.row(), sourceColumn(index.column()));
    case Qt::TextAlignmentRole:
        if (!mask.isEmpty())
            return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !mSet)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A title list shorter than the columns leaves the rest with their field names.
    if (section < mTitles.size())
        return mTitles.at(section);
    return fieldName(section);
}

bool DataSetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && mSet && (mShown < mSet->fetchedCount() || !mSet->allFetched());
}

void DataSetModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !mSet)
        return;
    // recordCount() and a locate() without a match fetch rows without emitting currentChanged, so
    // some may be waiting. With 32 shown and 100 fetched, rows 32 to 99 are inserted without a
    // read; with 32 shown and 32 fetched, up to 256 more are read first.
    if (mShown >= mSet->fetchedCount())
        mSet->fetchMore(256);
    showFetched();
}

void DataSetModel::showFetched()
{
    if (!mSet)
        return;
    const int have = mSet->fetchedCount();
    if (have > mShown) {
        // The range is inclusive, and mShown has to change between the begin and end calls, as Qt
        // views expect of rowCount().
        beginInsertRows({}, mShown, have - 1);
        mShown = have;
        endInsertRows();
    }
}
