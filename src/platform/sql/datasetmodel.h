#pragma once

#include "platform/sql/dataset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <vector>

// Shows a DataSet in a grid. Rows arrive as the view scrolls (canFetchMore /
// fetchMore), so a grid over a large listing reads only what it shows.
// Column titles default to the field names; a window sets its own captions.
// Money columns show through the money formatter with their display mask,
// right-aligned: 1234567.891 shows "1,234,567.89" with "###,###,##0.00".
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(DataSet *dataSet, QObject *parent = nullptr);

    void setColumns(const QStringList &fields, const QStringList &titles);
    // Shows the field (any letter case) with a display mask such as
    // "###,###,##0.00", right-aligned; an empty mask shows it plain again.
    // The edit role still gives the value as stored.
    void setDisplayMask(const QString &field, const QString &mask);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    int sourceColumn(int column) const;
    QString fieldName(int column) const;
    // The mask of each shown column, looked up once per reset.
    void resolveMasks();
    void resetFromSet();
    void showFetched();

    QPointer<DataSet> mSet;
    QStringList mFields;
    QStringList mTitles;
    QHash<QString, QString> mMaskByField; // lower-case field name
    std::vector<QString> mColumnMask;     // by shown column
    int mShown = 0;
};
