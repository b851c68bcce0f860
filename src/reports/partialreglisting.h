#pragma once

#include "platform/sql/sqldialect.h"
#include "platform/sql/sqltext.h"

#include <QString>

// The partial registrations of a period, one row per document: office,
// number, date, student, tax, document total and the paid and owed amounts
// as the document windows stored them. Partial registrations are kind 9
// without VAT and kind 0 with VAT.
struct PartialRegRequest
{
    QString from, to; // Buddhist-era "dd/mm/yyyy", both days included
    QString vatFlag;  // have_vat read once by the window: "0", "1"; anything else lists every kind
    QString office;   // an office code, or empty for all offices (the window always passes empty)
};

namespace PartialRegListing {

// tt_price, Total_price, Total_rate_vat (never filled, always empty), then
// INV_NO, INV_DATE, REF_ORDER, OF_NO, CUST_NO, TAX, SUM_TOTAL, EARN, PAYABLE
// and the student's name mcust_name (empty without a register row), in the
// order of the CSV file, by document number. Dialect:
// ReportFrame::dialect(G.ProviderNo).
SqlText listingSql(const SqlDialect &dialect, const PartialRegRequest &request, SqlParams &params);

// The window's caption.
QString caption(bool english);
// The file under AppPath + "CSV\".
QString csvFileName(bool english);

} // namespace PartialRegListing
