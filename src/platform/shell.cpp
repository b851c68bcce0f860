/*
 * Wraps desktop and network services for the rest of the program: opening files and links, copying
 * files, the clipboard, and the names and addresses of this machine. The functions keep no state
 * between calls.
 */
#include "platform/shell.h"

#include "platform/text/filewrite.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QUrl>

namespace Shell {

bool openWithDefault(const QString &pathOrUrl)
{
    const QUrl asUrl(pathOrUrl, QUrl::StrictMode);
    // A one-letter scheme is taken for a drive: "C:/a.txt" parses as a URL with the scheme "c",
    // yet has to open as a file.
    if (asUrl.isValid() && !asUrl.scheme().isEmpty() && asUrl.scheme().size() > 1)
        return QDesktopServices::openUrl(asUrl);
    // A relative path is resolved against the current directory first, since a file URL needs a
    // full path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath()));
}

bool copyFileOverwrite(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source.errorString();
        return false;
    }
    // Written beside the target, checked, and only then renamed over it: a
    // failed copy (a full disk) leaves the old picture where it was.
    return FileWrite::replaceFrom(to, source, error);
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
    // Link-local addresses are left out with loopback ones: they hold on the local link alone and
    // are not routed.
    return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
           !address.isLinkLocal();
}

QStringList localIPv4Addresses()
{
    QStringList out;
    for (const QNetworkInterface &nif : QNetworkInterface::allInterfaces()) {
        // An interface that is down may still list addresses, which nobody could connect to.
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
