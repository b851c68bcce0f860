#include "platform/sql/datasetmodel.h"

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
    endResetModel();
}

void DataSetModel::resetFromSet()
{
    beginResetModel();
    mShown = mSet ? mSet->fetchedCount() : 0;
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
    return mFields.isEmpty() ? column : mSet->fieldIndex(mFields.value(column));
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!mSet || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return mSet->valueAt(index.row(), sourceColumn(index.column()));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !mSet)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < mTitles.size())
        return mTitles.at(section);
    return mFields.isEmpty() ? mSet->fieldNames().value(section) : mFields.value(section);
}

bool DataSetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && mSet && (mShown < mSet->fetchedCount() || !mSet->allFetched());
}

void DataSetModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !mSet)
        return;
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
        beginInsertRows({}, mShown, have - 1);
        mShown = have;
        endInsertRows();
    }
}
