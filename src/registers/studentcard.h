#pragma once

#include "layouts/membercardlayout.h"

#include <QString>

class DataSet;

// The member card of the student shown: its row and the register's current
// picture file.
MemberCardRecord memberCardRecord(const DataSet &row, const QString &pictureFile);
