// The keyed archive's writer: the objects of our classes walked once, each recorded in the
// binary property list as it is met (binaryPlistWriter), the bytes written at the end.
#include "platform/keyedArchiver.h"

#include "platform/plistNodes.h"

#include <algorithm>

namespace tavix {

namespace {

// The share of the writing that walking the objects takes (nine tenths of the time in a profile
// of a large case); the rest is the writing of the bytes.
constexpr double walkShare = 0.9;

} // namespace

KeyedArchiver::KeyedArchiver()
{
    objects_.push_back(plist_.text(u"$null"));
}

KeyedArchiver::~KeyedArchiver() = default;

std::uint64_t KeyedArchiver::appendObject(Ref object)
{
    objects_.push_back(object);
    return objects_.size() - 1;
}

std::uint64_t KeyedArchiver::reserveObject()
{
    return appendObject(0);
}

void KeyedArchiver::put(const QString& key, Ref value)
{
    // Only an encode() that the archiver runs has an object to write into.
    if (frames_.empty())
        return;
    const Frame& frame = frames_.back();
    Key& k = keyOf(key);
    // A key given again in one object keeps its place and takes the later value.
    if (k.object == frame.serial) {
        entries_[k.at].second = value;
        return;
    }
    k.object = frame.serial;
    k.at = entries_.size();
    entries_.emplace_back(k.text, value);
}

KeyedArchiver::Key& KeyedArchiver::keyOf(const QString& key)
{
    // Nearly every key is a literal, whose text stays where it lies for the whole run: it is
    // found by that place first, without reading the text.
    const bool literal = !key.data_ptr().isMutable();
    LiteralKey& seen = literalKeys_[(reinterpret_cast<std::uintptr_t>(key.constData()) >> 3) % literalKeys_.size()];
    if (literal && seen.text == key.constData() && seen.size == key.size())
        return keys_[seen.index];
    auto known = keyIndexes_.constFind(key);
    if (known == keyIndexes_.constEnd()) {
        known = keyIndexes_.insert(key, std::uint32_t(keys_.size()));
        keys_.push_back({plist_.text(key), 0, 0});
    }
    if (literal)
        seen = {key.constData(), key.size(), *known};
    return keys_[*known];
}

void KeyedArchiver::putUid(const QString& key, std::uint64_t uid)
{
    put(key, plist_.uid(uid));
}

void KeyedArchiver::encodeInteger(const QString& key, std::int64_t value)
{
    put(key, plist_.integer(value));
}

void KeyedArchiver::encodeDouble(const QString& key, double value)
{
    put(key, plist_.real(value));
}

void KeyedArchiver::encodeBool(const QString& key, bool value)
{
    put(key, plist_.boolean(value));
}

void KeyedArchiver::encodeString(const QString& key, const QString& text)
{
    putUid(key, recordScalar(plist_.text(text)));
}

void KeyedArchiver::encodeNull(const QString& key)
{
    putUid(key, 0);
}

void KeyedArchiver::encodeNumber(const QString& key, std::optional<double> number)
{
    putUid(key, number ? recordScalar(plist_.real(*number)) : 0);
}

void KeyedArchiver::encodeUuid(const QString& key, const QUuid& uuid)
{
    const QByteArray bytes = uuid.toRfc4122();
    const Ref data = plist_.data(bytes.constData(), std::size_t(bytes.size()));
    const Ref classUid = plist_.uid(recordClass(QStringLiteral("NSUUID")));
    const std::pair<Ref, Ref> entries[] = {{plist_.text(u"NS.uuidbytes"), data}, {plist_.text(u"$class"), classUid}};
    putUid(key, appendObject(plist_.dict(entries)));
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
    const Ref time = plist_.real(date.secondsSince2001);
    const Ref classUid = plist_.uid(recordClass(QStringLiteral("NSDate")));
    const std::pair<Ref, Ref> entries[] = {{plist_.text(u"NS.time"), time}, {plist_.text(u"$class"), classUid}};
    putUid(key, appendObject(plist_.dict(entries)));
}

void KeyedArchiver::encodeIntegerList(const QString& key, const std::vector<std::int64_t>& values)
{
    const List list = beginList(values.size(), false);
    for (const std::int64_t v : values)
        addToList(recordScalar(plist_.integer(v)));
    endList(key, list);
}

std::uint64_t KeyedArchiver::recordScalar(Ref scalar)
{
    if (scalarUid_.size() <= scalar)
        scalarUid_.resize(std::max<std::size_t>(scalar + 1, scalarUid_.size() * 2), 0);
    std::uint32_t& uid = scalarUid_[scalar];
    if (uid == 0)
        uid = std::uint32_t(appendObject(scalar));
    return uid;
}

std::uint64_t KeyedArchiver::recordClass(const QString& name)
{
    if (const auto it = classes_.constFind(name); it != classes_.constEnd())
        return *it;
    const Ref text = plist_.text(name);
    const Ref chain[] = {text, plist_.text(u"NSObject")};
    const std::pair<Ref, Ref> entries[] = {{plist_.text(u"$classname"), text},
                                           {plist_.text(u"$classes"), plist_.array(chain)}};
    const std::uint64_t uid = appendObject(plist_.dict(entries));
    classes_.insert(name, uid);
    return uid;
}

std::uint32_t KeyedArchiver::classId(const char* className)
{
    if (const auto it = classIds_.find(className); it != classIds_.end())
        return it->second;
    const auto [named, fresh] = classIdsByName_.try_emplace(className, std::uint32_t(classUids_.size()));
    if (fresh)
        classUids_.push_back(0);
    classIds_.emplace(className, named->second);
    return named->second;
}

KeyedArchiver::List KeyedArchiver::beginList(std::size_t count, bool ofObjects)
{
    return {listItems_.size(), count, ofObjects ? nextPart(count) : Share{0, 0}};
}

void KeyedArchiver::addToList(std::uint64_t uid)
{
    listItems_.push_back(plist_.uid(uid));
}

void KeyedArchiver::endList(const QString& key, const List& list)
{
    const std::uint64_t uid = recordArray(
        std::span<const Ref>(listItems_).subspan(list.mark, listItems_.size() - list.mark));
    listItems_.resize(list.mark);
    putUid(key, uid);
}

std::uint64_t KeyedArchiver::recordArray(std::span<const Ref> uids)
{
    const Ref items = plist_.array(uids);
    const Ref classUid = plist_.uid(recordClass(QStringLiteral("NSArray")));
    const std::pair<Ref, Ref> entries[] = {{plist_.text(u"NS.objects"), items}, {plist_.text(u"$class"), classUid}};
    return appendObject(plist_.dict(entries));
}

KeyedArchiver::Share KeyedArchiver::nextPart(std::size_t objects)
{
    if (frames_.empty())
        return {};
    Share& free = frames_.back().share;
    const Share part{free.from, free.width * double(objects) / double(objects + 1)};
    free.from += part.width;
    free.width -= part.width;
    return part;
}

void KeyedArchiver::tell(double done)
{
    untold_ = 0;
    told_ = std::max(told_, done);
    if (progress_)
        progress_(told_);
}

KeyedArchiver::Recorded& KeyedArchiver::slotIn(std::vector<Recorded>& table, const void* object, std::uint32_t classId)
{
    std::uint64_t hash = (reinterpret_cast<std::uintptr_t>(object) >> 3) ^ (std::uint64_t(classId) << 40);
    hash *= 0x9E3779B97F4A7C15ull;
    std::size_t i = std::size_t(hash >> 32) & (table.size() - 1);
    while (table[i].object && (table[i].object != object || table[i].classId != classId))
        i = (i + 1) & (table.size() - 1);
    return table[i];
}

KeyedArchiver::Recorded& KeyedArchiver::recorded(const void* object, std::uint32_t classId)
{
    if ((recordedCount_ + 1) * 2 > recorded_.size()) {
        std::vector<Recorded> grown(std::max<std::size_t>(256, recorded_.size() * 2));
        for (const Recorded& r : recorded_)
            if (r.object)
                slotIn(grown, r.object, r.classId) = r;
        recorded_ = std::move(grown);
    }
    return slotIn(recorded_, object, classId);
}

std::uint64_t KeyedArchiver::recordObject(const void* object, const char* className, EncodeBody body,
                                          const Share* share)
{
    const std::uint32_t id = classId(className);
    Recorded& known = recorded(object, id);
    if (known.object)
        return known.uid;
    // The slot is taken before the keys are written, so that an object refers to itself (or to
    // an object that refers back) by this UID instead of recording itself again.
    const std::uint64_t uid = reserveObject();
    known = {object, id, std::uint32_t(uid)};
    ++recordedCount_;
    frames_.push_back({++serial_, entries_.size(), share ? *share : nextPart(1)});
    const Share whole = frames_.back().share;
    body(object, *this);
    if (classUids_[id] == 0)
        classUids_[id] = recordClass(QLatin1String(archiveModuleName) + u'.' + QLatin1String(className));
    put(QStringLiteral("$class"), plist_.uid(classUids_[id]));
    const std::size_t start = frames_.back().start;
    objects_[uid] = plist_.dict(std::span<const std::pair<Ref, Ref>>(entries_).subspan(start));
    entries_.resize(start);
    frames_.pop_back();
    // Told now and then, not for every object: the writing of a small archive is over before anyone
    // could see it.
    if (++untold_ >= 4096)
        tell(walkShare * (whole.from + whole.width));
    return uid;
}

QByteArray KeyedArchiver::finish(std::uint64_t rootUid)
{
    const Ref objects = plist_.array(objects_);
    const Ref top[] = {plist_.uid(rootUid)};
    const std::pair<Ref, Ref> topEntries[] = {{plist_.text(u"root"), top[0]}};
    const std::pair<Ref, Ref> envelope[] = {{plist_.text(u"$version"), plist_.integer(archiveVersion)},
                                            {plist_.text(u"$archiver"), plist_.text(u"NSKeyedArchiver")},
                                            {plist_.text(u"$top"), plist_.dict(topEntries)},
                                            {plist_.text(u"$objects"), objects}};
    tell(walkShare);
    QByteArray bytes = plist_.bytes(plist_.dict(envelope),
                                    [this](double done) { tell(walkShare + (1 - walkShare) * done); });
    tell(1);
    return bytes;
}

} // namespace tavix
