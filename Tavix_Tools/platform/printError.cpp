/*
 * Writes console text as local 8-bit bytes to stdout or stderr, flushing each write; an error
 * becomes one "ERROR: " line on stderr.
 */
#include "platform/printError.h"

#include <cstdio>

namespace tavix {

void printText(Console stream, const QString& text)
{
    std::FILE* file = stream == Console::out ? stdout : stderr;
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    std::fflush(file);
}

void printError(const QString& message)
{
    printText(Console::err, QStringLiteral("ERROR: ") + message + QLatin1Char('\n'));
}

} // namespace tavix
