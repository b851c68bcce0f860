#pragma once

#include <QString>

// What the document windows know about each document kind (the 5th
// character of every number), kept as data in one place: tables, the prefix
// and counter column of its number series, the stock post code of its lines,
// whether it carries VAT and moves lot stock, and its captions and visible
// parts per language.
struct DocumentKind
{
    int digit = 1;
    const char *headerTable = "invoice";
    const char *lineTable = "invoice1";
    // The settings prefix its numbers start with (6 and 8 share 5 and 7).
    int prefixKind = 1;
    // Stock post code stored on every line this kind writes.
    int stkPost = 1;
    bool vat = false;
    // Lines of the kind sell from lots (1, 2, 9, 0) or bring lots in (3, 4);
    // no other kind ever touches an in-stock flag.
    bool sellsStock = false;
    bool buysStock = false;
    // The line VAT of the sales window is rounded to cents (kind 2) or kept
    // at four decimals (4, 8, 0); the purchase window rounds kind 4 to cents.
    bool salesVatCents = false;
    bool purchaseVatCents = false;
    // The header discount box is used (the kinds without VAT).
    bool headerDiscount = true;
    // The party is a supplier (supply) rather than a student (customer).
    bool supplierParty = false;
};

// The kind of a digit 0-9 (other values count modulo 10).
const DocumentKind &documentKind(int digit);
// True for the kinds that carry VAT: 2, 4, 6, 8, 0.
inline bool isVatKind(int digit)
{
    return documentKind(digit).vat;
}
// The counter column of `que` that holds the last number of the kind.
QString counterColumnOf(int digit);
// Default VAT rate of a new header of the kind: 7 or 0.
int defaultTaxRate(int digit);

// Captions of the sales window by kind and language.
struct KindCaptions
{
    QString title;
    QString deliveryButton; // SpeedButton9
    QString receiptButton;  // SpeedButton10
    QString setButton;      // SpeedButton7
    QString depositButton;  // SpeedButton8, kinds 9 and 0
    QString partyCode, partyName;
    QString paidLabel, dueLabel; // Label32, Label11
};
KindCaptions kindCaptions(int digit, bool english);

// Which parts of the sales window a kind shows.
struct KindVisibility
{
    bool printButtons = false;   // SpeedButton9, 10, 7
    bool headerDiscount = false; // Label31, Edit8, Label59, after discount
    bool vatLabels = false;      // Label16, Label60, Label62
    bool remark = false;         // Label58, Edit20
    bool deposit = false;        // SpeedButton8
    bool transfer = false;       // SpeedButton11
};
KindVisibility kindVisibility(int digit);
