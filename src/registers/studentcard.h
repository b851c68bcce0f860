#pragma once

#include "layouts/membercardlayout.h"

#include <QString>

class QSqlRecord;

// The member card of the student shown: its row and the register's current
// picture file.
MemberCardRecord memberCardRecord(const QSqlRecord &row, const QString &pictureFile);
