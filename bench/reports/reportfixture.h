#pragma once

#include "platform/sql/sqlconnection.h"

#include <QString>
#include <QTemporaryDir>

// The business database every report benchmark reads: 20,000 products,
// 20,000 customers, 200 suppliers, 20 teachers, 200,000 headers (150,000
// sales of kinds 1 and 2, 50,000 purchases of kinds 3 and 4) and 1,000,000
// lines (five per header) over the Buddhist years 2566 to 2568, spread over
// offices "001" and "002". Made with a few bulk statements. The SQLite file
// is kept in the build folder and reused while its counts hold; PostgreSQL
// gets a fresh database on the server KADRILO_PG_PORT names.
struct ReportBenchFixture
{
    static constexpr int products = 20000;
    static constexpr int customers = 20000;
    static constexpr int saleHeaders = 150000;
    static constexpr int purchaseHeaders = 50000;
    static constexpr int linesPerHeader = 5;

    SqlConnection db;
    QString connString;
    QString providerNo;
    bool ready = false;
};

// The fixture of one backend, made on first use.
ReportBenchFixture &reportBenchFixture(bool postgres);
// Closes and frees the fixtures (before the application ends).
void releaseReportBenchFixtures();

// A benchmark's start on the fixture of a backend (0 SQLite, 1 PostgreSQL):
// its provider, an application folder with its "CSV" folder, VAT on and
// English captions.
struct ReportBenchSetup
{
    explicit ReportBenchSetup(int postgres);

    ReportBenchFixture &f;
    QTemporaryDir app;
};
