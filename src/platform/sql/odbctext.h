#pragma once

// The ODBC driver manager hands SQL text to a driver without wide calls (the
// SQLite ODBC driver) in the narrow character set of the process, and that
// driver takes the bytes as UTF-8. Under the C locale (no LANG: a minimal
// system, a service, a bare launcher) or a TIS-620 locale the Thai of a
// statement is lost on the way. Run before an ODBC connection opens: switches
// the process's character type (only that category) to UTF-8 when it is not,
// so the text reaches the driver whatever the user's locale. False when no
// UTF-8 character type is available.
bool useUtf8CharacterType();
