#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Scans a picture with zbarimg (zbar-tools) and gives the decoded codes,
// one per symbol found. available() is false where zbarimg is not installed.
namespace BarcodeScan {

bool available();
QStringList scan(const QImage &image);

} // namespace BarcodeScan
