#include "platform/plistNodes.h"

#include <cstring>
#include <string>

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

std::optional<QByteArray> libraryUtf16(std::string_view object)
{
    std::string bin("bplist00");
    bin.append(object);
    const std::uint64_t table = bin.size();
    bin.push_back(char(8)); // the one offset: the text right after the header
    bin.append(6, char(0));
    bin.push_back(char(1)); // offsets of one byte
    bin.push_back(char(1)); // references of one byte
    for (const std::uint64_t field : {std::uint64_t(1), std::uint64_t(0), table}) {
        for (int shift = 56; shift >= 0; shift -= 8)
            bin.push_back(char((field >> shift) & 0xFF));
    }
    plist_t node = nullptr;
    plist_from_bin(bin.data(), static_cast<uint32_t>(bin.size()), &node);
    std::optional<QByteArray> text = stringValue(node);
    if (node)
        plist_free(node);
    return text;
}

} // namespace tavix
