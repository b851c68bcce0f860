#pragma once

#include "platform/sql/sqlconnection.h"

#include <QString>
#include <QTemporaryDir>

// A business database at a shop's full size for the report benchmarks:
// 20,000 products, 20,000 customers, 200,000 document headers (120,000
// sales of kinds 1, 2, 9 and 0, 80,000 purchases of kinds 3 and 4) with five
// lines each, 1,000,000 lines in all, dated over the Buddhist-era years
// 2566 to 2568 in offices "001" and "002". Made once per backend and kept
// for the run; SQLite through ODBC in a temporary folder, PostgreSQL when
// KADRILO_PG_PORT (and _USER, _PASSWORD) name a server.
struct ReportListsFixture
{
    static constexpr int products = 20000;
    static constexpr int customers = 20000;
    static constexpr int sales = 120000;
    static constexpr int purchases = 80000;
    static constexpr int linesPerDocument = 5;

    explicit ReportListsFixture(bool postgres);

    QTemporaryDir dir;
    QString connString;
    SqlConnection db;
    bool postgres = false;
    bool ready = false;

    // The fixture of the backend, made at the first call.
    static ReportListsFixture &of(bool postgres);
};
