/*
 * Builds the SQL and the texts behind the register lists, without running a query or drawing
 * anything itself. A search request becomes one select over customer or supply, with the typed
 * text passed as a parameter, and the teacher list is a fixed select. Both give their columns
 * upper-case or otherwise fixed aliases, and the code that reads the results, addressText among
 * it, looks fields up by those names. The captions and file names follow the same choice of
 * register and language.
 */
#include "reports/registerlistings.h"

#include "platform/sql/dataset.h"

#include <QStringList>

namespace {

const char *const studentColumns[] = {"CUST_NO",   "CUST_NAME", "CUST_CARD",  "CUST_BIRTH",    "CUST_ADD1",
                                      "CUST_ADD2", "CUST_ADD3", "CUST_ADD4",  "CUST_ADD5",     "CUST_ZIP",
                                      "CUST_TEL",  "CUST_FAX",  "cust_email", "cust_favorite", "CUST_GROUP",
                                      "CUST_CRE",  "CUST_DISC"};
const char *const supplierColumns[] = {"CUST_NO",    "CUST_FLAG", "CUST_HEAD", "CUST_NAME", "CUST_CARD",
                                       "CUST_BIRTH", "CUST_ATTN", "CUST_ADD1", "CUST_ADD2", "CUST_ADD3",
                                       "CUST_ADD4",  "CUST_ADD5", "CUST_ZIP",  "CUST_TEL",  "CUST_FAX",
                                       "CUST_CRE",   "CUST_DISC", "CUST_GROUP"};

// Turns CUST_NO into: cust_no as "CUST_NO". The quoted alias keeps the spelling of the table
// above, whatever case the database would give an unquoted name. N comes from the array itself, so
// a column can be added without updating a count.
template <size_t N> QString columnList(const char *const (&columns)[N])
{
    QStringList out;
    for (const char *c : columns)
        out << QStringLiteral("%1 as \"%2\"").arg(QString::fromLatin1(c).toLower(), QString::fromLatin1(c));
    return out.join(QStringLiteral(", "));
}

} // namespace

namespace RegisterListings {

SqlText searchSql(const RegisterSearchRequest &request, SqlParams &params)
{
    const bool students = request.people == PeopleRegister::Students;
    SqlText sql(QStringLiteral(" select %1 from %2 ")
                    .arg(students ? columnList(studentColumns) : columnList(supplierColumns),
                         students ? QStringLiteral("customer") : QStringLiteral("supply")));
    // Per mode, the column and whether the text may stand anywhere in it.
    const struct
    {
        const char *column;
        bool part;
    } conditions[] = {{"cust_name", false}, {"cust_name", true},   {"cust_no", false},
                      {"cust_no", true},    {"cust_group", false}, {"cust_add4", true}};
    // All has no entry in `conditions`, so it must be ruled out before the mode is used as an
    // index. The other entries stand in the order of the Mode enum; a new mode has to take the
    // same place in both.
    if (request.mode != RegisterSearchRequest::Mode::All) {
        const auto &c = conditions[int(request.mode)];
        sql << QStringLiteral(" where %1 like :mText ").arg(QString::fromLatin1(c.column));
        // For the text "som", PartOfName searches for "%som%" while Name searches for "som" alone,
        // which matches the whole column value unless the user typed wildcards. An empty text in a
        // part mode gives "%%", which matches every row whose column is not NULL.
        params.set(QStringLiteral("mText"),
                   c.part ? QLatin1Char('%') + request.text + QLatin1Char('%') : request.text);
    }
    // Indexed by the Sort enum, so the order of the entries must follow it.
    const char *const orders[] = {"cust_name", "cust_no", "cust_group"};
    sql << QStringLiteral(" order by %1 ").arg(QString::fromLatin1(orders[int(request.sort)]));
    return sql;
}

// TeacherListReport binds its columns to these aliases, so renaming one here means renaming it
// there.
SqlText teacherListSql()
{
    SqlText sql(" select sale_no as \"SALE_NO\", sale_name as \"SALE_NAME\", sale_com as \"SALE_COM\", ");
    sql << " sale_add1 as \"SALE_ADD1\", sale_add2 as \"SALE_ADD2\", sale_add3 as \"SALE_ADD3\", ";
    sql << " sale_add4 as \"SALE_ADD4\", sale_zip as \"SALE_ZIP\", sale_tel as \"SALE_TEL\", salary as "
           "\"SALARY\" ";
    sql << " from sale order by sale_name ";
    return sql;
}

QString addressText(const QString &add1, const QString &add2, const QString &add4, const QString &zip,
                    const QString &tel, const QString &fax)
{
    QString out = add1;
    const struct
    {
        const char *before;
        const QString &value;
    } parts[] = {{"  ", add2}, {"  ", add4}, {"  ", zip}, {" โทร. ", tel}, {" แฟกซ์ ", fax}};
    // Each separator goes in with its value, so a missing part leaves no gap: "12 Main", no second
    // line, "Bangkok" and "10110" give "12 Main  Bangkok  10110". An empty first line leaves the
    // result starting with the separator of the next part.
    for (const auto &p : parts)
        if (!p.value.isEmpty())
            out += QString::fromUtf8(p.before) + p.value;
    return out;
}

QString addressText(const DataSet &row)
{
    return addressText(row.text(QStringLiteral("CUST_ADD1")), row.text(QStringLiteral("CUST_ADD2")),
                       row.text(QStringLiteral("CUST_ADD4")), row.text(QStringLiteral("CUST_ZIP")),
                       row.text(QStringLiteral("CUST_TEL")), row.text(QStringLiteral("CUST_FAX")));
}

// The leading blank is meant for the window caption; makeRegisterCardReport trims it off before
// using the text as a title.
QString caption(PeopleRegister people, bool english)
{
    if (people == PeopleRegister::Students)
        return english ? QStringLiteral(" Report Students") : QStringLiteral(" ทะเบียนนักเรียน");
    return english ? QStringLiteral(" Report Vendor") : QStringLiteral(" ทะเบียนผู้ขาย");
}

QString csvFileName(PeopleRegister people, bool english)
{
    if (people == PeopleRegister::Students)
        return english ? QStringLiteral("Student.csv") : QStringLiteral("รายงานทะเบียนนักเรียน.csv");
    return english ? QStringLiteral("Supply.csv") : QStringLiteral("รายงานทะเบียนผู้ขาย.csv");
}

} // namespace RegisterListings
