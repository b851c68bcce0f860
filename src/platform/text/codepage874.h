#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Thai code page 874 (Windows' Thai, a superset of TIS-620), for the files
// that other programs read in it. Qt has no converter for it; glibc's iconv
// does.
namespace Cp874 {

// nullopt when the text holds a character the code page cannot represent.
std::optional<QByteArray> encode(const QString &text);
std::optional<QString> decode(const QByteArray &bytes);

} // namespace Cp874
