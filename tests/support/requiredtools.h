#pragma once

#include <QtGlobal>

// Whether a tool a test reads its output back with (pdftotext, zbarimg, a
// locale the test script builds) must be there: on CI (KADRILO_REQUIRE_PG=1,
// set by scripts/run-tests.sh) or with KADRILO_REQUIRE_TOOLS set, a missing
// one fails the test instead of skipping it, so a green run has checked.
inline bool toolsRequired()
{
    return qEnvironmentVariable("KADRILO_REQUIRE_PG") == QLatin1String("1") ||
           qEnvironmentVariableIsSet("KADRILO_REQUIRE_TOOLS");
}

// Skips the test when `available` is false, or fails it where tools are
// required. Use in a test body or SetUp.
#define KADRILO_REQUIRE_TOOL(available, what)                                                                \
    if (!(available)) {                                                                                      \
        if (toolsRequired())                                                                                 \
            FAIL() << what << " is not installed";                                                           \
        GTEST_SKIP() << what << " is not installed";                                                         \
    }
