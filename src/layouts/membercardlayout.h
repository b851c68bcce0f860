#pragma once

#include "layouts/sendertexts.h"
#include "platform/report/report.h"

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
};

// The picture files a card reads when it prints, full paths. Each falls back
// to its stand-in; a picture that cannot be read either way leaves its place
// empty and the card still prints.
struct MemberCardPictures
{
    QString student;         // the register's current picture file
    QString studentFallback; // "pict_cust\temp.jpg" of the application folder
    QString logo;            // card 3: "LOGO.bmp" of the application folder
    QString license;         // card 3: "license.jpg" of the application folder
    QString fallback;        // card 3's stand-in: "temp.jpg" of the application folder
};

// Everything a card prints, handed over by the register's print button.
struct MemberCardRequest
{
    int design = 1; // 1, 2 or 3; any other number gives card 1
    bool english = false;
    CardSender sender;
    MemberCardRecord record;
    MemberCardPictures pictures;
};

// Card 1 carries the code as a Code 39 barcode; card 3 fits its logo and
// licence picture into their boxes, keeping their proportions.
std::unique_ptr<Report> makeMemberCardReport(const MemberCardRequest &request);
