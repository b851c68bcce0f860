#pragma once

#include "core/printcustomer.h"
#include "platform/report/report.h"

#include <QString>
#include <memory>

class SqlConnection;

// What a print button hands to a document layout: the document, how to
// print it, and where its data is. The layout reads the header, the lines
// and the settings row itself when it is prepared.
struct DocumentPrintRequest
{
    QString docNo;
    int docKind = 2; // 1 to 4; chooses title, tax lines and totals
    int docType = 1; // 0 document set, 1 delivery note / tax invoice, 2 receipt / tax invoice
    QString rowNo = QStringLiteral("0");      // "1" running line numbers instead of codes
    QString attribLine = QStringLiteral("0"); // "1" lot/serial and detail line under a row
    PrintCustomer customer;
    double points = 0;
    QString appPath; // folder of "logo.bmp"
    // The connection: an open one the caller keeps alive while the layout
    // lives, else a connection string the layout opens its own with.
    SqlConnection *connection = nullptr;
    QString connString;
};

// The printed totals of a document, recomputed from its lines (the stored
// header totals are never read): four decimals at every step, halves to even.
struct PrintedTotals
{
    Money total, discount, afterDiscount, tax, grandTotal;
};

class DataSet;
struct SettingsRow;

// The Letter sales layout: registrations and sales as delivery note,
// receipt, tax invoice or document set. Hand it to runReport(), which frees
// it after the preview or the print.
class TfPrnDO8 : public Report
{
    Q_OBJECT
public:
    explicit TfPrnDO8(const DocumentPrintRequest &request);
    ~TfPrnDO8() override;

    // What the last preparation computed and why it failed, if it did.
    const PrintedTotals &totals() const { return mTotals; }
    QString lastError() const { return mError; }

    struct Parts;

private:
    bool setUp();

    DocumentPrintRequest mRequest;
    std::unique_ptr<SqlConnection> mOwnConnection;
    SqlConnection *mDb = nullptr;
    std::unique_ptr<DataSet> mLines;
    std::unique_ptr<Parts> mParts;
    PrintedTotals mTotals;
    QString mError;
};

// The totals of the lines of `lines` (current record moved) for `kind` and
// the settings' VAT form; the header discount counts for kinds 1 and 3.
PrintedTotals computePrintedTotals(DataSet &lines, int kind, const QString &typeVat, Money headerDiscount);
