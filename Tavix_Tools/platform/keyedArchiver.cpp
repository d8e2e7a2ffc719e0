/*
 * Builds a keyed archive as a flat list of property-list nodes in objects_, where each node's
 * index is its UID and slot 0 holds the "$null" string. Strings, integers, reals and class records
 * are recorded once each, through maps from value to UID. recordObject pushes a fresh dictionary
 * onto current_ and runs the object's body, whose encodeX calls put keys into the innermost
 * dictionary; nested objects get their own. finish wraps the nodes in the
 * "$version"/"$archiver"/"$top"/"$objects" dictionary, serialises it to binary and takes ownership
 * of every node, so it comes after all recording.
 */
#include "platform/keyedArchiver.h"

#include "platform/plistNodes.h"

#include <plist/plist.h>

#include <cstring>
#include <string>

namespace tavix {

KeyedArchiver::KeyedArchiver()
{
    // This must be the first push: encodeNull and an absent encodeNumber refer to UID 0 as the
    // null object.
    objects_.push_back(plist_new_string("$null"));
}

KeyedArchiver::~KeyedArchiver()
{
    // finish nulls every slot it hands to the archive, and recordObject leaves a null placeholder
    // while its body runs, so only nodes still owned here are freed.
    for (void* node : objects_)
        if (node)
            plist_free(node);
}

std::uint64_t KeyedArchiver::appendObject(void* node)
{
    objects_.push_back(node);
    // The UID is the node's index; the first node appended after "$null" gets UID 1.
    return objects_.size() - 1;
}

void KeyedArchiver::put(const QString& key, void* node)
{
    // put owns node either way: with no current object it is freed here instead of leaking.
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
    // The cast keeps the two's-complement bits, so -1 is stored as the unsigned integer with all
    // 64 bits set.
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
    // A present number goes through recordReal, so equal numbers share one object.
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

void KeyedArchiver::encodeDate(const QString& key, const QDateTime& date)
{
    // An invalid date is written as a reference to the null object, not as an NSDate.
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
    // Each element is deduplicated, so the list [5, 5] refers to the same UID twice.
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
    // Numbers are matched by their bit pattern: 0.0 and -0.0 get separate objects, while two NaNs
    // with identical bits share one.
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
    // A cached class is returned whatever base is passed now; base only shapes the chain when the
    // name is first recorded.
    if (const auto it = classes_.find(k); it != classes_.end())
        return it->second;
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "$classname", plist_new_string(k.c_str()));
    plist_t chain = plist_new_array();
    plist_array_append_item(chain, plist_new_string(k.c_str()));
    if (base)
        plist_array_append_item(chain, plist_new_string(base));
    // The chain reads [name, base if given, "NSObject"].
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
    // Arrays are never deduplicated: each call appends a new NSArray.
    return appendObject(dict);
}

std::uint64_t KeyedArchiver::recordObject(const void* object, const char* className, EncodeBody body)
{
    // Identity is address plus class name, so one address encoded under two classes is recorded
    // twice.
    const auto identity = std::make_pair(object, std::string(className));
    if (const auto it = recorded_.find(identity); it != recorded_.end())
        return it->second;
    // The slot is taken before the keys are written, so that an object refers to itself (or to
    // an object that refers back) by this UID instead of recording itself again.
    const std::uint64_t uid = appendObject(nullptr);
    recorded_.emplace(identity, uid);
    plist_t dict = plist_new_dict();
    current_.push_back(dict);
    // While the body runs, its put calls land in dict, because it is current_.back(); a nested
    // recordObject pushes and pops its own dictionary.
    body(object, *this);
    current_.pop_back();
    // The class record is added after the body, so it may get a UID higher than those of the
    // nested objects.
    plist_dict_set_item(dict, "$class",
                        plist_new_uid(recordClass(QStringLiteral("%1.%2").arg(QLatin1String(archiveModuleName),
                                                                              QLatin1String(className)),
                                                  nullptr)));
    // Fills the placeholder reserved above.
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
    // Each node now belongs to the objects array, and its slot is set to null so the destructor
    // does not free it again.
    for (void*& node : objects_) {
        plist_array_append_item(objects, node);
        node = nullptr; // owned by the archive now
    }
    plist_dict_set_item(archive, "$objects", objects);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(archive, &bin, &length);
    QByteArray result;
    // If serialising fails, bin stays null and an empty QByteArray is returned.
    if (bin)
        result = QByteArray(bin, static_cast<qsizetype>(length));
    plist_to_bin_free(bin);
    plist_free(archive);
    return result;
}

} // namespace tavix
