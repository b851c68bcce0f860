#pragma once

#include "platform/sql/dataset.h"
#include "reports/inventorycost.h"
#include "reports/reportwindow.h"

class QLabel;
class QLineEdit;
class RadioGroup;

// The cost of the inventory on hand, per product and lot, over the whole
// history of lines: no period and no office list. The rows live in the
// table "cost" of the window's own memory database.
class Trep_product_course : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trep_product_course(QWidget *parent = nullptr);
    ~Trep_product_course() override;

    DataSet &rows() { return Query_Memory; }
    const InventoryCost::Totals &totals() const { return mTotals; }
    RadioGroup *productChoice() const { return RadioGroup3; }
    RadioGroup *orderChoice() const { return RadioGroup2; }
    QLineEdit *nameBox() const { return Edit1; }
    void exportCsv();

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    // A row of the grid clicked: its name for the search under "เฉพาะสินค้า".
    void rowClicked(int row);
    // Double-clicked: its name in any case, and the run again under "เฉพาะสินค้า".
    void rowDoubleClicked(int row);
    bool oneProduct() const;
    // The name box and its label follow the product choice.
    void productChosen(int index);
    QString nameAt(int row);

    SqlConnection mWork;
    DataSet Query_Memory;
    InventoryCost::Totals mTotals;
    RadioGroup *RadioGroup3, *RadioGroup2;
    QLabel *Label1;
    QLineEdit *Edit1;
    QLabel *mQuantity = nullptr, *mCost = nullptr;
};
