#pragma once

#include <QString>
#include <ostream>

// Failures show the text itself (Thai included) instead of its bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
