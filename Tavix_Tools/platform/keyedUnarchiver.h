#pragma once
// The reader of keyed archives; the format, what the reader trusts and how a class takes part are
// described in keyedCoding.h. unarchive<T>(bytes) reads the root object as a T. The decodeX(key)
// calls read from the object whose decode() is running.

#include "platform/archiveDate.h"
#include "platform/archiveLimits.h"
#include "platform/binaryPlist.h"
#include "platform/fileRepairs.h"
#include "platform/keyedCoding.h"
#include "platform/quantity.h"
#include "platform/workProgress.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tavix {

class KeyedUnarchiver {
public:
    // Limits of what a file may ask of the reader: the one table the save's check shares.
    static constexpr qsizetype maxFileSize = ArchiveLimits::maxFileSize;
    static constexpr std::uint64_t maxObjects = ArchiveLimits::maxObjects;
    static constexpr std::size_t maxListLength = ArchiveLimits::maxListLength;
    static constexpr int maxDepth = ArchiveLimits::maxDepth;
    static constexpr std::uint64_t maxWork = ArchiveLimits::maxWork; // units of work, see spend()
    // The longest name a reader keeps (decodeName()): far beyond any name a person types, far
    // below what makes a list or a tab of names slow to draw.
    static constexpr qsizetype maxNameLength = 256;

    template <typename T>
    struct Result {
        std::shared_ptr<T> root; // null: no root object, a root of another class, or an error
        QString error;           // empty unless the data is no readable keyed archive, or the reading was cancelled
        FileRepairs repairs;     // what the readers repaired, each told on the console as well
        // The limit that stopped the reading (none for damage, or where nothing stopped it).
        ArchiveLimits::Limit limit = ArchiveLimits::Limit::none;
        // The user cancelled the reading (WorkProgress answered false): no root, and error says
        // so; no damage of the file.
        bool cancelled = false;
        std::uint64_t work = 0; // units of work spent, see spend()
        bool ok() const { return error.isEmpty(); }
    };
    // The mark that stands for a held case in a line until the case is named (HeldCase).
    static constexpr char16_t heldCaseMark = 0xFFFC;

    // `file` names the file the data was read from in the lines told on the console (none when empty);
    // `progress` is told how far the reading has come and may cancel it.
    template <typename T>
    static Result<T> unarchive(const QByteArray& data, RepairTelling telling = RepairTelling::console,
                               const QString& file = {}, const WorkProgress& progress = {})
    {
        KeyedUnarchiver coder(data, progress);
        Result<T> result;
        if (!coder.failed()) {
            if (const auto uid = coder.rootUid())
                result.root = coder.decodeObjectAt<T>(*uid);
        }
        if (coder.failed()) {
            result.root.reset();
            result.error = coder.errorMessage();
        }
        result.limit = coder.limit_;
        result.cancelled = coder.cancelled_;
        result.work = coder.work_;
        result.repairs = std::move(coder.repairs_);
        // A refused file prints its reason alone, never the repairs read before the refusal.
        if (result.ok() && telling == RepairTelling::console)
            result.repairs.print(file);
        return result;
    }

    // Scalars: an integer or a real is accepted for either (a real is cut toward zero, and one
    // outside the integer range reads 0; an unsigned integer beyond the signed range reads as the
    // largest signed one, never wrapping to a negative); anything else, or a missing key, reads 0
    // or false.
    std::int64_t decodeInteger(const QString& key);
    double decodeDouble(const QString& key);
    // What a key held, as the file writes it, for the line that tells its repair: a number as
    // stored (an unsigned integer beyond the signed range with its own digits, 2^64-1 as
    // 18446744073709551615), a text in quotes, a Boolean or another kind of object named in the
    // system's language. Empty when the key is missing.
    QString heldText(const QString& key);
    // A stored number of a kind of quantity, as a reader takes it: what the key holds when a field
    // of the kind would take it, else the nearest value such a field takes, with the reason. A
    // number above the largest value of the kind (quantity.h; infinity too) reads as that value,
    // one below the lowest (0, or minus the largest where the quantity may be negative) as the
    // lowest. Not a number reads as the value that never makes a case look safer: the largest of
    // the kind, but a tolerable risk its lowest, 0 (every risk then stands above it), and a
    // quantity that may be negative (a position) 0. A text that holds one number, with a point or
    // a comma, is that number (fromText, unless a bound changes it too); one whose only separator
    // is followed by exactly three digits ("1,500") may mean a thousand and more as well as a
    // fraction (inDoubt, read as no number). A number object the key refers to is the number it
    // holds (fromObject), as such a text is. A key that holds no number, like a missing key, reads
    // 0. Whether a reader may take these stand-ins or must leave its object out is the reader's
    // to decide: `repair` says what the file held.
    struct StoredQuantity {
        enum Repair { none, missing, noNumber, inDoubt, fromText, fromObject, notANumber, beyondBound, belowLowest };
        double value = 0;
        Repair repair = none;
        double stored = 0; // what the key held, as a number
        QString held;      // what the key held, as heldText() gives it; empty for none
        // What became of the stored number, for the line that tells the repair; empty for none.
        QString repairText() const;
    };
    StoredQuantity decodeQuantity(const QString& key, std::optional<Quantity> kind, bool mayBeNegative = false);
    // A stored choice index: an integer, a real with no fraction within the integer range
    // (fromReal, also for such a number in a number object the key refers to), or a text that
    // holds such a number without doubt (fromText). None when the key holds nothing that reads as
    // an index (a Boolean, another text, "1,000", a real with a fraction, NaN, 1e300) or is
    // missing. Whether the index lies among the choices is the reader's to check.
    struct StoredChoice {
        enum Repair { none, missing, noIndex, fromReal, fromText };
        std::optional<std::int64_t> index;
        Repair repair = none;
        QString held;
    };
    StoredChoice decodeChoice(const QString& key);
    // The choice indexes of a list, as decodeChoice() reads one: none when the key holds no list.
    // Only the first `limit` elements are read; `stored` gets the list's length, so that a reader
    // drops the others unjudged and tells how many.
    std::optional<std::vector<StoredChoice>> decodeChoiceList(const QString& key, std::size_t limit,
                                                              std::size_t* stored = nullptr);
    // A stored switch: a Boolean, or a number that means it, 1 on, 0 off: an integer, a real or a
    // number object referred to (fromNumber), or a text that reads as one (fromText). None for a
    // missing key and for anything else.
    struct StoredSwitch {
        enum Repair { none, missing, noSwitch, fromNumber, fromText };
        std::optional<bool> on;
        Repair repair = none;
        QString held;
    };
    StoredSwitch decodeSwitch(const QString& key);
    // A name: the text the key holds, none when it holds none. A name longer than maxNameLength
    // characters (not code units: an emoji is one) is cut to that length, never within a
    // character, and the repair told (repair()), as the name of whose() unless `storedLength` is
    // given: it then gets the stored length (0 when nothing was cut) for tellNameCut(), which the
    // reader calls once it has named its object by the name, so that the line is the object's. A
    // NUL character in the name is written out as the console writes it (\x00), told the same way,
    // and so, where `storedLength` is given, is a name that is missing or no text (read as none).
    std::optional<QString> decodeName(const QString& key, qsizetype* storedLength = nullptr);
    void tellNameCut(const QString& key, qsizetype storedLength, const QString& name);
    // A Boolean, or an integer (not 0 = true); anything else, or a missing key, false.
    bool decodeBool(const QString& key);
    bool containsKey(const QString& key) const;
    // The key is present and holds neither an integer nor a real: decodeInteger() and
    // decodeDouble() read it as 0, a repair the reader should report.
    bool holdsNoNumber(const QString& key) const;
    // The key is present and holds something other than a text object.
    bool holdsNoString(const QString& key);
    // The keys of the object being read (its "$class" among them), in no particular order.
    std::vector<QString> allKeys() const;

    // A key of a stored object that names no one value: given twice, compared as the reader
    // decodes keys (a lone surrogate dropped, as the property-list library drops it), or holding
    // a NUL character.
    struct BadKey {
        std::string asRead; // as the reader looks it up: UTF-8, up to a NUL
        QString shown;      // as a line quotes it, a NUL written out
        bool nul = false;
        int times = 2; // how often the object gives the key (one holding a NUL: once or more)
    };
    struct KeyTrouble {
        std::vector<BadKey> keys;
        std::vector<std::string> allKeys; // every key as read, where one holds a NUL
    };
    // The bad keys of the object being read cost what holds it: each marks it (markUnusable())
    // and is told as the object's, after whose(). A reader calls this once it has named its
    // object, so that the line names it; what no reader tells is told when the object is left,
    // as its holder's.
    void tellBadKeys();
    // The bad keys of the object being read, for a reader that decides what each costs (a key of
    // the project names a case); none are told for it.
    std::vector<BadKey> takeBadKeys();
    // The line that tells a bad key, with no owner.
    static QString badKeyText(const BadKey& key);
    // The bad key among `keys` that names `key`, none where it is sound.
    static const BadKey* badKeyNamed(const std::vector<BadKey>& keys, const QString& key);

    // Objects: none when the key is missing, holds the null object or another kind of object.
    std::optional<QString> decodeString(const QString& key);
    std::optional<double> decodeNumber(const QString& key);
    std::optional<QUuid> decodeUuid(const QString& key);
    // To the millisecond; decodeArchiveDate() keeps the stored seconds as they are.
    std::optional<QDateTime> decodeDate(const QString& key);
    std::optional<ArchiveDate> decodeArchiveDate(const QString& key);
    // None unless every element is an integer or real number object.
    std::optional<std::vector<std::int64_t>> decodeIntegerList(const QString& key);

    // An object of one of our classes: null when missing, of another class, or when its reader
    // yields nothing. The class is matched on the part of "$classname" after the last point, so
    // any module prefix is accepted. One stored object read twice is one object.
    template <typename T>
    std::shared_ptr<T> decodeObject(const QString& key)
    {
        const auto uid = objectUidForKey(key);
        return uid ? decodeObjectAt<T>(*uid) : nullptr;
    }

    // The key refers to a stored object of one of our classes, matched as decodeObject() matches
    // it, whether or not its reader then yields it.
    template <typename T>
    bool holdsObjectOf(const QString& key)
    {
        const auto uid = objectUidForKey(key);
        return uid && instanceOf(objectAt(*uid), KeyedCoding<T>::className);
    }

    // A list of objects of one class: none when missing or not a list. An element that is not a T
    // (the null object, or one whose reader yields nothing) is left out and the others kept: one
    // damaged block must not cost the building all its blocks. Each element left out is told
    // (repair()), after whose() and `owner`, the words that name the object holding the list, and
    // its place (from 1) added to `leftOut` where given; while a case is held (HeldCase) it is the
    // case's reason to be left out. `leftOutKey`, where given, words that line for the reader's
    // own elements (%1 the place), as the window names them. While an element is read, place() is its place in the
    // list, from 1.
    template <typename T>
    std::optional<std::vector<std::shared_ptr<T>>> decodeObjectList(const QString& key, const QString& owner = {},
                                                                    std::vector<std::size_t>* leftOut = nullptr,
                                                                    const char* leftOutKey = nullptr)
    {
        const auto uids = listForKey(key);
        if (!uids)
            return std::nullopt;
        std::vector<std::shared_ptr<T>> result;
        result.reserve(uids->size());
        for (std::size_t i = 0; i < uids->size(); ++i) {
            std::shared_ptr<T> object;
            if ((*uids)[i] != 0) {
                places_.push_back(i + 1);
                object = decodeObjectAt<T>((*uids)[i]);
                places_.pop_back();
            }
            if (failed())
                return std::nullopt;
            if (object) {
                result.push_back(std::move(object));
            } else {
                reportElementLeftOut(owner, key, i, KeyedCoding<T>::className, leftOutKey);
                if (leftOut)
                    leftOut->push_back(i + 1);
            }
        }
        return result;
    }

    // The place, from 1, of the element of a list that decodeObjectList() is reading; 0 outside a
    // list.
    std::size_t place() const { return places_.empty() ? 0 : places_.back(); }

    // Whose values are being read, as the window names them ("Вариант c), зона 2 «Зона 1»"), for
    // the lines that tell repairs: the words of every Whose alive, outermost first, joined by
    // commas. Empty where no reader named its object.
    QString whose() const;
    // Whether a reader named its object (whose() then says more than nothing, as a rule); a
    // question that looks nothing up.
    bool namesWhose() const { return !subjects_.empty(); }
    class Whose {
    public:
        Whose(KeyedUnarchiver& coder, const QString& words)
            : coder_(coder)
        {
            coder_.subjects_.push_back({words, nullptr, 0, {}});
        }
        // An element of a list, named as the window names it: the text of `kindKey` (system
        // language) with its place (omitted when 0, or `aloneKey` where given), then its name
        // in quotes where it has one. The words are made only when a repair is told: reading a
        // sound file looks nothing up.
        Whose(KeyedUnarchiver& coder, const char* kindKey, std::size_t place, const QString& name,
              const char* aloneKey = nullptr)
            : coder_(coder)
        {
            coder_.subjects_.push_back({{}, kindKey, place, name, aloneKey});
        }
        // A value read under a key of its holder (a date, an identifier), named by `words` in
        // place of the key in the lines of its bad keys, each of which then ends with what the
        // reader takes instead (`taken`).
        Whose(KeyedUnarchiver& coder, const QString& words, const QString& taken)
            : coder_(coder)
        {
            Subject subject;
            subject.words = words;
            subject.taken = taken;
            coder_.subjects_.push_back(subject);
        }
        // Words that `words` makes of `index` when a repair is told (a case's label).
        Whose(KeyedUnarchiver& coder, QString (*words)(int), int index)
            : coder_(coder)
        {
            Subject subject;
            subject.maker = words;
            subject.place = static_cast<std::size_t>(index);
            coder_.subjects_.push_back(subject);
        }
        ~Whose() { coder_.subjects_.pop_back(); }
        Whose(const Whose&) = delete;
        Whose& operator=(const Whose&) = delete;

    private:
        KeyedUnarchiver& coder_;
    };

    // The lines told while one case of a project is read, held until the project knows whether
    // the case is kept, so that every line names it as the window will: a kept case by its label,
    // one left out by its place in the file and its stored name. Its first reason to be left out
    // (markUnusable(), or an element of its lists that is no line or zone) is the last line it
    // tells before the one that leaves it out (tellLeftOut()). A reader that names its case
    // calls nameHeldCase().
    class HeldCase {
    public:
        explicit HeldCase(KeyedUnarchiver& coder);
        ~HeldCase();
        // Gives the held lines to the reading's repairs, the case named by `words`.
        void release(const QString& words);
        HeldCase(const HeldCase&) = delete;
        HeldCase& operator=(const HeldCase&) = delete;

    private:
        KeyedUnarchiver& coder_;
    };
    void nameHeldCase(const QString& name)
    {
        if (held_)
            held_->name = name;
    }
    // The stored name of the case being held, none where it has none.
    std::optional<QString> heldCaseName() const { return held_ ? held_->name : std::nullopt; }
    // The line that says why a case is left out; told also after the case's first reason.
    void tellLeftOut(const QString& line);

    // How many entries a list of per-element values may hold, where the reader of the object
    // that holds the elements knows (the lines of a case): none where no reader said.
    std::optional<std::size_t> entriesExpected() const { return entriesExpected_; }
    void setEntriesExpected(std::optional<std::size_t> count) { entriesExpected_ = count; }

    // A reader that meets a value the file does not say in a usable form, where no stand-in is
    // safe, marks it; the reader of the object that must not be computed from a guess (a case)
    // compares the count before and after it read its parts and leaves its object out. A stored
    // object read again from the cache marks again, so every object that holds it learns it.
    void markUnusable()
    {
        ++unusable_;
        if (held_)
            held_->reasonComing = true;
    }
    std::uint64_t unusableCount() const { return unusable_; }
    // The count when the object being read was entered, before its own marks (a key it holds
    // twice): the reader that leaves its object out compares against this.
    std::uint64_t unusableAtEntry() const { return entryUnusable_.empty() ? unusable_ : entryUnusable_.back(); }

    // The budget of one reading, so that no file can make the readers build without bound (a
    // list that names one object a hundred thousand times, a case that pads every zone to a
    // hundred thousand lines). Every object and list element read costs one unit; a reader
    // that builds more than it reads (the values of a new object, a copy, padding) spends about
    // one unit per value object it makes; text taken costs a unit for every 64 bytes and a repair
    // line repairWork. False, and the reading fails, past maxWork. Now and then the progress
    // the reading was given is told how far it has come, and may cancel it (failed(), cancelled).
    bool spend(std::uint64_t units);

    // Whether a repair line would be told: false while a held case already has its reason to be
    // left out, where a line is dropped unread. A reader asks before it words a line.
    bool tellsRepairs() const { return !held_ || !held_->reason; }

    // One stored object read twice is one object, as the format means it. A reader that must own
    // what it read (a zone belongs to one case) claims it: true the first time an object is
    // claimed in this reading, false after that, when the reader takes a copy instead.
    bool claim(const void* object) { return claimed_.insert(object).second; }

    // The copies of objects a file names more than once have a budget of their own, far below
    // maxWork (ArchiveLimits::maxCopyWork). About one unit per value object a copy makes, as
    // spend() counts.
    static constexpr std::uint64_t maxCopyWork = ArchiveLimits::maxCopyWork;

    // What a reader that must own its objects takes for one it read: the object itself the first
    // time it is claimed, else the copy that `copy` makes of it, which costs `units` of both
    // budgets. Null, with the reading going on, once the budget of copies is spent: the reader
    // leaves the entry out and says so. Null with failed() once the whole reading's budget is.
    template <typename T, typename Copy>
    std::shared_ptr<T> own(std::shared_ptr<T> object, std::uint64_t units, Copy copy)
    {
        if (!object || claim(object.get()))
            return object;
        if (copyWork_ + units > maxCopyWork || !spend(units))
            return nullptr;
        copyWork_ += units;
        return copy(*object);
    }

    // own() for every element of a list, in order; the list keeps what own() yields. How many
    // elements became copies and how many were left out comes back (none also when the whole
    // reading failed: see failed()).
    struct Owned {
        std::size_t copied = 0;
        std::size_t leftOut = 0;
    };
    template <typename T, typename Units, typename Copy>
    Owned ownEach(std::vector<std::shared_ptr<T>>& list, Units units, Copy copy)
    {
        Owned owned;
        std::size_t kept = 0;
        for (std::shared_ptr<T>& element : list) {
            const T* stored = element.get();
            const std::uint64_t cost = element ? units(*element) : 0;
            if (auto mine = own(std::move(element), cost, copy)) {
                owned.copied += mine.get() != stored;
                list[kept++] = std::move(mine);
            } else if (failed()) {
                return {};
            }
        }
        owned.leftOut = list.size() - kept;
        list.resize(kept);
        return owned;
    }

    // Tells a repair of the file, for the window and the console (fileRepairs.h).
    void repair(const QString& line);
    const FileRepairs& repairs() const { return repairs_; }

    // Set once the archive shows damage; every later read then gives its default.
    bool failed() const { return !error_.isEmpty(); }
    QString errorMessage() const { return error_; }

    KeyedUnarchiver(const KeyedUnarchiver&) = delete;
    KeyedUnarchiver& operator=(const KeyedUnarchiver&) = delete;
    ~KeyedUnarchiver();

private:
    KeyedUnarchiver(const QByteArray& data, const WorkProgress& progress);

    template <typename T>
    std::shared_ptr<T> decodeObjectAt(std::uint64_t uid)
    {
        const void* type = &KeyedCoding<T>::className;
        const auto hit = decoded_.find({uid, type});
        if (hit != decoded_.end()) {
            if (spoiled_.count({uid, type}))
                markUnusable();
            return std::static_pointer_cast<T>(hit->second);
        }
        const std::uint64_t unusableBefore = unusable_;
        if (!enterObject(uid, KeyedCoding<T>::className))
            return nullptr;
        std::shared_ptr<T> object = KeyedCoding<T>::decode(*this);
        leaveObject(uid);
        if (failed())
            return nullptr;
        decoded_[{uid, type}] = object;
        if (unusable_ != unusableBefore)
            spoiled_.insert({uid, type});
        return object;
    }

    std::optional<std::uint64_t> rootUid();
    StoredChoice choiceAt(BinaryPlist::Node node, const std::function<QString()>& held);
    QString heldTextOf(BinaryPlist::Node node);
    std::optional<std::uint64_t> objectUidForKey(const QString& key);
    BinaryPlist::Node objectAt(std::uint64_t uid); // bounds-checked; none (and failure) past the end
    BinaryPlist::Node instanceOf(BinaryPlist::Node node, const char* className, const char* alternative = nullptr);
    std::optional<std::vector<std::uint64_t>> listForKey(const QString& key);
    bool enterObject(std::uint64_t uid, const char* className);
    void leaveObject(std::uint64_t uid);
    // Tells the bad keys of a stored object that the reader looks into without entering it (a
    // list, a date, an identifier) and of its class record, as values of `key`; true when it
    // holds any, and the object is not to be read.
    bool badKeysAt(std::uint64_t uid, const QString& key);
    bool tellBadKeysOf(std::uint64_t uid, const QString& key);
    // Each key costs the object being read and is told as `owner`'s, then what is `taken` for it.
    void tellBadKeysAs(const std::vector<BadKey>& keys, const QString& owner, const QString& taken = {});
    BinaryPlist::Node valueForKey(const QString& key) const;
    void fail(const QString& reason, ArchiveLimits::Limit limit = ArchiveLimits::Limit::none);
    void reportElementLeftOut(const QString& owner, const QString& key, std::size_t index, const char* className,
                              const char* leftOutKey);

    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, const void*>& p) const
        {
            return std::hash<std::uint64_t>()(p.first) ^ (std::hash<const void*>()(p.second) << 1);
        }
    };

    QByteArray data_; // the file's bytes, which plist_ reads where they lie
    BinaryPlist plist_;
    std::vector<BinaryPlist::Node> objects_; // of "$objects", by UID
    std::vector<BinaryPlist::Node> current_;
    std::vector<bool> inProgress_;
    std::unordered_map<std::pair<std::uint64_t, const void*>, std::shared_ptr<void>, PairHash> decoded_;
    std::unordered_set<std::pair<std::uint64_t, const void*>, PairHash> spoiled_;
    std::unordered_set<const void*> claimed_;
    std::vector<std::size_t> places_;
    std::vector<std::uint64_t> entryUnusable_;
    struct Subject {
        QString words;
        const char* kindKey = nullptr;
        std::size_t place = 0;
        QString name;
        const char* aloneKey = nullptr;
        QString (*maker)(int) = nullptr;
        bool held = false;  // a case held by HeldCase: its mark
        QString taken = {}; // a value named in place of its key: what is taken for it
    };
    std::vector<Subject> subjects_;
    struct Held {
        std::vector<QString> lines;
        qsizetype untold = 0;
        std::optional<qsizetype> reason; // the index of the first reason among `lines`
        bool reasonComing = false;       // the next line told is a reason
        std::optional<QString> leftOut;  // the line that leaves the case out
        std::optional<QString> name;
    };
    std::unique_ptr<Held> held_;
    std::optional<std::size_t> entriesExpected_;
    // The stored objects that hold bad keys, by UID; of each object being read, those not told.
    std::unordered_map<std::uint64_t, KeyTrouble> badKeys_;
    std::vector<const KeyTrouble*> untold_;
    std::vector<std::uint64_t> currentUids_;
    // The texts that hold a NUL character, by UID, whole (libplist keeps them only up to it).
    std::unordered_map<std::uint64_t, QString> textsWithNul_;
    bool nameHeldNul_ = false; // the last name read held one, not yet told
    QString nameNotText_;      // what the last name read held instead of a text, not yet told
    std::uint64_t unusable_ = 0;
    WorkProgress progress_;
    std::uint64_t work_ = 0;
    std::uint64_t copyWork_ = 0;
    std::uint64_t expectedWork_ = 1; // what a sound reading of the file spends, about: for progress
    std::uint64_t nextProgress_ = 0; // the work at which progress is told next
    ArchiveLimits::Limit limit_ = ArchiveLimits::Limit::none;
    bool cancelled_ = false;
    QString error_;
    FileRepairs repairs_;
};

} // namespace tavix
