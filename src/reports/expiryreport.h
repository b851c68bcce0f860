#pragma once

#include <QString>

class DataSet;
class SqlConnection;

// The expiry report: the purchase lines whose expiry date falls in a range,
// with the quantity of their product and lot still on hand (purchased minus
// sold over every document and office: lines carry no office of their own).
// A NULL lot and an empty lot are one "no lot", in the rows and in the
// balance.
namespace ExpiryReport {

enum class Search
{
    All,
    Code,
    Name
};

enum class Order
{
    Code,
    Name,
    ExpiryAscending,
    ExpiryDescending
};

struct Request
{
    QString providerNo; // the SQL dialect
    QString from, to;   // expiry dates, Buddhist-era "dd/mm/yyyy", both days included
    Search search = Search::All;
    QString pattern; // a LIKE pattern as typed
    Order order = Order::Code;
    bool english = false;
};

// Opens `rows` (pro_no, pro_name, ATTRIB, pro_unit, EXP_DATE, mtotal,
// INV_NO; distinct lines). A failed query shows one message, "ไม่สามารถ
// ดำเนินการได้..." / "Cannot Process..." with the reason, and leaves `rows`
// closed.
bool run(DataSet &rows, const Request &request);

QString csvFileName(); // the same in both languages
// The report's own CSV format (seven quoted values a line, no escaping,
// mtotal as a general number, CR LF, code page 874), Thai messages only.
bool exportCsv(DataSet &rows, const QString &appPath);

} // namespace ExpiryReport
