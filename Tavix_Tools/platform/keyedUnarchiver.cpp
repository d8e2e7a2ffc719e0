#include "platform/keyedUnarchiver.h"

#include "platform/binaryPlistCheck.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numberFieldFormatter.h"
#include "platform/numbers.h"
#include "platform/plistNodes.h"

#include <cstdlib>


#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace tavix {

namespace {

// The units of work between two questions to the progress of a reading.
constexpr std::uint64_t progressStep = 1 << 14;

// NS.time beyond this many seconds from 2001 (about 3000 years) is no date a project can hold.
constexpr double maxDateSeconds = 1e11;

// The part of a stored class name after its last point: "Tavix_Tools.RiskLine" -> "RiskLine".
QByteArray unqualified(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    return dot ? QByteArray(dot + 1) : QByteArray(name);
}

using Node = BinaryPlist::Node;
using Type = BinaryPlist::Type;
constexpr Node noNode = BinaryPlist::none;

Type typeOf(const BinaryPlist& plist, Node node)
{
    return plist.type(node);
}

// The 64 bits of an integer node as the number the file means: the format stores a negative
// integer in 8 bytes, two's complement, and an unsigned one beyond the signed range in 16.
struct StoredInteger {
    uint64_t bits = 0;
    bool unsignedBeyond = false; // bits hold an unsigned number above the largest signed one
};

StoredInteger storedInteger(const BinaryPlist& plist, Node node)
{
    StoredInteger stored;
    stored.bits = plist.integerBits(node);
    stored.unsignedBeyond = stored.bits > uint64_t(std::numeric_limits<std::int64_t>::max())
                            && !plist.eightByteInteger(node);
    return stored;
}

std::optional<std::int64_t> integerValue(const BinaryPlist& plist, Node node)
{
    switch (typeOf(plist, node)) {
    case Type::integer: {
        const StoredInteger stored = storedInteger(plist, node);
        if (stored.unsignedBeyond)
            return std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(stored.bits);
    }
    case Type::real: {
        const double d = plist.real(node);
        // Outside this range the conversion to an integer is undefined.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    default: return std::nullopt;
    }
}

std::optional<double> realValue(const BinaryPlist& plist, Node node)
{
    switch (typeOf(plist, node)) {
    case Type::real: return plist.real(node);
    case Type::integer: {
        const StoredInteger stored = storedInteger(plist, node);
        if (stored.unsignedBeyond)
            return static_cast<double>(stored.bits);
        return static_cast<double>(static_cast<std::int64_t>(stored.bits));
    }
    default: return std::nullopt;
    }
}

std::optional<std::uint64_t> uidValue(const BinaryPlist& plist, Node node)
{
    if (typeOf(plist, node) != Type::uid)
        return std::nullopt;
    return plist.uid(node);
}

std::optional<QByteArray> stringValue(const BinaryPlist& plist, Node node)
{
    if (typeOf(plist, node) != Type::string)
        return std::nullopt;
    return plist.text(node);
}

} // namespace

KeyedUnarchiver::KeyedUnarchiver(const QByteArray& data, const WorkProgress& progress)
    : progress_(progress)
{
    if (data.isEmpty()) {
        fail(systemLocalizedString("reader.archive.empty"));
        return;
    }
    if (data.size() > maxFileSize) {
        fail(systemLocalizedString("reader.archive.tooLarge").arg(maxFileSize / (1024 * 1024)),
             ArchiveLimits::Limit::fileSize);
        return;
    }
    BinaryPlistCheck check(data.constData(), static_cast<std::size_t>(data.size()));
    if (const QString reason = check.run(); !reason.isEmpty()) {
        fail(reason, check.limit());
        return;
    }
    // A sound reading takes every list element and enters about every object once: the measure
    // of how far it has come.
    expectedWork_ = std::max<std::uint64_t>(1, std::min(maxWork, check.listElements() + check.objectCount()));
    badKeys_ = check.badKeys();
    textsWithNul_ = check.textsWithNul();

    // The objects are read where they lie, in the bytes of the file: no tree of the whole file
    // is built, and an object costs only when a reader asks for it.
    data_ = data;
    if (!plist_.open(data_)) {
        fail(systemLocalizedString("reader.archive.damaged"));
        return;
    }
    const Node root = plist_.top();
    const auto archiver = stringValue(plist_,
                                      typeOf(plist_, root) == Type::dict ? plist_.valueFor(root, "$archiver") : noNode);
    const Node objects = typeOf(plist_, root) == Type::dict ? plist_.valueFor(root, "$objects") : noNode;
    if (!archiver || *archiver != "NSKeyedArchiver" || typeOf(plist_, objects) != Type::array) {
        fail(systemLocalizedString("reader.archive.notKeyed"));
        return;
    }
    const std::size_t count = plist_.count(objects);
    objects_.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        objects_.push_back(plist_.element(objects, i));
    inProgress_.assign(objects_.size(), false);
    // A later version of the format may add what this reader does not know; told once.
    if (const auto version = integerValue(plist_, plist_.valueFor(root, "$version"));
        version && *version > archiveVersion)
        repairs_.add(systemLocalizedString("reader.archive.laterVersion").arg(*version));
}

KeyedUnarchiver::~KeyedUnarchiver() {}

void KeyedUnarchiver::fail(const QString& reason, ArchiveLimits::Limit limit)
{
    if (!error_.isEmpty())
        return;
    error_ = systemLocalizedString("reader.archive.unreadable").arg(reason);
    limit_ = limit;
}

bool KeyedUnarchiver::spend(std::uint64_t units)
{
    if (failed())
        return false;
    work_ += units;
    if (work_ > maxWork) {
        fail(systemLocalizedString("reader.archive.tooMuchWork").arg(maxWork), ArchiveLimits::Limit::work);
        return false;
    }
    // Told by steps of work, never for each object: asking costs the window a repaint.
    if (progress_ && work_ >= nextProgress_) {
        nextProgress_ = work_ + progressStep;
        if (!progress_(std::min(1.0, double(work_) / double(expectedWork_)))) {
            cancelled_ = true;
            error_ = systemLocalizedString("reader.archive.cancelled");
            return false;
        }
    }
    return true;
}

std::optional<std::uint64_t> KeyedUnarchiver::rootUid()
{
    Node top = plist_.valueFor(plist_.top(), "$top");
    if (typeOf(plist_, top) != Type::dict)
        return std::nullopt;
    const auto uid = uidValue(plist_, plist_.valueFor(top, "root"));
    if (!uid || *uid == 0)
        return std::nullopt;
    if (!objectAt(*uid))
        return std::nullopt;
    return uid;
}

Node KeyedUnarchiver::objectAt(std::uint64_t uid)
{
    if (failed())
        return noNode;
    if (uid >= objects_.size()) {
        fail(systemLocalizedString("reader.archive.referencePastEnd"));
        return noNode;
    }
    return objects_[uid];
}

Node KeyedUnarchiver::valueForKey(const QString& key) const
{
    if (failed() || current_.empty())
        return noNode;
    return plist_.valueFor(current_.back(), utf8(key).constData());
}

bool KeyedUnarchiver::containsKey(const QString& key) const
{
    return valueForKey(key) != noNode;
}

bool KeyedUnarchiver::holdsNoNumber(const QString& key) const
{
    Node node = valueForKey(key);
    return node != noNode && !realValue(plist_, node);
}

bool KeyedUnarchiver::holdsNoString(const QString& key)
{
    if (!containsKey(key))
        return false;
    const auto uid = objectUidForKey(key);
    return !uid || !stringValue(plist_, objectAt(*uid));
}

std::vector<QString> KeyedUnarchiver::allKeys() const
{
    std::vector<QString> keys;
    if (failed() || current_.empty())
        return keys;
    // The library would stop the program at a key holding a NUL: the check took them.
    if (!badKeys_.empty()) {
        if (const auto hit = badKeys_.find(currentUids_.back());
            hit != badKeys_.end() && !hit->second.allKeys.empty()) {
            for (const std::string& key : hit->second.allKeys)
                keys.push_back(QString::fromUtf8(key.data(), qsizetype(key.size())));
            return keys;
        }
    }
    const Node dict = current_.back();
    const std::size_t count = plist_.count(dict);
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(QString::fromUtf8(stringValue(plist_, plist_.key(dict, i)).value_or(QByteArray())));
    return keys;
}

std::optional<std::uint64_t> KeyedUnarchiver::objectUidForKey(const QString& key)
{
    const auto uid = uidValue(plist_, valueForKey(key));
    if (!uid || *uid == 0)
        return std::nullopt;
    if (!objectAt(*uid))
        return std::nullopt;
    return uid;
}

// The dictionary of an instance of the class (matched after the last point), else null.
Node KeyedUnarchiver::instanceOf(Node node, const char* className, const char* alternative)
{
    if (typeOf(plist_, node) != Type::dict)
        return noNode;
    const auto classUid = uidValue(plist_, plist_.valueFor(node, "$class"));
    if (!classUid)
        return noNode;
    Node classDict = objectAt(*classUid);
    if (typeOf(plist_, classDict) != Type::dict)
        return noNode;
    const auto name = stringValue(plist_, plist_.valueFor(classDict, "$classname"));
    if (!name)
        return noNode;
    const QByteArray bare = unqualified(name->constData());
    if (bare == className || (alternative && bare == alternative))
        return node;
    return noNode;
}

std::int64_t KeyedUnarchiver::decodeInteger(const QString& key)
{
    return integerValue(plist_, valueForKey(key)).value_or(0);
}

double KeyedUnarchiver::decodeDouble(const QString& key)
{
    return realValue(plist_, valueForKey(key)).value_or(0.0);
}

namespace {

// The longest text that a reader looks at as a number; no number is written longer.
constexpr qsizetype maxNumberText = 64;

// Whether a text's only separator is followed by exactly three digits after one to three leading
// ones ("1,500", "-2.000"): a writer grouping thousands means 1500, one writing a fraction 1.5.
bool inDoubt(const QByteArray& stored)
{
    const QByteArray text = stored.trimmed();
    qsizetype i = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    const qsizetype first = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    const qsizetype whole = i - first;
    if (whole < 1 || whole > 3 || text[first] == '0' || i >= text.size() || (text[i] != '.' && text[i] != ','))
        return false;
    const qsizetype separator = i++;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return i == text.size() && i - separator - 1 == 3;
}

// The number a stored text holds, with a point or a comma for its fraction; none for any other
// text, and none, in doubt, for a text inDoubt().
struct TextNumber {
    std::optional<double> number;
    bool doubt = false;
    bool object = false; // the number of a number object referred to, not of a text
};
TextNumber numberInText(const BinaryPlist& plist, Node node)
{
    const auto text = stringValue(plist, node);
    if (!text || text->size() > maxNumberText)
        return {};
    const auto number = NumberFieldFormatter(maxNumberText, QLatin1Char('.')).parse(QString::fromUtf8(*text));
    if (number && inDoubt(*text))
        return {std::nullopt, true};
    return {number, false};
}

// The number a scalar that is no number itself stands for: a text that holds one, or what a
// reference names, read directly: such a text, or a number object, as a tool that writes every
// value as an object of its own stores a number (ours writes numbers in place).
TextNumber numberBehind(const BinaryPlist& plist, Node node, const std::vector<Node>& objects)
{
    const auto uid = uidValue(plist, node);
    if (!uid || *uid == 0 || *uid >= objects.size())
        return numberInText(plist, node);
    Node named = objects[*uid];
    if (const auto number = realValue(plist, named))
        return {number, false, true};
    return numberInText(plist, named);
}

// How a file's text is quoted in a line: whole up to this many characters, then cut.
constexpr qsizetype shownTextLength = 40;

QString quoted(const QString& text)
{
    const QString shown = text.size() > shownTextLength ? leftWhole(text, shownTextLength) + QChar(0x2026) : text;
    return QChar(0x00AB) + isolatedText(shown) + QChar(0x00BB);
}

} // namespace

QString KeyedUnarchiver::heldText(const QString& key)
{
    return heldTextOf(valueForKey(key));
}

QString KeyedUnarchiver::heldTextOf(Node node)
{
    switch (typeOf(plist_, node)) {
    case Type::none: return {};
    case Type::integer: {
        const StoredInteger stored = storedInteger(plist_, node);
        return stored.unsignedBeyond ? QString::number(stored.bits)
                                     : QString::number(static_cast<std::int64_t>(stored.bits));
    }
    case Type::real: {
        const double d = plist_.real(node);
        return std::isnan(d) ? QStringLiteral("NaN") : plainNumberText(d);
    }
    case Type::boolean: {
        return systemLocalizedString(plist_.boolean(node) ? "reader.held.true" : "reader.held.false");
    }
    case Type::uid: {
        const auto uid = uidValue(plist_, node);
        if (*uid == 0)
            return QStringLiteral("$null");
        if (*uid < objects_.size()) {
            if (const auto text = stringValue(plist_, objects_[*uid]))
                return quoted(QString::fromUtf8(*text));
            if (realValue(plist_, objects_[*uid]))
                return heldTextOf(objects_[*uid]);
        }
        return systemLocalizedString("reader.held.object");
    }
    case Type::string: return quoted(QString::fromUtf8(stringValue(plist_, node).value_or(QByteArray())));
    default: return systemLocalizedString("reader.held.object");
    }
}

KeyedUnarchiver::StoredQuantity KeyedUnarchiver::decodeQuantity(const QString& key, std::optional<Quantity> kind,
                                                                bool mayBeNegative)
{
    Node node = valueForKey(key);
    if (node == noNode)
        return {0, StoredQuantity::missing, 0, {}};
    StoredQuantity::Repair reading = StoredQuantity::none;
    std::optional<double> number = realValue(plist_, node);
    if (!number) {
        // A text or a number object our writer never makes; a tool that writes numbers as texts,
        // or every value as an object of its own, does.
        const TextNumber behind = numberBehind(plist_, node, objects_);
        if (!behind.number)
            return {0, behind.doubt ? StoredQuantity::inDoubt : StoredQuantity::noNumber, 0, heldText(key)};
        number = behind.number;
        reading = behind.object ? StoredQuantity::fromObject : StoredQuantity::fromText;
    }
    const double stored = *number;
    const double largest = kind ? largestValue(*kind) : std::numeric_limits<double>::max();
    const double lowest = mayBeNegative ? -largest : 0;
    // What the file held is written out only for a repair: a sound file formats no number.
    if (std::isnan(stored)) {
        // A larger tolerable risk makes a case look safer; every other kind raises a risk as it
        // grows, or (a position) raises none either way.
        const double safe = mayBeNegative || kind == Quantity::risk ? 0 : largest;
        return {safe, StoredQuantity::notANumber, stored, heldText(key)};
    }
    if (stored > largest)
        return {largest, StoredQuantity::beyondBound, stored, heldText(key)};
    if (stored < lowest)
        return {lowest, StoredQuantity::belowLowest, stored, heldText(key)};
    return {stored, reading, stored, reading == StoredQuantity::none ? QString() : heldText(key)};
}

QString KeyedUnarchiver::StoredQuantity::repairText() const
{
    switch (repair) {
    case none: return {};
    case missing: return systemLocalizedString("reader.number.missing");
    case noNumber: return systemLocalizedString("reader.number.noNumber").arg(held);
    case inDoubt: return systemLocalizedString("reader.number.inDoubt").arg(held);
    case fromText: return systemLocalizedString("reader.number.fromText").arg(held, exactNumberText(value));
    case fromObject: return systemLocalizedString("reader.number.fromObject").arg(held, exactNumberText(value));
    case notANumber: return systemLocalizedString("reader.number.notANumber").arg(formatG(value));
    case beyondBound: return systemLocalizedString("reader.number.beyondBound").arg(held, formatG(value));
    case belowLowest: return systemLocalizedString("reader.number.belowLowest").arg(held, formatG(value));
    }
    return {};
}

KeyedUnarchiver::StoredChoice KeyedUnarchiver::choiceAt(Node node, const std::function<QString()>& held)
{
    if (node == noNode)
        return {std::nullopt, StoredChoice::missing, {}};
    if (typeOf(plist_, node) == Type::integer) {
        if (!storedInteger(plist_, node).unsignedBeyond)
            return {integerValue(plist_, node), StoredChoice::none, {}};
        return {std::nullopt, StoredChoice::noIndex, held()};
    }
    std::optional<double> number = typeOf(plist_, node) == Type::real ? realValue(plist_, node) : std::nullopt;
    StoredChoice::Repair reading = StoredChoice::fromReal;
    if (!number) {
        const TextNumber behind = numberBehind(plist_, node, objects_);
        number = behind.number;
        reading = behind.object ? StoredChoice::fromReal : StoredChoice::fromText;
    }
    // Only a whole number within the integer range names a choice.
    if (!number || !std::isfinite(*number) || *number != std::trunc(*number) || *number >= 9223372036854775808.0
        || *number < -9223372036854775808.0)
        return {std::nullopt, StoredChoice::noIndex, held()};
    return {static_cast<std::int64_t>(*number), reading, held()};
}

KeyedUnarchiver::StoredChoice KeyedUnarchiver::decodeChoice(const QString& key)
{
    return choiceAt(valueForKey(key), [&] { return heldText(key); });
}

std::optional<std::vector<KeyedUnarchiver::StoredChoice>>
KeyedUnarchiver::decodeChoiceList(const QString& key, std::size_t limit, std::size_t* stored)
{
    const auto uids = listForKey(key);
    if (!uids)
        return std::nullopt;
    if (stored)
        *stored = uids->size();
    std::vector<StoredChoice> choices;
    const std::size_t read = std::min(limit, uids->size());
    choices.reserve(read);
    for (std::size_t i = 0; i < read; ++i) {
        const std::uint64_t uid = (*uids)[i];
        Node node = uid == 0 ? noNode : objectAt(uid);
        if (uid == 0) {
            choices.push_back({std::nullopt, StoredChoice::noIndex, QStringLiteral("$null")});
            continue;
        }
        choices.push_back(choiceAt(node, [&] { return heldTextOf(node); }));
    }
    return choices;
}

KeyedUnarchiver::StoredSwitch KeyedUnarchiver::decodeSwitch(const QString& key)
{
    Node node = valueForKey(key);
    if (node == noNode)
        return {std::nullopt, StoredSwitch::missing, {}};
    if (typeOf(plist_, node) == Type::boolean) {
        return {plist_.boolean(node), StoredSwitch::none, {}};
    }
    std::optional<double> number = realValue(plist_, node);
    StoredSwitch::Repair reading = StoredSwitch::fromNumber;
    if (!number) {
        const TextNumber behind = numberBehind(plist_, node, objects_);
        number = behind.number;
        reading = behind.object ? StoredSwitch::fromNumber : StoredSwitch::fromText;
    }
    const QString held = heldText(key);
    if (number && (*number == 0 || *number == 1))
        return {*number == 1, reading, held};
    return {std::nullopt, StoredSwitch::noSwitch, held};
}

QString KeyedUnarchiver::whose() const
{
    QStringList words;
    for (const Subject& subject : subjects_) {
        QString text = subject.held    ? QString(QChar(heldCaseMark))
                       : subject.maker ? subject.maker(static_cast<int>(subject.place))
                                       : subject.words;
        if (subject.kindKey) {
            text = subject.place == 0 && subject.aloneKey ? systemLocalizedString(subject.aloneKey)
                                                          : systemLocalizedString(subject.kindKey).arg(subject.place);
            if (!subject.name.isEmpty())
                text += QStringLiteral(" ") + QChar(0x00AB) + isolatedText(subject.name) + QChar(0x00BB);
        }
        if (!text.isEmpty())
            words << text;
    }
    return words.join(QStringLiteral(", "));
}

std::optional<QString> KeyedUnarchiver::decodeName(const QString& key, qsizetype* storedLength)
{
    if (storedLength)
        *storedLength = 0;
    std::optional<QString> name = decodeString(key);
    // A name that is no text, or none where our writer always writes one, reads empty: the object
    // that tells its cut tells this too.
    nameNotText_ = name || !storedLength ? QString()
                   : containsKey(key)    ? systemLocalizedString("reader.name.notText").arg(heldText(key))
                                         : systemLocalizedString("reader.name.missing");
    // A NUL character ends a text for many programs: it is written out, as the console writes it,
    // so that the name shows what the file holds and a save writes a name every reader takes.
    nameHeldNul_ = name && name->contains(QChar(0));
    if (nameHeldNul_) {
        name->replace(QChar(0), QStringLiteral("\\x00"));
        if (!storedLength)
            tellNameCut(key, 0, *name);
    }
    if (!name || name->size() <= maxNameLength)
        return name;
    // Characters, not code units: a character beyond the first plane takes two.
    qsizetype characters = 0;
    qsizetype end = 0; // where the first maxNameLength characters end
    for (qsizetype i = 0; i < name->size(); ++i) {
        if (name->at(i).isLowSurrogate() && i > 0 && name->at(i - 1).isHighSurrogate())
            continue;
        if (++characters == maxNameLength + 1)
            end = i;
    }
    if (characters <= maxNameLength)
        return name;
    name->truncate(end);
    if (storedLength)
        *storedLength = characters;
    else
        tellNameCut(key, characters, *name);
    return name;
}

void KeyedUnarchiver::tellNameCut(const QString& key, qsizetype storedLength, const QString& name)
{
    // A sound name makes no words.
    if (!nameHeldNul_ && storedLength <= 0 && nameNotText_.isEmpty())
        return;
    const QString who = whose();
    if (!nameNotText_.isEmpty()) {
        repair((who.isEmpty() ? key : who) + QStringLiteral(": ") + nameNotText_);
        nameNotText_.clear();
    }
    if (nameHeldNul_) {
        nameHeldNul_ = false;
        repair(systemLocalizedString("reader.name.nul").arg(who.isEmpty() ? key : who));
    }
    if (storedLength <= 0)
        return;
    repair(systemLocalizedString("reader.name.cut")
               .arg(who.isEmpty() ? key : who, systemLocalizedString("reader.count.characters", qint64(storedLength)),
                    systemLocalizedString("reader.count.characters", qint64(maxNameLength)), quoted(name)));
}

void KeyedUnarchiver::reportElementLeftOut(const QString& owner, const QString& key, std::size_t index,
                                           const char* className, const char* leftOutKey)
{
    const QString line = leftOutKey ? systemLocalizedString(leftOutKey).arg(index + 1)
                                    : systemLocalizedString("reader.list.elementLeftOut")
                                          .arg(key, QString::number(index + 1), QString::fromLatin1(className));
    QStringList words;
    if (const QString who = whose(); !who.isEmpty())
        words << who;
    if (!owner.isEmpty())
        words << owner;
    if (held_)
        held_->reasonComing = true;
    repair(words.isEmpty() ? line : words.join(QStringLiteral(", ")) + QStringLiteral(": ") + line);
}

void KeyedUnarchiver::repair(const QString& line)
{
    // Wording a line is work too: a file that is all repairs costs what it makes the readers say.
    if (!spend(ArchiveLimits::repairWork))
        return;
    if (!held_) {
        repairs_.add(line);
        return;
    }
    // A case stops being told at its first reason to be left out.
    if (held_->reason)
        return;
    if (held_->reasonComing)
        held_->reason = qsizetype(held_->lines.size());
    held_->reasonComing = false;
    if (qsizetype(held_->lines.size()) < FileRepairs::maxPrinted || held_->reason)
        held_->lines.push_back(line);
    else
        ++held_->untold;
}

void KeyedUnarchiver::tellLeftOut(const QString& line)
{
    if (held_)
        held_->leftOut = line;
    else
        repairs_.add(line);
}

KeyedUnarchiver::HeldCase::HeldCase(KeyedUnarchiver& coder)
    : coder_(coder)
{
    coder_.held_ = std::make_unique<Held>();
    Subject subject;
    subject.held = true;
    coder_.subjects_.push_back(subject);
}

KeyedUnarchiver::HeldCase::~HeldCase()
{
    if (coder_.held_)
        release(QString());
    coder_.subjects_.pop_back();
}

void KeyedUnarchiver::HeldCase::release(const QString& words)
{
    if (!coder_.held_)
        return;
    Held held = std::move(*coder_.held_);
    coder_.held_.reset();
    // A case left out is told by its first reason alone.
    std::vector<QString> lines;
    if (held.leftOut && held.reason)
        lines.push_back(held.lines[std::size_t(*held.reason)]);
    else
        lines = std::move(held.lines);
    if (held.leftOut)
        lines.push_back(*held.leftOut);
    for (QString& line : lines) {
        if (line.startsWith(QChar(heldCaseMark)))
            line.replace(0, 1, words);
        coder_.repairs_.add(line);
    }
    coder_.repairs_.addUntold(held.untold);
}

bool KeyedUnarchiver::decodeBool(const QString& key)
{
    Node node = valueForKey(key);
    if (typeOf(plist_, node) == Type::boolean) {
        return plist_.boolean(node);
    }
    if (typeOf(plist_, node) == Type::integer)
        return integerValue(plist_, node).value_or(0) != 0;
    return false;
}

std::optional<QString> KeyedUnarchiver::decodeString(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (!uid)
        return std::nullopt;
    if (!textsWithNul_.empty()) {
        if (const auto whole = textsWithNul_.find(*uid); whole != textsWithNul_.end())
            return whole->second;
    }
    const auto text = stringValue(plist_, objectAt(*uid));
    if (!text || !spend(std::uint64_t(text->size()) / ArchiveLimits::textBytesPerUnit))
        return std::nullopt;
    return QString::fromUtf8(*text);
}

std::optional<double> KeyedUnarchiver::decodeNumber(const QString& key)
{
    const auto uid = objectUidForKey(key);
    return uid ? realValue(plist_, objectAt(*uid)) : std::nullopt;
}

std::optional<QUuid> KeyedUnarchiver::decodeUuid(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    const Node dict = uid ? instanceOf(objectAt(*uid), "NSUUID") : noNode;
    const Node bytes = dict != noNode ? plist_.valueFor(dict, "NS.uuidbytes") : noNode;
    if (typeOf(plist_, bytes) != Type::data)
        return std::nullopt;
    const std::string_view stored = plist_.data(bytes);
    if (stored.size() != 16)
        return std::nullopt;
    return QUuid::fromRfc4122(QByteArrayView(stored.data(), 16));
}

std::optional<ArchiveDate> KeyedUnarchiver::decodeArchiveDate(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    const Node dict = uid ? instanceOf(objectAt(*uid), "NSDate") : noNode;
    const auto seconds = realValue(plist_, dict != noNode ? plist_.valueFor(dict, "NS.time") : noNode);
    if (!seconds || !std::isfinite(*seconds) || std::fabs(*seconds) > maxDateSeconds)
        return std::nullopt;
    return ArchiveDate{*seconds};
}

std::optional<QDateTime> KeyedUnarchiver::decodeDate(const QString& key)
{
    const auto date = decodeArchiveDate(key);
    return date ? std::optional<QDateTime>(date->toDateTime()) : std::nullopt;
}

std::optional<std::vector<std::uint64_t>> KeyedUnarchiver::listForKey(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    Node dict = uid ? instanceOf(objectAt(*uid), "NSArray", "NSMutableArray") : noNode;
    Node items = dict ? plist_.valueFor(dict, "NS.objects") : noNode;
    if (typeOf(plist_, items) != Type::array)
        return std::nullopt;
    const std::size_t count = plist_.count(items);
    if (count > maxListLength) {
        fail(systemLocalizedString("reader.archive.listTooLong").arg(maxListLength), ArchiveLimits::Limit::listLength);
        return std::nullopt;
    }
    if (!spend(count))
        return std::nullopt;
    std::vector<std::uint64_t> uids;
    uids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The null object stays in its place, for decodeObjectList() to leave out alone.
        const auto element = uidValue(plist_, plist_.element(items, i));
        if (!element || (*element != 0 && !objectAt(*element)))
            return std::nullopt;
        uids.push_back(*element);
    }
    return uids;
}

std::optional<std::vector<std::int64_t>> KeyedUnarchiver::decodeIntegerList(const QString& key)
{
    const auto uids = listForKey(key);
    if (!uids)
        return std::nullopt;
    std::vector<std::int64_t> values;
    values.reserve(uids->size());
    for (const std::uint64_t uid : *uids) {
        const auto v = uid == 0 ? std::nullopt : integerValue(plist_, objectAt(uid));
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

bool KeyedUnarchiver::enterObject(std::uint64_t uid, const char* className)
{
    Node node = objectAt(uid);
    if (node == noNode)
        return false;
    // A class record whose name is in doubt names no class.
    if (!badKeys_.empty() && typeOf(plist_, node) == Type::dict) {
        const auto classUid = uidValue(plist_, plist_.valueFor(node, "$class"));
        if (classUid && tellBadKeysOf(*classUid, {}))
            return false;
    }
    if (!instanceOf(node, className))
        return false;
    if (inProgress_[uid]) {
        fail(systemLocalizedString("reader.archive.cycle"));
        return false;
    }
    if (static_cast<int>(current_.size()) >= maxDepth) {
        fail(systemLocalizedString("reader.archive.nestedDeeperThan").arg(maxDepth), ArchiveLimits::Limit::depth);
        return false;
    }
    if (!spend(1))
        return false;
    inProgress_[uid] = true;
    current_.push_back(node);
    currentUids_.push_back(uid);
    entryUnusable_.push_back(unusable_);
    const KeyTrouble* trouble = nullptr;
    if (!badKeys_.empty()) {
        if (const auto hit = badKeys_.find(uid); hit != badKeys_.end())
            trouble = &hit->second;
    }
    untold_.push_back(trouble);
    return true;
}

void KeyedUnarchiver::leaveObject(std::uint64_t uid)
{
    // Bad keys no reader told cost the object all the same, told as its holder's.
    tellBadKeys();
    current_.pop_back();
    currentUids_.pop_back();
    untold_.pop_back();
    entryUnusable_.pop_back();
    inProgress_[uid] = false;
}

QString KeyedUnarchiver::badKeyText(const BadKey& key)
{
    if (key.nul)
        return systemLocalizedString("reader.archive.keyWithNul").arg(quoted(key.shown));
    return systemLocalizedString("reader.archive.keyTwice")
        .arg(quoted(key.shown), systemLocalizedString("reader.count.times", qint64(key.times)));
}

const KeyedUnarchiver::BadKey* KeyedUnarchiver::badKeyNamed(const std::vector<BadKey>& keys, const QString& key)
{
    const std::string asRead = key.toStdString();
    const auto hit = std::find_if(keys.begin(), keys.end(), [&](const BadKey& bad) { return bad.asRead == asRead; });
    return hit == keys.end() ? nullptr : &*hit;
}

void KeyedUnarchiver::tellBadKeys()
{
    if (untold_.empty() || !untold_.back())
        return;
    const KeyTrouble* trouble = untold_.back();
    untold_.back() = nullptr;
    tellBadKeysAs(trouble->keys, whose());
}

void KeyedUnarchiver::tellBadKeysAs(const std::vector<BadKey>& keys, const QString& owner, const QString& taken)
{
    for (const BadKey& key : keys) {
        markUnusable();
        const QString line = owner.isEmpty() ? badKeyText(key) : owner + QStringLiteral(": ") + badKeyText(key);
        repair(taken.isEmpty() ? line : line + QStringLiteral("; ") + taken);
    }
}

std::vector<KeyedUnarchiver::BadKey> KeyedUnarchiver::takeBadKeys()
{
    if (untold_.empty() || !untold_.back())
        return {};
    const KeyTrouble* trouble = untold_.back();
    untold_.back() = nullptr;
    return trouble->keys;
}

bool KeyedUnarchiver::tellBadKeysOf(std::uint64_t uid, const QString& key)
{
    const auto hit = badKeys_.find(uid);
    if (hit == badKeys_.end())
        return false;
    QStringList words;
    if (const QString who = whose(); !who.isEmpty())
        words << who;
    // A value its reader names in place of its key is told by those words, with what is taken.
    const Subject* named = !subjects_.empty() && !subjects_.back().taken.isEmpty() ? &subjects_.back() : nullptr;
    if (!key.isEmpty() && !named)
        words << key;
    tellBadKeysAs(hit->second.keys, words.join(QStringLiteral(", ")), named ? named->taken : QString());
    return true;
}

bool KeyedUnarchiver::badKeysAt(std::uint64_t uid, const QString& key)
{
    if (badKeys_.empty())
        return false;
    bool bad = tellBadKeysOf(uid, key);
    Node node = objectAt(uid);
    if (typeOf(plist_, node) == Type::dict) {
        if (const auto classUid = uidValue(plist_, plist_.valueFor(node, "$class")))
            bad = tellBadKeysOf(*classUid, key) || bad;
    }
    return bad;
}

} // namespace tavix
