#pragma once

#include "platform/report/report.h"
#include "registers/sendertexts.h"

#include <QString>
#include <memory>

// The member cards of the student register: three designs, each a front and
// a back side by side on one A4 sheet.

// The student the card is for, as the register shows it.
struct MemberCardRecord
{
    QString cust_no, cust_name, cust_card;
    // Free text in the register: printed as it stands, whatever its form.
    QString cust_start, cust_end;
    QString picturePath; // the register's current picture file, a full path
};

// `design` is 1, 2 or 3 (any other number gives card 1). Card 1 carries the
// code as a Code 39 barcode. Pictures are read when the card prints: the
// student's from picturePath, else "pict_cust\temp.jpg" of the application
// folder; card 3's logo "LOGO.bmp" and "license.jpg", each else "temp.jpg".
// A picture that cannot be read leaves its place empty.
std::unique_ptr<Report> makeMemberCardReport(int design, const CardSender &sender,
                                             const MemberCardRecord &record, bool english);
