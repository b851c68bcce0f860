#pragma once

#include "platform/sql/dataset.h"
#include "platform/sql/sqldialect.h"
#include "support/testdatabase.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

// A business database for report tests: rows written straight into the
// tables the reports read, the application folder with its "CSV" folder,
// and the dialect of the backend.
class ReportListsTest : public DatabaseTest
{
protected:
    using Values = std::initializer_list<std::pair<const char *, QVariant>>;

    void SetUp() override;
    void TearDown() override;

    SqlDialect dialect() const;
    // One row of `table`; fails the test when the insert fails.
    void insert(const char *table, Values values);
    // A document header of invoice or order0 dated `date` in office `office`.
    void header(const char *table, const QString &invNo, const QString &office, const QString &date,
                Values more = {});
    void line(const char *table, const QString &invNo, Values more);
    // Opens `sql`; fails the test when it does not.
    void open(DataSet &data, const SqlText &sql, const SqlParams &params);

    // The path the windows hand the export (AppPath + "CSV\" + name) and the
    // bytes of the file written there.
    QString csvPath(const QString &name) const;
    QByteArray csvBytes(const QString &name) const;
    // `text` in code page 874.
    static QByteArray cp874(const QString &text);
};
