#include "reportlistsfixture.h"

#include "core/globals.h"
#include "platform/text/codepage874.h"

#include <QDir>
#include <QFile>
#include <QStringList>

void ReportListsTest::SetUp()
{
    DatabaseTest::SetUp();
    if (IsSkipped())
        return;
    resetGlobals();
    G.AppPath = db->folder();
    G.ProviderNo = providerNo(GetParam());
    ASSERT_TRUE(QDir().mkpath(db->folder() + "CSV"));
}

void ReportListsTest::TearDown()
{
    resetGlobals();
    DatabaseTest::TearDown();
}

SqlDialect ReportListsTest::dialect() const
{
    return SqlDialect::fromProvider(providerNo(GetParam()), SqlDialect::ReservedForm::Concat);
}

namespace {

// insert into `table` the named values, then `more`.
SqlText insertSql(const char *table, QStringList names, SqlParams &params,
                  std::initializer_list<std::pair<const char *, QVariant>> more)
{
    QStringList places;
    for (const QString &name : names)
        places << ":m" + name;
    int n = 0;
    for (const auto &[name, value] : more) {
        names << QString::fromLatin1(name);
        const QString p = QStringLiteral("p%1").arg(n++);
        places << ":" + p;
        params.set(p, value);
    }
    return SqlText(QStringLiteral("insert into %1 (%2) values (%3)")
                       .arg(QString::fromLatin1(table), names.join(", "), places.join(", ")));
}

} // namespace

void ReportListsTest::insert(const char *table, Values values)
{
    SqlParams params;
    const SqlText sql = insertSql(table, {}, params, values);
    ASSERT_TRUE(conn->exec(sql, params)) << conn->lastError().toStdString();
}

void ReportListsTest::header(const char *table, const QString &invNo, const QString &office,
                             const QString &date, Values more)
{
    SqlParams params{{"minv_no", invNo}, {"mof_no", office}, {"minv_date", date}};
    const SqlText sql = insertSql(table, {"inv_no", "of_no", "inv_date"}, params, more);
    ASSERT_TRUE(conn->exec(sql, params)) << conn->lastError().toStdString();
}

void ReportListsTest::line(const char *table, const QString &invNo, Values more)
{
    SqlParams params{{"minv_no", invNo}};
    const SqlText sql = insertSql(table, {"inv_no"}, params, more);
    ASSERT_TRUE(conn->exec(sql, params)) << conn->lastError().toStdString();
}

void ReportListsTest::open(DataSet &data, const SqlText &sql, const SqlParams &params)
{
    ASSERT_TRUE(data.open(sql, params)) << data.lastError().toStdString() << "\n" << sql.text().toStdString();
}

QString ReportListsTest::csvPath(const QString &name) const
{
    return G.AppPath + "CSV\\" + name;
}

QByteArray ReportListsTest::csvBytes(const QString &name) const
{
    QFile file(db->folder() + "CSV/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray ReportListsTest::cp874(const QString &text)
{
    return Cp874::encode(text).value_or(QByteArray());
}
