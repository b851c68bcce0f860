/*
 * Turns backslashes into slashes and joins folder and name.
 */
#include "platform/text/paths.h"

namespace Paths {

QString native(const QString &name)
{
    QString out = name;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

QString join(const QString &folder, const QString &name)
{
    QString head = native(folder);
    const QString tail = native(name);
    // Adding a slash to an empty folder would turn a relative name into a path from the root.
    if (head.isEmpty())
        return tail;
    if (!head.endsWith(QLatin1Char('/')))
        head += QLatin1Char('/');
    // "picture\" and "\a.jpg" give "picture/a.jpg".
    return head + (tail.startsWith(QLatin1Char('/')) ? tail.mid(1) : tail);
}

} // namespace Paths
