/*
 * Makes sure the process's character type is UTF-8, trying a few common locale names in turn when
 * the current one is not.
 */
#include "platform/sql/odbctext.h"

#include <QtGlobal>
#include <clocale>
#if defined(Q_OS_UNIX)
#include <langinfo.h>
#include <strings.h>
#endif

bool useUtf8CharacterType()
{
#if defined(Q_OS_UNIX)
    const auto isUtf8 = [] {
        const char *codeset = nl_langinfo(CODESET);
        return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
    };
    if (isUtf8())
        return true;
    for (const char *name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        // setlocale returns null and changes nothing when the name is not installed; the codeset
        // is then read again to confirm the switch.
        if (std::setlocale(LC_CTYPE, name) && isUtf8())
            return true;
    }
    qWarning("no UTF-8 locale is installed: Thai text may not reach the SQLite ODBC driver");
    return false;
#else
    return true;
#endif
}
