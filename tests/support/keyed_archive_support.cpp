/*
 * Builds and inspects binary property lists through libplist for the archive tests. A
 * `Bplist::Value` tree is turned into libplist nodes by `toPlist` and written out. A read `Bplist`
 * owns one node tree; its lookups walk that tree by key path or by index into `$objects`, and
 * `setKey`, `copyKey` and `append` change it in place before `bytes()` writes it again.
 * `rawBplist` writes the bytes by hand instead, and `readWithPlistlib` has Python's plistlib read
 * an archive, to compare against a second reader.
 */
#include "support/keyed_archive_support.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>
#include <plist/plist.h>

#include <cstdlib>

namespace tavix::test {

namespace {

// Turns a value tree into libplist nodes, depth first. Children go into their array or dict, and
// the container takes them, so freeing the root frees the whole tree. An unknown kind gives null.
plist_t toPlist(const Bplist::Value& v)
{
    switch (v.kind) {
    // The signed value is cast to unsigned, so a negative one is written as a large unsigned
    // number.
    case Bplist::Value::Integer: return plist_new_uint(static_cast<uint64_t>(v.i));
    case Bplist::Value::Unsigned: {
        // libplist writes a node in 16 bytes only when it read it so: a one-object list is read.
        QByteArray bin("bplist00\x14", 9);
        for (int i = 0; i < 8; ++i)
            bin.append('\0');
        for (int i = 7; i >= 0; --i)
            bin.append(char((static_cast<uint64_t>(v.i) >> (8 * i)) & 0xFF));
        bin.append('\x08');
        const char trailer[32] = {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25};
        bin.append(trailer, 32);
        // Whatever node the one-object list yields is returned as this value's node.
        plist_t node = nullptr;
        plist_from_bin(bin.constData(), static_cast<uint32_t>(bin.size()), &node);
        return node;
    }
    case Bplist::Value::Real: return plist_new_real(v.d);
    case Bplist::Value::Boolean: return plist_new_bool(v.b ? 1 : 0);
    case Bplist::Value::String: return plist_new_string(v.s.c_str());
    case Bplist::Value::Uid: return plist_new_uid(static_cast<uint64_t>(v.i));
    case Bplist::Value::Data: return plist_new_data(v.s.data(), v.s.size());
    case Bplist::Value::Array: {
        plist_t a = plist_new_array();
        for (const auto& item : v.items)
            plist_array_append_item(a, toPlist(item));
        return a;
    }
    case Bplist::Value::Dict: {
        plist_t d = plist_new_dict();
        for (const auto& [key, item] : v.entries)
            plist_dict_set_item(d, key.c_str(), toPlist(item));
        return d;
    }
    }
    return nullptr;
}

// A missing node gives an empty string, so a test can tell an absent key from a present one of a
// kind not listed here ("other").
std::string typeName(plist_t node)
{
    if (!node)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return "bool";
    case PLIST_UINT: return "integer";
    case PLIST_REAL: return "real";
    case PLIST_STRING: return "string";
    case PLIST_ARRAY: return "array";
    case PLIST_DICT: return "dict";
    case PLIST_DATE: return "date";
    case PLIST_DATA: return "data";
    case PLIST_UID: return "uid";
    default: return "other";
    }
}

// libplist hands back its own copy of the text, which is freed here. A string node with no text
// gives "", while a missing or non-string node gives nullopt.
std::optional<std::string> str(plist_t node)
{
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    char* s = nullptr;
    plist_get_string_val(node, &s);
    std::string r(s ? s : "");
    std::free(s);
    return r;
}

} // namespace

// The bytes are copied into the QByteArray before libplist's buffer and the node tree are freed,
// so the result owns its data.
QByteArray Bplist::write(const Value& root)
{
    plist_t p = toPlist(root);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(p, &bin, &length);
    QByteArray result(bin, static_cast<qsizetype>(length));
    plist_to_bin_free(bin);
    plist_free(p);
    return result;
}

// Wraps `objects` in the keyed-archiver top dict, where `$top.root` names the root object by its
// index in `$objects`.
QByteArray Bplist::archive(const std::vector<Value>& objects, std::int64_t rootUid)
{
    return write(Value::dict({
        {"$version", Value::integer(100000)},
        {"$archiver", Value::string("NSKeyedArchiver")},
        {"$top", Value::dict({{"root", Value::uid(rootUid)}})},
        {"$objects", Value::array(objects)},
    }));
}

// If nothing is read, root stays null, and every lookup through `at` then finds nothing.
Bplist Bplist::parse(const QByteArray& data)
{
    plist_t root = nullptr;
    plist_from_bin(data.constData(), static_cast<uint32_t>(data.size()), &root);
    return Bplist(root);
}

// The moved-from object gives up its root so that only one destructor frees the tree.
Bplist::Bplist(Bplist&& other) noexcept
    : root_(other.root_)
{
    other.root_ = nullptr;
}

Bplist::~Bplist()
{
    if (root_)
        plist_free(root_);
}

// Walks the path one dict key at a time. A step into a node that is not a dict, or a missing key,
// gives null, and an empty path gives the root itself.
void* Bplist::at(const std::vector<const char*>& path) const
{
    plist_t node = root_;
    for (const char* key : path) {
        if (!node || plist_get_node_type(node) != PLIST_DICT)
            return nullptr;
        node = plist_dict_get_item(node, key);
    }
    return node;
}

std::optional<std::string> Bplist::string(const std::vector<const char*>& path) const
{
    return str(at(path));
}

// The unsigned value is cast to int64, so values above INT64_MAX come back negative.
std::optional<std::int64_t> Bplist::integer(const std::vector<const char*>& path) const
{
    plist_t node = at(path);
    if (!node || plist_get_node_type(node) != PLIST_UINT)
        return std::nullopt;
    uint64_t v = 0;
    plist_get_uint_val(node, &v);
    return static_cast<std::int64_t>(v);
}

std::optional<std::uint64_t> Bplist::uid(const std::vector<const char*>& path) const
{
    plist_t node = at(path);
    if (!node || plist_get_node_type(node) != PLIST_UID)
        return std::nullopt;
    uint64_t v = 0;
    plist_get_uid_val(node, &v);
    return v;
}

// Builds the list afresh on each call, so indexes stay right after `append`. A top that lacks
// `$objects` or holds a non-array there gives an empty list.
std::vector<void*> Bplist::objects() const
{
    std::vector<void*> result;
    plist_t objs = at({"$objects"});
    if (!objs || plist_get_node_type(objs) != PLIST_ARRAY)
        return result;
    for (uint32_t i = 0; i < plist_array_get_size(objs); ++i)
        result.push_back(plist_array_get_item(objs, i));
    return result;
}

// Every uid lookup goes through this. An index past the end, say 7 in a list of 5, gives null
// rather than failing.
void* Bplist::object(std::uint64_t uid) const
{
    const auto objs = objects();
    return uid < objs.size() ? objs[uid] : nullptr;
}

std::optional<std::string> Bplist::objectString(std::size_t index) const
{
    return str(object(index));
}

std::optional<std::string> Bplist::className(std::uint64_t uid) const
{
    const auto cls = objectUid(uid, "$class");
    return cls ? classRecordName(*cls) : std::nullopt;
}

// The `$classes` list of the object's class record, in stored order. A non-string entry shows as
// "?", and no record gives an empty list.
std::vector<std::string> Bplist::classChain(std::uint64_t uid) const
{
    std::vector<std::string> result;
    const auto cls = objectUid(uid, "$class");
    plist_t record = cls ? object(*cls) : nullptr;
    plist_t chain = record && plist_get_node_type(record) == PLIST_DICT ? plist_dict_get_item(record, "$classes")
                                                                        : nullptr;
    if (!chain || plist_get_node_type(chain) != PLIST_ARRAY)
        return result;
    for (uint32_t i = 0; i < plist_array_get_size(chain); ++i)
        result.push_back(str(plist_array_get_item(chain, i)).value_or("?"));
    return result;
}

// A dict counts as a class record only if it has `$classes`. An object dict that merely holds a
// `$classname` key gives nullopt.
std::optional<std::string> Bplist::classRecordName(std::size_t index) const
{
    plist_t record = object(index);
    if (!record || plist_get_node_type(record) != PLIST_DICT || !plist_dict_get_item(record, "$classes"))
        return std::nullopt;
    return str(plist_dict_get_item(record, "$classname"));
}

std::string Bplist::objectKeyType(std::uint64_t uid, const char* key) const
{
    plist_t o = object(uid);
    if (!o || plist_get_node_type(o) != PLIST_DICT)
        return {};
    return typeName(plist_dict_get_item(o, key));
}

std::optional<std::uint64_t> Bplist::objectUid(std::uint64_t uid, const char* key) const
{
    plist_t o = object(uid);
    plist_t v = o && plist_get_node_type(o) == PLIST_DICT ? plist_dict_get_item(o, key) : nullptr;
    if (!v || plist_get_node_type(v) != PLIST_UID)
        return std::nullopt;
    uint64_t r = 0;
    plist_get_uid_val(v, &r);
    return r;
}

std::optional<std::int64_t> Bplist::objectInteger(std::uint64_t uid, const char* key) const
{
    plist_t o = object(uid);
    plist_t v = o && plist_get_node_type(o) == PLIST_DICT ? plist_dict_get_item(o, key) : nullptr;
    if (!v || plist_get_node_type(v) != PLIST_UINT)
        return std::nullopt;
    uint64_t r = 0;
    plist_get_uint_val(v, &r);
    return static_cast<std::int64_t>(r);
}

std::optional<double> Bplist::objectReal(std::uint64_t uid, const char* key) const
{
    plist_t o = object(uid);
    plist_t v = o && plist_get_node_type(o) == PLIST_DICT ? plist_dict_get_item(o, key) : nullptr;
    if (!v || plist_get_node_type(v) != PLIST_REAL)
        return std::nullopt;
    double r = 0;
    plist_get_real_val(v, &r);
    return r;
}

std::optional<bool> Bplist::objectBool(std::uint64_t uid, const char* key) const
{
    plist_t o = object(uid);
    plist_t v = o && plist_get_node_type(o) == PLIST_DICT ? plist_dict_get_item(o, key) : nullptr;
    if (!v || plist_get_node_type(v) != PLIST_BOOLEAN)
        return std::nullopt;
    uint8_t r = 0;
    plist_get_bool_val(v, &r);
    return r != 0;
}

// Reads a dict's `NS.objects` list of references. One entry that is not a uid makes the whole
// answer nullopt, not a shorter list.
std::optional<std::vector<std::uint64_t>> Bplist::arrayUids(std::uint64_t uid) const
{
    plist_t o = object(uid);
    plist_t items = o && plist_get_node_type(o) == PLIST_DICT ? plist_dict_get_item(o, "NS.objects") : nullptr;
    if (!items || plist_get_node_type(items) != PLIST_ARRAY)
        return std::nullopt;
    std::vector<std::uint64_t> result;
    for (uint32_t i = 0; i < plist_array_get_size(items); ++i) {
        plist_t item = plist_array_get_item(items, i);
        if (plist_get_node_type(item) != PLIST_UID)
            return std::nullopt;
        uint64_t r = 0;
        plist_get_uid_val(item, &r);
        result.push_back(r);
    }
    return result;
}

std::optional<std::int64_t> Bplist::integerObject(std::uint64_t uid) const
{
    plist_t o = object(uid);
    if (!o || plist_get_node_type(o) != PLIST_UINT)
        return std::nullopt;
    uint64_t r = 0;
    plist_get_uint_val(o, &r);
    return static_cast<std::int64_t>(r);
}

std::vector<std::string> Bplist::objectKeys(std::uint64_t uid) const
{
    std::vector<std::string> keys;
    plist_t o = object(uid);
    if (!o || plist_get_node_type(o) != PLIST_DICT)
        return keys;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(o, &it);
    // The loop ends when the iterator yields a null key. Each key and the iterator itself are
    // libplist allocations freed here.
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(o, it, &key, &value);
        if (!key)
            break;
        keys.emplace_back(key);
        std::free(key);
    }
    std::free(it);
    return keys;
}

// Passing nullopt removes the key, and a key that is not there is left alone. A uid that is not a
// dict changes nothing.
void Bplist::setKey(std::uint64_t uid, const std::string& key, const std::optional<Value>& value)
{
    plist_t o = object(uid);
    if (!o || plist_get_node_type(o) != PLIST_DICT)
        return;
    if (value)
        plist_dict_set_item(o, key.c_str(), toPlist(*value));
    else if (plist_dict_get_item(o, key.c_str()))
        plist_dict_remove_item(o, key.c_str());
}

void Bplist::copyKey(std::uint64_t from, std::uint64_t to, const std::string& key)
{
    plist_t source = object(from);
    plist_t target = object(to);
    plist_t value = source ? plist_dict_get_item(source, key.c_str()) : nullptr;
    // `plist_copy` gives the target its own node, so later edits to one object do not show in the
    // other.
    if (value && target && plist_get_node_type(target) == PLIST_DICT)
        plist_dict_set_item(target, key.c_str(), plist_copy(value));
}

// The new object's uid is its index, the last one in `$objects`. For example, with 4 objects
// before the call it returns 4.
std::uint64_t Bplist::append(const Value& value)
{
    plist_t objs = at({"$objects"});
    plist_array_append_item(objs, toPlist(value));
    return plist_array_get_size(objs) - 1;
}

// Writes the tree as it stands now, so changes made by `setKey`, `copyKey` and `append` are in the
// bytes.
QByteArray Bplist::bytes() const
{
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root_, &bin, &length);
    QByteArray result(bin, static_cast<qsizetype>(length));
    plist_to_bin_free(bin);
    return result;
}

Bplist::Value classRecord(const std::string& className)
{
    using V = Bplist::Value;
    return V::dict(
        {{"$classname", V::string(className)}, {"$classes", V::array({V::string(className), V::string("NSObject")})}});
}

// Objects are laid out as 0 for "$null", 1 for the object's dict and 2 for its class record, which
// is why `$class` points at uid 2.
QByteArray singleObjectArchive(const std::string& className,
                               const std::vector<std::pair<std::string, Bplist::Value>>& keys)
{
    using V = Bplist::Value;
    auto entries = keys;
    entries.emplace_back("$class", V::uid(2));
    return Bplist::archive({V::string("$null"), V::dict(entries), classRecord(className)});
}

// Each object's start goes into the offset table, so both offsets and references must stay below
// 65536 to fit their two bytes.
QByteArray rawBplist(const std::vector<RawObject>& objects, unsigned top)
{
    // Offsets and references are two bytes wide.
    QByteArray out("bplist00");
    std::vector<unsigned> offsets;
    // A length under 15 goes into the low bits of the marker byte. A longer one marks 0x0F and
    // follows with a two-byte integer, so a 20-character text starts 0x5F, 0x11, 0x00, 0x14.
    auto count = [&out](unsigned high, std::size_t n) {
        if (n < 15) {
            out.append(char(high | n));
        } else {
            out.append(char(high | 0x0F));
            out.append(char(0x11));
            out.append(char((n >> 8) & 0xFF));
            out.append(char(n & 0xFF));
        }
    };
    for (const RawObject& o : objects) {
        offsets.push_back(static_cast<unsigned>(out.size()));
        if (o.text) {
            count(0x50, o.text->size());
            out.append(o.text->data(), static_cast<qsizetype>(o.text->size()));
        } else {
            count(0xA0, o.refs.size());
            for (unsigned r : o.refs) {
                out.append(char((r >> 8) & 0xFF));
                out.append(char(r & 0xFF));
            }
        }
    }
    const unsigned table = static_cast<unsigned>(out.size());
    for (unsigned off : offsets) {
        out.append(char((off >> 8) & 0xFF));
        out.append(char(off & 0xFF));
    }
    QByteArray trailer(32, '\0');
    // These are the widths of the offsets and of the references, matching the two bytes written
    // above.
    trailer[6] = 2;
    trailer[7] = 2;
    // Writes big-endian, the most significant byte first at `at`.
    auto put64 = [&trailer](int at, std::uint64_t v) {
        for (int i = 7; i >= 0; --i, v >>= 8)
            trailer[at + i] = char(v & 0xFF);
    };
    // The trailer fields are the number of objects, the index of the top object and where the
    // offset table starts.
    put64(8, objects.size());
    put64(16, top);
    put64(24, table);
    out.append(trailer);
    return out;
}

QJsonObject readWithPlistlib(const QByteArray& data)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    // The flush lets the child process read every byte while the file is still open. The file is
    // removed when the function returns.
    file.write(data);
    file.flush();
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(TAVIX_SOURCE_DIR "/tests/platform/dump_keyed_archive.py"), file.fileName()});
    // This waits with no limit. A failure to start, a crash or a nonzero exit all give an empty
    // object, with the script's stderr logged.
    if (!python.waitForFinished(-1) || python.exitCode() != 0) {
        qWarning("plistlib could not read the archive: %s", python.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace tavix::test
