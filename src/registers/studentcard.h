#pragma once

#include "layouts/membercardlayout.h"

#include <QDate>
#include <QString>

class DataSet;

// The member card of the student shown: its row and the register's current
// picture file.
MemberCardRecord memberCardRecord(const DataSet &row, const QString &pictureFile);

// The card dates are free text: a Buddhist-era "dd/mm/yyyy" gives its date,
// any other text an invalid date (printed as the empty date). Silent.
QDate cardDate(const QString &text);
