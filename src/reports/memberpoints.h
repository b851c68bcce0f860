#pragma once

#include <QString>

class DataSet;
class SqlConnection;

// The member points report: for every customer the amount of its sale
// documents, the point rate of its grade and the points that amount earns.
// The rows go to the server table rep_point under the desk's own key (see
// ReorderPoint::newDeskKey), so desks never see or clear each other's rows.
// All its texts are Thai.
namespace MemberPoints {

enum class Condition
{
    All,
    WithPoints
};

enum class Order
{
    Code,
    Name,
    PointsAscending,
    PointsDescending
};

struct Request
{
    QString providerNo; // the SQL dialect
    QString haveVat;    // "0" counts kind 1 documents, "1" kind 2
    bool allDates = true;
    QString from, to; // Buddhist-era "dd/mm/yyyy", when not allDates
    Condition condition = Condition::All;
    Order order = Order::Code;
};

enum class Outcome
{
    Shown,       // the result is open
    NoCustomers, // nothing written, nothing shown
    Failed       // rolled back, message shown, nothing shown
};

// Replaces the desk's rows, in one statement of grouped sums inside one
// transaction. A grade without a rate (empty, lower case, unknown, or a
// rate of 0) keeps its amount and rate and earns 0 points, as does an
// amount of 0 or less.
bool refill(SqlConnection &db, const QString &desk, const Request &request, QString *error);
bool openResult(DataSet &rows, const QString &desk, const Request &request);

// Process: refill and open the result. A database error rolls the refill
// back, shows "ไม่สามารถดำเนินการได้... " with the reason, closes `rows` and
// clears the desk's rows, so no earlier run is taken for this one.
Outcome run(SqlConnection &db, DataSet &rows, const QString &desk, const Request &request);

// Removes the desk's rows (when its window closes).
bool clear(SqlConnection &db, const QString &desk);

QString csvFileName(); // the same in both languages
// Writes `rows` to AppPath + "CSV\" + csvFileName() and shows the
// confirmation; false when nothing was written.
bool exportCsv(DataSet &rows, const QString &appPath);

} // namespace MemberPoints
