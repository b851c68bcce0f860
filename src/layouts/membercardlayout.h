#pragma once

#include "platform/report/report.h"
#include "registers/sendertexts.h"

#include <QDate>
#include <QString>
#include <memory>

// The member cards of the student register: three designs, each a front and
// a back side by side on one A4 sheet.

// The student the card is for, as the register shows it.
struct MemberCardRecord
{
    QString cust_no, cust_name, cust_card;
    QDate cust_start, cust_end;
    QString picturePath; // the register's current picture file
};

// `design` is 1, 2 or 3.
std::unique_ptr<Report> makeMemberCardReport(int design, const CardSender &sender,
                                             const MemberCardRecord &record, bool english);
