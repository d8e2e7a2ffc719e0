#pragma once
// The writer of keyed archives; the format and how a class takes part are described in
// keyedCoding.h. archivedData(root) records the root object and, through its encode(), everything
// it refers to. The encodeX(key, ...) calls write into the object whose encode() is running.

#include "platform/archiveDate.h"
#include "platform/keyedCoding.h"
#include "platform/workProgress.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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
        std::vector<std::uint64_t> uids;
        for (const auto& element : objects) {
            const T* object = &*element;
            uids.push_back(recordObject(object, KeyedCoding<T>::className, &encodeBody<T>));
        }
        putUid(key, recordArray(uids));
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

    KeyedArchiver();
    std::uint64_t recordObject(const void* object, const char* className, EncodeBody body);
    std::uint64_t recordArray(const std::vector<std::uint64_t>& uids);
    std::uint64_t recordString(const QString& text);
    std::uint64_t recordInteger(std::int64_t value);
    std::uint64_t recordReal(double value);
    std::uint64_t recordClass(const QString& name, const char* base);
    std::uint64_t appendObject(void* node);
    void put(const QString& key, void* node);
    void putUid(const QString& key, std::uint64_t uid);
    QByteArray finish(std::uint64_t rootUid);

    std::vector<void*> objects_; // plist nodes of "$objects"; a slot is reserved first
    std::vector<void*> current_; // dictionaries of the objects being encoded
    std::map<std::pair<const void*, std::string>, std::uint64_t> recorded_;
    std::unordered_map<std::string, std::uint64_t> strings_;
    std::unordered_map<std::int64_t, std::uint64_t> integers_;
    std::unordered_map<std::uint64_t, std::uint64_t> reals_; // by bit pattern
    std::unordered_map<std::string, std::uint64_t> classes_;
    WorkProgress progress_;
};

} // namespace tavix
