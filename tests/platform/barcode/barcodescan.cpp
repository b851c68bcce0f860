/*
 * Saves the picture as a PNG in a temporary folder, runs zbarimg on it and takes each line of its
 * output as one code.
 */
#include "barcodescan.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace BarcodeScan {

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

QStringList scan(const QImage &image)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    if (!image.save(file))
        return {};
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // Waits 30 seconds at most; no output gives an empty list.
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
}

} // namespace BarcodeScan
