// kadrilo-install: lays out an application folder (see admin/installation.h).
#include "admin/installation.h"
#include "reports/movementserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Asks for one line with the terminal's echo switched off. The prompt goes to stderr, which keeps
// stdout for the results of the run.
QString askHidden(const QString &prompt)
{
    QTextStream out(stderr);
    out << prompt << Qt::flush;
    termios old{};
    // True only if the current settings were actually read, so the restore below never writes back
    // an unfilled structure.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        // Only the echo bit is cleared; line editing and the Enter key keep working.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QTextStream in(stdin);
    const QString line = in.readLine();
    if (tty) {
        // Must happen before returning, or the shell would be left without echo after the program
        // ends.
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        // The user's Enter was not echoed either, so the cursor is still on the prompt's line.
        out << "\n" << Qt::flush;
    }
    return line;
}

// Draws 12 characters from the system's random source. The alphabet leaves out l, o, 0 and 1,
// which are easily misread when the password is copied by hand. Its 32 characters give 5 bits
// each, 60 bits in all.
QString randomPassword()
{
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";
    QString p;
    // sizeof counts the closing zero byte, 33 in all, so bounded(32) yields 0 to 31 and never
    // picks that byte.
    for (int i = 0; i < 12; ++i)
        p += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet) - 1)]);
    return p;
}

// Prefers the scripts installed beside the program: for a program in /usr/local/bin that is
// /usr/local/share/kadrilo/db. Otherwise it falls back to the source folder fixed at build time.
// applicationDirPath() needs the QCoreApplication object, so main() creates that first.
QString defaultSchemaFolder()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kadrilo/db");
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(KADRILO_SOURCE_DIR "/db");
}

} // namespace

// Reads the options, settles the administrator's password, runs install() and then, if asked,
// writes the product movement server's settings. The exit code is 2 when the folder is missing
// from the command line or the typed passwords differ, 1 when the installation or the settings
// failed, and 0 otherwise.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kadrilo-install"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Lays out an application folder of Velbro Kadrilo."));
    p.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("app-folder"), QStringLiteral("The application folder."),
                                    QStringLiteral("dir"));
    const QCommandLineOption working(QStringLiteral("working-folder"),
                                     QStringLiteral("Where app_path.txt goes (default: the current folder)."),
                                     QStringLiteral("dir"));
    const QCommandLineOption schema(QStringLiteral("schema"),
                                    QStringLiteral("The folder of database scripts."), QStringLiteral("dir"),
                                    defaultSchemaFolder());
    const QCommandLineOption provider(QStringLiteral("provider"),
                                      QStringLiteral("3 (SQLite, default) or 4 (PostgreSQL)."),
                                      QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption branch(QStringLiteral("branch"), QStringLiteral("Office number (default 000)."),
                                    QStringLiteral("code"), QStringLiteral("000"));
    const QCommandLineOption cash(QStringLiteral("cash-port"), QStringLiteral("Cash-drawer port 0-8."),
                                  QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption pgHost(QStringLiteral("pg-host"), QStringLiteral("PostgreSQL host."),
                                    QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    // No default here, so an omitted port reaches install() as empty text; the database and user
    // names below behave the same way.
    const QCommandLineOption pgPort(QStringLiteral("pg-port"), QStringLiteral("PostgreSQL port."),
                                    QStringLiteral("port"));
    const QCommandLineOption pgDb(QStringLiteral("pg-database"), QStringLiteral("PostgreSQL database."),
                                  QStringLiteral("name"));
    const QCommandLineOption pgUser(QStringLiteral("pg-user"), QStringLiteral("PostgreSQL user."),
                                    QStringLiteral("name"));
    // Takes the name of a variable, not the password, so that the password itself does not appear
    // on the command line. The administrator's and the movement server's passwords have options of
    // the same kind.
    const QCommandLineOption pgPassword(QStringLiteral("pg-password-env"),
                                        QStringLiteral("Name of the environment variable holding the "
                                                       "PostgreSQL password."),
                                        QStringLiteral("var"));
    const QCommandLineOption pgSslMode(
        QStringLiteral("pg-sslmode"),
        QStringLiteral("TLS to the PostgreSQL server: prefer (default: TLS whenever the server offers it), "
                       "require, verify-ca or verify-full (also check the server's certificate)."),
        QStringLiteral("mode"), QStringLiteral("prefer"));
    const QCommandLineOption adminUser(QStringLiteral("admin-user"),
                                       QStringLiteral("The first administrator's user name (default admin)."),
                                       QStringLiteral("name"), QStringLiteral("admin"));
    const QCommandLineOption adminPasswordEnv(
        QStringLiteral("admin-password-env"),
        QStringLiteral("Name of the environment variable holding the "
                       "administrator's password (else it is asked for)."),
        QStringLiteral("var"));
    const QCommandLineOption generate(
        QStringLiteral("generate-admin-password"),
        QStringLiteral("Make a random administrator password and print it once."));
    const QCommandLineOption controlPassword(QStringLiteral("control-password"),
                                             QStringLiteral("Password setting of the control database."),
                                             QStringLiteral("text"), QStringLiteral("kelt7310"));
    // The server of the product movement report, kept in the installation's
    // settings file.
    const QCommandLineOption moveHost(
        QStringLiteral("movement-host"),
        QStringLiteral("Host of the product movement report's MariaDB/MySQL server."),
        QStringLiteral("host"));
    const QCommandLineOption movePort(QStringLiteral("movement-port"), QStringLiteral("Its port."),
                                      QStringLiteral("port"), QStringLiteral("3306"));
    const QCommandLineOption moveDb(QStringLiteral("movement-database"), QStringLiteral("Its database."),
                                    QStringLiteral("name"));
    const QCommandLineOption moveUser(QStringLiteral("movement-user"), QStringLiteral("Its user."),
                                      QStringLiteral("name"));
    const QCommandLineOption movePassword(
        QStringLiteral("movement-password-env"),
        QStringLiteral("Name of the environment variable holding its password."), QStringLiteral("var"));
    p.addOptions({folder,    working,          schema,      provider,        branch,     cash,
                  pgHost,    pgPort,           pgDb,        pgUser,          pgPassword, pgSslMode,
                  adminUser, adminPasswordEnv, generate,    controlPassword, moveHost,   movePort,
                  moveDb,    moveUser,         movePassword});
    // Ends the program by itself on --help or an unknown option, so the code below sees only a
    // command line that parsed.
    p.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!p.isSet(folder)) {
        err << "kadrilo-install: --app-folder is required\n";
        return 2;
    }

    // Gathers the values as text; apart from trimming the provider and the TLS mode, nothing is
    // checked or converted here.
    InstallOptions o;
    o.appFolder = p.value(folder);
    o.workingFolder = p.isSet(working) ? p.value(working) : QDir::currentPath();
    o.schemaFolder = p.value(schema);
    o.provider = p.value(provider).trimmed();
    o.branch = p.value(branch);
    o.cashDrawerPort = p.value(cash);
    o.pgHost = p.value(pgHost);
    o.pgPort = p.value(pgPort);
    o.pgDatabase = p.value(pgDb);
    o.pgUser = p.value(pgUser);
    o.pgSslMode = p.value(pgSslMode).trimmed();
    // Without the option the field keeps its initial value. A named variable that does not exist
    // gives an empty password.
    if (p.isSet(pgPassword))
        o.pgPassword = qEnvironmentVariable(p.value(pgPassword).toLocal8Bit().constData());
    o.controlPassword = p.value(controlPassword);
    o.adminUser = p.value(adminUser);

    // Remembers that nobody has seen the password yet, so that it can be printed at the end.
    bool generated = false;
    // The sources are tried in a fixed order: a generated password wins over the environment
    // variable, and the question comes only when neither option is given.
    if (p.isSet(generate)) {
        o.adminPassword = randomPassword();
        generated = true;
    } else if (p.isSet(adminPasswordEnv)) {
        // An unset variable gives an empty string here, and no question follows to replace it.
        o.adminPassword = qEnvironmentVariable(p.value(adminPasswordEnv).toLocal8Bit().constData());
    } else if (!QFileInfo::exists(QDir(o.appFolder).filePath(QStringLiteral("data_control.abs")))) {
        o.adminPassword = askHidden(QStringLiteral("Password for %1: ").arg(o.adminUser));
        // Compared before install() is called, so a typing mistake leaves the folder untouched.
        if (askHidden(QStringLiteral("Again: ")) != o.adminPassword) {
            err << "kadrilo-install: the two passwords differ\n";
            return 2;
        }
    } else {
        o.adminPassword = QStringLiteral("-"); // not used: the folder is installed already
    }

    InstallResult r = install(o);
    // The host option switches this whole step on; the other movement options have no effect
    // without it. Any outcome but Failed will do, so the server can also be set for a folder that
    // was installed earlier.
    if (r.outcome != InstallResult::Failed && p.isSet(moveHost)) {
        // Filled by position: host, port, database, user, and an empty password that the next step
        // may replace.
        MovementServer server{p.value(moveHost), p.value(movePort), p.value(moveDb), p.value(moveUser), {}};
        if (p.isSet(movePassword))
            server.password = qEnvironmentVariable(p.value(movePassword).toLocal8Bit().constData());
        if (!server.writeSettings(o.appFolder)) {
            // Turns a successful installation into a failed run, which sends the report to stderr
            // and makes the exit code 1.
            r.outcome = InstallResult::Failed;
            r.report << QStringLiteral("cannot write the product movement server settings");
        } else if (!server.missing().isEmpty()) {
            // Incomplete settings are already written at this point and are only reported; the
            // outcome stays as it was.
            r.report << QStringLiteral("product movement server: still to set: ") +
                            server.missing().join(QStringLiteral(", "));
        }
    }
    // The final outcome picks one stream for the whole report, so lines added before a late
    // failure also go to stderr.
    for (const QString &line : r.report)
        (r.outcome == InstallResult::Failed ? err : out) << line << "\n";
    // Printed only when this run did the installing. For a folder that was installed already, the
    // generated password was not put to use and showing it would mislead.
    if (r.outcome == InstallResult::Installed && generated)
        out << "Administrator: " << o.adminUser << "  password: " << o.adminPassword
            << "  (shown once; keep it)\n";
    return r.outcome == InstallResult::Failed ? 1 : 0;
}
