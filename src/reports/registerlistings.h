#pragma once

#include "platform/sql/sqltext.h"

#include <QString>

class DataSet;

// The printed lists of the people registers: students and suppliers found
// by name, code, grade or group, or province, and sorted; teachers and
// staff by name.
enum class PeopleRegister
{
    Students,  // customer
    Suppliers, // supply
};

struct RegisterSearchRequest
{
    enum class Mode
    {
        Name,           // cust_name like the text
        PartOfName,     // cust_name like %text%
        Code,           // cust_no like the text
        PartOfCode,     // cust_no like %text%
        Group,          // cust_group like the text (grade of a student)
        PartOfProvince, // cust_add4 like %text%
        All,
    };
    enum class Sort
    {
        Name,
        Code,
        Group,
    };

    PeopleRegister people = PeopleRegister::Students;
    Mode mode = Mode::Name;
    QString text; // as typed, not trimmed: "_" and "%" act as wildcards
    Sort sort = Sort::Name;
};

namespace RegisterListings {

// The register's columns in the order of the CSV file, under the mode's
// condition with the text as a parameter, in the sort order.
SqlText searchSql(const RegisterSearchRequest &request, SqlParams &params);
// Every teacher and staff row by name.
SqlText teacherListSql();

// The address line of a card: the first address line, then, each only when
// not empty, two blanks and the second line, the province and the postcode,
// " โทร. " and the phone, " แฟกซ์ " and the fax.
QString addressText(const QString &add1, const QString &add2, const QString &add4, const QString &zip,
                    const QString &tel, const QString &fax);
// The same from the current row of a search result.
QString addressText(const DataSet &row);

// The window's caption (also the card layout's title, without the blank).
QString caption(PeopleRegister people, bool english);
// The file under AppPath + "CSV\".
QString csvFileName(PeopleRegister people, bool english);

} // namespace RegisterListings
