#pragma once

#include "support/testdatabase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class DataSet;

// Documents of every kind across two offices (001, 002) and the turn of a
// year, for the report tests. The period 01/01/2568 - 31/01/2568 holds:
//
//  sales (invoice)                                           office  teacher
//   INV-1000002 01/01/2568 08:00:00 C2, discount 10,          002     T2
//     P2 1 x 200 less 10% = 180; P1 3 x 0.5 = 1.5, tax 0.333
//   INV-1000004 01/01/2568 12:00:00 C1, discount 3, no line    001     T1
//   VAT-2000001 01/01/2568 09:00:00 C1, total 300 tax 21       001     T1
//     P1 2 x 100 = 200 tax 14 total 214; P2 1 x 100 = 100 tax 7 total 107 (ม.1)
//   VAT-2000002 15/01/2568 10:00:00 credit note, C9 (not in the register),
//     total -100 tax -7: P1 -1 x 100 = -100 tax -7 total -107    002     T2
//   BOOK9000001, BKV-0000001 01/01/2568: partial registrations   001     T1
//  outside it: INV-1000001 31/12/2567 23:30:00 (office 001, T1, discount 5,
//   P1 2 x 50 = 100, ม.1) and INV-1000003 01/02/2568 (office 002).
//
//  purchases (order0)
//   ORD-3000001 01/01/2568 S1 office 001: P1 4 x 25 = 100
//   ORV-4000001 02/01/2568 S1 office 002, total 200 tax 14: P2 2 x 100 = 200 tax 14 total 214
//   ORV-4000002 20/01/2568 S9 (not in the register), total 50 tax 3.5: P1 1 x 50
class ReportDataTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void run(const QString &sql);
    void header(const char *table, const char *no, const char *office, const char *date, const char *time,
                const char *party, const char *staff, double total, double tax, double discount);
    void line(const char *table, const char *no, const char *product, const char *name, const char *detail,
              double qty, double unitPrice, double discount, double price, double tax, double total);
    void setHaveVat(const QString &flag);
    // A field of every row, the rows back on their first.
    static QStringList column(DataSet &rows, const char *field);
    // The bytes of a file of the application's CSV folder.
    QByteArray csvBytes(const QString &fileName) const;
    QString csvFolder() const;
};
