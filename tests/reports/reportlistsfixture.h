#pragma once

#include "platform/sql/dataset.h"
#include "platform/sql/sqldialect.h"
#include "support/testdatabase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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
    // January 2568 and its neighbours, in offices "001" and "002": sales of
    // kinds 1 and 2, a credit note (kind 2), partial registrations of kinds
    // 9 and 0 (one for a student missing from the register), purchases and
    // expenses of kinds 3 and 4, each with lines of products P1 to P3.
    void addSalesAndPurchases();
    // Opens `sql`; fails the test when it does not.
    void open(DataSet &data, const SqlText &sql, const SqlParams &params);

    // The values of `field` from the first row to the last; the data set is
    // on its first row again after.
    static QStringList column(DataSet &data, const char *field);
    // Exports `data` as the CSV button does, under `name`, and gives the
    // bytes written.
    QByteArray exportCsv(DataSet &data, const QString &name);

    // The path the windows hand the export (AppPath + "CSV\" + name) and the
    // bytes of the file written there.
    QString csvPath(const QString &name) const;
    QByteArray csvBytes(const QString &name) const;
    // `text` in code page 874.
    static QByteArray cp874(const QString &text);
};
