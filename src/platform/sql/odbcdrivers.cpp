/*
 * Checks a connection string against the registered ODBC drivers and quotes values for use in one.
 * The string is parsed in two ways into key and value pairs, and each pair goes through the same
 * test until one gives a reason to refuse. An empty result means that neither reading found
 * anything to refuse.
 */
#include "platform/sql/odbcdrivers.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>

namespace {

using Attribute = QPair<QString, QString>; // key trimmed, value as given

// Attributes with values in braces: "{...}" may hold ";", and "}}" inside
// stands for "}".
QList<Attribute> bracedAttributes(const QString &s)
{
    QList<Attribute> out;
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype equals = s.indexOf(QLatin1Char('='), i);
        const qsizetype semicolon = s.indexOf(QLatin1Char(';'), i);
        if (equals < 0)
            break;
        // In "abc;DRIVER=x" the semicolon comes before the equals sign, so "abc" is skipped and
        // does not become part of the key.
        if (semicolon >= 0 && semicolon < equals) { // a piece without "="
            i = semicolon + 1;
            continue;
        }
        const QString key = s.mid(i, equals - i).trimmed();
        qsizetype j = equals + 1;
        QString value;
        if (j < s.size() && s.at(j) == QLatin1Char('{')) {
            // Collects up to the single closing brace: "{a}}b;c}" gives "a}b;c". Without a closing
            // brace the value runs to the end of the string.
            for (++j; j < s.size(); ++j) {
                if (s.at(j) == QLatin1Char('}')) {
                    if (j + 1 < s.size() && s.at(j + 1) == QLatin1Char('}')) {
                        value += QLatin1Char('}');
                        ++j;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += s.at(j);
            }
            // Text between the closing brace and the next semicolon is left out of the value here;
            // plainAttributes still sees it.
            const qsizetype end = s.indexOf(QLatin1Char(';'), j);
            i = end < 0 ? s.size() : end + 1;
        } else {
            const qsizetype end = s.indexOf(QLatin1Char(';'), j);
            value = s.mid(j, end < 0 ? -1 : end - j);
            i = end < 0 ? s.size() : end + 1;
        }
        out << Attribute{key, value};
    }
    return out;
}

// Attributes split at every ";", outer braces of a value removed.
QList<Attribute> plainAttributes(const QString &s)
{
    QList<Attribute> out;
    for (const QString &piece : s.split(QLatin1Char(';'))) {
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        QString value = piece.mid(equals + 1);
        if (value.size() >= 2 && value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}')))
            value = value.mid(1, value.size() - 2);
        out << Attribute{piece.left(equals).trimmed(), value};
    }
    return out;
}

QString bothLanguages(const QString &thai, const QString &english)
{
    return thai + QStringLiteral(" / ") + english;
}

// Tests one attribute and returns an empty string when it is acceptable. Keys match in any letter
// case, but the driver value is not trimmed, so a blank after the equals sign counts as part of
// the name.
QString refusalOf(const Attribute &a, const QStringList &registered)
{
    const QString &key = a.first;
    if (key.compare(QLatin1String("FILEDSN"), Qt::CaseInsensitive) == 0 ||
        key.compare(QLatin1String("SAVEFILE"), Qt::CaseInsensitive) == 0)
        return bothLanguages(
            QStringLiteral("การเชื่อมต่อฐานข้อมูลใช้ %1= ซึ่งไม่อนุญาต ให้ใช้ DRIVER= หรือ DSN= แทน").arg(key),
            QStringLiteral("The database connection uses %1=, which is not allowed: use DRIVER= or DSN=")
                .arg(key));
    if (key.compare(QLatin1String("DRIVER"), Qt::CaseInsensitive) != 0)
        return {};
    const QString &driver = a.second;
    // Comes before the lookup so that a path gets its own message instead of "not registered".
    if (driver.contains(QLatin1Char('/')) || driver.contains(QLatin1Char('\\')))
        return bothLanguages(
            QStringLiteral("ไดรเวอร์ ODBC ต้องระบุด้วยชื่อที่ลงทะเบียนไว้ ไม่ใช่ที่อยู่ไฟล์: \"%1\"").arg(driver),
            QStringLiteral("An ODBC driver is named by its registered name, never by a file: \"%1\"")
                .arg(driver));
    if (!registered.contains(driver, Qt::CaseInsensitive))
        return bothLanguages(
            QStringLiteral("ไดรเวอร์ ODBC \"%1\" ไม่ได้ลงทะเบียนไว้ในเครื่องนี้").arg(driver),
            QStringLiteral("The ODBC driver \"%1\" is not registered on this computer").arg(driver));
    return {};
}

} // namespace

namespace OdbcDrivers {

QStringList installed()
{
    QStringList names;
    SQLHENV env = SQL_NULL_HENV;
    // An empty list makes refusal() turn down every DRIVER= attribute.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return names;
    // The driver manager requires the ODBC version to be set on the environment before other calls
    // use it.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLWCHAR description[512];
    SQLWCHAR attributes[2048];
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // Success with information, such as a truncated attribute text, also continues the loop; it
    // ends when no driver is left or on an error.
    while (SQL_SUCCEEDED(SQLDriversW(env, direction, description, SQLSMALLINT(std::size(description)),
                                     &descriptionLength, attributes, SQLSMALLINT(std::size(attributes)),
                                     &attributesLength))) {
        // The cast below would misread the name where SQLWCHAR is four bytes wide, so such a build
        // stops here.
        static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager's wide text is UTF-16");
        names << QString::fromUtf16(reinterpret_cast<const char16_t *>(description));
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return names;
}

QString refusal(const QString &connString, const QStringList &registered)
{
    // For "X={a;DRIVER=b}" the first reading finds only X, while the second finds a DRIVER with
    // the value "b}". As either can refuse, a quoted value that contains ";FILEDSN=" is refused as
    // well.
    for (const auto &attributes : {bracedAttributes(connString), plainAttributes(connString)}) {
        for (const Attribute &a : attributes) {
            if (const QString why = refusalOf(a, registered); !why.isEmpty())
                return why;
        }
    }
    return {};
}

QString refusal(const QString &connString)
{
    return refusal(connString, installed());
}

QString attributeValue(const QString &value)
{
    // For example "a;b" becomes "{a;b}" and "a}b" becomes "{a}}b}", which bracedAttributes turns
    // back into the original.
    if (!value.contains(QRegularExpression(QStringLiteral("[;{}]|^\\s|\\s$"))))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + quoted + QLatin1Char('}');
}

} // namespace OdbcDrivers
