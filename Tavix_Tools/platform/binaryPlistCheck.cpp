/*
 * Checks a binary property list (an 8-byte "bplist00" header, objects, an offset table and a
 * 32-byte trailer) before the keyed archive's reader uses it. run() reads the trailer, bounds
 * every offset, then visit() walks depth-first from the top object: it tracks each object's state
 * to catch cycles, tests scalar markers and container counts against the offset table, and calls
 * checkKeys() on every dictionary it reaches. The first damage lands in reason_. Bad keys and
 * texts holding a NUL collect in trouble_ and withNul_ by object index, and placeBadKeys() turns
 * them into UIDs of "$objects". The accessors mean something only after run().
 */
#include "platform/binaryPlistCheck.h"

#include "platform/plistNodes.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace tavix {

BinaryPlistCheck::BinaryPlistCheck(const char* data, std::size_t size)
    : data_(reinterpret_cast<const unsigned char*>(data))
    , size_(size)
{
}

QString BinaryPlistCheck::run()
{
    if (size_ < 8 + 32 || std::memcmp(data_, "bplist00", 8) != 0)
        return systemLocalizedString("reader.archive.notPropertyList");
    // The trailer holds the offset size at byte 6 and the reference size at byte 7, then three
    // big-endian 8-byte fields: the object count, the top object's index and where the offset
    // table starts.
    const unsigned char* trailer = data_ + size_ - 32;
    offsetSize_ = trailer[6];
    refSize_ = trailer[7];
    const std::uint64_t count = be(trailer + 8, 8);
    const std::uint64_t top = be(trailer + 16, 8);
    tableOffset_ = be(trailer + 24, 8);
    if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8)
        return damaged();
    if (count == 0 || top >= count)
        return damaged();
    // This is tested before offsets_ and state_ are sized from count, so an oversized count is
    // refused before anything is allocated for it.
    if (count > KeyedUnarchiver::maxObjects) {
        limit_ = ArchiveLimits::Limit::objects;
        return systemLocalizedString("reader.archive.tooManyObjects").arg(KeyedUnarchiver::maxObjects);
    }
    const std::uint64_t end = size_ - 32;
    // The table is bounded by subtraction rather than by adding to tableOffset_. For example, with
    // end 68, tableOffset_ 60 and offsetSize_ 2, four offsets take 8 bytes and fit, while five
    // take 10 and are damage.
    if (tableOffset_ < 8 || tableOffset_ > end || count * offsetSize_ > end - tableOffset_)
        return damaged();
    offsets_.resize(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        offsets_[i] = be(data_ + tableOffset_ + i * offsetSize_, offsetSize_);
        // Every object starts between the header and the table, so each marker byte read later
        // lies within the data. Payload lengths are bounded against tableOffset_ where they are
        // read.
        if (offsets_[i] < 8 || offsets_[i] >= tableOffset_)
            return damaged();
    }
    state_.assign(count, 0);
    // objectTable_ is set before visit() so that visit() can leave "$objects" out of the list
    // measures. envelopeValue() needs offsets_ filled.
    objectTable_ = envelopeValue(top, "$objects");
    if (objectTable_ != noObject && (data_[offsets_[objectTable_]] >> 4) == 0xA) {
        std::uint64_t q = offsets_[objectTable_] + 1;
        std::uint64_t objects = data_[offsets_[objectTable_]] & 0x0F;
        // If the count cannot be read, objectCount_ stays 0. visit() then meets the same bad count
        // and reports damage.
        if (readCount(q, objects))
            objectCount_ = objects;
        // The archive's own table counts objects, however the property list shares them.
        if (objectCount_ > KeyedUnarchiver::maxObjects) {
            limit_ = ArchiveLimits::Limit::objects;
            return systemLocalizedString("reader.archive.tooManyObjects").arg(KeyedUnarchiver::maxObjects);
        }
    }
    // visit() stops at the first damage and leaves it in reason_, which outranks any key trouble.
    visit(top, 0);
    if (!reason_.isEmpty())
        return reason_;
    // placeBadKeys() returns an empty string when every troubled dictionary has a UID.
    if (!trouble_.empty() || !withNul_.empty())
        return placeBadKeys(top);
    return {};
}

std::optional<std::string> BinaryPlistCheck::keyText(std::uint64_t index)
{
    std::uint64_t p = offsets_[index];
    const unsigned char marker = data_[p++];
    std::uint64_t n = marker & 0x0F;
    const unsigned type = marker >> 4;
    // The length is counted in units: 2 bytes each for UTF-16 (0x6), 1 for ASCII (0x5). With 11
    // bytes left before the table, at most 5 UTF-16 units fit.
    if ((type != 0x5 && type != 0x6) || !readCount(p, n) || n > (tableOffset_ - p) / (type == 0x6 ? 2 : 1))
        return std::nullopt;
    if (type == 0x5)
        return std::string(reinterpret_cast<const char*>(data_ + p), n);
    return utf16Text(data_ + p, n).toStdString();
}

QString BinaryPlistCheck::utf16Text(const unsigned char* text, std::uint64_t units)
{
    QString result;
    result.reserve(qsizetype(units));
    for (std::uint64_t i = 0; i < units; ++i)
        result.append(QChar(char16_t(be(text + 2 * i, 2))));
    return result;
}

std::string_view BinaryPlistCheck::wideKey(std::uint64_t index, std::uint64_t textStart, std::uint64_t units)
{
    // The decoding is cached per key object. The string_view returned points into the map's node,
    // which stays put when the map rehashes, so views kept in keys_ remain valid.
    const auto [hit, fresh] = wideKeys_.try_emplace(index);
    if (!fresh)
        return hit->second;
    const std::uint64_t start = offsets_[index];
    const std::optional<QByteArray> text = libraryUtf16(
        std::string_view(reinterpret_cast<const char*>(data_ + start), std::size_t(textStart - start + 2 * units)));
    hit->second = text ? text->toStdString() : utf16Text(data_ + textStart, units).toStdString();
    // The cut matches the ASCII case in checkKeys(), where asRead also stops at the first NUL.
    const std::size_t nul = hit->second.find('\0');
    if (nul != std::string::npos)
        hit->second.resize(nul);
    return hit->second;
}

QString BinaryPlistCheck::shownKey(std::uint64_t index)
{
    std::uint64_t p = offsets_[index];
    const unsigned char marker = data_[p++];
    std::uint64_t n = marker & 0x0F;
    // shownKey() is called only for keys that checkKeys() accepted, whose count already passed
    // readCount() and the bound.
    readCount(p, n);
    QString text = (marker >> 4) == 0x5 ? QString::fromLatin1(reinterpret_cast<const char*>(data_ + p), qsizetype(n))
                                        : utf16Text(data_ + p, n);
    return text.replace(QChar(0), QStringLiteral("\\x00"));
}

void BinaryPlistCheck::checkKeys(std::uint64_t index, std::uint64_t p, std::uint64_t n)
{
    // The objects of one class name the same key objects in the same order: a list of keys
    // found sound once is sound again.
    const std::string_view refs(reinterpret_cast<const char*>(data_ + p), n * refSize_);
    // The raw reference bytes serve as the identity: two dictionaries naming the same key objects
    // in the same order compare equal.
    if (std::find(soundKeys_.begin(), soundKeys_.end(), refs) != soundKeys_.end())
        return;
    keys_.clear();
    bool nul = false;
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t key = be(data_ + p + i * refSize_, refSize_);
        std::uint64_t q = offsets_[key];
        const unsigned char marker = data_[q++];
        std::uint64_t length = marker & 0x0F;
        const unsigned type = marker >> 4;
        // A key that runs past the objects is damage its own visit finds.
        if ((type != 0x5 && type != 0x6) || !readCount(q, length)
            || length > (tableOffset_ - q) / (type == 0x6 ? 2 : 1))
            continue;
        const bool holdsNul = containsNul(data_ + q, length, type == 0x6 ? 2 : 1);
        std::string_view asRead;
        if (type == 0x5) {
            asRead = std::string_view(reinterpret_cast<const char*>(data_ + q), length);
            asRead = asRead.substr(0, asRead.find('\0'));
        } else {
            asRead = wideKey(key, q, length);
        }
        keys_.push_back({asRead, key, holdsNul});
        nul = nul || holdsNul;
    }
    // Sorting puts equal keys next to each other. `twice` holds only at the first key of a run.
    // For sorted keys a, a, a, b, index 0 records "a" with times 3, and index 1 records nothing
    // because the key before it is equal.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.asRead < b.asRead; });
    KeyedUnarchiver::KeyTrouble trouble;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const bool twice = i + 1 < keys_.size() && keys_[i + 1].asRead == keys_[i].asRead
                           && (i == 0 || keys_[i - 1].asRead != keys_[i].asRead);
        if (twice) {
            int times = 1;
            while (i + times < keys_.size() && keys_[i + times].asRead == keys_[i].asRead)
                ++times;
            trouble.keys.push_back({std::string(keys_[i].asRead),
                                    QString::fromUtf8(keys_[i].asRead.data(), qsizetype(keys_[i].asRead.size())), false,
                                    times});
        }
        // A key holding a NUL gets its own entry, in addition to any entry for being given twice.
        if (keys_[i].nul)
            trouble.keys.push_back({std::string(keys_[i].asRead), shownKey(keys_[i].index), true});
    }
    if (trouble.keys.empty()) {
        // Capped at 16 so that the linear search at the start stays short.
        if (soundKeys_.size() < 16)
            soundKeys_.push_back(refs);
        return;
    }
    // The reader cannot ask the library for the keys of such an object (it would stop the
    // program at a NUL): it takes them from here.
    if (nul) {
        // The keys are sorted, so comparing with the last entry leaves one copy of each distinct
        // key.
        for (const Key& key : keys_)
            if (trouble.allKeys.empty() || trouble.allKeys.back() != key.asRead)
                trouble.allKeys.emplace_back(key.asRead);
    }
    // visit() reaches each dictionary once, so each index is entered once.
    trouble_.emplace(index, std::move(trouble));
}

std::uint64_t BinaryPlistCheck::envelopeValue(std::uint64_t top, const char* key)
{
    std::uint64_t p = offsets_[top];
    std::uint64_t n = data_[p] & 0x0F;
    // A dictionary holds n key references followed by n value references. With n 2 and refSize_ 1,
    // keys are at p and p+1 and values at p+2 and p+3.
    if ((data_[p++] >> 4) != 0xD || !readCount(p, n) || n > (tableOffset_ - p) / refSize_ / 2)
        return noObject;
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t k = be(data_ + p + i * refSize_, refSize_);
        const std::uint64_t v = be(data_ + p + (n + i) * refSize_, refSize_);
        // envelopeValue() runs before visit() has checked the references, so each one is bounded
        // here.
        if (k < offsets_.size() && v < offsets_.size() && keyText(k) == std::string(key))
            return v;
    }
    return noObject;
}

QString BinaryPlistCheck::placeBadKeys(std::uint64_t top)
{
    std::uint64_t p = offsets_[top];
    std::uint64_t n = data_[p] & 0x0F;
    if ((data_[p++] >> 4) != 0xD || !readCount(p, n))
        return damaged();
    std::optional<std::uint64_t> objects;
    std::optional<std::uint64_t> topKey;
    // visit() has by now checked every reference of the top dictionary, so these reads stay within
    // offsets_. Only the first "$objects" and the first "$top" count.
    for (std::uint64_t i = 0; i < n; ++i) {
        const auto key = keyText(be(data_ + p + i * refSize_, refSize_));
        if (key == std::string("$objects") && !objects)
            objects = be(data_ + p + (n + i) * refSize_, refSize_);
        if (key == std::string("$top") && !topKey)
            topKey = be(data_ + p + (n + i) * refSize_, refSize_);
    }
    // Trouble in the top dictionary or in the value of "$top" refuses the archive, quoting that
    // dictionary's first bad key.
    for (const std::optional<std::uint64_t>& envelope : {std::optional<std::uint64_t>(top), topKey}) {
        if (!envelope)
            continue;
        if (const auto hit = trouble_.find(*envelope); hit != trouble_.end())
            return systemLocalizedString("reader.archive.envelopeKeyBad").arg(hit->second.keys.front().shown);
    }
    std::unordered_set<std::uint64_t> placed;
    if (objects && (data_[offsets_[*objects]] >> 4) == 0xA) {
        std::uint64_t q = offsets_[*objects];
        std::uint64_t count = data_[q++] & 0x0F;
        if (readCount(q, count)) {
            // The position in "$objects" is the UID, so trouble is re-keyed from object index to
            // position.
            for (std::uint64_t uid = 0; uid < count; ++uid) {
                const std::uint64_t index = be(data_ + q + uid * refSize_, refSize_);
                if (const auto hit = trouble_.find(index); hit != trouble_.end()) {
                    troubleByUid_.emplace(uid, hit->second);
                    placed.insert(index);
                }
                if (const auto hit = withNul_.find(index); hit != withNul_.end())
                    textsWithNul_.emplace(uid, hit->second);
            }
        }
    }
    // A troubled dictionary that is not itself an entry of "$objects" cannot be placed, and the
    // data counts as damaged.
    return placed.size() == trouble_.size() ? QString() : damaged();
}

std::uint64_t BinaryPlistCheck::be(const unsigned char* p, unsigned n)
{
    std::uint64_t v = 0;
    for (unsigned i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}


bool BinaryPlistCheck::containsNul(const unsigned char* text, std::uint64_t units, std::uint64_t unitSize)
{
    for (std::uint64_t i = 0; i < units; ++i) {
        bool zero = true;
        for (std::uint64_t b = 0; b < unitSize; ++b)
            zero = zero && text[i * unitSize + b] == 0;
        if (zero)
            return true;
    }
    return false;
}

bool BinaryPlistCheck::readCount(std::uint64_t& p, std::uint64_t& n)
{
    if (n != 0x0F)
        return true;
    // The count is an integer object of 1, 2, 4 or 8 bytes. For example, 0x11 is followed by 2
    // bytes.
    if (p >= tableOffset_ || (data_[p] >> 4) != 0x1 || (data_[p] & 0x0F) > 3)
        return false;
    const unsigned bytes = 1u << (data_[p] & 0x0F);
    ++p;
    if (bytes > tableOffset_ - p)
        return false;
    n = be(data_ + p, bytes);
    p += bytes;
    return true;
}

void BinaryPlistCheck::visit(std::uint64_t index, int depth)
{
    // This runs before state_ is touched, so a too-deep object is never marked.
    if (depth > KeyedUnarchiver::maxDepth * 2) {
        reason_ = systemLocalizedString("reader.archive.nestedTooDeeply");
        return;
    }
    // State 2 skips an object shared by several parents. State 1 means the object is still on the
    // walk's path, so reaching it again is a cycle.
    if (state_[index] == 2)
        return;
    if (state_[index] == 1) {
        reason_ = systemLocalizedString("reader.archive.containsItself");
        return;
    }
    state_[index] = 1;
    std::uint64_t p = offsets_[index];
    const unsigned char marker = data_[p++];
    const unsigned type = marker >> 4;
    std::uint64_t n = marker & 0x0F;
    const std::uint64_t left = tableOffset_ - p;
    // The scalars the reader takes where they lie: a Boolean, an integer of 1 to 16 bytes, a real
    // of 4 or 8, a date of 8, a reference of 1 to 8; any other marker is no object the format knows.
    bool sound = true;
    switch (type) {
    case 0x0: sound = marker == 0x08 || marker == 0x09; break;
    // `left` is measured before any count bytes. An integer with n from 0 to 4 takes 1 to 16
    // bytes, and a real with n of 2 or 3 takes 4 or 8 bytes.
    case 0x1: sound = n <= 4 && (1u << n) <= left; break;
    case 0x2: sound = (n == 2 || n == 3) && (1u << n) <= left; break;
    case 0x3: sound = marker == 0x33 && 8 <= left; break;
    // A UID stores n+1 bytes, from 1 to 8.
    case 0x8: sound = n + 1 <= left; break;
    case 0x4:
    case 0x5:
    case 0x6:
    case 0x7:
    case 0xA:
    case 0xC:
    case 0xD: break;
    default: sound = false;
    }
    if (!sound) {
        reason_ = damaged();
        return;
    }
    if (type == 0x4 || type == 0x5 || type == 0x6 || type == 0x7) {
        const std::uint64_t unit = type == 0x6 ? 2 : 1;
        if (!readCount(p, n) || n > (tableOffset_ - p) / unit) {
            reason_ = damaged();
            return;
        }
        // libplist keeps a text only up to a NUL character in it: such a text is taken from
        // the bytes here, for the reader to write the character out (a key holding one costs
        // its object, checkKeys(): a key is no name to write out).
        if (type != 0x4 && containsNul(data_ + p, n, unit)) {
            if (type == 0x7) {
                reason_ = systemLocalizedString("reader.archive.textWithNul");
                return;
            }
            withNul_.emplace(index, type == 0x5
                                        ? QString::fromLatin1(reinterpret_cast<const char*>(data_ + p), qsizetype(n))
                                        : utf16Text(data_ + p, n));
        }
    } else if (type == 0xA || type == 0xC || type == 0xD) {
        const std::uint64_t refs = type == 0xD ? 2 : 1;
        if (!readCount(p, n) || n > (tableOffset_ - p) / refSize_ / refs) {
            reason_ = damaged();
            return;
        }
        // The archive's table of objects is no list of the project: it holds objects.
        if (type == 0xA && index != objectTable_) {
            longestList_ = std::max(longestList_, n);
            listElements_ += n;
        }
        // Every reference is bounded before checkKeys() and the recursion index offsets_ with it.
        for (std::uint64_t i = 0; i < n * refs; ++i) {
            const std::uint64_t child = be(data_ + p + i * refSize_, refSize_);
            if (child >= offsets_.size()) {
                reason_ = damaged();
                return;
            }
        }
        if (type == 0xD)
            checkKeys(index, p, n);
        for (std::uint64_t i = 0; i < n * refs; ++i) {
            visit(be(data_ + p + i * refSize_, refSize_), depth + 1);
            if (!reason_.isEmpty())
                return;
        }
    }
    // The object is marked done only after all its children, so a cycle through any of them is
    // still seen as state 1.
    state_[index] = 2;
}

} // namespace tavix
