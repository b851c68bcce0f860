#pragma once

#include "platform/money/money.h"

#include <QString>

struct SystemSettings;

// The texts the billing forms print around their data.

// The three office lines of the billing note and the receipt, from the
// office record, each value trimmed: the name followed by one blank; the
// address with the second line, the province and the postcode where given;
// " Tel. ", " Fax. " and " Email : " parts where given.
struct BillingOfficeLines
{
    QString name, address, contact;
};
BillingOfficeLines billingOfficeLines(const SystemSettings &office);

// The customer's one-line address: the first line, then a blank and each
// of the second line, the province and the postcode that is not empty
// (values as stored, not trimmed).
QString billingCustomerAddress(const QString &add1, const QString &add2, const QString &add4,
                               const QString &zip);

// The group total in words between "<" and ">", Thai or English; nothing
// for a total of zero or less.
QString billingAmountWords(const Money &total, bool english);

// The Thai month name of a two-digit month text; "ธันวาคม" for any text
// that is not "01" to "11".
QString billingMonthName(const QString &month);
// The month line of the billing lists, from characters 4-5 (month) and 2-3
// (year) of a billing key: "เดือน " + month name + " พ.ศ. 25" + year. The
// debtors' list prints no month line in English; the creditors' prints
// "Month " + month + " Year 25" + year.
QString billingListMonthLine(const QString &billingKey, bool english, bool creditors);
