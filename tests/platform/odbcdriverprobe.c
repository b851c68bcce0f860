/* A shared library that leaves a mark when something loads it: the file
 * named by KADRILO_DRIVER_PROBE. It stands for a library that a connection
 * string names in place of a registered ODBC driver. */
#include <stdio.h>
#include <stdlib.h>

__attribute__((constructor)) static void markLoaded(void)
{
    const char *mark = getenv("KADRILO_DRIVER_PROBE");
    if (mark) {
        FILE *f = fopen(mark, "w");
        if (f)
            fclose(f);
    }
}
