#pragma once

#include "platform/report/report.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

class SqlConnection;

// A cheque printed onto a bank's pre-printed form: payee, amount in figures
// and in words, the date as one text or digit by digit into the form's date
// boxes, the crossing and the strike through the form's "or bearer".

// The two forms: a custom portrait page of 225.30 x 98.55 mm, and a
// landscape envelope No. 9 page.
enum class ChequeForm
{
    Portrait,
    Landscape,
};

enum class ChequeCrossing
{
    None,
    Lines,     // two lines with nothing between them
    Co,        // "&CO"
    PayeeOnly, // "A/C PAYEE ONLY"
};

struct ChequeRequest
{
    QDate date;
    QString payee;
    QString amountText; // a plain number, no thousands separators
    ChequeCrossing crossing = ChequeCrossing::None;
    bool strike = false;
    bool strikeHigh = false;
    bool dateBoxes = false; // the digits in the form's eight boxes
    bool english = false;   // the words in English
    // The top and left margins of the form in mm (the print settings' cheque
    // offsets, read afresh for every print).
    double top = 0;
    double left = 0;
};

// The amount in words for `amountText`; nullopt when it is no number.
std::optional<QString> chequeWords(const QString &amountText, bool english);
// "***" + the amount as "###,###,##0.00" + "***"; nullopt when it is no number.
std::optional<QString> chequeFigures(const QString &amountText);

// The cheque as a report of one band of 50 mm; nullptr when the amount is
// no number (nothing can be printed).
std::unique_ptr<Report> makeChequeReport(ChequeForm form, const ChequeRequest &request);

// The cheque offsets of the settings row, written by the print settings
// window: PRN_C_TOP and PRN_C_LEFT in mm. nullopt, with `error`, when the
// row cannot be read.
struct ChequeOffsets
{
    double top = 0;
    double left = 0;
};
std::optional<ChequeOffsets> readChequeOffsets(SqlConnection &db, QString *error = nullptr);
