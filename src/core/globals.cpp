/*
 * Joins file names to G.AppPath and sets the stored language flag and the interface language
 * together.
 */
#include "core/globals.h"

#include "platform/text/language.h"
#include "platform/text/paths.h"

QString appFile(const QString &name)
{
    return Paths::join(G.AppPath, name);
}

void AppGlobals::setLanguageFlag(const QString &flag)
{
    SysSettings.LANGQUE = flag;
    // Only "1" selects English.
    Language::setEnglish(flag == QLatin1String("1"));
}

bool AppGlobals::english() const
{
    return Language::english();
}
