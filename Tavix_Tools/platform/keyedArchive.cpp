// The keyed archive's writer and reader together: both walk the same property-list nodes through
// the helpers below.
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"

#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numberFieldFormatter.h"
#include "platform/numbers.h"

#include <cstdlib>

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tavix {

namespace {

constexpr std::int64_t archiveVersion = 100000;
constexpr double secondsFrom1970To2001 = 978307200.0;
// NS.time beyond this many seconds from 2001 (about 3000 years) is no date a project can hold.
constexpr double maxDateSeconds = 1e11;

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// The part of a stored class name after its last point: "Tavix_Tools.RiskLine" -> "RiskLine".
QByteArray unqualified(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    return dot ? QByteArray(dot + 1) : QByteArray(name);
}

plist_type typeOf(plist_t node)
{
    return node ? plist_get_node_type(node) : PLIST_NONE;
}

// Whether an integer node whose 64 bits read as a negative number holds it: the format stores a
// negative integer in 8 bytes, two's complement, and an unsigned one beyond the signed range in
// 16. The library gives both as the same 64 bits and tells them apart only in the forms it writes.
// Its binary form is asked, only for these rare numbers: the XML form of -2^63 runs undefined
// behaviour in the library. The lone integer lies at offset 8, after the header, its marker 0x13
// (8 bytes) or 0x14 (16 bytes).
bool holdsNegative(plist_t node)
{
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(node, &bin, &length);
    const bool negative = bin && length > 8 && static_cast<unsigned char>(bin[8]) == 0x13;
    plist_to_bin_free(bin);
    return negative;
}

// The 64 bits of an integer node as the number the file means: negative, or unsigned beyond the
// signed range.
struct StoredInteger {
    uint64_t bits = 0;
    bool unsignedBeyond = false; // bits hold an unsigned number above the largest signed one
};

StoredInteger storedInteger(plist_t node)
{
    StoredInteger stored;
    plist_get_uint_val(node, &stored.bits);
    stored.unsignedBeyond = stored.bits > uint64_t(std::numeric_limits<std::int64_t>::max()) && !holdsNegative(node);
    return stored;
}

std::optional<std::int64_t> integerValue(plist_t node)
{
    switch (typeOf(node)) {
    case PLIST_UINT: {
        const StoredInteger stored = storedInteger(node);
        if (stored.unsignedBeyond)
            return std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(stored.bits);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        // Outside this range the conversion to an integer is undefined.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    default: return std::nullopt;
    }
}

std::optional<double> realValue(plist_t node)
{
    switch (typeOf(node)) {
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return d;
    }
    case PLIST_UINT: {
        const StoredInteger stored = storedInteger(node);
        if (stored.unsignedBeyond)
            return static_cast<double>(stored.bits);
        return static_cast<double>(static_cast<std::int64_t>(stored.bits));
    }
    default: return std::nullopt;
    }
}

std::optional<std::uint64_t> uidValue(plist_t node)
{
    if (typeOf(node) != PLIST_UID)
        return std::nullopt;
    uint64_t v = 0;
    plist_get_uid_val(node, &v);
    return v;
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

// ---- A look at the binary property list before libplist reads it --------------------------
// libplist reads a shared object once for every reference to it, so a few hundred bytes of
// lists that refer to each other twice over expand to millions of nodes. This pass walks the
// object table without building anything and measures what reading it would make.

class BinaryPlistCheck {
public:
    BinaryPlistCheck(const char* data, std::size_t size)
        : data_(reinterpret_cast<const unsigned char*>(data))
        , size_(size)
    {
    }

    // Empty when libplist may read the data; otherwise why not.
    QString run()
    {
        if (size_ < 8 + 32 || std::memcmp(data_, "bplist00", 8) != 0)
            return localizedString("reader.archive.notPropertyList");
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
        if (count > KeyedUnarchiver::maxObjects)
            return localizedString("reader.archive.tooManyObjects").arg(KeyedUnarchiver::maxObjects);
        const std::uint64_t end = size_ - 32;
        if (tableOffset_ < 8 || tableOffset_ > end || count * offsetSize_ > end - tableOffset_)
            return damaged();
        offsets_.resize(count);
        for (std::uint64_t i = 0; i < count; ++i) {
            offsets_[i] = be(data_ + tableOffset_ + i * offsetSize_, offsetSize_);
            if (offsets_[i] < 8 || offsets_[i] >= tableOffset_)
                return damaged();
        }
        state_.assign(count, 0);
        sizes_.assign(count, Size{});
        const Size total = visit(top, 0);
        if (!reason_.isEmpty())
            return reason_;
        if (total.nodes > nodeBudget() || total.bytes > KeyedUnarchiver::maxExpandedBytes)
            return tooLarge();
        if (!trouble_.empty() || !withNul_.empty())
            return placeBadKeys(top);
        return {};
    }

    // The most elements any list of the data holds.
    std::uint64_t longestList() const { return longestList_; }

    // The stored objects ("$objects", by UID) that hold keys naming no one value.
    std::unordered_map<std::uint64_t, KeyedUnarchiver::KeyTrouble> badKeys() const { return troubleByUid_; }
    // The texts among them that hold a NUL character, whole.
    std::unordered_map<std::uint64_t, QString> textsWithNul() const { return textsWithNul_; }

private:
    // The text of a string object, for comparing keys; none for any other object.
    std::optional<std::string> keyText(std::uint64_t index)
    {
        std::uint64_t p = offsets_[index];
        const unsigned char marker = data_[p++];
        std::uint64_t n = marker & 0x0F;
        const unsigned type = marker >> 4;
        if ((type != 0x5 && type != 0x6) || !readCount(p, n) || n > (tableOffset_ - p) / (type == 0x6 ? 2 : 1))
            return std::nullopt;
        if (type == 0x5)
            return std::string(reinterpret_cast<const char*>(data_ + p), n);
        return utf16Text(data_ + p, n).toStdString();
    }

    static QString utf16Text(const unsigned char* text, std::uint64_t units)
    {
        QString result;
        result.reserve(qsizetype(units));
        for (std::uint64_t i = 0; i < units; ++i)
            result.append(QChar(char16_t(be(text + 2 * i, 2))));
        return result;
    }

    // A UTF-16 key as the property-list library decodes it (it drops a lone surrogate, where Qt
    // would write a replacement): the library itself is asked, on a property list holding the key
    // alone, once for each key object. Cut at a NUL character, as the library compares keys.
    std::string_view wideKey(std::uint64_t index, std::uint64_t textStart, std::uint64_t units)
    {
        const auto [hit, fresh] = wideKeys_.try_emplace(index);
        if (!fresh)
            return hit->second;
        const std::uint64_t start = offsets_[index];
        std::string bin("bplist00");
        bin.append(reinterpret_cast<const char*>(data_ + start), std::size_t(textStart - start + 2 * units));
        const std::uint64_t table = bin.size();
        bin.push_back(char(8)); // the one offset: the key right after the header
        bin.append(6, char(0));
        bin.push_back(char(1)); // offsets of one byte
        bin.push_back(char(1)); // references of one byte
        for (const std::uint64_t field : {std::uint64_t(1), std::uint64_t(0), table}) {
            for (int shift = 56; shift >= 0; shift -= 8)
                bin.push_back(char((field >> shift) & 0xFF));
        }
        plist_t node = nullptr;
        plist_from_bin(bin.data(), static_cast<uint32_t>(bin.size()), &node);
        if (const auto text = stringValue(node))
            hit->second = text->toStdString();
        else
            hit->second = utf16Text(data_ + textStart, units).toStdString();
        if (node)
            plist_free(node);
        const std::size_t nul = hit->second.find('\0');
        if (nul != std::string::npos)
            hit->second.resize(nul);
        return hit->second;
    }

    // A key as a line quotes it: as stored, a NUL character written out.
    QString shownKey(std::uint64_t index)
    {
        std::uint64_t p = offsets_[index];
        const unsigned char marker = data_[p++];
        std::uint64_t n = marker & 0x0F;
        readCount(p, n);
        QString text = (marker >> 4) == 0x5
                           ? QString::fromLatin1(reinterpret_cast<const char*>(data_ + p), qsizetype(n))
                           : utf16Text(data_ + p, n);
        return text.replace(QChar(0), QStringLiteral("\\x00"));
    }

    // The keys of a dictionary that name no one value, compared as the reader decodes them: a key
    // given twice (property-list readers differ in which of the two they take; the library
    // decodes `Ng` and `Ng` with a lone surrogate after it as one key) and a key holding a NUL
    // character (the library keeps it only up to the NUL). Every object of a file is a
    // dictionary: the keys are compared where they lie, without a copy.
    void checkKeys(std::uint64_t index, std::uint64_t p, std::uint64_t n)
    {
        // The objects of one class name the same key objects in the same order: a list of keys
        // found sound once is sound again.
        const std::string_view refs(reinterpret_cast<const char*>(data_ + p), n * refSize_);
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
        std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.asRead < b.asRead; });
        KeyedUnarchiver::KeyTrouble trouble;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            const bool twice = i + 1 < keys_.size() && keys_[i + 1].asRead == keys_[i].asRead
                               && (i == 0 || keys_[i - 1].asRead != keys_[i].asRead);
            if (twice)
                trouble.keys.push_back({std::string(keys_[i].asRead),
                                        QString::fromUtf8(keys_[i].asRead.data(), qsizetype(keys_[i].asRead.size())),
                                        false});
            if (keys_[i].nul)
                trouble.keys.push_back({std::string(keys_[i].asRead), shownKey(keys_[i].index), true});
        }
        if (trouble.keys.empty()) {
            if (soundKeys_.size() < 16)
                soundKeys_.push_back(refs);
            return;
        }
        // The reader cannot ask the library for the keys of such an object (it would stop the
        // program at a NUL): it takes them from here.
        if (nul) {
            for (const Key& key : keys_)
                if (trouble.allKeys.empty() || trouble.allKeys.back() != key.asRead)
                    trouble.allKeys.emplace_back(key.asRead);
        }
        trouble_.emplace(index, std::move(trouble));
    }

    // Maps the dictionaries holding bad keys to their UIDs among "$objects"; one elsewhere (the
    // envelope) leaves the archive unreadable.
    QString placeBadKeys(std::uint64_t top)
    {
        std::uint64_t p = offsets_[top];
        std::uint64_t n = data_[p] & 0x0F;
        if ((data_[p++] >> 4) != 0xD || !readCount(p, n))
            return damaged();
        std::optional<std::uint64_t> objects;
        std::optional<std::uint64_t> topKey;
        for (std::uint64_t i = 0; i < n; ++i) {
            const auto key = keyText(be(data_ + p + i * refSize_, refSize_));
            if (key == std::string("$objects") && !objects)
                objects = be(data_ + p + (n + i) * refSize_, refSize_);
            if (key == std::string("$top") && !topKey)
                topKey = be(data_ + p + (n + i) * refSize_, refSize_);
        }
        for (const std::optional<std::uint64_t>& envelope : {std::optional<std::uint64_t>(top), topKey}) {
            if (!envelope)
                continue;
            if (const auto hit = trouble_.find(*envelope); hit != trouble_.end())
                return localizedString("reader.archive.envelopeKeyBad").arg(hit->second.keys.front().shown);
        }
        std::unordered_set<std::uint64_t> placed;
        if (objects && (data_[offsets_[*objects]] >> 4) == 0xA) {
            std::uint64_t q = offsets_[*objects];
            std::uint64_t count = data_[q++] & 0x0F;
            if (readCount(q, count)) {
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
        return placed.size() == trouble_.size() ? QString() : damaged();
    }

    static std::uint64_t be(const unsigned char* p, unsigned n)
    {
        std::uint64_t v = 0;
        for (unsigned i = 0; i < n; ++i)
            v = (v << 8) | p[i];
        return v;
    }
    static QString damaged() { return localizedString("reader.archive.damaged"); }
    std::uint64_t nodeBudget() const { return KeyedUnarchiver::expandedNodeBudget(qsizetype(size_)); }
    QString tooLarge() const
    {
        return localizedString("reader.archive.tooMuchText")
            .arg(nodeBudget())
            .arg(KeyedUnarchiver::maxExpandedBytes / (1024 * 1024));
    }

    static bool containsNul(const unsigned char* text, std::uint64_t units, std::uint64_t unitSize)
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

    struct Size {
        std::uint64_t nodes = 0;
        std::uint64_t bytes = 0;
    };

    // The count of a list, a dictionary, a text or data: in the marker, or in an integer object
    // after it when the marker holds 15. `p` moves past it. False when it runs past the objects.
    bool readCount(std::uint64_t& p, std::uint64_t& n)
    {
        if (n != 0x0F)
            return true;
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

    // What reading object `index` makes: nodes and bytes of text and data, shared objects
    // counted every time they are referred to. Stops at the first limit passed.
    Size visit(std::uint64_t index, int depth)
    {
        if (depth > KeyedUnarchiver::maxDepth * 2) {
            reason_ = localizedString("reader.archive.nestedTooDeeply");
            return {};
        }
        if (state_[index] == 2)
            return sizes_[index];
        if (state_[index] == 1) {
            reason_ = localizedString("reader.archive.containsItself");
            return {};
        }
        state_[index] = 1;
        std::uint64_t p = offsets_[index];
        const unsigned char marker = data_[p++];
        const unsigned type = marker >> 4;
        std::uint64_t n = marker & 0x0F;
        Size total{1, 0};
        if (type == 0x4 || type == 0x5 || type == 0x6 || type == 0x7) {
            const std::uint64_t unit = type == 0x6 ? 2 : 1;
            if (!readCount(p, n) || n > (tableOffset_ - p) / unit) {
                reason_ = damaged();
                return {};
            }
            // libplist keeps a text only up to a NUL character in it: such a text is taken from
            // the bytes here, for the reader to write the character out (a key holding one costs
            // its object, checkKeys(): a key is no name to write out).
            if (type != 0x4 && containsNul(data_ + p, n, unit)) {
                if (type == 0x7) {
                    reason_ = localizedString("reader.archive.textWithNul");
                    return {};
                }
                withNul_.emplace(index, type == 0x5 ? QString::fromLatin1(reinterpret_cast<const char*>(data_ + p),
                                                                          qsizetype(n))
                                                    : utf16Text(data_ + p, n));
            }
            // UTF-16 text becomes UTF-8 of up to three bytes a unit.
            total.bytes = type == 0x6 ? n * 3 : n;
        } else if (type == 0xA || type == 0xC || type == 0xD) {
            const std::uint64_t refs = type == 0xD ? 2 : 1;
            if (!readCount(p, n) || n > (tableOffset_ - p) / refSize_ / refs) {
                reason_ = damaged();
                return {};
            }
            if (type == 0xA)
                longestList_ = std::max(longestList_, n);
            for (std::uint64_t i = 0; i < n * refs; ++i) {
                const std::uint64_t child = be(data_ + p + i * refSize_, refSize_);
                if (child >= offsets_.size()) {
                    reason_ = damaged();
                    return {};
                }
            }
            if (type == 0xD)
                checkKeys(index, p, n);
            for (std::uint64_t i = 0; i < n * refs; ++i) {
                const std::uint64_t child = be(data_ + p + i * refSize_, refSize_);
                const Size size = visit(child, depth + 1);
                if (!reason_.isEmpty())
                    return {};
                total.nodes += size.nodes;
                total.bytes += size.bytes;
                if (total.nodes > nodeBudget() || total.bytes > KeyedUnarchiver::maxExpandedBytes) {
                    reason_ = tooLarge();
                    return {};
                }
            }
        }
        state_[index] = 2;
        sizes_[index] = total;
        return total;
    }

    const unsigned char* data_;
    std::size_t size_;
    unsigned offsetSize_ = 0;
    unsigned refSize_ = 0;
    std::uint64_t tableOffset_ = 0;
    std::vector<std::uint64_t> offsets_;
    std::vector<unsigned char> state_; // 0 not seen, 1 being visited, 2 done
    std::vector<Size> sizes_;
    QString reason_;
    std::uint64_t longestList_ = 0;
    struct Key {
        std::string_view asRead;
        std::uint64_t index = 0; // of the key object
        bool nul = false;
    };
    std::vector<Key> keys_;                                                  // of the dictionary checkKeys() looks at
    std::vector<std::string_view> soundKeys_;                                // lists of key references found sound
    std::unordered_map<std::uint64_t, std::string> wideKeys_;                // UTF-16 keys as read, by object index
    std::unordered_map<std::uint64_t, KeyedUnarchiver::KeyTrouble> trouble_; // by object index
    std::unordered_map<std::uint64_t, KeyedUnarchiver::KeyTrouble> troubleByUid_;
    std::unordered_map<std::uint64_t, QString> withNul_; // by object index
    std::unordered_map<std::uint64_t, QString> textsWithNul_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Writer

KeyedArchiver::KeyedArchiver()
{
    objects_.push_back(plist_new_string("$null"));
}

KeyedArchiver::~KeyedArchiver()
{
    for (void* node : objects_)
        if (node)
            plist_free(node);
}

std::uint64_t KeyedArchiver::appendObject(void* node)
{
    objects_.push_back(node);
    return objects_.size() - 1;
}

void KeyedArchiver::put(const QString& key, void* node)
{
    if (current_.empty()) {
        // Only an encode() that the archiver runs has an object to write into.
        plist_free(node);
        return;
    }
    plist_dict_set_item(current_.back(), utf8(key).constData(), node);
}

void KeyedArchiver::putUid(const QString& key, std::uint64_t uid)
{
    put(key, plist_new_uid(uid));
}

void KeyedArchiver::encodeInteger(const QString& key, std::int64_t value)
{
    put(key, plist_new_uint(static_cast<uint64_t>(value)));
}

void KeyedArchiver::encodeDouble(const QString& key, double value)
{
    put(key, plist_new_real(value));
}

void KeyedArchiver::encodeBool(const QString& key, bool value)
{
    put(key, plist_new_bool(value ? 1 : 0));
}

void KeyedArchiver::encodeString(const QString& key, const QString& text)
{
    putUid(key, recordString(text));
}

void KeyedArchiver::encodeNull(const QString& key)
{
    putUid(key, 0);
}

void KeyedArchiver::encodeNumber(const QString& key, std::optional<double> number)
{
    putUid(key, number ? recordReal(*number) : 0);
}

void KeyedArchiver::encodeUuid(const QString& key, const QUuid& uuid)
{
    const QByteArray bytes = uuid.toRfc4122();
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "NS.uuidbytes", plist_new_data(bytes.constData(), static_cast<uint64_t>(bytes.size())));
    plist_dict_set_item(dict, "$class", plist_new_uid(recordClass(QStringLiteral("NSUUID"), nullptr)));
    putUid(key, appendObject(dict));
}

ArchiveDate ArchiveDate::fromDateTime(const QDateTime& dateTime)
{
    return {static_cast<double>(dateTime.toMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001};
}

QDateTime ArchiveDate::toDateTime() const
{
    const double ms = std::round((secondsSince2001 + secondsFrom1970To2001) * 1000.0);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
}

void KeyedArchiver::encodeDate(const QString& key, const QDateTime& date)
{
    if (!date.isValid()) {
        encodeNull(key);
        return;
    }
    encodeDate(key, ArchiveDate::fromDateTime(date));
}

void KeyedArchiver::encodeDate(const QString& key, const ArchiveDate& date)
{
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "NS.time", plist_new_real(date.secondsSince2001));
    plist_dict_set_item(dict, "$class", plist_new_uid(recordClass(QStringLiteral("NSDate"), nullptr)));
    putUid(key, appendObject(dict));
}

void KeyedArchiver::encodeIntegerList(const QString& key, const std::vector<std::int64_t>& values)
{
    std::vector<std::uint64_t> uids;
    uids.reserve(values.size());
    for (const std::int64_t v : values)
        uids.push_back(recordInteger(v));
    putUid(key, recordArray(uids));
}

std::uint64_t KeyedArchiver::recordString(const QString& text)
{
    const QByteArray bytes = utf8(text);
    const std::string k(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const auto it = strings_.find(k); it != strings_.end())
        return it->second;
    const std::uint64_t uid = appendObject(plist_new_string(bytes.constData()));
    strings_.emplace(k, uid);
    return uid;
}

std::uint64_t KeyedArchiver::recordInteger(std::int64_t value)
{
    if (const auto it = integers_.find(value); it != integers_.end())
        return it->second;
    const std::uint64_t uid = appendObject(plist_new_uint(static_cast<uint64_t>(value)));
    integers_.emplace(value, uid);
    return uid;
}

std::uint64_t KeyedArchiver::recordReal(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (const auto it = reals_.find(bits); it != reals_.end())
        return it->second;
    const std::uint64_t uid = appendObject(plist_new_real(value));
    reals_.emplace(bits, uid);
    return uid;
}

std::uint64_t KeyedArchiver::recordClass(const QString& name, const char* base)
{
    const std::string k = utf8(name).toStdString();
    if (const auto it = classes_.find(k); it != classes_.end())
        return it->second;
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "$classname", plist_new_string(k.c_str()));
    plist_t chain = plist_new_array();
    plist_array_append_item(chain, plist_new_string(k.c_str()));
    if (base)
        plist_array_append_item(chain, plist_new_string(base));
    plist_array_append_item(chain, plist_new_string("NSObject"));
    plist_dict_set_item(dict, "$classes", chain);
    const std::uint64_t uid = appendObject(dict);
    classes_.emplace(k, uid);
    return uid;
}

std::uint64_t KeyedArchiver::recordArray(const std::vector<std::uint64_t>& uids)
{
    plist_t items = plist_new_array();
    for (const std::uint64_t uid : uids)
        plist_array_append_item(items, plist_new_uid(uid));
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "NS.objects", items);
    plist_dict_set_item(dict, "$class", plist_new_uid(recordClass(QStringLiteral("NSArray"), nullptr)));
    return appendObject(dict);
}

std::uint64_t KeyedArchiver::recordObject(const void* object, const char* className, EncodeBody body)
{
    const auto identity = std::make_pair(object, std::string(className));
    if (const auto it = recorded_.find(identity); it != recorded_.end())
        return it->second;
    // The slot is taken before the keys are written, so that an object refers to itself (or to
    // an object that refers back) by this UID instead of recording itself again.
    const std::uint64_t uid = appendObject(nullptr);
    recorded_.emplace(identity, uid);
    plist_t dict = plist_new_dict();
    current_.push_back(dict);
    body(object, *this);
    current_.pop_back();
    plist_dict_set_item(dict, "$class",
                        plist_new_uid(recordClass(QStringLiteral("%1.%2").arg(QLatin1String(archiveModuleName),
                                                                              QLatin1String(className)),
                                                  nullptr)));
    objects_[uid] = dict;
    return uid;
}

QByteArray KeyedArchiver::finish(std::uint64_t rootUid)
{
    plist_t archive = plist_new_dict();
    plist_dict_set_item(archive, "$version", plist_new_uint(archiveVersion));
    plist_dict_set_item(archive, "$archiver", plist_new_string("NSKeyedArchiver"));
    plist_t top = plist_new_dict();
    plist_dict_set_item(top, "root", plist_new_uid(rootUid));
    plist_dict_set_item(archive, "$top", top);
    plist_t objects = plist_new_array();
    for (void*& node : objects_) {
        plist_array_append_item(objects, node);
        node = nullptr; // owned by the archive now
    }
    plist_dict_set_item(archive, "$objects", objects);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(archive, &bin, &length);
    QByteArray result;
    if (bin)
        result = QByteArray(bin, static_cast<qsizetype>(length));
    plist_to_bin_free(bin);
    plist_free(archive);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Reader

KeyedUnarchiver::KeyedUnarchiver(const QByteArray& data)
{
    if (data.isEmpty()) {
        fail(localizedString("reader.archive.empty"));
        return;
    }
    if (data.size() > maxFileSize) {
        fail(localizedString("reader.archive.tooLarge").arg(maxFileSize / (1024 * 1024)));
        return;
    }
    workBudget_ = workBudget(data.size());
    BinaryPlistCheck check(data.constData(), static_cast<std::size_t>(data.size()));
    if (const QString reason = check.run(); !reason.isEmpty()) {
        fail(reason);
        return;
    }
    badKeys_ = check.badKeys();
    textsWithNul_ = check.textsWithNul();
    plist_t root = nullptr;
    plist_from_bin(data.constData(), static_cast<uint32_t>(data.size()), &root);
    plist_ = root;
    if (!root) {
        fail(localizedString("reader.archive.damaged"));
        return;
    }
    const auto archiver = stringValue(typeOf(root) == PLIST_DICT ? plist_dict_get_item(root, "$archiver") : nullptr);
    plist_t objects = typeOf(root) == PLIST_DICT ? plist_dict_get_item(root, "$objects") : nullptr;
    if (!archiver || *archiver != "NSKeyedArchiver" || typeOf(objects) != PLIST_ARRAY) {
        fail(localizedString("reader.archive.notKeyed"));
        return;
    }
    const uint32_t count = plist_array_get_size(objects);
    objects_.reserve(count);
    // Walking the children once keeps every later look-up by UID constant in time.
    plist_array_iter it = nullptr;
    plist_array_new_iter(objects, &it);
    for (plist_t item = nullptr;;) {
        plist_array_next_item(objects, it, &item);
        if (!item)
            break;
        objects_.push_back(item);
    }
    std::free(it);
    inProgress_.assign(objects_.size(), false);
    // A later version of the format may add what this reader does not know; told once.
    if (const auto version = integerValue(plist_dict_get_item(root, "$version")); version && *version > archiveVersion)
        repairs_.add(systemLocalizedString("reader.archive.laterVersion").arg(*version));
}

QString KeyedUnarchiver::refusal(const QByteArray& data)
{
    if (data.size() > maxFileSize)
        return localizedString("reader.archive.tooLarge").arg(maxFileSize / (1024 * 1024));
    BinaryPlistCheck check(data.constData(), static_cast<std::size_t>(data.size()));
    if (QString reason = check.run(); !reason.isEmpty())
        return reason;
    if (check.longestList() > maxListLength)
        return localizedString("reader.archive.listTooLong").arg(maxListLength);
    return {};
}

KeyedUnarchiver::~KeyedUnarchiver()
{
    if (plist_)
        plist_free(plist_);
}

void KeyedUnarchiver::fail(const QString& reason)
{
    if (error_.isEmpty())
        error_ = localizedString("reader.archive.unreadable").arg(reason);
}

bool KeyedUnarchiver::spend(std::uint64_t units)
{
    if (failed())
        return false;
    work_ += units;
    if (work_ > workBudget_) {
        fail(localizedString("reader.archive.tooMuchWork").arg(workBudget_));
        return false;
    }
    return true;
}

std::optional<std::uint64_t> KeyedUnarchiver::rootUid()
{
    plist_t top = plist_dict_get_item(plist_, "$top");
    if (typeOf(top) != PLIST_DICT)
        return std::nullopt;
    const auto uid = uidValue(plist_dict_get_item(top, "root"));
    if (!uid || *uid == 0)
        return std::nullopt;
    if (!objectAt(*uid))
        return std::nullopt;
    return uid;
}

void* KeyedUnarchiver::objectAt(std::uint64_t uid)
{
    if (failed())
        return nullptr;
    if (uid >= objects_.size()) {
        fail(localizedString("reader.archive.referencePastEnd"));
        return nullptr;
    }
    return objects_[uid];
}

void* KeyedUnarchiver::valueForKey(const QString& key) const
{
    if (failed() || current_.empty())
        return nullptr;
    return plist_dict_get_item(current_.back(), utf8(key).constData());
}

bool KeyedUnarchiver::containsKey(const QString& key) const
{
    return valueForKey(key) != nullptr;
}

bool KeyedUnarchiver::holdsNoNumber(const QString& key) const
{
    plist_t node = valueForKey(key);
    return node && !realValue(node);
}

bool KeyedUnarchiver::holdsNoString(const QString& key)
{
    if (!containsKey(key))
        return false;
    const auto uid = objectUidForKey(key);
    return !uid || !stringValue(objectAt(*uid));
}

std::vector<QString> KeyedUnarchiver::allKeys() const
{
    std::vector<QString> keys;
    if (failed() || current_.empty())
        return keys;
    // The library would stop the program at a key holding a NUL: the check took them.
    if (!badKeys_.empty()) {
        if (const auto hit = badKeys_.find(currentUids_.back());
            hit != badKeys_.end() && !hit->second.allKeys.empty()) {
            for (const std::string& key : hit->second.allKeys)
                keys.push_back(QString::fromUtf8(key.data(), qsizetype(key.size())));
            return keys;
        }
    }
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(current_.back(), &it);
    if (!it)
        return keys;
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(current_.back(), it, &key, &value);
        if (!key)
            break;
        keys.push_back(QString::fromUtf8(key));
        std::free(key);
    }
    std::free(it);
    return keys;
}

std::optional<std::uint64_t> KeyedUnarchiver::objectUidForKey(const QString& key)
{
    const auto uid = uidValue(valueForKey(key));
    if (!uid || *uid == 0)
        return std::nullopt;
    if (!objectAt(*uid))
        return std::nullopt;
    return uid;
}

// The dictionary of an instance of the class (matched after the last point), else null.
void* KeyedUnarchiver::instanceOf(void* node, const char* className, const char* alternative)
{
    if (typeOf(node) != PLIST_DICT)
        return nullptr;
    const auto classUid = uidValue(plist_dict_get_item(node, "$class"));
    if (!classUid)
        return nullptr;
    plist_t classDict = objectAt(*classUid);
    if (typeOf(classDict) != PLIST_DICT)
        return nullptr;
    const auto name = stringValue(plist_dict_get_item(classDict, "$classname"));
    if (!name)
        return nullptr;
    const QByteArray bare = unqualified(name->constData());
    if (bare == className || (alternative && bare == alternative))
        return node;
    return nullptr;
}

std::int64_t KeyedUnarchiver::decodeInteger(const QString& key)
{
    return integerValue(valueForKey(key)).value_or(0);
}

double KeyedUnarchiver::decodeDouble(const QString& key)
{
    return realValue(valueForKey(key)).value_or(0.0);
}

namespace {

// The longest text that a reader looks at as a number; no number is written longer.
constexpr qsizetype maxNumberText = 64;

// Whether a text's only separator is followed by exactly three digits after one to three leading
// ones ("1,500", "-2.000"): a writer grouping thousands means 1500, one writing a fraction 1.5.
bool inDoubt(const QByteArray& stored)
{
    const QByteArray text = stored.trimmed();
    qsizetype i = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    const qsizetype first = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    const qsizetype whole = i - first;
    if (whole < 1 || whole > 3 || text[first] == '0' || i >= text.size() || (text[i] != '.' && text[i] != ','))
        return false;
    const qsizetype separator = i++;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return i == text.size() && i - separator - 1 == 3;
}

// The number a stored text holds, with a point or a comma for its fraction; none for any other
// text, and none, in doubt, for a text inDoubt().
struct TextNumber {
    std::optional<double> number;
    bool doubt = false;
    bool object = false; // the number of a number object referred to, not of a text
};
TextNumber numberInText(plist_t node)
{
    const auto text = stringValue(node);
    if (!text || text->size() > maxNumberText)
        return {};
    const auto number = NumberFieldFormatter(maxNumberText, QLatin1Char('.')).parse(QString::fromUtf8(*text));
    if (number && inDoubt(*text))
        return {std::nullopt, true};
    return {number, false};
}

// The number a scalar that is no number itself stands for: a text that holds one, or what a
// reference names, read directly: such a text, or a number object, as a tool that writes every
// value as an object of its own stores a number (ours writes numbers in place).
TextNumber numberBehind(plist_t node, const std::vector<void*>& objects)
{
    const auto uid = uidValue(node);
    if (!uid || *uid == 0 || *uid >= objects.size())
        return numberInText(node);
    plist_t named = objects[*uid];
    if (const auto number = realValue(named))
        return {number, false, true};
    return numberInText(named);
}

// How a file's text is quoted in a line: whole up to this many characters, then cut.
constexpr qsizetype shownTextLength = 40;

QString quoted(const QString& text)
{
    const QString shown = text.size() > shownTextLength ? leftWhole(text, shownTextLength) + QChar(0x2026) : text;
    return QChar(0x00AB) + isolatedText(shown) + QChar(0x00BB);
}

} // namespace

QString KeyedUnarchiver::heldText(const QString& key)
{
    return heldTextOf(valueForKey(key));
}

QString KeyedUnarchiver::heldTextOf(plist_t node)
{
    switch (typeOf(node)) {
    case PLIST_NONE: return {};
    case PLIST_UINT: {
        const StoredInteger stored = storedInteger(node);
        return stored.unsignedBeyond ? QString::number(stored.bits)
                                     : QString::number(static_cast<std::int64_t>(stored.bits));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return std::isnan(d) ? QStringLiteral("NaN") : plainNumberText(d);
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return systemLocalizedString(b ? "reader.held.true" : "reader.held.false");
    }
    case PLIST_UID: {
        const auto uid = uidValue(node);
        if (*uid == 0)
            return QStringLiteral("$null");
        if (*uid < objects_.size()) {
            if (const auto text = stringValue(objects_[*uid]))
                return quoted(QString::fromUtf8(*text));
            if (realValue(objects_[*uid]))
                return heldTextOf(objects_[*uid]);
        }
        return systemLocalizedString("reader.held.object");
    }
    case PLIST_STRING: return quoted(QString::fromUtf8(stringValue(node).value_or(QByteArray())));
    default: return systemLocalizedString("reader.held.object");
    }
}

KeyedUnarchiver::StoredQuantity KeyedUnarchiver::decodeQuantity(const QString& key, std::optional<Quantity> kind,
                                                                bool mayBeNegative)
{
    plist_t node = valueForKey(key);
    if (!node)
        return {0, StoredQuantity::missing, 0, {}};
    StoredQuantity::Repair reading = StoredQuantity::none;
    std::optional<double> number = realValue(node);
    if (!number) {
        // A text or a number object our writer never makes; a tool that writes numbers as texts,
        // or every value as an object of its own, does.
        const TextNumber behind = numberBehind(node, objects_);
        if (!behind.number)
            return {0, behind.doubt ? StoredQuantity::inDoubt : StoredQuantity::noNumber, 0, heldText(key)};
        number = behind.number;
        reading = behind.object ? StoredQuantity::fromObject : StoredQuantity::fromText;
    }
    const double stored = *number;
    const double largest = kind ? largestValue(*kind) : std::numeric_limits<double>::max();
    const double lowest = mayBeNegative ? -largest : 0;
    // What the file held is written out only for a repair: a sound file formats no number.
    if (std::isnan(stored)) {
        // A larger tolerable risk makes a case look safer; every other kind raises a risk as it
        // grows, or (a position) raises none either way.
        const double safe = mayBeNegative || kind == Quantity::risk ? 0 : largest;
        return {safe, StoredQuantity::notANumber, stored, heldText(key)};
    }
    if (stored > largest)
        return {largest, StoredQuantity::beyondBound, stored, heldText(key)};
    if (stored < lowest)
        return {lowest, StoredQuantity::belowLowest, stored, heldText(key)};
    return {stored, reading, stored, reading == StoredQuantity::none ? QString() : heldText(key)};
}

QString KeyedUnarchiver::StoredQuantity::repairText() const
{
    switch (repair) {
    case none: return {};
    case missing: return systemLocalizedString("reader.number.missing");
    case noNumber: return systemLocalizedString("reader.number.noNumber").arg(held);
    case inDoubt: return systemLocalizedString("reader.number.inDoubt").arg(held);
    case fromText: return systemLocalizedString("reader.number.fromText").arg(held, exactNumberText(value));
    case fromObject: return systemLocalizedString("reader.number.fromObject").arg(held, exactNumberText(value));
    case notANumber: return systemLocalizedString("reader.number.notANumber").arg(formatG(value));
    case beyondBound: return systemLocalizedString("reader.number.beyondBound").arg(held, formatG(value));
    case belowLowest: return systemLocalizedString("reader.number.belowLowest").arg(held, formatG(value));
    }
    return {};
}

KeyedUnarchiver::StoredChoice KeyedUnarchiver::choiceAt(plist_t node, const std::function<QString()>& held)
{
    if (!node)
        return {std::nullopt, StoredChoice::missing, {}};
    if (typeOf(node) == PLIST_UINT) {
        if (!storedInteger(node).unsignedBeyond)
            return {integerValue(node), StoredChoice::none, {}};
        return {std::nullopt, StoredChoice::noIndex, held()};
    }
    std::optional<double> number = typeOf(node) == PLIST_REAL ? realValue(node) : std::nullopt;
    StoredChoice::Repair reading = StoredChoice::fromReal;
    if (!number) {
        const TextNumber behind = numberBehind(node, objects_);
        number = behind.number;
        reading = behind.object ? StoredChoice::fromReal : StoredChoice::fromText;
    }
    // Only a whole number within the integer range names a choice.
    if (!number || !std::isfinite(*number) || *number != std::trunc(*number) || *number >= 9223372036854775808.0
        || *number < -9223372036854775808.0)
        return {std::nullopt, StoredChoice::noIndex, held()};
    return {static_cast<std::int64_t>(*number), reading, held()};
}

KeyedUnarchiver::StoredChoice KeyedUnarchiver::decodeChoice(const QString& key)
{
    return choiceAt(valueForKey(key), [&] { return heldText(key); });
}

std::optional<std::vector<KeyedUnarchiver::StoredChoice>>
KeyedUnarchiver::decodeChoiceList(const QString& key, std::size_t limit, std::size_t* stored)
{
    const auto uids = listForKey(key);
    if (!uids)
        return std::nullopt;
    if (stored)
        *stored = uids->size();
    std::vector<StoredChoice> choices;
    const std::size_t read = std::min(limit, uids->size());
    choices.reserve(read);
    for (std::size_t i = 0; i < read; ++i) {
        const std::uint64_t uid = (*uids)[i];
        plist_t node = uid == 0 ? nullptr : objectAt(uid);
        if (uid == 0) {
            choices.push_back({std::nullopt, StoredChoice::noIndex, QStringLiteral("$null")});
            continue;
        }
        choices.push_back(choiceAt(node, [&] { return heldTextOf(node); }));
    }
    return choices;
}

KeyedUnarchiver::StoredSwitch KeyedUnarchiver::decodeSwitch(const QString& key)
{
    plist_t node = valueForKey(key);
    if (!node)
        return {std::nullopt, StoredSwitch::missing, {}};
    if (typeOf(node) == PLIST_BOOLEAN) {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return {b != 0, StoredSwitch::none, {}};
    }
    std::optional<double> number = realValue(node);
    StoredSwitch::Repair reading = StoredSwitch::fromNumber;
    if (!number) {
        const TextNumber behind = numberBehind(node, objects_);
        number = behind.number;
        reading = behind.object ? StoredSwitch::fromNumber : StoredSwitch::fromText;
    }
    const QString held = heldText(key);
    if (number && (*number == 0 || *number == 1))
        return {*number == 1, reading, held};
    return {std::nullopt, StoredSwitch::noSwitch, held};
}

QString KeyedUnarchiver::whose() const
{
    QStringList words;
    for (const Subject& subject : subjects_) {
        QString text = subject.held    ? QString(QChar(heldCaseMark))
                       : subject.maker ? subject.maker(static_cast<int>(subject.place))
                                       : subject.words;
        if (subject.kindKey) {
            text = subject.place == 0 && subject.aloneKey ? systemLocalizedString(subject.aloneKey)
                                                          : systemLocalizedString(subject.kindKey).arg(subject.place);
            if (!subject.name.isEmpty())
                text += QStringLiteral(" ") + QChar(0x00AB) + isolatedText(subject.name) + QChar(0x00BB);
        }
        if (!text.isEmpty())
            words << text;
    }
    return words.join(QStringLiteral(", "));
}

std::optional<QString> KeyedUnarchiver::decodeName(const QString& key, qsizetype* storedLength)
{
    if (storedLength)
        *storedLength = 0;
    std::optional<QString> name = decodeString(key);
    // A name that is no text, or none where our writer always writes one, reads empty: the object
    // that tells its cut tells this too.
    nameNotText_ = name || !storedLength ? QString()
                   : containsKey(key)    ? systemLocalizedString("reader.name.notText").arg(heldText(key))
                                         : systemLocalizedString("reader.name.missing");
    // A NUL character ends a text for many programs: it is written out, as the console writes it,
    // so that the name shows what the file holds and a save writes a name every reader takes.
    nameHeldNul_ = name && name->contains(QChar(0));
    if (nameHeldNul_) {
        name->replace(QChar(0), QStringLiteral("\\x00"));
        if (!storedLength)
            tellNameCut(key, 0, *name);
    }
    if (!name || name->size() <= maxNameLength)
        return name;
    // Characters, not code units: a character beyond the first plane takes two.
    qsizetype characters = 0;
    qsizetype end = 0; // where the first maxNameLength characters end
    for (qsizetype i = 0; i < name->size(); ++i) {
        if (name->at(i).isLowSurrogate() && i > 0 && name->at(i - 1).isHighSurrogate())
            continue;
        if (++characters == maxNameLength + 1)
            end = i;
    }
    if (characters <= maxNameLength)
        return name;
    name->truncate(end);
    if (storedLength)
        *storedLength = characters;
    else
        tellNameCut(key, characters, *name);
    return name;
}

void KeyedUnarchiver::tellNameCut(const QString& key, qsizetype storedLength, const QString& name)
{
    // A sound name makes no words.
    if (!nameHeldNul_ && storedLength <= 0 && nameNotText_.isEmpty())
        return;
    const QString who = whose();
    if (!nameNotText_.isEmpty()) {
        repair((who.isEmpty() ? key : who) + QStringLiteral(": ") + nameNotText_);
        nameNotText_.clear();
    }
    if (nameHeldNul_) {
        nameHeldNul_ = false;
        repair(systemLocalizedString("reader.name.nul").arg(who.isEmpty() ? key : who));
    }
    if (storedLength <= 0)
        return;
    repair(systemLocalizedString("reader.name.cut")
               .arg(who.isEmpty() ? key : who, systemLocalizedString("reader.count.characters", qint64(storedLength)),
                    systemLocalizedString("reader.count.characters", qint64(maxNameLength)), quoted(name)));
}

void KeyedUnarchiver::reportElementLeftOut(const QString& owner, const QString& key, std::size_t index,
                                           const char* className, const char* leftOutKey)
{
    const QString line = leftOutKey ? systemLocalizedString(leftOutKey).arg(index + 1)
                                    : systemLocalizedString("reader.list.elementLeftOut")
                                          .arg(key, QString::number(index + 1), QString::fromLatin1(className));
    QStringList words;
    if (const QString who = whose(); !who.isEmpty())
        words << who;
    if (!owner.isEmpty())
        words << owner;
    if (held_)
        held_->reasonComing = true;
    repair(words.isEmpty() ? line : words.join(QStringLiteral(", ")) + QStringLiteral(": ") + line);
}

void KeyedUnarchiver::repair(const QString& line)
{
    if (!held_) {
        repairs_.add(line);
        return;
    }
    // A case stops being told at its first reason to be left out.
    if (held_->reason)
        return;
    if (held_->reasonComing)
        held_->reason = qsizetype(held_->lines.size());
    held_->reasonComing = false;
    if (qsizetype(held_->lines.size()) < FileRepairs::maxPrinted || held_->reason)
        held_->lines.push_back(line);
    else
        ++held_->untold;
}

void KeyedUnarchiver::tellLeftOut(const QString& line)
{
    if (held_)
        held_->leftOut = line;
    else
        repairs_.add(line);
}

KeyedUnarchiver::HeldCase::HeldCase(KeyedUnarchiver& coder)
    : coder_(coder)
{
    coder_.held_ = std::make_unique<Held>();
    Subject subject;
    subject.held = true;
    coder_.subjects_.push_back(subject);
}

KeyedUnarchiver::HeldCase::~HeldCase()
{
    if (coder_.held_)
        release(QString());
    coder_.subjects_.pop_back();
}

void KeyedUnarchiver::HeldCase::release(const QString& words)
{
    if (!coder_.held_)
        return;
    Held held = std::move(*coder_.held_);
    coder_.held_.reset();
    // A case left out is told by its first reason alone.
    std::vector<QString> lines;
    if (held.leftOut && held.reason)
        lines.push_back(held.lines[std::size_t(*held.reason)]);
    else
        lines = std::move(held.lines);
    if (held.leftOut)
        lines.push_back(*held.leftOut);
    for (QString& line : lines) {
        if (line.startsWith(QChar(heldCaseMark)))
            line.replace(0, 1, words);
        coder_.repairs_.add(line);
    }
    coder_.repairs_.addUntold(held.untold);
}

bool KeyedUnarchiver::decodeBool(const QString& key)
{
    plist_t node = valueForKey(key);
    if (typeOf(node) == PLIST_BOOLEAN) {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return b != 0;
    }
    if (typeOf(node) == PLIST_UINT)
        return integerValue(node).value_or(0) != 0;
    return false;
}

std::optional<QString> KeyedUnarchiver::decodeString(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (!uid)
        return std::nullopt;
    if (!textsWithNul_.empty()) {
        if (const auto whole = textsWithNul_.find(*uid); whole != textsWithNul_.end())
            return whole->second;
    }
    const auto text = stringValue(objectAt(*uid));
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

std::optional<double> KeyedUnarchiver::decodeNumber(const QString& key)
{
    const auto uid = objectUidForKey(key);
    return uid ? realValue(objectAt(*uid)) : std::nullopt;
}

std::optional<QUuid> KeyedUnarchiver::decodeUuid(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    plist_t dict = uid ? instanceOf(objectAt(*uid), "NSUUID") : nullptr;
    plist_t bytes = dict ? plist_dict_get_item(dict, "NS.uuidbytes") : nullptr;
    if (typeOf(bytes) != PLIST_DATA)
        return std::nullopt;
    uint64_t length = 0;
    const char* p = plist_get_data_ptr(bytes, &length);
    if (!p || length != 16)
        return std::nullopt;
    return QUuid::fromRfc4122(QByteArrayView(p, 16));
}

std::optional<ArchiveDate> KeyedUnarchiver::decodeArchiveDate(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    plist_t dict = uid ? instanceOf(objectAt(*uid), "NSDate") : nullptr;
    const auto seconds = realValue(dict ? plist_dict_get_item(dict, "NS.time") : nullptr);
    if (!seconds || !std::isfinite(*seconds) || std::fabs(*seconds) > maxDateSeconds)
        return std::nullopt;
    return ArchiveDate{*seconds};
}

std::optional<QDateTime> KeyedUnarchiver::decodeDate(const QString& key)
{
    const auto date = decodeArchiveDate(key);
    return date ? std::optional<QDateTime>(date->toDateTime()) : std::nullopt;
}

std::optional<std::vector<std::uint64_t>> KeyedUnarchiver::listForKey(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    plist_t dict = uid ? instanceOf(objectAt(*uid), "NSArray", "NSMutableArray") : nullptr;
    plist_t items = dict ? plist_dict_get_item(dict, "NS.objects") : nullptr;
    if (typeOf(items) != PLIST_ARRAY)
        return std::nullopt;
    const uint32_t count = plist_array_get_size(items);
    if (count > maxListLength) {
        fail(localizedString("reader.archive.listTooLong").arg(maxListLength));
        return std::nullopt;
    }
    if (!spend(count))
        return std::nullopt;
    std::vector<std::uint64_t> uids;
    uids.reserve(count);
    plist_array_iter it = nullptr;
    plist_array_new_iter(items, &it);
    for (plist_t item = nullptr;;) {
        plist_array_next_item(items, it, &item);
        if (!item)
            break;
        // The null object stays in its place, for decodeObjectList() to leave out alone.
        const auto element = uidValue(item);
        if (!element || (*element != 0 && !objectAt(*element))) {
            std::free(it);
            return std::nullopt;
        }
        uids.push_back(*element);
    }
    std::free(it);
    return uids;
}

std::optional<std::vector<std::int64_t>> KeyedUnarchiver::decodeIntegerList(const QString& key)
{
    const auto uids = listForKey(key);
    if (!uids)
        return std::nullopt;
    std::vector<std::int64_t> values;
    values.reserve(uids->size());
    for (const std::uint64_t uid : *uids) {
        const auto v = uid == 0 ? std::nullopt : integerValue(objectAt(uid));
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

bool KeyedUnarchiver::enterObject(std::uint64_t uid, const char* className)
{
    plist_t node = objectAt(uid);
    if (!node)
        return false;
    // A class record whose name is in doubt names no class.
    if (!badKeys_.empty() && typeOf(node) == PLIST_DICT) {
        const auto classUid = uidValue(plist_dict_get_item(node, "$class"));
        if (classUid && tellBadKeysOf(*classUid, {}))
            return false;
    }
    if (!instanceOf(node, className))
        return false;
    if (inProgress_[uid]) {
        fail(localizedString("reader.archive.cycle"));
        return false;
    }
    if (static_cast<int>(current_.size()) >= maxDepth) {
        fail(localizedString("reader.archive.nestedDeeperThan").arg(maxDepth));
        return false;
    }
    if (!spend(1))
        return false;
    inProgress_[uid] = true;
    current_.push_back(node);
    currentUids_.push_back(uid);
    entryUnusable_.push_back(unusable_);
    const KeyTrouble* trouble = nullptr;
    if (!badKeys_.empty()) {
        if (const auto hit = badKeys_.find(uid); hit != badKeys_.end())
            trouble = &hit->second;
    }
    untold_.push_back(trouble);
    return true;
}

void KeyedUnarchiver::leaveObject(std::uint64_t uid)
{
    // Bad keys no reader told cost the object all the same, told as its holder's.
    tellBadKeys();
    current_.pop_back();
    currentUids_.pop_back();
    untold_.pop_back();
    entryUnusable_.pop_back();
    inProgress_[uid] = false;
}

QString KeyedUnarchiver::badKeyText(const BadKey& key)
{
    return systemLocalizedString(key.nul ? "reader.archive.keyWithNul" : "reader.archive.keyTwice")
        .arg(quoted(key.shown));
}

const KeyedUnarchiver::BadKey* KeyedUnarchiver::badKeyNamed(const std::vector<BadKey>& keys, const QString& key)
{
    const std::string asRead = key.toStdString();
    const auto hit = std::find_if(keys.begin(), keys.end(), [&](const BadKey& bad) { return bad.asRead == asRead; });
    return hit == keys.end() ? nullptr : &*hit;
}

void KeyedUnarchiver::tellBadKeys()
{
    if (untold_.empty() || !untold_.back())
        return;
    const KeyTrouble* trouble = untold_.back();
    untold_.back() = nullptr;
    tellBadKeysAs(trouble->keys, whose());
}

void KeyedUnarchiver::tellBadKeysAs(const std::vector<BadKey>& keys, const QString& owner)
{
    for (const BadKey& key : keys) {
        markUnusable();
        repair(owner.isEmpty() ? badKeyText(key) : owner + QStringLiteral(": ") + badKeyText(key));
    }
}

std::vector<KeyedUnarchiver::BadKey> KeyedUnarchiver::takeBadKeys()
{
    if (untold_.empty() || !untold_.back())
        return {};
    const KeyTrouble* trouble = untold_.back();
    untold_.back() = nullptr;
    return trouble->keys;
}

bool KeyedUnarchiver::tellBadKeysOf(std::uint64_t uid, const QString& key)
{
    const auto hit = badKeys_.find(uid);
    if (hit == badKeys_.end())
        return false;
    QStringList words;
    if (const QString who = whose(); !who.isEmpty())
        words << who;
    if (!key.isEmpty())
        words << key;
    tellBadKeysAs(hit->second.keys, words.join(QStringLiteral(", ")));
    return true;
}

bool KeyedUnarchiver::badKeysAt(std::uint64_t uid, const QString& key)
{
    if (badKeys_.empty())
        return false;
    bool bad = tellBadKeysOf(uid, key);
    plist_t node = objectAt(uid);
    if (typeOf(node) == PLIST_DICT) {
        if (const auto classUid = uidValue(plist_dict_get_item(node, "$class")))
            bad = tellBadKeysOf(*classUid, key) || bad;
    }
    return bad;
}

} // namespace tavix
