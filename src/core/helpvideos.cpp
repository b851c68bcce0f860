/*
 * Joins a file name to the help folder and opens it.
 */
#include "core/helpvideos.h"

#include "platform/shell.h"
#include "platform/text/paths.h"

void openHelpVideo(const char *file)
{
    Shell::openWithDefault(Paths::native(QStringLiteral("help_sarnolt\\") + QString::fromLatin1(file)));
}
