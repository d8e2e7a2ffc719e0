#pragma once
// What a start hands to the running copy: one message on its own connection, the four bytes "TVX1",
// the length of the rest as a 32-bit big-endian number (at most maxBytes), then every file path in
// UTF-8 followed by a zero byte; no path at all asks for a new window. A path begins with "/"
// (checked on the bytes as sent: no other form counts as absolute) and is at most maxPathBytes
// long; a message names at most maxFiles files. The running copy reads such messages from any peer
// of the user, so its decoder takes nothing on trust.

#include "app/commandLine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace tavix {

struct StartRequest {
    static constexpr char magic[] = "TVX1";
    static constexpr qsizetype headerBytes = 8;
    static constexpr qsizetype maxFiles = maxStartFiles;
    static constexpr qsizetype maxBytes = maxFiles * (maxPathBytes + 1);

    // A header: the magic and the length of what follows.
    static QByteArray header(const char* magic, qsizetype payloadBytes);

    // The message; none when it is beyond a limit.
    static std::optional<QByteArray> encode(const QStringList& files);
    // The paths of a message's payload, each checked on its bytes; none for a payload that is no
    // request (the reason, in the interface language, in `why`).
    static std::optional<QStringList> decodePaths(QByteArrayView payload, QString* why = nullptr);
};

} // namespace tavix
