#pragma once

#include "reports/linelisting.h"
#include "reports/reportwindow.h"

class QLabel;

// The purchase or sale line listing: every document line of a period, five
// totals, three layouts and the CSV file. The window mode (0 purchases, 1
// sales) is copied from BuySaleMode at the first activation.
class Trbuy_sale_lod : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trbuy_sale_lod(QWidget *parent = nullptr);

    LineListing &listing() { return mListing; }
    bool sales() const { return mSales; }
    void exportCsv();

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;
    void showTotals() override;

private:
    // Which totals show by the window's VAT flag.
    void ApplyVatCaptions();
    void applyCaptions();

    LineListing mListing;
    bool mSales = false;
    QString mVatFlag;
    QLabel *mSum, *mDiscount, *mAfterDiscount, *mTax, *mGrandTotal;
};
