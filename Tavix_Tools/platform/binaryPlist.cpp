/*
 * Reads a bplist00 buffer in place. open() checks the header and the 32-byte trailer and loads the
 * offset table; after that each Node is an index into that table, and each accessor decodes the
 * marker byte at that object's offset. Counts, references and payloads are big-endian integers
 * whose widths come from the trailer and the markers. UTF-16 keys are decoded once and cached, so
 * the views handed out for them stay valid.
 */
#include "platform/binaryPlist.h"

#include "platform/plistNodes.h"

#include <plist/plist.h>

#include <cstring>

namespace tavix {

// Big-endian: bytes 0x01 0x02 with n = 2 give 258. n is at most 8, so the value fits.
std::uint64_t BinaryPlist::be(const unsigned char* p, unsigned n)
{
    std::uint64_t v = 0;
    for (unsigned i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

bool BinaryPlist::open(const QByteArray& bytes)
{
    data_ = reinterpret_cast<const unsigned char*>(bytes.constData());
    size_ = std::size_t(bytes.size());
    if (size_ < 8 + 32 || std::memcmp(data_, "bplist00", 8) != 0)
        return false;
    // Trailer layout: byte 6 is the offset width, byte 7 is the reference width, and the three
    // 8-byte fields that follow are the object count, the top object and the offset table's
    // position.
    const unsigned char* trailer = data_ + size_ - 32;
    const unsigned offsetSize = trailer[6];
    refSize_ = trailer[7];
    const std::uint64_t count = be(trailer + 8, 8);
    const std::uint64_t top = be(trailer + 16, 8);
    tableOffset_ = be(trailer + 24, 8);
    const std::uint64_t end = size_ - 32;
    // The count must stay below the none sentinel so every index fits a Node and stays distinct
    // from none. The table must lie between the header and the trailer, and the subtraction form
    // keeps count * offsetSize from being compared after a wrapped sum.
    if (offsetSize < 1 || offsetSize > 8 || refSize_ < 1 || refSize_ > 8 || count == 0 || top >= count
        || count >= none.index || tableOffset_ < 8 || tableOffset_ > end || count * offsetSize > end - tableOffset_)
        return false;
    offsets_.resize(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        offsets_[i] = be(data_ + tableOffset_ + i * offsetSize, offsetSize);
        // Every object must start past the 8-byte header and before the offset table.
        if (offsets_[i] < 8 || offsets_[i] >= tableOffset_)
            return false;
    }
    top_ = Node{std::uint32_t(top)};
    return true;
}

BinaryPlist::Type BinaryPlist::type(Node node) const
{
    // Only type() guards the index; the other accessors index offsets_ directly.
    if (node.index >= offsets_.size())
        return Type::none;
    const unsigned char marker = data_[offsets_[node.index]];
    switch (marker >> 4) {
    // 0x08 and 0x09 are false and true; other markers with a high nibble of 0 are not told apart.
    case 0x0: return marker == 0x08 || marker == 0x09 ? Type::boolean : Type::other;
    case 0x1: return Type::integer;
    case 0x2: return Type::real;
    case 0x3: return Type::date;
    case 0x4: return Type::data;
    case 0x5:
    case 0x6: return Type::string;
    case 0x8: return Type::uid;
    case 0xA: return Type::array;
    case 0xD: return Type::dict;
    default: return Type::other;
    }
}

std::uint64_t BinaryPlist::integerBits(Node node) const
{
    const std::uint64_t p = offsets_[node.index];
    // The low nibble is the log2 of the byte width: marker 0x12 gives 4 bytes.
    const unsigned width = 1u << (data_[p] & 0x0F);
    // A 16-byte integer: the library keeps its low 64 bits.
    return width == 16 ? be(data_ + p + 9, 8) : be(data_ + p + 1, width);
}

bool BinaryPlist::eightByteInteger(Node node) const
{
    return data_[offsets_[node.index]] == 0x13;
}

double BinaryPlist::real(Node node) const
{
    const std::uint64_t p = offsets_[node.index];
    // A low nibble of 2 means a 4-byte float; otherwise an 8-byte double is read.
    if ((data_[p] & 0x0F) == 2) {
        const auto bits = std::uint32_t(be(data_ + p + 1, 4));
        float f = 0;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    const std::uint64_t bits = be(data_ + p + 1, 8);
    double d = 0;
    std::memcpy(&d, &bits, 8);
    return d;
}

bool BinaryPlist::boolean(Node node) const
{
    return data_[offsets_[node.index]] == 0x09;
}

std::uint64_t BinaryPlist::uid(Node node) const
{
    const std::uint64_t p = offsets_[node.index];
    // A UID's low nibble is its byte count minus one: marker 0x81 gives a 2-byte value.
    return be(data_ + p + 1, (data_[p] & 0x0F) + 1u);
}

std::uint64_t BinaryPlist::content(Node node, std::uint64_t* n) const
{
    std::uint64_t p = offsets_[node.index];
    *n = data_[p++] & 0x0F;
    // A nibble of 0x0F means an integer object follows with the real count. For example, 0x5F 0x10
    // 0x14 gives a count of 20, and the content starts 3 bytes after the marker.
    if (*n == 0x0F) {
        const unsigned bytes = 1u << (data_[p] & 0x0F);
        *n = be(data_ + p + 1, bytes);
        p += 1 + bytes;
    }
    return p;
}

QByteArray BinaryPlist::text(Node node) const
{
    std::uint64_t n = 0;
    const std::uint64_t p = content(node, &n);
    // A high nibble of 5 is one byte per character; otherwise n counts 2-byte big-endian units.
    if ((data_[offsets_[node.index]] >> 4) == 0x5) {
        const char* s = reinterpret_cast<const char*>(data_ + p);
        return QByteArray(s, qsizetype(strnlen(s, std::size_t(n))));
    }
    // Plain UTF-16 (no surrogate) is decoded here; anything else as the library decodes it.
    QString plain;
    plain.reserve(qsizetype(n));
    for (std::uint64_t i = 0; i < n; ++i) {
        const char16_t unit = char16_t(be(data_ + p + 2 * i, 2));
        if (unit == 0)
            break;
        if (QChar::isSurrogate(unit)) {
            // The whole object, from its marker to the end of its units, is handed over so the
            // library decodes it with its own surrogate handling.
            return libraryUtf16(std::string_view(reinterpret_cast<const char*>(data_ + offsets_[node.index]),
                                                 std::size_t(p + 2 * n - offsets_[node.index])))
                .value_or(QByteArray());
        }
        plain.append(QChar(unit));
    }
    return plain.toUtf8();
}

std::string_view BinaryPlist::data(Node node) const
{
    std::uint64_t n = 0;
    const std::uint64_t p = content(node, &n);
    return std::string_view(reinterpret_cast<const char*>(data_ + p), std::size_t(n));
}

std::size_t BinaryPlist::count(Node node) const
{
    std::uint64_t n = 0;
    content(node, &n);
    return std::size_t(n);
}

BinaryPlist::Node BinaryPlist::element(Node array, std::size_t i) const
{
    std::uint64_t n = 0;
    const std::uint64_t p = content(array, &n);
    return i < n ? Node{std::uint32_t(be(data_ + p + i * refSize_, refSize_))} : none;
}

BinaryPlist::Node BinaryPlist::key(Node dict, std::size_t i) const
{
    return element(dict, i);
}

BinaryPlist::Node BinaryPlist::value(Node dict, std::size_t i) const
{
    std::uint64_t n = 0;
    const std::uint64_t p = content(dict, &n);
    // A dictionary stores its n key references first and then its n value references. With n = 3
    // and i = 1, the value reference sits at p + 4 * refSize_.
    return i < n ? Node{std::uint32_t(be(data_ + p + (n + i) * refSize_, refSize_))} : none;
}

std::string_view BinaryPlist::keyText(Node key) const
{
    std::uint64_t n = 0;
    const std::uint64_t p = content(key, &n);
    if ((data_[offsets_[key.index]] >> 4) == 0x5) {
        const std::string_view text(reinterpret_cast<const char*>(data_ + p), std::size_t(n));
        return text.substr(0, text.find('\0'));
    }
    // The cached string lives in a map node, whose storage stays put when the map grows, so the
    // returned view stays valid as long as this object lives.
    const auto [hit, fresh] = wideKeys_.try_emplace(key.index);
    if (fresh)
        hit->second = text(key).toStdString();
    return hit->second;
}

BinaryPlist::Node BinaryPlist::valueFor(Node dict, std::string_view key) const
{
    std::uint64_t n = 0;
    const std::uint64_t p = content(dict, &n);
    const std::string_view wanted = key.substr(0, key.find('\0'));
    // A linear scan in stored order; a key that is not a string never matches, and the first equal
    // key wins.
    for (std::uint64_t i = 0; i < n; ++i) {
        const Node k = Node{std::uint32_t(be(data_ + p + i * refSize_, refSize_))};
        if (type(k) == Type::string && keyText(k) == wanted)
            return Node{std::uint32_t(be(data_ + p + (n + i) * refSize_, refSize_))};
    }
    return none;
}

} // namespace tavix
