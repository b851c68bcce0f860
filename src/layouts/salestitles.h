#pragma once

#include <QString>

// Title and subtitle of a sales document by kind and print type, and the
// parts of the form they show. `full` is a tax invoice naming the
// customer's branch and tax id (the Thai titles tell the two apart).

// The Letter layouts.
struct LetterTitles
{
    QString title, subtitle;
    bool taxLines = false, collector = false, payment = false;
    bool known = false; // a row of the table; else the form's title stands
};
LetterTitles letterTitles(int kind, int type, bool english, bool full);

// The half-letter layouts: title, the customer captions, the tax caption
// and the two signature boxes (left first).
struct HalfLetterTitles
{
    QString title, nameCaption, cardCaption, taxCaption, leftSignature, rightSignature;
    bool taxAmount = true; // kind 1 hides it
};
HalfLetterTitles halfLetterTitles(int kind, int type, bool english, bool full);

// True when both the branch text and the tax id are given.
inline bool fullTaxInvoice(const QString &attn, const QString &card)
{
    return !attn.isEmpty() && !card.isEmpty();
}
