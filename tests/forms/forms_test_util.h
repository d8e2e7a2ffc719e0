#pragma once
// Readable failure messages for the form tests.
#include "platform/numbers.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A number as the user types and sees it in a number field: with the system's decimal separator.
inline QString inField(const char* text)
{
    return QString::fromLatin1(text).replace(QChar('.'), tavix::NumberFieldFormatter::systemDecimalSeparator());
}
