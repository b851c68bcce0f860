#pragma once

#include "platform/sql/dataset.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

// Shows a DataSet in a grid. Rows arrive as the view scrolls (canFetchMore /
// fetchMore), so a grid over a large listing reads only what it shows.
// Column titles default to the field names; a window sets its own captions.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(DataSet *dataSet, QObject *parent = nullptr);

    void setColumns(const QStringList &fields, const QStringList &titles);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    int sourceColumn(int column) const;
    void resetFromSet();
    void showFetched();

    QPointer<DataSet> mSet;
    QStringList mFields;
    QStringList mTitles;
    int mShown = 0;
};
