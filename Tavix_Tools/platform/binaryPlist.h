#pragma once
// The objects of a binary property list read where they lie, in the file's own bytes: the keyed
// archive's reader looks up only what its readers ask for, and builds no tree of the whole file.
// BinaryPlistCheck has walked every object reachable from the top before this is asked (counts,
// references, scalars and cycles), so the accessors trust the objects they are given.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavix {

// An object of a binary property list by its place in the file's table; the default is no object.
struct PlistNode {
    std::uint32_t index = 0xFFFFFFFF;
    explicit operator bool() const { return index != 0xFFFFFFFF; }
    friend bool operator==(PlistNode, PlistNode) = default;
};

class BinaryPlist {
public:
    using Node = PlistNode;
    static constexpr Node none{};
    enum class Type { none, boolean, integer, real, date, data, string, uid, array, dict, other };

    // The table of the data's objects; false when the trailer or the table is damaged. The data
    // must outlive this object.
    bool open(const QByteArray& data);
    Node top() const { return top_; }
    std::size_t objectCount() const { return offsets_.size(); }

    Type type(Node node) const;
    // An integer's 64 bits, as the property-list library gives them (the low 64 of a 16-byte
    // integer), and whether it was stored in 8 bytes, the form of a negative number.
    std::uint64_t integerBits(Node node) const;
    bool eightByteInteger(Node node) const;
    double real(Node node) const;
    bool boolean(Node node) const;
    std::uint64_t uid(Node node) const;
    // A text in UTF-8, as the property-list library decodes it (a UTF-16 text with a lone surrogate
    // dropped), up to a NUL character.
    QByteArray text(Node node) const;
    // The bytes of a data object.
    std::string_view data(Node node) const;
    // The elements of an array, the pairs of a dictionary.
    std::size_t count(Node node) const;
    Node element(Node array, std::size_t i) const;
    Node key(Node dict, std::size_t i) const;
    Node value(Node dict, std::size_t i) const;
    // The value of the first key of a dictionary that reads as `key` (UTF-8, compared up to a NUL
    // character as the library compares keys); none where no key does.
    Node valueFor(Node dict, std::string_view key) const;

private:
    static std::uint64_t be(const unsigned char* p, unsigned n);
    // Where the content of a text, data, array or dictionary starts, past its count; its count.
    std::uint64_t content(Node node, std::uint64_t* n) const;
    // A key as it is compared: its text up to a NUL character, UTF-16 keys decoded as the library
    // decodes them (kept once for each key object).
    std::string_view keyText(Node key) const;

    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    unsigned refSize_ = 0;
    std::uint64_t tableOffset_ = 0;
    Node top_ = none;
    std::vector<std::uint64_t> offsets_;
    mutable std::unordered_map<std::uint32_t, std::string> wideKeys_; // UTF-16 keys as read, by object
};

} // namespace tavix
