/*
 * Resolves a file name against G.AppPath through Paths::join().
 */
#include "app/globals.h"

#include "platform/text/paths.h"

QString appFile(const QString &name)
{
    return Paths::join(G.AppPath, name);
}
