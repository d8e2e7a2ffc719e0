#include "platform/printError.h"

#include <cstdio>

namespace tavix {

void printError(const QString& message)
{
    const QByteArray line = "ERROR: " + message.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace tavix
