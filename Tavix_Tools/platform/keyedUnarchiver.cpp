#include "platform/keyedUnarchiver.h"

#include "platform/binaryPlistCheck.h"
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/numberFieldFormatter.h"
#include "platform/numbers.h"
#include "platform/plistNodes.h"

#include <cstdlib>

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace tavix {

namespace {

// NS.time beyond this many seconds from 2001 (about 3000 years) is no date a project can hold.
constexpr double maxDateSeconds = 1e11;

// The part of a stored class name after its last point: "Tavix_Tools.RiskLine" -> "RiskLine".
QByteArray unqualified(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    return dot ? QByteArray(dot + 1) : QByteArray(name);
}

// Whether an integer node whose 64 bits read as a negative number holds it: the format stores a
// negative integer in 8 bytes, two's complement, and an unsigned one beyond the signed range in
// 16. The library gives both as the same 64 bits and tells them apart only in the forms it writes.
// Its binary form is asked, only for these rare numbers: the XML form of -2^63 runs undefined
// behaviour in the library. The lone integer lies at offset 8, after the header, its marker 0x13
// (8 bytes) or 0x14 (16 bytes).
bool holdsNegative(plist_t node)
{
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(node, &bin, &length);
    const bool negative = bin && length > 8 && static_cast<unsigned char>(bin[8]) == 0x13;
    plist_to_bin_free(bin);
    return negative;
}

// The 64 bits of an integer node as the number the file means: negative, or unsigned beyond the
// signed range.
struct StoredInteger {
    uint64_t bits = 0;
    bool unsignedBeyond = false; // bits hold an unsigned number above the largest signed one
};

StoredInteger storedInteger(plist_t node)
{
    StoredInteger stored;
    plist_get_uint_val(node, &stored.bits);
    stored.unsignedBeyond = stored.bits > uint64_t(std::numeric_limits<std::int64_t>::max()) && !holdsNegative(node);
    return stored;
}

std::optional<std::int64_t> integerValue(plist_t node)
{
    switch (typeOf(node)) {
    case PLIST_UINT: {
        const StoredInteger stored = storedInteger(node);
        if (stored.unsignedBeyond)
            return std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(stored.bits);
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        // Outside this range the conversion to an integer is undefined.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    default: return std::nullopt;
    }
}

std::optional<double> realValue(plist_t node)
{
    switch (typeOf(node)) {
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return d;
    }
    case PLIST_UINT: {
        const StoredInteger stored = storedInteger(node);
        if (stored.unsignedBeyond)
            return static_cast<double>(stored.bits);
        return static_cast<double>(static_cast<std::int64_t>(stored.bits));
    }
    default: return std::nullopt;
    }
}

std::optional<std::uint64_t> uidValue(plist_t node)
{
    if (typeOf(node) != PLIST_UID)
        return std::nullopt;
    uint64_t v = 0;
    plist_get_uid_val(node, &v);
    return v;
}

} // namespace

KeyedUnarchiver::KeyedUnarchiver(const QByteArray& data)
{
    if (data.isEmpty()) {
        fail(localizedString("reader.archive.empty"));
        return;
    }
    if (data.size() > maxFileSize) {
        fail(localizedString("reader.archive.tooLarge").arg(maxFileSize / (1024 * 1024)));
        return;
    }
    workBudget_ = workBudget(data.size());
    BinaryPlistCheck check(data.constData(), static_cast<std::size_t>(data.size()));
    if (const QString reason = check.run(); !reason.isEmpty()) {
        fail(reason);
        return;
    }
    badKeys_ = check.badKeys();
    textsWithNul_ = check.textsWithNul();
    plist_t root = nullptr;
    plist_from_bin(data.constData(), static_cast<uint32_t>(data.size()), &root);
    plist_ = root;
    if (!root) {
        fail(localizedString("reader.archive.damaged"));
        return;
    }
    const auto archiver = stringValue(typeOf(root) == PLIST_DICT ? plist_dict_get_item(root, "$archiver") : nullptr);
    plist_t objects = typeOf(root) == PLIST_DICT ? plist_dict_get_item(root, "$objects") : nullptr;
    if (!archiver || *archiver != "NSKeyedArchiver" || typeOf(objects) != PLIST_ARRAY) {
        fail(localizedString("reader.archive.notKeyed"));
        return;
    }
    const uint32_t count = plist_array_get_size(objects);
    objects_.reserve(count);
    // Walking the children once keeps every later look-up by UID constant in time.
    plist_array_iter it = nullptr;
    plist_array_new_iter(objects, &it);
    for (plist_t item = nullptr;;) {
        plist_array_next_item(objects, it, &item);
        if (!item)
            break;
        objects_.push_back(item);
    }
    std::free(it);
    inProgress_.assign(objects_.size(), false);
    // A later version of the format may add what this reader does not know; told once.
    if (const auto version = integerValue(plist_dict_get_item(root, "$version")); version && *version > archiveVersion)
        repairs_.add(systemLocalizedString("reader.archive.laterVersion").arg(*version));
}

QString KeyedUnarchiver::refusal(const QByteArray& data)
{
    if (data.size() > maxFileSize)
        return localizedString("reader.archive.tooLarge").arg(maxFileSize / (1024 * 1024));
    BinaryPlistCheck check(data.constData(), static_cast<std::size_t>(data.size()));
    if (QString reason = check.run(); !reason.isEmpty())
        return reason;
    if (check.longestList() > maxListLength)
        return localizedString("reader.archive.listTooLong").arg(maxListLength);
    return {};
}

KeyedUnarchiver::~KeyedUnarchiver()
{
    if (plist_)
        plist_free(plist_);
}

void KeyedUnarchiver::fail(const QString& reason)
{
    if (error_.isEmpty())
        error_ = localizedString("reader.archive.unreadable").arg(reason);
}

bool KeyedUnarchiver::spend(std::uint64_t units)
{
    if (failed())
        return false;
    work_ += units;
    if (work_ > workBudget_) {
        fail(localizedString("reader.archive.tooMuchWork").arg(workBudget_));
        return false;
    }
    return true;
}

std::optional<std::uint64_t> KeyedUnarchiver::rootUid()
{
    plist_t top = plist_dict_get_item(plist_, "$top");
    if (typeOf(top) != PLIST_DICT)
        return std::nullopt;
    const auto uid = uidValue(plist_dict_get_item(top, "root"));
    if (!uid || *uid == 0)
        return std::nullopt;
    if (!objectAt(*uid))
        return std::nullopt;
    return uid;
}

void* KeyedUnarchiver::objectAt(std::uint64_t uid)
{
    if (failed())
        return nullptr;
    if (uid >= objects_.size()) {
        fail(localizedString("reader.archive.referencePastEnd"));
        return nullptr;
    }
    return objects_[uid];
}

void* KeyedUnarchiver::valueForKey(const QString& key) const
{
    if (failed() || current_.empty())
        return nullptr;
    return plist_dict_get_item(current_.back(), utf8(key).constData());
}

bool KeyedUnarchiver::containsKey(const QString& key) const
{
    return valueForKey(key) != nullptr;
}

bool KeyedUnarchiver::holdsNoNumber(const QString& key) const
{
    plist_t node = valueForKey(key);
    return node && !realValue(node);
}

bool KeyedUnarchiver::holdsNoString(const QString& key)
{
    if (!containsKey(key))
        return false;
    const auto uid = objectUidForKey(key);
    return !uid || !stringValue(objectAt(*uid));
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
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(current_.back(), &it);
    if (!it)
        return keys;
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(current_.back(), it, &key, &value);
        if (!key)
            break;
        keys.push_back(QString::fromUtf8(key));
        std::free(key);
    }
    std::free(it);
    return keys;
}

std::optional<std::uint64_t> KeyedUnarchiver::objectUidForKey(const QString& key)
{
    const auto uid = uidValue(valueForKey(key));
    if (!uid || *uid == 0)
        return std::nullopt;
    if (!objectAt(*uid))
        return std::nullopt;
    return uid;
}

// The dictionary of an instance of the class (matched after the last point), else null.
void* KeyedUnarchiver::instanceOf(void* node, const char* className, const char* alternative)
{
    if (typeOf(node) != PLIST_DICT)
        return nullptr;
    const auto classUid = uidValue(plist_dict_get_item(node, "$class"));
    if (!classUid)
        return nullptr;
    plist_t classDict = objectAt(*classUid);
    if (typeOf(classDict) != PLIST_DICT)
        return nullptr;
    const auto name = stringValue(plist_dict_get_item(classDict, "$classname"));
    if (!name)
        return nullptr;
    const QByteArray bare = unqualified(name->constData());
    if (bare == className || (alternative && bare == alternative))
        return node;
    return nullptr;
}

std::int64_t KeyedUnarchiver::decodeInteger(const QString& key)
{
    return integerValue(valueForKey(key)).value_or(0);
}

double KeyedUnarchiver::decodeDouble(const QString& key)
{
    return realValue(valueForKey(key)).value_or(0.0);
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
TextNumber numberInText(plist_t node)
{
    const auto text = stringValue(node);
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
TextNumber numberBehind(plist_t node, const std::vector<void*>& objects)
{
    const auto uid = uidValue(node);
    if (!uid || *uid == 0 || *uid >= objects.size())
        return numberInText(node);
    plist_t named = objects[*uid];
    if (const auto number = realValue(named))
        return {number, false, true};
    return numberInText(named);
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

QString KeyedUnarchiver::heldTextOf(plist_t node)
{
    switch (typeOf(node)) {
    case PLIST_NONE: return {};
    case PLIST_UINT: {
        const StoredInteger stored = storedInteger(node);
        return stored.unsignedBeyond ? QString::number(stored.bits)
                                     : QString::number(static_cast<std::int64_t>(stored.bits));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return std::isnan(d) ? QStringLiteral("NaN") : plainNumberText(d);
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return systemLocalizedString(b ? "reader.held.true" : "reader.held.false");
    }
    case PLIST_UID: {
        const auto uid = uidValue(node);
        if (*uid == 0)
            return QStringLiteral("$null");
        if (*uid < objects_.size()) {
            if (const auto text = stringValue(objects_[*uid]))
                return quoted(QString::fromUtf8(*text));
            if (realValue(objects_[*uid]))
                return heldTextOf(objects_[*uid]);
        }
        return systemLocalizedString("reader.held.object");
    }
    case PLIST_STRING: return quoted(QString::fromUtf8(stringValue(node).value_or(QByteArray())));
    default: return systemLocalizedString("reader.held.object");
    }
}

KeyedUnarchiver::StoredQuantity KeyedUnarchiver::decodeQuantity(const QString& key, std::optional<Quantity> kind,
                                                                bool mayBeNegative)
{
    plist_t node = valueForKey(key);
    if (!node)
        return {0, StoredQuantity::missing, 0, {}};
    StoredQuantity::Repair reading = StoredQuantity::none;
    std::optional<double> number = realValue(node);
    if (!number) {
        // A text or a number object our writer never makes; a tool that writes numbers as texts,
        // or every value as an object of its own, does.
        const TextNumber behind = numberBehind(node, objects_);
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

KeyedUnarchiver::StoredChoice KeyedUnarchiver::choiceAt(plist_t node, const std::function<QString()>& held)
{
    if (!node)
        return {std::nullopt, StoredChoice::missing, {}};
    if (typeOf(node) == PLIST_UINT) {
        if (!storedInteger(node).unsignedBeyond)
            return {integerValue(node), StoredChoice::none, {}};
        return {std::nullopt, StoredChoice::noIndex, held()};
    }
    std::optional<double> number = typeOf(node) == PLIST_REAL ? realValue(node) : std::nullopt;
    StoredChoice::Repair reading = StoredChoice::fromReal;
    if (!number) {
        const TextNumber behind = numberBehind(node, objects_);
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
        plist_t node = uid == 0 ? nullptr : objectAt(uid);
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
    plist_t node = valueForKey(key);
    if (!node)
        return {std::nullopt, StoredSwitch::missing, {}};
    if (typeOf(node) == PLIST_BOOLEAN) {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return {b != 0, StoredSwitch::none, {}};
    }
    std::optional<double> number = realValue(node);
    StoredSwitch::Repair reading = StoredSwitch::fromNumber;
    if (!number) {
        const TextNumber behind = numberBehind(node, objects_);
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
    plist_t node = valueForKey(key);
    if (typeOf(node) == PLIST_BOOLEAN) {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return b != 0;
    }
    if (typeOf(node) == PLIST_UINT)
        return integerValue(node).value_or(0) != 0;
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
    const auto text = stringValue(objectAt(*uid));
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

std::optional<double> KeyedUnarchiver::decodeNumber(const QString& key)
{
    const auto uid = objectUidForKey(key);
    return uid ? realValue(objectAt(*uid)) : std::nullopt;
}

std::optional<QUuid> KeyedUnarchiver::decodeUuid(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    plist_t dict = uid ? instanceOf(objectAt(*uid), "NSUUID") : nullptr;
    plist_t bytes = dict ? plist_dict_get_item(dict, "NS.uuidbytes") : nullptr;
    if (typeOf(bytes) != PLIST_DATA)
        return std::nullopt;
    uint64_t length = 0;
    const char* p = plist_get_data_ptr(bytes, &length);
    if (!p || length != 16)
        return std::nullopt;
    return QUuid::fromRfc4122(QByteArrayView(p, 16));
}

std::optional<ArchiveDate> KeyedUnarchiver::decodeArchiveDate(const QString& key)
{
    const auto uid = objectUidForKey(key);
    if (uid && badKeysAt(*uid, key))
        return std::nullopt;
    plist_t dict = uid ? instanceOf(objectAt(*uid), "NSDate") : nullptr;
    const auto seconds = realValue(dict ? plist_dict_get_item(dict, "NS.time") : nullptr);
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
    plist_t dict = uid ? instanceOf(objectAt(*uid), "NSArray", "NSMutableArray") : nullptr;
    plist_t items = dict ? plist_dict_get_item(dict, "NS.objects") : nullptr;
    if (typeOf(items) != PLIST_ARRAY)
        return std::nullopt;
    const uint32_t count = plist_array_get_size(items);
    if (count > maxListLength) {
        fail(localizedString("reader.archive.listTooLong").arg(maxListLength));
        return std::nullopt;
    }
    if (!spend(count))
        return std::nullopt;
    std::vector<std::uint64_t> uids;
    uids.reserve(count);
    plist_array_iter it = nullptr;
    plist_array_new_iter(items, &it);
    for (plist_t item = nullptr;;) {
        plist_array_next_item(items, it, &item);
        if (!item)
            break;
        // The null object stays in its place, for decodeObjectList() to leave out alone.
        const auto element = uidValue(item);
        if (!element || (*element != 0 && !objectAt(*element))) {
            std::free(it);
            return std::nullopt;
        }
        uids.push_back(*element);
    }
    std::free(it);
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
        const auto v = uid == 0 ? std::nullopt : integerValue(objectAt(uid));
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

bool KeyedUnarchiver::enterObject(std::uint64_t uid, const char* className)
{
    plist_t node = objectAt(uid);
    if (!node)
        return false;
    // A class record whose name is in doubt names no class.
    if (!badKeys_.empty() && typeOf(node) == PLIST_DICT) {
        const auto classUid = uidValue(plist_dict_get_item(node, "$class"));
        if (classUid && tellBadKeysOf(*classUid, {}))
            return false;
    }
    if (!instanceOf(node, className))
        return false;
    if (inProgress_[uid]) {
        fail(localizedString("reader.archive.cycle"));
        return false;
    }
    if (static_cast<int>(current_.size()) >= maxDepth) {
        fail(localizedString("reader.archive.nestedDeeperThan").arg(maxDepth));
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
    plist_t node = objectAt(uid);
    if (typeOf(node) == PLIST_DICT) {
        if (const auto classUid = uidValue(plist_dict_get_item(node, "$class")))
            bad = tellBadKeysOf(*classUid, key) || bad;
    }
    return bad;
}

} // namespace tavix
