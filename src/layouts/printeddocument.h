#pragma once

#include "core/printcustomer.h"
#include "core/settingsrow.h"
#include "documents/headersave.h"

#include <QString>
#include <optional>

class DataSet;
class SqlConnection;

// What a document layout reads before it prints: the settings row, the
// header of the number, its lines and the party of the header.
struct PrintedDocument
{
    SettingsRow settings;
    // The header's columns; empty when no header matched the number.
    HeaderRow header;
    bool headerFound = false;
    // The customer row, or the supplier row for the purchase kinds, of the
    // header's cust_no; empty when there is none.
    PrintCustomer party;
    bool partyFound = false;

    bool english() const { return settings.LANGQUE == QLatin1String("1"); }
    QString text(const char *column) const { return header.text(QString::fromLatin1(column)); }
    // A header amount at four decimals, halves to even; NULL as 0.
    Money money(const char *column) const;
};

// What a layout reads besides the header and the lines.
struct LoadOptions
{
    bool withParty = false;
    // Only the line of this `auto` key, else every line of the document.
    std::optional<qint64> onlyLine;
    // The settings row of the header's office (of_no), else the first one;
    // an office without a row leaves the settings empty.
    bool officeSettings = false;
};

// Reads everything of document `docNo` of `kind` from the tables of that
// kind (sales, purchases, orders, quotations), the lines into `lines` in
// their stored order. Nothing when a statement fails (`error` then tells
// why).
std::optional<PrintedDocument> loadPrintedDocument(SqlConnection &db, int kind, const QString &docNo,
                                                   DataSet &lines, const LoadOptions &options,
                                                   QString *error);

// The table the party of `kind` is kept in: "supply" or "customer".
QString partyTableOf(int kind);
