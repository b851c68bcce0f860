#pragma once

#include "platform/sql/dataset.h"
#include "platform/sql/keyeddataset.h"
#include "reports/reportwindow.h"
#include "reports/stockcard.h"

class KeyedDataSetModel;
class QLabel;
class QLineEdit;
class QTableView;

// The stock card of one product for a period: the opening and closing
// balances on the window, the lines in the preview and the CSV file. No
// office list and no grid; everything is set up at creation. The period
// lines live in the table "stock" of the window's own memory database.
class TrStock_Card : public ReportWindow
{
    Q_OBJECT
public:
    explicit TrStock_Card(QWidget *parent = nullptr);
    ~TrStock_Card() override;

    DataSet &periodRows() { return Query1; }
    DataSet &printedRows() { return Query_Memory; }
    const StockCard::Balances &balances() const { return mBalances; }
    QLineEdit *productBox() const { return mProductBox; }
    QTableView *productList() const { return mProductList; }
    KeyedDataSet &products() { return mProducts; }
    void exportCsv();

protected:
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    // The list's first product whose code begins with the box's text.
    void locateTyped(const QString &text);
    // A row of the list chosen: its code into the box.
    void productChosen(int row);
    std::unique_ptr<Report> makeCard();
    void printCard();
    // Print follows the period rows as View and CSV do.
    void followPeriodRows();

    SqlConnection mWork;
    DataSet Query1, Query_Memory;
    KeyedDataSet mProducts;
    KeyedDataSetModel *mProductModel = nullptr;
    StockCard::Balances mBalances;
    QString mPack, mFrom, mOfficeName, mTaxId;
    QLineEdit *mProductBox = nullptr;
    QTableView *mProductList = nullptr;
    QPushButton *mPrint = nullptr;
    QLabel *mOpening = nullptr, *mClosing = nullptr;
};
