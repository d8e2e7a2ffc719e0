#pragma once
// A look at the whole binary property list before the keyed archive's reader takes anything
// from it: every object reachable from the top is walked once, without building anything, so
// that the reader may then take objects where they lie (BinaryPlist) and trust their counts,
// references and scalars; keys given twice or holding a NUL are found here, and the lists measured.

#include "platform/archiveLimits.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavix {

class BinaryPlistCheck {
public:
    BinaryPlistCheck(const char* data, std::size_t size);

    // Empty when the reader may take objects from the data; otherwise why not.
    QString run();

    // The most elements any list of the data holds, and all of them together; the archive's table
    // of objects ("$objects") is no list.
    std::uint64_t longestList() const { return longestList_; }
    std::uint64_t listElements() const { return listElements_; }
    // The entries of the archive's table of objects.
    std::uint64_t objectCount() const { return objectCount_; }
    // The limit that the data passed, where run() refused it for one.
    ArchiveLimits::Limit limit() const { return limit_; }

    // The stored objects ("$objects", by UID) that hold keys naming no one value.
    std::unordered_map<std::uint64_t, KeyedUnarchiver::KeyTrouble> badKeys() const { return troubleByUid_; }
    // The texts among them that hold a NUL character, whole.
    std::unordered_map<std::uint64_t, QString> textsWithNul() const { return textsWithNul_; }

private:
    // The text of a string object, for comparing keys; none for any other object.
    std::optional<std::string> keyText(std::uint64_t index);

    static QString utf16Text(const unsigned char* text, std::uint64_t units);

    // A UTF-16 key as the property-list library decodes it (it drops a lone surrogate, where Qt
    // would write a replacement): the library itself is asked, on a property list holding the key
    // alone, once for each key object. Cut at a NUL character, as the library compares keys.
    std::string_view wideKey(std::uint64_t index, std::uint64_t textStart, std::uint64_t units);

    // A key as a line quotes it: as stored, a NUL character written out.
    QString shownKey(std::uint64_t index);

    // The keys of a dictionary that name no one value, compared as the reader decodes them: a key
    // given twice (property-list readers differ in which of the two they take; the library
    // decodes `Ng` and `Ng` with a lone surrogate after it as one key) and a key holding a NUL
    // character (the library keeps it only up to the NUL). Every object of a file is a
    // dictionary: the keys are compared where they lie, without a copy.
    void checkKeys(std::uint64_t index, std::uint64_t p, std::uint64_t n);

    // Maps the dictionaries holding bad keys to their UIDs among "$objects"; one elsewhere (the
    // envelope) leaves the archive unreadable.
    QString placeBadKeys(std::uint64_t top);

    static std::uint64_t be(const unsigned char* p, unsigned n);
    static QString damaged() { return systemLocalizedString("reader.archive.damaged"); }

    static bool containsNul(const unsigned char* text, std::uint64_t units, std::uint64_t unitSize);

    // The count of a list, a dictionary, a text or data: in the marker, or in an integer object
    // after it when the marker holds 15. `p` moves past it. False when it runs past the objects.
    bool readCount(std::uint64_t& p, std::uint64_t& n);

    // Walks object `index` and everything it refers to, once each: every count and reference
    // within the data, every scalar one the format knows, no object holding itself, the lists'
    // lengths. Stops at the first damage.
    void visit(std::uint64_t index, int depth);
    // The value of the first key `key` of the envelope, noObject where there is none.
    std::uint64_t envelopeValue(std::uint64_t top, const char* key);
    static constexpr std::uint64_t noObject = ~std::uint64_t(0);

    const unsigned char* data_;
    std::size_t size_;
    unsigned offsetSize_ = 0;
    unsigned refSize_ = 0;
    std::uint64_t tableOffset_ = 0;
    std::vector<std::uint64_t> offsets_;
    std::vector<unsigned char> state_; // 0 not seen, 1 being visited, 2 done
    QString reason_;
    std::uint64_t longestList_ = 0;
    std::uint64_t listElements_ = 0;
    std::uint64_t objectCount_ = 0;
    ArchiveLimits::Limit limit_ = ArchiveLimits::Limit::none;
    std::uint64_t objectTable_ = noObject; // "$objects"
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

} // namespace tavix
