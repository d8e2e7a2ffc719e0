#include "platform/plistNodes.h"

#include <cstring>

namespace tavix {

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

plist_type typeOf(plist_t node)
{
    return node ? plist_get_node_type(node) : PLIST_NONE;
}

std::optional<QByteArray> stringValue(plist_t node)
{
    if (typeOf(node) != PLIST_STRING)
        return std::nullopt;
    // Not plist_get_string_val: it asserts that the stored length is the C length.
    uint64_t length = 0;
    const char* s = plist_get_string_ptr(node, &length);
    if (!s)
        return QByteArray();
    return QByteArray(s, static_cast<qsizetype>(strnlen(s, static_cast<std::size_t>(length))));
}

} // namespace tavix
