#pragma once

#include "platform/report/report.h"
#include "platform/sql/dataset.h"
#include "reports/registerlistings.h"

#include <memory>

class SqlConnection;

// Address cards of a student or supplier search result, two lines per row
// (number, code, name, grade or group; then the address), US Letter
// portrait, printed also when empty. The result stays the caller's and
// must outlive the report.
std::unique_ptr<Report> makeRegisterCardReport(DataSet &result, PeopleRegister people, bool english);

// The teacher and staff listing: every row of the register by name with
// its code, phone and commission rate. It reads the register when the
// preparation starts. US Letter portrait, printed also when empty.
class TeacherListReport : public Report
{
    Q_OBJECT
public:
    TeacherListReport(SqlConnection &db, bool english, QObject *parent = nullptr);

private:
    DataSet mTeachers;
};
