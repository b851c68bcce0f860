#pragma once

#include "core/globals.h"

#include <QSqlRecord>
#include <QString>
#include <array>
#include <optional>

class DataSet;
class SqlConnection;

// The settings row: the one row of tarnsys (OF_ID 1) that holds the
// configuration every workstation shares. The program never inserts or
// deletes it. Flags are one-character texts holding the item number of the
// choice, counted from 0. This file is the only place that reads or writes
// the row; three windows write it, each its own columns (see the groups
// below), and every other column is left as it stands.
struct SettingsRow
{
    int OF_ID = 1; // key of the row in every update

    // Office data, written by the office window.
    QString OF_NO;                     // office (branch) number, three digits
    QString OF_BRANCH;                 // same value as OF_NO
    QString OF_NAME;                   // business name
    QString OF_ADD1, OF_ADD2, OF_ADD4; // address lines 1, 2 and province
    QString OF_ZIP, OF_TAXID, OF_TEL, OF_FAX, OF_EMAIL;
    QString OF_ADD3, OF_ADD5;                                 // not used
    QString OF_PHEAD, OF_STATE, OF_DEFAULT, OF_LOGO, OF_MENU; // not used

    // Document number prefixes by kind digit: PREFIX[1] is column PREFIX1,
    // PREFIX[0] is PREFIX0. Four characters each. PREFIX6 always equals
    // PREFIX5 and PREFIX8 equals PREFIX7; PREFIX9 and PREFIX0 come from the
    // first rows of the database, no window writes them.
    std::array<QString, 10> PREFIX;

    // Print settings, written by the print settings window.
    QString LINE1;                                    // "0" printed on forms, "1" on blank paper
    QString LINE4;                                    // "0" no logo, "1" "logo.bmp" of the application folder
    QString LINE5;                                    // back-office layout number "0" to "12"
    QString LINE6;                                    // point-of-sale layout number (kept)
    QString VIEW1;                                    // "0" preview first, "1" print at once, "2" no printing
    double PRN_TOP = 0, PRN_LEFT = 0;                 // document print offsets
    double PRN_C_TOP = 0, PRN_C_LEFT = 0;             // cheque print offsets
    QString HIDE_DATE;                                // "0" hide, "1" show the date on documents
    QString HIDE_POINT;                               // "0" hide, "1" show the member's points
    QString POS_PRINT;                                // point-of-sale default document (kept)
    QString LINE2, LINE3, LINE9, VIEW2, VIEW3, VIEW4; // not used
    QString HEAD1, HEAD2, HEAD3, HEAD4, FOOT1, FOOT2, FOOT3, FOOT4; // not used
    QString PRN_PREVIEW, PRN_LOGO;                                  // not used
    double CHEQUE_TOP = 0, CHEQUE_LEFT = 0;                         // read by the cheque printing window only

    // System settings, written by the system settings window.
    QString HAVE_VAT;      // "0" no VAT (flat), "1" VAT registered
    QString TYPE_VAT;      // "0" prices exclude VAT, "1" prices include VAT
    QString LANGQUE;       // report language flag: "0" Thai, "1" English
    QString TOUCH;         // "1" touch screen in use
    QString SKIN_BUSINESS; // interface skin "0" to "4" (kept)
    QString SKIN_RENT;     // "1" automatic navigation ("Auto Pilot")
    QString COM_PORT;      // cash-drawer serial port "0" (none) to "8"
    QString POS_CHK_STK;   // "1" check stock before a point-of-sale sale (kept)
    QString POS_PASS;      // "1" choose the point-of-sale staff for every bill (kept)
    QString AUTO_MIX;      // "1" mixed-sale pricing on (kept)
    QString FG_STOCK;      // stock from "0" the central store, "1" each branch (kept)
    QString SKIN_SERVICE;  // not used

    // Read at start-up only, or not used.
    QString POS_CONFIRM, OS, PACK, APP_PATH, CTRL_STK;
    int PRINT_COPY = 0;
    QString of_version; // a database without this column is refused at start-up

    // The row as it was read, every column; a save writes only while the
    // stored row still holds the values it read of the columns it writes.
    // Empty for a row not read from the table (then nothing is checked).
    QSqlRecord read;

    // The prefix that numbers documents of `kind` (0-9): kinds 5 and 6 share
    // PREFIX5, kinds 7 and 8 share PREFIX7.
    QString numberPrefix(int kind) const;
};

// The columns each writer owns. The update names them in the order given
// by the window that writes them, each bound as "p" + the column name.
enum class SettingsGroup
{
    System, // skin_business .. pos_pass (system settings window)
    Office, // of_name, of_no, of_branch, of_taxid .. of_email (office window)
    Print,  // line1 .. hide_point (print settings window)
};

// The row whose OF_ID is `ofId`; nullopt with `error` set when the select
// fails or there is no such row.
std::optional<SettingsRow> readSettingsRow(SqlConnection &db, QString *error = nullptr, int ofId = 1);

// Updates the group's columns of the row `row.OF_ID` from `row`, while the
// stored row still holds what `row.read` holds of them. False when the
// statement fails (db.lastError() tells why) or no row was changed:
// db.failure() is RowChanged when another desk changed those columns
// since the row was read.
bool writeSettings(SqlConnection &db, const SettingsRow &row, SettingsGroup group);

// Sets OF_NO alone, the office window's "make this the current office".
bool writeOfficeNo(SqlConnection &db, const QString &officeNo, int ofId);

// Reads the columns of the settings row that the program keeps for the whole
// run, from the first row " select * from tarnsys " returns. An empty table
// gives empty settings.
SystemSettings readStartupSettings(SqlConnection &db);
