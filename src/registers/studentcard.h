#pragma once

#include "layouts/membercardlayout.h"

#include <QString>

class QSqlRecord;

// The member card of the student shown, as the print button hands it to the
// layout: its row, the register's current picture file, the pictures of the
// application folder, the sender lines and the report language.
MemberCardRequest memberCardRequest(int design, const QSqlRecord &row, const QString &pictureFile,
                                    const CardSender &sender);
