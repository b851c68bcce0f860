#pragma once

#include "core/printcustomer.h"
#include "platform/money/money.h"

#include <QString>
#include <QStringList>

struct SettingsRow;

// The texts every document layout prints the same way: captions by
// language, the document number, the office and party lines, amounts and
// the amount in words.

// A caption as the form holds it and its English replacement.
struct Caption
{
    const char *thai;
    const char *english;
};

QString pick(const Caption &c, bool english);

// "PREF-2-000001" from "PREF2000001"; a shorter number leaves the missing
// parts empty.
QString printedNumber(const QString &docNo);

// The office block: name, address, phone and tax-id lines.
struct OfficeLines
{
    QString name, address, phone, taxId;
};

struct OfficeStyle
{
    bool nameTrailingBlank = true;  // "name " (Letter) or "name" (half letter)
    bool phoneLeadingBlank = false; // " Tel. " (big-font and deposit layouts)
    bool nameAsStored = false;      // the name untrimmed (purchase orders)
    const char *englishTaxId = "Tax Id.  ";
};

OfficeLines officeLines(const SettingsRow &s, bool english, OfficeStyle style = {});

// Each non-empty part trimmed, with a blank before it.
QString blankJoined(const QStringList &parts);
// Trimmed first address line, then the second, the province and the postal
// code, each only when given.
QString partyAddress(const PrintCustomer &c);
// " Tel. " and " Fax. " parts, each only when given.
QString partyPhone(const PrintCustomer &c);

// "##,###,##0.00".
QString amountText(Money m);
// "<words>" of the amount written "#######0.00", Thai or English.
QString amountInWords(Money m, bool english);
// "แต้มสะสม : 1,250" or "Reward points : 1,250".
QString pointsText(double points, bool english);
