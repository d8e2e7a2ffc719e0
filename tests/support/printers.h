#pragma once
// Readable failure messages: GoogleTest prints a QString or a QStringList as its text. In the global
// namespace, where argument-dependent lookup finds them for Qt's types.

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
