#pragma once

#include "platform/sql/dataset.h"
#include "reports/reportwindow.h"

// The partial registrations of a period, one row per document, with the
// paid and owed amounts; the layout adds up the money columns itself. The
// office list is filled but hidden, so every run lists all offices. The
// menu opens it in sales mode only (BuySaleMode "1"): it reads the sales
// header.
class Trsale_partial : public ReportWindow
{
    Q_OBJECT
public:
    explicit Trsale_partial(QWidget *parent = nullptr);

    DataSet &rows() { return Query1; }
    void exportCsv();

protected:
    void firstActivation() override;
    bool runQuery(QString &error) override;

private:
    DataSet Query1;
    QString mVatFlag;
};
