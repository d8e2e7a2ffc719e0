#pragma once
// A binary property list ("bplist00") written by our own hand: the keyed archive's writer makes
// its objects here bottom-up (a list or a dictionary after what it holds) and takes the bytes at
// the end. The file is the format's plain layout, as any property-list tool reads it:
//
//   "bplist00", the objects one after another, the table of their offsets, a trailer of 32 bytes
//   (the sizes of an offset and of a reference, the object count, the top object, where the
//   table begins).
//
// A scalar (integer, real, Boolean, UID, text, data) is written once however often it is made:
// making it again gives the first object. Everything costs the same for each object whatever the
// list holds already, and the list keeps no more than the bytes of its scalars and four bytes a
// reference.

#include <QByteArray>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace tavix {

class BinaryPlistWriter {
public:
    // An object of the list, by its place in it.
    using Ref = std::uint32_t;

    // An integer in 1, 2 or 4 bytes, unsigned, or in 8, two's complement (every negative one).
    Ref integer(std::int64_t value);
    // A real in 4 bytes where a float holds it exactly, else in 8.
    Ref real(double value);
    Ref boolean(bool value);
    Ref uid(std::uint64_t value);
    // A text up to its first NUL character (where property-list libraries end a text); ASCII as
    // bytes, anything else as UTF-16.
    Ref text(QStringView text);
    Ref data(const char* bytes, std::size_t size);

    Ref array(std::span<const Ref> items);
    // A dictionary of (key, value) pairs, in their order; the keys are texts.
    Ref dict(std::span<const std::pair<Ref, Ref>> entries);

    std::size_t objectCount() const { return objects_.size(); }

    // The bytes of the list whose top object is `top`. `progress` is told the share of the objects
    // written now and then.
    QByteArray bytes(Ref top, const std::function<void(double)>& progress = {}) const;

private:
    enum class Kind : std::uint8_t { scalar, array, dict };
    struct Object {
        std::uint64_t at = 0;    // in scalars_ (its whole encoding) or in refs_ (its references)
        std::uint32_t count = 0; // bytes of a scalar, references of an array, pairs of a dictionary
        Kind kind = Kind::scalar;
    };
    // The scalar whose encoding was just appended to scalars_ from `start` on: a new object, or the
    // equal one made before (the bytes appended are dropped again).
    Ref uniqueScalar(std::size_t start);
    Ref add(Object object);
    void appendCount(std::uint8_t marker, std::uint64_t count);
    void appendBigEndian(std::uint64_t value, unsigned bytes);

    std::vector<Object> objects_;
    std::vector<char> scalars_;
    std::vector<Ref> refs_;
    // The scalars by their encoding: open addressing over a power-of-two table.
    struct Slot {
        std::uint32_t hash = 0;
        Ref ref = ~Ref(0); // none
    };
    std::vector<Slot> slots_;
    std::size_t scalarCount_ = 0;
    std::vector<Ref> uids_; // the UID objects by their value
};

} // namespace tavix
