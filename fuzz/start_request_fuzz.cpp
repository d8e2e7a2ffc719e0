// Feeds arbitrary bytes to the decoder of the requests that later starts (or any program of the
// user) send to the running copy. Whatever the bytes, decoding ends in paths or a refusal, and the
// paths it gives are within the limits and rooted at "/": encoded again, they are the same bytes.
#include "app/startRequest.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavix;
    const QByteArrayView payload(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString why;
    const auto paths = StartRequest::decodePaths(payload, &why);
    if (!paths) {
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    if (paths->size() > StartRequest::maxFiles)
        std::abort();
    for (const QString& path : *paths)
        if (!path.startsWith(QLatin1Char('/')) || path.toUtf8().size() > maxPathBytes)
            std::abort();
    const auto again = StartRequest::encode(*paths);
    if (!again || again->sliced(StartRequest::headerBytes) != payload)
        std::abort();
    return 0;
}
