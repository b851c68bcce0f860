#pragma once

#include "platform/money/money.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqltext.h"
#include "reports/reportframe.h"

#include <QString>

class SqlConnection;

// The two listings of sale lines with the teacher or salesperson of each
// document: the teacher income listing (teacher code, name or course detail)
// and the staff sales listing (staff code or name).
enum class StaffListKind
{
    TeacherIncome,
    StaffSales
};

// The person choice of the window, in the order of its radio items (the
// staff listing has no course detail: its third item is "all").
enum class PersonChoice
{
    Code,
    Name,
    CourseDetail,
    All
};

// The window runs from beginDate at beginTime ("hh:mm:ss") to endDate at
// endTime.
struct StaffListingRequest : ReportRequest
{
    StaffListKind kind = StaffListKind::TeacherIncome;
    PersonChoice choice = PersonChoice::All;
    QString search; // the search box's text
    QString beginTime, endTime;
};

struct StaffListingTotals
{
    Money total;         // Total_price of the listed lines
    Money discount;      // header discounts of the matching documents
    Money afterDiscount; // total - discount
    Money tax;
    Money sumTotal; // total - discount, plus the tax with VAT on
};

// One row per sale line of a date-and-time window; the per-row figures are
// computed in the statement. The fields, in their order, are the CSV's.
class StaffListing
{
public:
    explicit StaffListing(SqlConnection &db);

    // The start or end of the window: the date's year-month-day key followed
    // by the time text trimmed of blanks.
    static QString windowKey(const QString &thaiDate, const QString &time);
    static SqlText query(const StaffListingRequest &request, SqlParams &params);
    static SqlText discountQuery(const StaffListingRequest &request, SqlParams &params);

    bool run(const StaffListingRequest &request);
    DataSet &rows() { return mRows; }
    const StaffListingTotals &totals() const { return mTotals; }
    QString error() const { return mError; }

    static QString csvFileName(StaffListKind kind, bool english);
    // The window's own confirmation after a written file; empty for none.
    static QString csvConfirmation(StaffListKind kind, bool english);

private:
    SqlConnection &mDb;
    DataSet mRows;
    StaffListingTotals mTotals;
    QString mError;
};
