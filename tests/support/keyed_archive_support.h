#pragma once
// Helpers for tests of keyed archives: build property lists by hand (also shapes that our writer
// never makes) and look into written archives without our own reader.

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavix::test {

class Bplist {
public:
    // A property-list value built by hand.
    struct Value {
        enum Kind { Integer, Unsigned, Real, Boolean, String, Uid, Data, Array, Dict } kind = String;
        std::int64_t i = 0;
        double d = 0;
        bool b = false;
        std::string s;
        std::vector<Value> items;
        std::vector<std::pair<std::string, Value>> entries;

        static Value integer(std::int64_t v)
        {
            Value x;
            x.kind = Integer;
            x.i = v;
            return x;
        }
        // An integer as the format stores one beyond the signed range, in 16 bytes.
        static Value unsignedInteger(std::uint64_t v)
        {
            Value x;
            x.kind = Unsigned;
            x.i = static_cast<std::int64_t>(v);
            return x;
        }
        static Value real(double v)
        {
            Value x;
            x.kind = Real;
            x.d = v;
            return x;
        }
        static Value boolean(bool v)
        {
            Value x;
            x.kind = Boolean;
            x.b = v;
            return x;
        }
        static Value string(std::string v)
        {
            Value x;
            x.kind = String;
            x.s = std::move(v);
            return x;
        }
        static Value uid(std::int64_t v)
        {
            Value x;
            x.kind = Uid;
            x.i = v;
            return x;
        }
        static Value data(std::string bytes)
        {
            Value x;
            x.kind = Data;
            x.s = std::move(bytes);
            return x;
        }
        static Value array(std::vector<Value> v)
        {
            Value x;
            x.kind = Array;
            x.items = std::move(v);
            return x;
        }
        static Value dict(std::vector<std::pair<std::string, Value>> v)
        {
            Value x;
            x.kind = Dict;
            x.entries = std::move(v);
            return x;
        }
    };

    // The binary property list of a value (written by libplist).
    static QByteArray write(const Value& root);

    // A keyed-archive envelope around the given "$objects" (index 0 should be "$null").
    static QByteArray archive(const std::vector<Value>& objects, std::int64_t rootUid = 1);

    // Reads a binary property list with libplist alone.
    static Bplist parse(const QByteArray& data);
    Bplist(Bplist&&) noexcept;
    ~Bplist();
    bool valid() const { return root_ != nullptr; }

    // Values at a path of dictionary keys from the top.
    std::optional<std::string> string(const std::vector<const char*>& path) const;
    std::optional<std::int64_t> integer(const std::vector<const char*>& path) const;
    std::optional<std::uint64_t> uid(const std::vector<const char*>& path) const;

    std::vector<void*> objects() const;
    std::optional<std::string> objectString(std::size_t index) const;
    // "$classname" and "$classes" of the object at a UID.
    std::optional<std::string> className(std::uint64_t uid) const;
    std::vector<std::string> classChain(std::uint64_t uid) const;
    // The name of a class record ($classname), when the object at index is one.
    std::optional<std::string> classRecordName(std::size_t index) const;
    // "integer", "real", "bool", "uid", "string", ... of a key of the object at a UID; empty when missing.
    std::string objectKeyType(std::uint64_t uid, const char* key) const;
    // A key of the object at a UID, read as UID / integer / real / bool.
    std::optional<std::uint64_t> objectUid(std::uint64_t uid, const char* key) const;
    std::optional<std::int64_t> objectInteger(std::uint64_t uid, const char* key) const;
    std::optional<double> objectReal(std::uint64_t uid, const char* key) const;
    std::optional<bool> objectBool(std::uint64_t uid, const char* key) const;
    // The UIDs of an NSArray object's elements.
    std::optional<std::vector<std::uint64_t>> arrayUids(std::uint64_t uid) const;
    // The integer object at a UID.
    std::optional<std::int64_t> integerObject(std::uint64_t uid) const;
    // The keys of the object at a UID in the order they are stored in the file.
    std::vector<std::string> objectKeys(std::uint64_t uid) const;

    // Editing a parsed archive, to make stored objects that our writer never makes: a key of the
    // object at a UID replaced (or removed when no value is given), an object appended to
    // "$objects" (its UID comes back), and the bytes of the edited archive.
    void setKey(std::uint64_t uid, const std::string& key, const std::optional<Value>& value);
    std::uint64_t append(const Value& object);
    // A key of the object at `from` set, as it is, in the object at `to`.
    void copyKey(std::uint64_t from, std::uint64_t to, const std::string& key);
    QByteArray bytes() const;

private:
    explicit Bplist(void* root)
        : root_(root)
    {
    }
    void* at(const std::vector<const char*>& path) const;
    void* object(std::uint64_t uid) const;
    void* root_ = nullptr;
};

// The class record of an archived object of that class: its name and the chain up to NSObject.
Bplist::Value classRecord(const std::string& className);

// An archive whose root (UID 1) is one object of the given class with the given keys.
QByteArray singleObjectArchive(const std::string& className,
                               const std::vector<std::pair<std::string, Bplist::Value>>& keys);

// A binary property list written byte by byte, for shapes that libplist cannot write: objects
// that share or contain each other. Each object is an array of references (indexes into the
// list), or a string when `text` is set.
struct RawObject {
    std::vector<unsigned> refs;
    std::optional<std::string> text;
};
QByteArray rawBplist(const std::vector<RawObject>& objects, unsigned top);

// The archive as read by python3's plistlib (tests/platform/dump_keyed_archive.py): an empty
// object when the script fails, with the failure in the test log.
QJsonObject readWithPlistlib(const QByteArray& data);

} // namespace tavix::test
