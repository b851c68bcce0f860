// A loadable SQLite extension: the collation "thai", which orders text as a
// Thai dictionary does (ICU's collator for "th": the leading vowels เ แ โ ใ ไ
// do not decide, tone marks weigh less than letters). The business schema
// declares its name columns with it, so every connection to an SQLite
// business database loads this file.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <unicode/ucol.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cstring>

namespace {

// Texts the collator finds equal but whose bytes differ are ordered by their
// bytes, as PostgreSQL does for its deterministic collations: only identical
// texts are equal, so "=" keeps its meaning and both databases agree.
int compareThai(void *collator, int lengthA, const void *a, int lengthB, const void *b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order =
        ucol_strcollUTF8(static_cast<UCollator *>(collator), static_cast<const char *>(a), lengthA,
                         static_cast<const char *>(b), lengthB, &status);
    if (U_SUCCESS(status) && order != UCOL_EQUAL)
        return order == UCOL_LESS ? -1 : 1;
    const int common = std::min(lengthA, lengthB);
    const int bytes = common > 0 ? std::memcmp(a, b, size_t(common)) : 0;
    if (bytes != 0)
        return bytes;
    return lengthA < lengthB ? -1 : (lengthA > lengthB ? 1 : 0);
}

void closeCollator(void *collator)
{
    ucol_close(static_cast<UCollator *>(collator));
}

} // namespace

// The entry point SQLite derives from the file name "kadrilothai".
extern "C" int sqlite3_kadrilothai_init(sqlite3 *db, char **error, const sqlite3_api_routines *api)
{
    SQLITE_EXTENSION_INIT2(api);
    // One collator per connection: a collator is not to be shared between
    // threads, a connection is used by one thread at a time.
    UErrorCode status = U_ZERO_ERROR;
    UCollator *collator = ucol_open("th", &status);
    if (U_FAILURE(status)) {
        *error = sqlite3_mprintf("no Thai collator: %s", u_errorName(status));
        return SQLITE_ERROR;
    }
    const int rc = sqlite3_create_collation_v2(db, "thai", SQLITE_UTF8, collator, compareThai, closeCollator);
    if (rc != SQLITE_OK)
        ucol_close(collator); // not handed over when the call fails
    return rc;
}
