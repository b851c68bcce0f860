/*
 * Installs an application folder in one pass: the options are checked, then the folders,
 * placeholder pictures, business database, local databases, text files and control database are
 * made in that order. The steps are bool methods of one Installer object, and the first that fails
 * leaves its reason in the shared report and ends the run. The order matters: the local databases
 * copy rows out of the business database, and the control database marks the folder as finished.
 * Work found already done is skipped or repeated, so a stopped run can be started again. The
 * connection string builders at the end serve these steps and are public as well.
 */
#include "admin/installation.h"

#include "admin/userpasswords.h"
#include "platform/local/localfiles.h"
#include "platform/picture/picture.h"
#include "platform/sql/dataset.h"
#include "platform/sql/odbcdrivers.h"
#include "platform/sql/sqlconnection.h"
#include "platform/sql/sqlscript.h"
#include "platform/sql/transaction.h"
#include "platform/text/paths.h"
#include "platform/text/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit as well, or its owner could not enter it and open the files
// inside.
constexpr QFileDevice::Permissions ownerFolder = ownerOnly | QFileDevice::ExeOwner;

// Holds the state of a single run. The steps share the normalised folder and the growing result,
// and signal failure by returning false after fail() has recorded why, so run() can chain them
// with short-circuit tests.
class Installer
{
public:
    explicit Installer(const InstallOptions &o) : opt(o), app(withSlash(o.appFolder)) {}

    InstallResult run();

private:
    // Makes the folder absolute with exactly one separator at the end: "/srv/office" becomes
    // "/srv/office/", while the root "/" already ends in one and stays as it is. A relative folder
    // is resolved against the current directory.
    static QString withSlash(const QString &folder)
    {
        const QString f = QDir(folder).absolutePath();
        return f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
    }
    QString file(const QString &name) const { return Paths::join(app, name); }
    // Returns false in every case, so that a step can record its reason and stop in one statement:
    // return fail(...).
    bool fail(const QString &why)
    {
        result.report << why;
        return false;
    }
    bool writePrivate(const QString &path, const QString &text);
    bool makeFolders();
    bool writePlaceholderPictures();
    bool writeFolderFiles();
    bool makeControlDatabase();
    bool makeLocalDatabases();
    bool copyRowsFromBusiness(SqlConnection &local, const QString &table, QString *error);
    bool makeBusinessDatabase();
    bool addAdministrator(SqlConnection &db);
    QString businessConnString() const;

    // A reference, not a copy: the caller's options must outlive the Installer. install() keeps to
    // this by finishing the run before it returns.
    const InstallOptions &opt;
    const QString app;
    InstallResult result;
};

// Writes a text file and then narrows it to its owner. The permissions come second because the
// file has to exist before they can be set.
bool Installer::writePrivate(const QString &path, const QString &text)
{
    QString error;
    if (!TextFile::write(path, text, &error))
        return fail(QStringLiteral("cannot write %1: %2").arg(path, error));
    QFile::setPermissions(path, ownerOnly);
    return true;
}

// Chooses the database that the whole run treats as the business one: "4" gives the PostgreSQL
// server, otherwise the SQLite file in the application folder. run() has refused values other than
// "3" and "4" by then.
QString Installer::businessConnString() const
{
    if (opt.provider == QLatin1String("4"))
        return postgresConnectionString(opt.pgHost, opt.pgPort, opt.pgDatabase, opt.pgUser, opt.pgPassword,
                                        opt.pgSslMode);
    return sqliteConnectionString(app);
}

bool Installer::makeFolders()
{
    QDir dir;
    if (!dir.mkpath(app))
        return fail(QStringLiteral("cannot create the folder %1").arg(app));
    QFile::setPermissions(app, ownerFolder);
    // mkpath also succeeds for a folder that already exists, so a repeated run passes through here
    // unharmed.
    for (const char *sub : {"backup", "CSV", "picture", "pict_cust"}) {
        if (!dir.mkpath(file(QString::fromLatin1(sub))))
            return fail(QStringLiteral("cannot create the folder %1").arg(file(QString::fromLatin1(sub))));
    }
    result.report << QStringLiteral("folder %1").arg(app);
    return true;
}

// The windows show "temp.jpg" where a student or product has no picture of
// its own, and card 3 where the office has no logo or licence: a new folder
// gets a neutral one in each place, so nothing is missing on first use. A
// picture already there (the office's own) is kept.
bool Installer::writePlaceholderPictures()
{
    QString error;
    // Encoded once, before the loop, and the same bytes are written to each place.
    const QByteArray jpeg = Picture::encodeJpeg(Picture::placeholder({150, 200}), 85, &error);
    if (jpeg.isEmpty())
        return fail(QStringLiteral("cannot make the placeholder picture: %1").arg(error));
    for (const char *name : {"temp.jpg", "pict_cust\\temp.jpg", "picture\\temp.jpg"}) {
        const QString path = file(QString::fromLatin1(name));
        if (QFileInfo::exists(path))
            continue;
        QFile out(path);
        // The byte count and the flush are both checked because a full disk may show only when
        // buffered data is really written out.
        if (!out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size() || !out.flush())
            return fail(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
    }
    result.report << QStringLiteral("placeholder pictures temp.jpg");
    return true;
}

// The path file goes to the working folder, the others into the application folder. The && chain
// stops at the first file that cannot be written, whose reason writePrivate() has already
// reported.
bool Installer::writeFolderFiles()
{
    // The folder alone, with its trailing separator and no line break.
    if (!writePrivate(Paths::join(opt.workingFolder, QStringLiteral("app_path.txt")), app))
        return false;
    return writePrivate(file(QStringLiteral("App_Database.txt")), opt.provider) &&
           writePrivate(file(QStringLiteral("App_Branch.txt")), opt.branch) &&
           writePrivate(file(QStringLiteral("App_Cash.txt")), opt.cashDrawerPort) &&
           writePrivate(file(QStringLiteral("App_About.txt")),
                        QStringLiteral("Velbro Kadrilo 5.0\nโปรแกรมบริหารสถาบันกวดวิชา และสอนพิเศษ\n"));
}

// Makes the control database with its provider rows, then the settings file. When any part fails,
// run() deletes the database again, so a half-made one is not taken for a finished installation.
bool Installer::makeControlDatabase()
{
    const QString path = file(QString::fromLatin1(LocalFiles::ControlDatabase));
    {
        // The connection lives in this inner block so that it is gone before the permissions are
        // set below, and also before run() removes the file after a failure.
        SqlConnection control;
        QString error;
        if (!control.openSqliteFile(path) ||
            !SqlScript::runFile(control, Paths::join(opt.schemaFolder, QStringLiteral("local/control.sql")),
                                &error))
            return fail(
                QStringLiteral("control database: %1").arg(error.isEmpty() ? control.lastError() : error));
        // One statement with bound values serves both provider rows; a connection string can hold
        // quotes or semicolons without disturbing the SQL.
        SqlText insert("insert into provider (prov_no, PROV_NAME)");
        insert << "values (:prov_no, :prov_name)";
        if (!control.exec(insert, {{"prov_no", "3"}, {"prov_name", sqliteConnectionString(app)}}))
            return fail(QStringLiteral("control database: %1").arg(control.lastError()));
        // The PostgreSQL row depends on a port being given, not on the chosen provider. With
        // provider "3" and a port, both rows are written.
        if (!opt.pgPort.isEmpty()) {
            const QString pg = postgresConnectionString(opt.pgHost, opt.pgPort, opt.pgDatabase, opt.pgUser,
                                                        opt.pgPassword, opt.pgSslMode);
            if (!control.exec(insert, {{"prov_no", "4"}, {"prov_name", pg}}))
                return fail(QStringLiteral("control database: %1").arg(control.lastError()));
        }
    }
    QFile::setPermissions(path, ownerOnly);

    const QString settings = file(QString::fromLatin1(LocalFiles::InstallationSettings));
    {
        QSettings s(settings, QSettings::IniFormat);
        s.setValue(QStringLiteral("control/password"), opt.controlPassword);
        // QSettings keeps values in memory at first. Writing them out now lets status() tell of a
        // failure while the step can still report it.
        s.sync();
        if (s.status() != QSettings::NoError)
            return fail(QStringLiteral("cannot write %1").arg(settings));
    }
    QFile::setPermissions(settings, ownerOnly);
    result.report << QStringLiteral("control database %1").arg(path);
    return true;
}

// Must run after makeBusinessDatabase(), since the order import file is filled from tables made
// there.
bool Installer::makeLocalDatabases()
{
    const struct
    {
        const char *file;
        const char *script;
    } locals[] = {{LocalFiles::OrderImportDatabase, "local/dunmere.sql"},
                  {LocalFiles::StockCardDatabase, "local/tranfer.sql"}};
    for (const auto &l : locals) {
        const QString path = file(QString::fromLatin1(l.file));
        const QString script = Paths::join(opt.schemaFolder, QString::fromLatin1(l.script));
        SqlConnection c;
        QString error;
        // A script that does not exist is no failure: the database is then only opened. When the
        // script gave no error text, the connection's own error is reported instead.
        if (!c.openSqliteFile(path) || (QFileInfo::exists(script) && !SqlScript::runFile(c, script, &error)))
            return fail(QStringLiteral("%1: %2").arg(path, error.isEmpty() ? c.lastError() : error));
        // The order import works on this file alone: it starts with the
        // business database's settings and counter rows.
        if (QLatin1String(l.file) == QLatin1String(LocalFiles::OrderImportDatabase)) {
            for (const char *table : {"tarnsys", "que"})
                if (!copyRowsFromBusiness(c, QString::fromLatin1(table), &error))
                    return fail(QStringLiteral("%1: %2").arg(path, error));
        }
        c.close();
        QFile::setPermissions(path, ownerOnly);
    }
    return true;
}

// Copies the rows of `table` from the business database into the same table
// of a local file that has none yet, column by column where both have it.
bool Installer::copyRowsFromBusiness(SqlConnection &local, const QString &table, QString *error)
{
    // Rows from an earlier run are kept and nothing is copied, so running the installer again does
    // not double them.
    if (local.scalar(SqlText(QStringLiteral(" select count(*) from %1 ").arg(table))).toLongLong() > 0)
        return true;
    SqlConnection business;
    if (!business.openOdbc(businessConnString())) {
        *error = business.lastError();
        return false;
    }
    QStringList localColumns;
    {
        // Names are folded to lower case because the two databases may spell a column differently.
        // A business column OF_NO then matches a local of_no.
        const QSqlRecord r = local.database().record(table);
        for (int i = 0; i < r.count(); ++i)
            localColumns << r.fieldName(i).toLower();
    }
    DataSet rows(business);
    if (!rows.open(SqlText(QStringLiteral(" select * from %1 ").arg(table)))) {
        *error = rows.lastError();
        return false;
    }
    // The rows go in under one transaction. Each return before commit() leaves the copy
    // uncommitted, so the count at the top does not mistake part of a table for a finished one.
    Transaction t(local);
    for (; !rows.eof(); rows.next()) {
        QStringList columns, names;
        SqlParams params;
        // Builds the insert from the columns both sides have. A field named que_no adds que_no to
        // the columns, :pque_no to the values and pque_no to the parameters; a field the local
        // table lacks is left out.
        for (const QString &field : rows.fieldNames()) {
            if (!localColumns.contains(field.toLower()))
                continue;
            columns << field;
            names << QStringLiteral(":p") + field;
            params.set(QStringLiteral("p") + field, rows.value(field));
        }
        if (!local.exec(SqlText(QStringLiteral(" insert into %1 (%2) values (%3) ")
                                    .arg(table, columns.join(QStringLiteral(", ")),
                                         names.join(QStringLiteral(", ")))),
                        params)) {
            *error = local.lastError();
            return false;
        }
    }
    // The loop also ends when reading breaks off, so this is asked before the commit: a table read
    // only in part must not be committed as whole.
    if (rows.readFailed() || !t.commit()) {
        *error = rows.readFailed() ? rows.lastError() : local.lastError();
        return false;
    }
    return true;
}

bool Installer::makeBusinessDatabase()
{
    SqlConnection db;
    if (!db.openOdbc(businessConnString()))
        return fail(QStringLiteral("business database: %1").arg(db.lastError()));

    // A server database that other desks already use keeps its tables and
    // users. One whose earlier run stopped before its first user gets the
    // scripts again (each statement can run twice) and the administrator.
    // The server's catalog is asked first: a select from a missing table
    // would print the server's error on a fresh install.
    const bool hasUsersTable =
        db.database().tables(QSql::Tables).contains(QStringLiteral("market"), Qt::CaseInsensitive);
    // The test for the table comes first, and && keeps the count from running without it.
    // Returning here also skips addAdministrator(), so the administrator in the options is not
    // added to a database that has users.
    if (hasUsersTable && db.scalar(SqlText(" select count(*) from market ")).toLongLong() > 0) {
        result.report << QStringLiteral("business database already has its tables and users: left as it is");
        return true;
    }

    const QString dialect =
        opt.provider == QLatin1String("4") ? QStringLiteral("postgres") : QStringLiteral("sqlite");
    QString error;
    // The order is fixed: the tables must exist before the first rows go in. With provider "4" the
    // first path ends in postgres/schema.sql.
    for (const char *script : {"schema.sql", "seed.sql"}) {
        const QString path =
            Paths::join(opt.schemaFolder, dialect + QLatin1Char('/') + QString::fromLatin1(script));
        if (!SqlScript::runFile(db, path, &error))
            return fail(QStringLiteral("business database: %1").arg(error));
    }
    // Comes after both scripts because a row in market is what makes a later run leave this
    // database alone. A run that stops before this point finds no user next time and repeats the
    // scripts.
    if (!addAdministrator(db))
        return false;
    db.close();
    if (opt.provider != QLatin1String("4"))
        QFile::setPermissions(file(QStringLiteral("data.s3db")), ownerOnly);
    result.report << QStringLiteral("business database with its tables, settings row and counter row");
    return true;
}

// Adds the first user as two rows, a staff record in sale and a login in market, tied by the same
// staff number. One transaction covers both, so neither is committed without the other. Only the
// hash of the password is stored.
bool Installer::addAdministrator(SqlConnection &db)
{
    const QString hash = UserPasswords::hash(opt.adminPassword);
    if (hash.isEmpty())
        return fail(QStringLiteral("cannot hash the administrator's password"));
    Transaction t(db);
    if (!t.started())
        return fail(db.lastError());
    SqlText staff("insert into sale (sale_no, sale_name, salary, sale_com)");
    staff << "values (:sale_no, :sale_name, 0, 0)";
    SqlText user("insert into market (per_no, name, usrname, passwd, type_user");
    QString values = QStringLiteral("values (:per_no, :name, :usrname, :passwd, '1'");
    // Columns and values grow in the same loop and so stay equal in number. The statement ends up
    // naming ac1 to ac30 with thirty times the value 1, which gives the administrator every right.
    for (int i = 1; i <= 30; ++i) {
        user << QStringLiteral(", ac%1").arg(i);
        values += QStringLiteral(", 1");
    }
    user << ")" << values + QStringLiteral(")");
    const bool ok = db.exec(staff, {{"sale_no", opt.adminStaffNo}, {"sale_name", opt.adminName}}) &&
                    db.exec(user, {{"per_no", opt.adminStaffNo},
                                   {"name", opt.adminName},
                                   {"usrname", opt.adminUser},
                                   {"passwd", hash}});
    if (!ok)
        return fail(QStringLiteral("administrator: %1").arg(db.lastError()));
    if (!t.commit())
        return fail(db.lastError());
    result.report << QStringLiteral("administrator \"%1\"").arg(opt.adminUser);
    return true;
}

// Checks all options before anything is written, so refused options leave the disk untouched. The
// outcome starts as Failed and changes only at the two places that know better, which lets every
// other return hand back the result as it stands.
InstallResult Installer::run()
{
    result.outcome = InstallResult::Failed;
    if (opt.adminUser.trimmed().isEmpty() || opt.adminPassword.isEmpty()) {
        fail(QStringLiteral("the administrator's user name and password are required"));
        return result;
    }
    if (opt.provider != QLatin1String("3") && opt.provider != QLatin1String("4")) {
        fail(QStringLiteral("provider must be 3 (SQLite) or 4 (PostgreSQL)"));
        return result;
    }
    if (opt.provider == QLatin1String("4") && (opt.pgPort.isEmpty() || opt.pgDatabase.isEmpty())) {
        fail(QStringLiteral("provider 4 needs the PostgreSQL server's port and database"));
        return result;
    }
    // Checked for provider "3" too, because a PostgreSQL row with this mode can be written beside
    // the SQLite one.
    if (!postgresSslModes().contains(opt.pgSslMode)) {
        fail(QStringLiteral("the PostgreSQL TLS mode must be one of: %1").arg(postgresSslModes().join(", ")));
        return result;
    }
    // The options were checked first, so wrong ones end in Failed even where the folder is already
    // installed.
    if (QFileInfo::exists(file(QString::fromLatin1(LocalFiles::ControlDatabase)))) {
        result.outcome = InstallResult::AlreadyInstalled;
        result.report << QStringLiteral("%1 is already installed: nothing was changed").arg(app);
        return result;
    }
    if (!makeFolders() || !writePlaceholderPictures() || !makeBusinessDatabase() || !makeLocalDatabases() ||
        !writeFolderFiles())
        return result;
    // The control database comes last: its presence is what marks the folder
    // as installed, so a run that stopped earlier is completed by the next.
    if (makeControlDatabase())
        result.outcome = InstallResult::Installed;
    else
        QFile::remove(file(QString::fromLatin1(LocalFiles::ControlDatabase)));
    return result;
}

} // namespace

QString sqliteConnectionString(const QString &appFolder)
{
    QString file = Paths::join(appFolder, QStringLiteral("data.s3db"));
    // The driver reads its file name up to the first ";", and a name with
    // letters beyond ASCII (a Thai folder) does not survive the driver
    // manager's conversion: such a name goes as a "file:" URI, which is
    // plain ASCII.
    const bool plain = std::all_of(file.cbegin(), file.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char(';');
    });
    // The slashes are exempt from the encoding so that the path keeps its folders:
    // /srv/a;b/data.s3db becomes file:/srv/a%3Bb/data.s3db.
    if (!plain)
        file = QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(file, "/"));
    // An encoded name is full of percent signs followed by digits, which a further arg() call
    // would take for place markers. Any new value has to go into this same call.
    return QStringLiteral("DRIVER=SQLite3;Database=%1;Timeout=3000").arg(file);
}

const QStringList &postgresSslModes()
{
    static const QStringList modes{QStringLiteral("prefer"), QStringLiteral("require"),
                                   QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    return modes;
}

// Only the host has a fallback, the local machine. All values are filled in by one arg() call, so
// a password containing "%1" is not itself expanded.
QString postgresConnectionString(const QString &host, const QString &port, const QString &database,
                                 const QString &user, const QString &password, const QString &sslMode)
{
    const auto value = OdbcDrivers::attributeValue;
    // The driver's own default is no TLS at all, even where the server offers it.
    return QStringLiteral(
               "DRIVER={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=%5;SSLmode=%6")
        .arg(value(host.isEmpty() ? QStringLiteral("127.0.0.1") : host), value(port), value(database),
             value(user), value(password), value(sslMode));
}

InstallResult install(const InstallOptions &options)
{
    return Installer(options).run();
}
