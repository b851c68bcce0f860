/*
 * Feeds a flat grid from a data set by caching only its row count, while cell values are fetched
 * from the set each time a view asks. The set's reset signal leads to a fresh count inside a model
 * reset, so views drop their old rows.
 */
#include "platform/sql/keyeddatasetmodel.h"

#include <algorithm>

KeyedDataSetModel::KeyedDataSetModel(KeyedDataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), mSet(dataSet)
{
    connect(dataSet, &KeyedDataSet::reset, this, &KeyedDataSetModel::resetFromSet);
    resetFromSet();
}

void KeyedDataSetModel::setColumns(const QStringList &fields, const QStringList &titles)
{
    beginResetModel();
    mFields = fields;
    mTitles = titles;
    endResetModel();
}

void KeyedDataSetModel::resetFromSet()
{
    beginResetModel();
    // The pointer turns null when the set is destroyed, and a closed set or a negative count also
    // gives an empty grid.
    mRows = mSet && mSet->isOpen() ? std::max(mSet->count(), 0) : 0;
    endResetModel();
}

int KeyedDataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mRows;
}

int KeyedDataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(mFields.size());
}

QVariant KeyedDataSetModel::data(const QModelIndex &index, int role) const
{
    if (!mSet || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return mSet->valueAt(index.row(), mFields.value(index.column()));
}

QVariant KeyedDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // With three fields and two titles, section 2 shows its field name.
    return section < mTitles.size() ? mTitles.at(section) : mFields.value(section);
}
