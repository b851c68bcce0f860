/*
 * Builds an installed program folder for tests by running the real install routine with fixed test
 * credentials, on SQLite or on a PostgreSQL database created for the purpose. The object keeps the
 * options, the connection string and the server database together.
 */
#include "support/installedfolder.h"

#include "platform/text/textfile.h"

// Returns null on failure, and the half-built object is destroyed on the way out. The reason goes
// through why, which must point to a string because a failed install writes to it unchecked.
std::unique_ptr<InstalledFolder> InstalledFolder::make(Backend backend, QString *why)
{
    auto f = std::make_unique<InstalledFolder>();
    InstallOptions &o = f->mOptions;
    o.workingFolder = f->workingFolder();
    o.appFolder = f->appFolder();
    o.schemaFolder = sourceDir() + QStringLiteral("/db");
    o.provider = providerNo(backend);
    o.controlPassword = QStringLiteral("test-control");
    o.adminUser = QStringLiteral("Admin");
    o.adminPassword = QString::fromLatin1(adminPassword);
    if (backend == Backend::Postgres) {
        f->mServerDb = TestDatabase::create(Backend::Postgres, false, why);
        if (!f->mServerDb)
            return nullptr;
        const QString cs = f->mServerDb->connString();
        // Including the equals sign in the match stops a key from matching a longer one; Port=5432
        // gives 5432, and a key that is absent gives an empty string.
        auto part = [&](const char *key) {
            for (const QString &kv : cs.split(QLatin1Char(';')))
                if (kv.startsWith(QLatin1String(key) + QLatin1Char('=')))
                    return kv.mid(int(qstrlen(key)) + 1);
            return QString();
        };
        o.pgHost = part("Server");
        o.pgPort = part("Port");
        o.pgDatabase = part("Database");
        o.pgUser = part("Uid");
        o.pgPassword = part("Pwd");
        // What the installer stores for the desks.
        f->mConnString = postgresConnectionString(o.pgHost, o.pgPort, o.pgDatabase, o.pgUser, o.pgPassword,
                                                  o.pgSslMode);
    } else {
        f->mConnString = sqliteConnectionString(f->appFolder());
    }
    const InstallResult r = install(o);
    if (r.outcome != InstallResult::Installed) {
        *why = QStringLiteral("install failed: ") + r.report.join(QLatin1Char('\n'));
        return nullptr;
    }
    return f;
}

// Name and folder are joined as they are, with no separator added.
void InstalledFolder::writeAppFile(const QString &name, const QString &content) const
{
    TextFile::write(appFolder() + name, content);
}
