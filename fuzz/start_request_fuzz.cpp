// Feeds arbitrary bytes, as a peer on the socket sends them, to the reader and decoder of the
// requests that later starts (or any program of the user) send to the running copy: the frame with
// the length the peer announces, then the fields. Whatever the bytes, reading ends in a whole
// message or a refusal without keeping more than the limit, decoding in a request or a refusal
// with its reason, and a request it gives is within the limits: encoded again, it is the same
// bytes. The answer's decoder gets the same bytes for that request.
#include "app/process_edge/startRequest.h"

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
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The bytes in two pieces, as a connection may deliver them.
    MessageReader reader(MessageReader::Kind::request);
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[0]) % (bytes.size() + 1);
    reader.add(bytes.first(cut));
    const auto state = reader.add(bytes.sliced(cut));
    if (reader.message().size() > StartRequest::headerBytes + StartRequest::maxPayloadBytes)
        std::abort();
    if (state == MessageReader::State::refused && reader.why().isEmpty())
        std::abort();
    if (state == MessageReader::State::whole && reader.message() != bytes)
        std::abort();

    QString why;
    const auto request = StartRequest::decode(bytes, &why);
    if (!request) {
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    if (request->files.size() > StartRequest::maxFiles || request->refusals.size() > StartRequest::maxRefusals)
        std::abort();
    for (const QString& path : request->files)
        if (!path.startsWith(QLatin1Char('/')) || path.toUtf8().size() > StartRequest::maxPathBytes)
            std::abort();
    const auto again = request->encode();
    if (!again || *again != bytes)
        std::abort();
    (void)StartAnswer::decode(bytes, *request);
    return 0;
}
