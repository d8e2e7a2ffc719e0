// The binary property list by our own hand. Each object's encoding is fixed once it is made, but
// for lists and dictionaries: the size of their references follows from the object count, known
// only at the end, so they keep their references as numbers and are encoded by bytes().
#include "platform/binaryPlistWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tavix {

namespace {

constexpr BinaryPlistWriter::Ref noObject = std::numeric_limits<BinaryPlistWriter::Ref>::max();

// The format's markers: the high half of an object's first byte.
constexpr std::uint8_t falseMarker = 0x08;
constexpr std::uint8_t trueMarker = 0x09;
constexpr std::uint8_t integerMarker = 0x10;
constexpr std::uint8_t floatMarker = 0x22;  // 4 bytes
constexpr std::uint8_t doubleMarker = 0x23; // 8 bytes
constexpr std::uint8_t dataMarker = 0x40;
constexpr std::uint8_t asciiMarker = 0x50;
constexpr std::uint8_t utf16Marker = 0x60;
constexpr std::uint8_t uidMarker = 0x80;
constexpr std::uint8_t arrayMarker = 0xA0;
constexpr std::uint8_t dictMarker = 0xD0;

// The fewest bytes of 1, 2, 4 and 8 that hold the value.
unsigned widthOf(std::uint64_t value)
{
    if (value <= 0xFF)
        return 1;
    if (value <= 0xFFFF)
        return 2;
    if (value <= 0xFFFFFFFF)
        return 4;
    return 8;
}

// The fewest bytes that hold the value, for a reference or an offset (any of 1 to 8).
unsigned bytesOf(std::uint64_t value)
{
    unsigned bytes = 1;
    while (bytes < 8 && value >> (8 * bytes) != 0)
        ++bytes;
    return bytes;
}

unsigned log2Of(unsigned width)
{
    return width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : 3;
}

// The bytes of a count after a marker: none within the marker, else an integer object.
unsigned countBytes(std::uint64_t count)
{
    return count < 15 ? 0 : 1 + widthOf(count);
}

void putBigEndian(char* out, std::uint64_t value, unsigned bytes)
{
    for (unsigned i = 0; i < bytes; ++i)
        out[i] = char((value >> (8 * (bytes - 1 - i))) & 0xFF);
}

std::uint32_t hashOf(const char* bytes, std::size_t size)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ std::uint8_t(bytes[i])) * 16777619u;
    // FNV carries a byte only towards the higher bits, and the table takes the lower ones: reals
    // that differ in their first bytes alone would crowd together without this final mix.
    hash ^= hash >> 16;
    hash *= 0x85EBCA6Bu;
    hash ^= hash >> 13;
    hash *= 0xC2B2AE35u;
    hash ^= hash >> 16;
    return hash;
}

} // namespace

void BinaryPlistWriter::appendBigEndian(std::uint64_t value, unsigned bytes)
{
    const std::size_t at = scalars_.size();
    scalars_.resize(at + bytes);
    putBigEndian(scalars_.data() + at, value, bytes);
}

void BinaryPlistWriter::appendCount(std::uint8_t marker, std::uint64_t count)
{
    if (count < 15) {
        scalars_.push_back(char(marker | count));
        return;
    }
    scalars_.push_back(char(marker | 0x0F));
    const unsigned width = widthOf(count);
    scalars_.push_back(char(integerMarker | log2Of(width)));
    appendBigEndian(count, width);
}

BinaryPlistWriter::Ref BinaryPlistWriter::add(Object object)
{
    objects_.push_back(object);
    return Ref(objects_.size() - 1);
}

BinaryPlistWriter::Ref BinaryPlistWriter::uniqueScalar(std::size_t start)
{
    const char* bytes = scalars_.data() + start;
    const std::size_t size = scalars_.size() - start;
    const std::uint32_t hash = hashOf(bytes, size);
    if ((scalarCount_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> grown(std::max<std::size_t>(1024, slots_.size() * 2));
        for (const Slot& slot : slots_) {
            if (slot.ref == noObject)
                continue;
            std::size_t i = slot.hash & (grown.size() - 1);
            while (grown[i].ref != noObject)
                i = (i + 1) & (grown.size() - 1);
            grown[i] = slot;
        }
        slots_ = std::move(grown);
    }
    std::size_t i = hash & (slots_.size() - 1);
    for (; slots_[i].ref != noObject; i = (i + 1) & (slots_.size() - 1)) {
        const Object& seen = objects_[slots_[i].ref];
        if (slots_[i].hash == hash && seen.count == size && std::memcmp(scalars_.data() + seen.at, bytes, size) == 0) {
            scalars_.resize(start);
            return slots_[i].ref;
        }
    }
    const Ref ref = add({start, std::uint32_t(size), Kind::scalar});
    slots_[i] = {hash, ref};
    ++scalarCount_;
    return ref;
}

BinaryPlistWriter::Ref BinaryPlistWriter::integer(std::int64_t value)
{
    const std::size_t start = scalars_.size();
    // A negative integer takes 8 bytes, two's complement: shorter integers are unsigned.
    const unsigned width = value < 0 ? 8 : widthOf(std::uint64_t(value));
    scalars_.push_back(char(integerMarker | log2Of(width)));
    appendBigEndian(std::uint64_t(value), width);
    return uniqueScalar(start);
}

BinaryPlistWriter::Ref BinaryPlistWriter::real(double value)
{
    const std::size_t start = scalars_.size();
    // A real that a float holds exactly takes 4 bytes, as the files written before took it.
    const bool inFloatRange = std::isinf(value) || std::fabs(value) <= std::numeric_limits<float>::max();
    const float single = inFloatRange ? static_cast<float>(value) : 0.0f;
    if (inFloatRange && static_cast<double>(single) == value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &single, sizeof bits);
        scalars_.push_back(char(floatMarker));
        appendBigEndian(bits, 4);
    } else {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        scalars_.push_back(char(doubleMarker));
        appendBigEndian(bits, 8);
    }
    return uniqueScalar(start);
}

BinaryPlistWriter::Ref BinaryPlistWriter::boolean(bool value)
{
    const std::size_t start = scalars_.size();
    scalars_.push_back(char(value ? trueMarker : falseMarker));
    return uniqueScalar(start);
}

BinaryPlistWriter::Ref BinaryPlistWriter::uid(std::uint64_t value)
{
    // The UIDs of an archive count its objects: found by their value, not by a search.
    const bool counted = value < (std::uint64_t(1) << 32);
    if (counted && value < uids_.size() && uids_[value] != noObject)
        return uids_[value];
    const std::size_t start = scalars_.size();
    const unsigned width = widthOf(value);
    scalars_.push_back(char(uidMarker | (width - 1)));
    appendBigEndian(value, width);
    if (!counted)
        return uniqueScalar(start);
    if (value >= uids_.size())
        uids_.resize(std::max<std::size_t>(value + 1, uids_.size() * 2), noObject);
    uids_[value] = add({start, std::uint32_t(scalars_.size() - start), Kind::scalar});
    return uids_[value];
}

BinaryPlistWriter::Ref BinaryPlistWriter::text(QStringView text)
{
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text = text.first(nul);
    const char16_t* units = text.utf16();
    const std::size_t length = std::size_t(text.size());
    // A surrogate without its other half is no character: it is written as "?", as a conversion
    // to UTF-8 makes it.
    const auto unitAt = [&](std::size_t i) -> char16_t {
        const char16_t u = units[i];
        if (u < 0xD800 || u > 0xDFFF)
            return u;
        const bool high = u <= 0xDBFF;
        const bool paired = high ? i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF
                                 : i > 0 && units[i - 1] >= 0xD800 && units[i - 1] <= 0xDBFF;
        return paired ? u : u'?';
    };
    bool ascii = true;
    for (std::size_t i = 0; i < length && ascii; ++i)
        ascii = unitAt(i) < 0x80;
    const std::size_t start = scalars_.size();
    if (ascii) {
        appendCount(asciiMarker, length);
        for (std::size_t i = 0; i < length; ++i)
            scalars_.push_back(char(unitAt(i)));
    } else {
        appendCount(utf16Marker, length);
        for (std::size_t i = 0; i < length; ++i)
            appendBigEndian(unitAt(i), 2);
    }
    return uniqueScalar(start);
}

BinaryPlistWriter::Ref BinaryPlistWriter::data(const char* bytes, std::size_t size)
{
    const std::size_t start = scalars_.size();
    appendCount(dataMarker, size);
    scalars_.insert(scalars_.end(), bytes, bytes + size);
    return uniqueScalar(start);
}

BinaryPlistWriter::Ref BinaryPlistWriter::array(std::span<const Ref> items)
{
    const std::size_t at = refs_.size();
    refs_.insert(refs_.end(), items.begin(), items.end());
    return add({at, std::uint32_t(items.size()), Kind::array});
}

BinaryPlistWriter::Ref BinaryPlistWriter::dict(std::span<const std::pair<Ref, Ref>> entries)
{
    const std::size_t at = refs_.size();
    refs_.resize(at + 2 * entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        refs_[at + i] = entries[i].first;
        refs_[at + entries.size() + i] = entries[i].second;
    }
    return add({at, std::uint32_t(entries.size()), Kind::dict});
}

QByteArray BinaryPlistWriter::bytes(Ref top, const std::function<void(double)>& progress) const
{
    const std::uint64_t count = objects_.size();
    const unsigned refSize = bytesOf(count == 0 ? 0 : count - 1);
    const auto sizeOf = [&](const Object& o) -> std::uint64_t {
        if (o.kind == Kind::scalar)
            return o.count;
        const std::uint64_t refs = o.kind == Kind::dict ? 2 * std::uint64_t(o.count) : o.count;
        return 1 + countBytes(o.count) + refs * refSize;
    };
    std::uint64_t lastOffset = 8;
    std::uint64_t tableOffset = 8;
    for (const Object& o : objects_) {
        lastOffset = tableOffset;
        tableOffset += sizeOf(o);
    }
    const unsigned offsetSize = bytesOf(lastOffset);
    QByteArray out(qsizetype(tableOffset + count * offsetSize + 32), Qt::Uninitialized);
    char* const begin = out.data();
    std::memcpy(begin, "bplist00", 8);
    char* p = begin + 8;
    char* table = begin + tableOffset;
    constexpr std::uint64_t reportEvery = 1 << 16;
    for (std::uint64_t i = 0; i < count; ++i) {
        const Object& o = objects_[i];
        putBigEndian(table + i * offsetSize, std::uint64_t(p - begin), offsetSize);
        if (o.kind == Kind::scalar) {
            std::memcpy(p, scalars_.data() + o.at, o.count);
            p += o.count;
        } else {
            const std::uint8_t marker = o.kind == Kind::dict ? dictMarker : arrayMarker;
            if (o.count < 15) {
                *p++ = char(marker | o.count);
            } else {
                *p++ = char(marker | 0x0F);
                const unsigned width = widthOf(o.count);
                *p++ = char(integerMarker | log2Of(width));
                putBigEndian(p, o.count, width);
                p += width;
            }
            const std::uint64_t refs = o.kind == Kind::dict ? 2 * std::uint64_t(o.count) : o.count;
            for (std::uint64_t r = 0; r < refs; ++r, p += refSize)
                putBigEndian(p, refs_[o.at + r], refSize);
        }
        if (progress && (i + 1) % reportEvery == 0)
            progress(double(i + 1) / double(count));
    }
    char* trailer = table + count * offsetSize;
    std::memset(trailer, 0, 6);
    trailer[6] = char(offsetSize);
    trailer[7] = char(refSize);
    putBigEndian(trailer + 8, count, 8);
    putBigEndian(trailer + 16, top, 8);
    putBigEndian(trailer + 24, tableOffset, 8);
    return out;
}

} // namespace tavix
