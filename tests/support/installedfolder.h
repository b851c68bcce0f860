#pragma once

#include "admin/installation.h"
#include "support/testdatabase.h"

#include <QTemporaryDir>
#include <memory>

// A real installation made by the installer for one test: an application
// folder and a working folder holding its "app_path.txt", on SQLite (the
// folder's "data.s3db") or on a fresh PostgreSQL database.
class InstalledFolder
{
public:
    // nullptr with `why` set when the backend is not available.
    static std::unique_ptr<InstalledFolder> make(Backend backend, QString *why);

    QString workingFolder() const { return mWork.path(); }
    QString appFolder() const { return mWork.path() + QStringLiteral("/app/"); }
    QString connString() const { return mConnString; }
    InstallOptions options() const { return mOptions; }
    // Rewrites one file of the application folder.
    void writeAppFile(const QString &name, const QString &content) const;

    static constexpr const char *adminPassword = "Secret-Pass1";

private:
    QTemporaryDir mWork;
    std::unique_ptr<TestDatabase> mServerDb; // PostgreSQL only
    InstallOptions mOptions;
    QString mConnString;
};

// Skips (or fails when PostgreSQL is required) like DatabaseTest does.
#define KADRILO_MAKE_INSTALLED_FOLDER(var, backend)                                                         \
    QString var##_why;                                                                                      \
    auto var = InstalledFolder::make(backend, &var##_why);                                                  \
    if (!var) {                                                                                             \
        if (backend == Backend::Sqlite || qEnvironmentVariable("KADRILO_REQUIRE_PG") == "1")                \
            FAIL() << var##_why.toStdString();                                                              \
        GTEST_SKIP() << var##_why.toStdString();                                                            \
    }
