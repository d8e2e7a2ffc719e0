#pragma once
// The property-list nodes that the keyed archive's writer, its reader and the binary check all
// handle, and the few facts of the format they share.

#include <QByteArray>
#include <QString>

#include <plist/plist.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavix {

// The version every keyed archive records under "$version".
inline constexpr std::int64_t archiveVersion = 100000;

QByteArray utf8(const QString& text);

plist_type typeOf(plist_t node);

// The text of a string node, up to a NUL character; none for any other node.
std::optional<QByteArray> stringValue(plist_t node);

// UTF-16 text as the property-list library decodes it (a lone surrogate its way): the library
// itself is asked, on a property list holding the text alone (`object` starts at the text's marker
// and ends with its last unit). None where the library reads no text there.
std::optional<QByteArray> libraryUtf16(std::string_view object);

} // namespace tavix
