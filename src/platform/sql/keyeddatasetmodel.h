#pragma once

#include "platform/sql/keyeddataset.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

// Shows a KeyedDataSet in a grid. The row count comes from SQL; a row's
// values are read with its window of rows when the view first paints it, so
// a grid over 100,000 rows reads the few windows it shows.
class KeyedDataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit KeyedDataSetModel(KeyedDataSet *dataSet, QObject *parent = nullptr);

    // The columns shown (field names) and their titles.
    void setColumns(const QStringList &fields, const QStringList &titles);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void resetFromSet();

    QPointer<KeyedDataSet> mSet;
    QStringList mFields;
    QStringList mTitles;
    int mRows = 0;
};
