#pragma once
// The writer of keyed archives; the format and how a class takes part are described in
// keyedCoding.h. archivedData(root) records the root object and, through its encode(), everything
// it refers to. The encodeX(key, ...) calls write into the object whose encode() is running.

#include "platform/archiveDate.h"
#include "platform/binaryPlistWriter.h"
#include "platform/keyedCoding.h"
#include "platform/workProgress.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavix {

class KeyedArchiver {
public:
    // `progress` is told how far the writing has come.
    template <typename T>
    static QByteArray archivedData(const T& root, const WorkProgress& progress = {})
    {
        KeyedArchiver archiver;
        archiver.progress_ = progress;
        return archiver.finish(archiver.recordObject(&root, KeyedCoding<T>::className, &encodeBody<T>));
    }

    // Scalars, stored in the current object's dictionary.
    void encodeInteger(const QString& key, std::int64_t value);
    void encodeDouble(const QString& key, double value);
    void encodeBool(const QString& key, bool value);

    // Objects, recorded once in "$objects" and referred to by UID.
    void encodeString(const QString& key, const QString& text);
    void encodeNull(const QString& key);
    // A number object, or the null object when absent.
    void encodeNumber(const QString& key, std::optional<double> number);
    void encodeUuid(const QString& key, const QUuid& uuid);
    void encodeDate(const QString& key, const QDateTime& date);
    void encodeDate(const QString& key, const ArchiveDate& date);
    void encodeIntegerList(const QString& key, const std::vector<std::int64_t>& values);

    // An object of our classes (null pointer: the null object). One object is recorded once,
    // however often it is encoded.
    template <typename T>
    void encodeObject(const QString& key, const T* object)
    {
        if (!object) {
            encodeNull(key);
            return;
        }
        putUid(key, recordObject(object, KeyedCoding<T>::className, &encodeBody<T>));
    }
    template <typename T>
    void encodeObject(const QString& key, const std::shared_ptr<T>& object)
    {
        encodeObject<T>(key, object.get());
    }

    // A list (NSArray) of objects of our classes, from any range of pointers or smart pointers.
    template <typename T, typename Range>
    void encodeObjectList(const QString& key, const Range& objects)
    {
        const List list = beginList(std::size_t(std::ranges::distance(objects)), true);
        std::size_t i = 0;
        for (const auto& element : objects) {
            const T* object = &*element;
            const Share share = list.elementShare(i++);
            addToList(recordObject(object, KeyedCoding<T>::className, &encodeBody<T>, &share));
        }
        endList(key, list);
    }

    KeyedArchiver(const KeyedArchiver&) = delete;
    KeyedArchiver& operator=(const KeyedArchiver&) = delete;
    ~KeyedArchiver();

private:
    using EncodeBody = void (*)(const void* object, KeyedArchiver& coder);
    template <typename T>
    static void encodeBody(const void* object, KeyedArchiver& coder)
    {
        KeyedCoding<T>::encode(*static_cast<const T*>(object), coder);
    }
    using Ref = BinaryPlistWriter::Ref;

    // The part of the whole writing that an object of ours stands for, as told to `progress_`:
    // where it begins and how wide it is. What is still to come the writer cannot count (a
    // project's cases follow its building), so each part of an object takes of what is left of
    // the object's share as much as it holds objects of ours against one more: an object half of
    // it, a list of n objects n / (n + 1). The elements of a list share the list's evenly.
    struct Share {
        double from = 0;
        double width = 1;
    };
    struct List {
        std::size_t mark = 0; // where its elements begin in listItems_
        std::size_t count = 0;
        Share share;
        Share elementShare(std::size_t i) const
        {
            const double width = count ? share.width / double(count) : 0;
            return {share.from + double(i) * width, width};
        }
    };
    // An object of ours being encoded: its serial number, where its keys begin in entries_, and
    // the share of the writing it has still free.
    struct Frame {
        std::uint32_t serial = 0;
        std::size_t start = 0;
        Share share;
    };
    // A key as stored, and where it was last put: in which object, at which place of entries_.
    struct Key {
        Ref text = 0;
        std::uint32_t object = 0;
        std::size_t at = 0;
    };

    KeyedArchiver();
    std::uint64_t recordObject(const void* object, const char* className, EncodeBody body,
                               const Share* share = nullptr);
    List beginList(std::size_t count, bool ofObjects);
    void addToList(std::uint64_t uid);
    void endList(const QString& key, const List& list);
    std::uint64_t recordArray(std::span<const Ref> uids);
    std::uint64_t recordScalar(Ref scalar);
    std::uint64_t recordClass(const QString& name);
    std::uint32_t classId(const char* className);
    std::uint64_t appendObject(Ref object);
    std::uint64_t reserveObject();
    Share nextPart(std::size_t objects);
    void tell(double done);
    Key& keyOf(const QString& key);
    void put(const QString& key, Ref value);
    void putUid(const QString& key, std::uint64_t uid);
    QByteArray finish(std::uint64_t rootUid);

    BinaryPlistWriter plist_;
    std::vector<Ref> objects_;                 // "$objects" by UID; a slot is reserved first
    std::vector<std::uint32_t> scalarUid_;     // the UID of a text or number in "$objects", by its object
    std::vector<std::pair<Ref, Ref>> entries_; // keys and values of the objects being encoded
    std::vector<Ref> listItems_;               // UIDs of the elements of the lists being encoded
    std::vector<Frame> frames_;
    std::vector<Key> keys_;
    QHash<QString, std::uint32_t> keyIndexes_; // in keys_, by their text
    struct LiteralKey {
        const QChar* text = nullptr;
        qsizetype size = 0;
        std::uint32_t index = 0;
    };
    std::array<LiteralKey, 256> literalKeys_{}; // by where a literal's text lies
    // The objects of ours recorded, by their address and class: open addressing over a table of a
    // power of two (an object of ours is met once or a few times, a node apiece would cost more).
    struct Recorded {
        const void* object = nullptr; // none
        std::uint32_t classId = 0;
        std::uint32_t uid = 0;
    };
    Recorded& recorded(const void* object, std::uint32_t classId);
    static Recorded& slotIn(std::vector<Recorded>& table, const void* object, std::uint32_t classId);
    std::vector<Recorded> recorded_;
    std::size_t recordedCount_ = 0;
    std::unordered_map<const char*, std::uint32_t> classIds_; // of our class names, by where they lie
    std::unordered_map<std::string, std::uint32_t> classIdsByName_;
    std::vector<std::uint64_t> classUids_;  // by class id; 0 until recorded
    QHash<QString, std::uint64_t> classes_; // class records by name
    std::uint32_t serial_ = 0;
    std::uint64_t untold_ = 0; // objects recorded since progress_ was last told
    double told_ = 0;
    WorkProgress progress_;
};

} // namespace tavix
