#pragma once

#include "platform/report/report.h"
#include "platform/sql/dataset.h"

class SqlConnection;

// The printed list of users and their thirty menu rights, one detail band
// per user in staff-code order. The password column is never read: the
// query names the columns it prints.
class UserListReport : public Report
{
    Q_OBJECT
public:
    UserListReport(SqlConnection &db, bool english, QObject *parent = nullptr);

private:
    DataSet mUsers;
};
