/*
 * Builds and reads the message a start sends to the running copy. encode checks the limits first,
 * then joins each path's UTF-8 bytes with a zero byte after each and puts header in front; header
 * writes the magic and the payload length into eight bytes. decodePaths walks a received payload
 * one zero-terminated piece at a time and stops at the first broken rule, filling `why` through
 * the one refuse helper.
 */
#include "app/startRequest.h"

#include "platform/localization.h"

#include <QStringDecoder>
#include <QtEndian>

namespace tavix {

QByteArray StartRequest::header(const char* magic, qsizetype payloadBytes)
{
    // Takes exactly the four magic bytes without the string's terminating zero; resize then grows
    // to headerBytes, and bytes 4 to 7 get the length, so a 12-byte payload gives 00 00 00 0C
    // there.
    QByteArray bytes(magic, 4);
    bytes.resize(headerBytes);
    qToBigEndian<quint32>(quint32(payloadBytes), bytes.data() + 4);
    return bytes;
}

std::optional<QByteArray> StartRequest::encode(const QStringList& files)
{
    // Limits are checked before anything is built, so a list or path beyond them yields no message
    // at all.
    if (files.size() > maxFiles)
        return std::nullopt;
    QByteArray payload;
    for (const QString& file : files) {
        const QByteArray bytes = file.toUtf8();
        if (bytes.size() > maxPathBytes)
            return std::nullopt;
        payload += bytes;
        // Each path ends with its own zero, so an empty list gives an empty payload and the
        // message is the header alone.
        payload += '\0';
    }
    return header(magic, payload.size()) + payload;
}

std::optional<QStringList> StartRequest::decodePaths(QByteArrayView payload, QString* why)
{
    const auto refuse = [why](const char* key, std::optional<qsizetype> limit = {}) -> std::optional<QStringList> {
        if (why)
            *why = limit ? localizedString(key).arg(*limit) : localizedString(key);
        return std::nullopt;
    };
    QStringList paths;
    // An empty payload is a request with no paths, not an error.
    if (payload.isEmpty())
        return paths;
    // With a zero known to end the payload, indexOf below always finds one, so end is never -1.
    if (!payload.endsWith('\0'))
        return refuse(textKey("request.malformed"));
    qsizetype from = 0;
    while (from < payload.size()) {
        // Checked before each piece is read, so exactly maxFiles paths pass and one more is
        // refused.
        if (paths.size() == maxFiles)
            return refuse(textKey("request.tooManyFiles"), maxFiles);
        const qsizetype end = payload.indexOf('\0', from);
        const QByteArrayView piece = payload.sliced(from, end - from);
        // Two zeros in a row give an empty piece, which the slash check below refuses.
        from = end + 1;
        if (piece.size() > maxPathBytes)
            return refuse(textKey("request.pathTooLong"), maxPathBytes);
        // Only a path rooted at "/" names the same file in every process of the user; a Qt
        // resource path (":/...") or anything before the slash does not.
        if (!piece.startsWith('/'))
            return refuse(textKey("request.notAbsolute"));
        // A fresh stateless decoder for each piece, so hasError speaks of this piece only.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8(piece);
        if (utf8.hasError())
            return refuse(textKey("request.notUtf8"));
        paths << path;
    }
    return paths;
}

} // namespace tavix
