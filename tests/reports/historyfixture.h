#pragma once

#include "reports/historyreport.h"
#include "support/testdatabase.h"

#include <QString>
#include <QStringList>

class DataSet;
class Report;

// The documents every history test reads, June 2567 being the period:
// - purchases (kind 4 unless told): ORV-4000001 on the first day, office
//   001, supplier S1 "ร้านหนึ่ง" (group A), discount 5, two identical lines
//   of lot L1 and one with a NULL lot; ORV-4000002 on the last day, office
//   002, S2 (group B), discount 3, a line of the empty lot at 33.333 and a
//   line of P3, whose name and group are NULL; ORD-3000001 (kind 3), S3,
//   a namesake of S1 in group B, discount 2; ORV-4000005 with discount 40
//   and no line; ORV-4000003 and ORV-4000004 just outside the period;
// - sales (kind 2 unless told): VAT-2000001 to C1 "นักเรียน หนึ่ง" (phone
//   081), discount 4, a course line and a lot line; VAT-2000002 to C2, a
//   namesake of C1 (phone 082), discount 6; VAT-2000003 a credit note to
//   C1 crediting the lot line; INV-1000001 (kind 1) to C3; VAT-2000004
//   with discount 8 and no line; VAT-2000009 in July;
// - attendance: TQUO7000001 of C1 with three lines, QUOV8000001 (kind 8)
//   of C3 with one, TQUO7000002 in July.
class HistoryTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void run(const QString &sql);
    History::Request request(History::Side side, const QString &haveVat = QStringLiteral("1")) const;
    // Opens the listing (fails the test when it does not open).
    void open(DataSet &rows, const History::Config &config, const History::Request &request);
    // Each row's `fields` joined by "|", rows in order.
    static QStringList rowsOf(DataSet &rows, const QStringList &fields);
    // Exports the CSV columns and gives the file's bytes (empty when none
    // was written).
    QByteArray csvBytes(const History::Config &config, const History::Request &request,
                        const QString &fileName);
    // The CSV of `request` in each language, under that language's file name,
    // holds `want`.
    void expectCsv(const History::Config &config, History::Request request, const History::Text &fileNames,
                   const QByteArray &want);
    // Text in code page 874.
    static QByteArray cp874(const QString &text);
};

// Every printed text of a report's pages.
QStringList printedTexts(Report &report);
