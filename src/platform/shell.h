#pragma once

#include <QString>
#include <QStringList>

class QHostAddress;

// What the program asks of the desktop and the operating system: open a file
// or page with its default program, copy a file over another, the clipboard,
// and the machine's own addresses.
namespace Shell {

// Opens `path` (a file or folder, relative paths against the working folder)
// or a URL with the desktop's default program. False when nothing opened it.
bool openWithDefault(const QString &pathOrUrl);

// Copies `from` to `to`, replacing `to` when it exists. On failure `error`
// receives the reason and `to` is left as it was.
bool copyFileOverwrite(const QString &from, const QString &to, QString *error = nullptr);

QString clipboardText();
void setClipboardText(const QString &text);

QString hostName();
// Whether another desk can reach this machine at `address`: IPv4, neither
// loopback (127.x) nor link-local (169.254.x, what an interface gives itself
// without a network).
bool reachableFromOtherDesks(const QHostAddress &address);
// Dotted IPv4 addresses of the machine's interfaces that are up and that
// another desk can use, in interface order; empty on a machine without a
// network.
QStringList localIPv4Addresses();

} // namespace Shell
