#include "platform/shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QUrl>

namespace Shell {

bool openWithDefault(const QString &pathOrUrl)
{
    const QUrl asUrl(pathOrUrl, QUrl::StrictMode);
    if (asUrl.isValid() && !asUrl.scheme().isEmpty() && asUrl.scheme().size() > 1)
        return QDesktopServices::openUrl(asUrl);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath()));
}

bool copyFileOverwrite(const QString &from, const QString &to, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    // Written beside the target and renamed over it, so a failed copy never
    // leaves half a file where the old one was.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return fail(target.errorString());
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        const bool readFailed = chunk.isEmpty() && source.error() != QFile::NoError;
        if (readFailed || target.write(chunk) != chunk.size()) {
            fail(readFailed ? source.errorString() : target.errorString());
            target.cancelWriting();
            return false;
        }
    }
    return target.commit() || fail(target.errorString());
}

QString clipboardText()
{
    return QGuiApplication::clipboard() ? QGuiApplication::clipboard()->text() : QString();
}

void setClipboardText(const QString &text)
{
    if (QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(text);
}

QString hostName()
{
    return QHostInfo::localHostName();
}

bool reachableFromOtherDesks(const QHostAddress &address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
           !address.isLinkLocal();
}

QStringList localIPv4Addresses()
{
    QStringList out;
    for (const QNetworkInterface &nif : QNetworkInterface::allInterfaces()) {
        if (!nif.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &entry : nif.addressEntries()) {
            if (reachableFromOtherDesks(entry.ip()))
                out << entry.ip().toString();
        }
    }
    return out;
}

} // namespace Shell
