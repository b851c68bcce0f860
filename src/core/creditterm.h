#pragma once

#include "platform/text/thaidate.h"

#include <QString>
#include <QStringList>

// Due dates of documents from their credit term, and end dates of product
// warranties from their warranty term. Dates are Buddhist-era texts.

// The sixteen credit terms as the term boxes list them: "สด", "3 ว." ...
// "120 ว.", "0 ด." ... "6 ด." (English "Cash", "3 D." ... "6 M.").
QStringList creditTermTexts(bool english);
// The eighteen warranty terms (Thai only): "3 ว." ... "180 ว.",
// "1 ด." ... "6 ด.", "1 ป." ... "3 ป.".
QStringList warrantyTermTexts();

// The due date of a document dated `dateText` on credit `term` (either
// language, compared exactly): cash and unknown terms keep the date; a day
// term adds its days; a month term gives the last day of the month N months
// on. A blank date text comes back as it is; a date that cannot be read
// gives EmptyThaiDate (a day term also shows ThaiTextToDate's message).
QString DueDateFromTerm(const QString &dateText, const QString &term);
// The last day a warranty `term` starting on `startText` covers: N days
// count the start day; months and years as AddMonthsForTerm and
// AddYearsForTerm. An empty or unknown term, or a blank start, gives the
// start; a start that cannot be read gives EmptyThaiDate.
QString TermEndDate(const QString &startText, const QString &term);

// Last day of the month `n` months after the date's month (0 is its own
// month), February by the Buddhist leap rule: "1 ด." from 15/12/2566 gives
// "31/01/2567".
QString AddMonthsMonthEnd(int n, const ThaiDateParts &date);
// End of a warranty of `n` months, in the month `n` on: day 1 ends on the
// last day of the month before it, days 2-27 on the day before, day 28 on
// the month's last day, days 29-31 on the same day or the month's last day
// when it is shorter ("31/01/2567" + 1 gives "29/02/2567").
QString AddMonthsForTerm(int n, const ThaiDateParts &date);
// End of a warranty of `n` years: 1 January ends on 31 December of year
// + n - 1; any other day keeps day and month in year + n, 29 February
// becoming 28 February in a year without it.
QString AddYearsForTerm(int n, const ThaiDateParts &date);
// The three give EmptyThaiDate for parts that are no date.
