// Keyed coding of the building classes and the building file. The readers never reject an
// archive. A block is read by the exact readings a case is read by: every value as stored, or as
// a number stored another way that says it without doubt (told); a value the file does not say
// so, or leaves out where our writer always writes it, leaves that block out, told, and the
// others stay (KeyedUnarchiver::repair(), markUnusable()). Every number of a block and of its roof
// is a length (or an angle, which the block's fields bound as they bound lengths).

#include "building_model/buildingObject.h"
#include "platform/fileAccess.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "platform/numbers.h"
#include "platform/quantity.h"
#include "platform/carefulWriting.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace tavix {

namespace {

// What a copy of a block costs the reading's budget: about one unit per value it holds.
constexpr std::uint64_t blockCost = 12;

// A field of a block or of its roof as its lines name it: in the program's words, as a case's
// lines name theirs by their labels; the key itself for one no reader of ours knows.
QString fieldWords(const QString& key)
{
    static const std::pair<const char*, const char*> words[] = {
        {"length", textKey("reader.block.field.length")},
        {"width", textKey("reader.block.field.width")},
        {"height", textKey("reader.block.field.height")},
        {"radius", textKey("reader.block.field.radius")},
        {"rotation", textKey("reader.block.field.rotation")},
        {"positionX", textKey("reader.block.field.positionX")},
        {"positionY", textKey("reader.block.field.positionY")},
        {"isBuildingPart", textKey("reader.block.field.isBuildingPart")},
        {"roof", textKey("reader.block.field.roof")},
        {"roofRotate90", textKey("reader.block.field.roofRotate90")},
        {"gableHeight", textKey("reader.block.field.gableHeight")},
        {"offsetL1", textKey("reader.block.field.offsetL1")},
        {"offsetL2", textKey("reader.block.field.offsetL2")},
        {"offsetW", textKey("reader.block.field.offsetW")},
        {"type", textKey("reader.block.field.type")},
    };
    for (const auto& [stored, textKey] : words)
        if (key == QLatin1String(stored))
            return systemLocalizedString(textKey);
    return key;
}

// Tells a repair of a block's field: whose (the block), the field, and what became of the value.
void report(KeyedUnarchiver& coder, const QString& key, const QString& what)
{
    coder.repair(systemLocalizedString("reader.building.number").arg(coder.whose(), fieldWords(key), what));
}

// Whether a length may lie below zero: a position, the ridge off the middle to either side, a
// turn either way. Every other length is a size.
enum class Sign { nonNegative, any };

// A stored length as a block's field takes it: a number within the field's bound, or a text or a
// number object that says one (told). Anything else would be a stand-in (a 49 km high block, a
// negative height read as 0, a height the file leaves out): it would change the areas computed
// from the model, and the block is left out.
double decodeLength(KeyedUnarchiver& coder, const QString& key, Sign sign = Sign::nonNegative)
{
    using Stored = KeyedUnarchiver::StoredQuantity;
    const Stored length = coder.decodeQuantity(key, Quantity::length, sign == Sign::any);
    QString unusable;
    switch (length.repair) {
    case Stored::none: return length.value;
    case Stored::fromText:
    case Stored::fromObject: report(coder, key, length.repairText()); return length.value;
    case Stored::missing: unusable = systemLocalizedString("reader.building.unusable.missing"); break;
    case Stored::noNumber: unusable = systemLocalizedString("reader.risk.unusable.notNumber").arg(length.held); break;
    case Stored::inDoubt: unusable = systemLocalizedString("reader.risk.unusable.inDoubt").arg(length.held); break;
    case Stored::notANumber: unusable = systemLocalizedString("reader.risk.unusable.nan"); break;
    case Stored::beyondBound:
        unusable = systemLocalizedString("reader.building.unusable.beyond").arg(length.held, formatG(length.value));
        break;
    case Stored::belowLowest:
        unusable = systemLocalizedString("reader.risk.unusable.below").arg(length.held, formatG(length.value));
        break;
    }
    coder.markUnusable();
    report(coder, key, unusable);
    return 0;
}

// A switch of a block: a Boolean, or 0 or 1 of any type (told); anything else, or none where our
// writer always writes one, leaves the block out.
bool decodeSwitch(KeyedUnarchiver& coder, const QString& key)
{
    using Stored = KeyedUnarchiver::StoredSwitch;
    const Stored stored = coder.decodeSwitch(key);
    if (stored.repair == Stored::fromNumber || stored.repair == Stored::fromText)
        report(coder, key,
               systemLocalizedString(stored.repair == Stored::fromText ? "reader.risk.switch.fromText"
                                                                       : "reader.risk.switch.fromNumber")
                   .arg(stored.held,
                        systemLocalizedString(*stored.on ? "reader.risk.switch.on" : "reader.risk.switch.off")));
    if (stored.repair == Stored::noSwitch || stored.repair == Stored::missing) {
        coder.markUnusable();
        report(coder, key,
               stored.repair == Stored::missing
                   ? systemLocalizedString("reader.building.unusable.missing")
                   : systemLocalizedString("reader.risk.unusable.noSwitch").arg(stored.held));
    }
    return stored.on.value_or(false);
}

} // namespace

void BuildingRoof::encode(KeyedArchiver& coder) const
{
    coder.encodeDouble(QStringLiteral("gableHeight"), gableHeight);
    coder.encodeDouble(QStringLiteral("offsetL1"), offsetL1);
    coder.encodeDouble(QStringLiteral("offsetL2"), offsetL2);
    coder.encodeDouble(QStringLiteral("offsetW"), offsetW);
    coder.encodeInteger(QStringLiteral("type"), static_cast<int>(type()));
}

std::shared_ptr<BuildingRoof> BuildingRoof::decode(KeyedUnarchiver& coder)
{
    auto roof = std::make_shared<BuildingRoof>();
    roof->gableHeight = decodeLength(coder, QStringLiteral("gableHeight"));
    roof->offsetL1 = decodeLength(coder, QStringLiteral("offsetL1"), Sign::any);
    roof->offsetL2 = decodeLength(coder, QStringLiteral("offsetL2"), Sign::any);
    roof->offsetW = decodeLength(coder, QStringLiteral("offsetW"), Sign::any);
    // A type the file does not say exactly, or leaves out, is no roof to draw: the block is left
    // out.
    using Stored = KeyedUnarchiver::StoredChoice;
    const Stored stored = coder.decodeChoice(QStringLiteral("type"));
    if (stored.repair == Stored::missing) {
        coder.markUnusable();
        report(coder, QStringLiteral("type"), systemLocalizedString("reader.building.unusable.missing"));
        return roof;
    }
    const std::int64_t raw = stored.index.value_or(0);
    const auto type = raw >= 0 && raw <= 3 ? buildingRoofTypeFromRaw(static_cast<int>(raw)) : std::nullopt;
    if (stored.repair == Stored::noIndex || !type) {
        coder.markUnusable();
        coder.repair(systemLocalizedString("reader.building.roofType")
                         .arg(coder.whose(), stored.held.isEmpty() ? QString::number(raw) : stored.held));
        return roof;
    }
    if (stored.repair == Stored::fromReal || stored.repair == Stored::fromText)
        report(coder, QStringLiteral("type"),
               systemLocalizedString("reader.building.exact").arg(stored.held, QString::number(raw)));
    roof->setType(*type);
    return roof;
}

void BuildingBlock::encode(KeyedArchiver& coder) const
{
    coder.encodeString(QStringLiteral("name"), name_);
    coder.encodeDouble(QStringLiteral("length"), length_);
    coder.encodeDouble(QStringLiteral("width"), width_);
    coder.encodeDouble(QStringLiteral("height"), height_);
    coder.encodeDouble(QStringLiteral("radius"), radius_);
    coder.encodeDouble(QStringLiteral("rotation"), rotation_);
    coder.encodeDouble(QStringLiteral("positionX"), positionX_);
    coder.encodeDouble(QStringLiteral("positionY"), positionY_);
    coder.encodeBool(QStringLiteral("isBuildingPart"), isBuildingPart_);
    coder.encodeObject(QStringLiteral("roof"), roof_);
    coder.encodeBool(QStringLiteral("roofRotate90"), roofRotate90_);
}

std::shared_ptr<BuildingBlock> BuildingBlock::decode(KeyedUnarchiver& coder)
{
    std::shared_ptr<BuildingBlock> block(new BuildingBlock());
    qsizetype storedLength = 0;
    block->name_ = coder.decodeName(QStringLiteral("name"), &storedLength).value_or(QString());
    // Named by its place in the building's list, as the block list shows it, and its name.
    const KeyedUnarchiver::Whose whose(coder, textKey("reader.whose.block"), coder.place(), block->name_,
                                       textKey("reader.whose.blockAlone"));
    coder.tellNameCut(QStringLiteral("name"), storedLength, block->name_);
    // A value the file does not say exactly leaves this block out, the others kept; so does a key
    // it holds twice or one holding a NUL, told as the block's.
    const std::uint64_t unusableBefore = coder.unusableAtEntry();
    coder.tellBadKeys();
    block->length_ = decodeLength(coder, QStringLiteral("length"));
    block->width_ = decodeLength(coder, QStringLiteral("width"));
    block->height_ = decodeLength(coder, QStringLiteral("height"));
    block->radius_ = decodeLength(coder, QStringLiteral("radius"));
    block->rotation_ = decodeLength(coder, QStringLiteral("rotation"), Sign::any);
    block->positionX_ = decodeLength(coder, QStringLiteral("positionX"), Sign::any);
    block->positionY_ = decodeLength(coder, QStringLiteral("positionY"), Sign::any);
    block->isBuildingPart_ = decodeSwitch(coder, QStringLiteral("isBuildingPart"));
    // The roof holds the gable's height: a block without the roof its file should hold is left out.
    if (auto roof = coder.decodeObject<BuildingRoof>(QStringLiteral("roof"))) {
        block->roof_ = std::move(roof);
    } else if (!coder.failed()) {
        coder.markUnusable();
        coder.repair(coder.containsKey(QStringLiteral("roof"))
                         ? systemLocalizedString("reader.building.noRoof").arg(coder.whose())
                         : systemLocalizedString("reader.building.number")
                               .arg(coder.whose(), fieldWords(QStringLiteral("roof")),
                                    systemLocalizedString("reader.building.unusable.missing")));
    }
    block->roofRotate90_ = decodeSwitch(coder, QStringLiteral("roofRotate90"));
    if (coder.unusableCount() != unusableBefore)
        return nullptr;
    return block;
}

std::shared_ptr<BuildingBlock> BuildingBlock::copyOf(const BuildingBlock& other)
{
    std::shared_ptr<BuildingBlock> block(new BuildingBlock());
    block->name_ = other.name_;
    block->length_ = other.length_;
    block->width_ = other.width_;
    block->height_ = other.height_;
    block->radius_ = other.radius_;
    block->rotation_ = other.rotation_;
    block->positionX_ = other.positionX_;
    block->positionY_ = other.positionY_;
    block->isBuildingPart_ = other.isBuildingPart_;
    block->roofType_ = other.roofType_;
    block->roof_ = other.roof_;
    block->roofRotate90_ = other.roofRotate90_;
    return block;
}

void BuildingObject::encode(KeyedArchiver& coder) const
{
    coder.encodeString(QStringLiteral("name"), name_);
    coder.encodeObjectList<BuildingBlock>(QStringLiteral("blocks"), blocks_);
}

std::shared_ptr<BuildingObject> BuildingObject::decode(KeyedUnarchiver& coder)
{
    std::shared_ptr<BuildingObject> building(new BuildingObject(EmptyTag{}));
    const KeyedUnarchiver::Whose whose(coder, textKey("reader.whose.building"), 0, {},
                                       textKey("reader.whose.building"));
    const QString nameKey = QStringLiteral("name");
    const QString blocksKey = QStringLiteral("blocks");
    // A key of the building given twice, or holding a NUL, is not taken: its name stays empty, and
    // every block the list could name is left out.
    const std::vector<KeyedUnarchiver::BadKey> badKeys = coder.takeBadKeys();
    for (const KeyedUnarchiver::BadKey& key : badKeys) {
        const QString asRead = QString::fromStdString(key.asRead);
        const QString taken = asRead == blocksKey ? systemLocalizedString("reader.building.blocksInDoubt")
                              : asRead == nameKey ? systemLocalizedString("reader.building.nameInDoubt")
                                                  : QString();
        coder.repair(coder.whose() + QStringLiteral(": ") + KeyedUnarchiver::badKeyText(key)
                     + (taken.isEmpty() ? QString() : QStringLiteral("; ") + taken));
    }
    const bool nameInDoubt = KeyedUnarchiver::badKeyNamed(badKeys, nameKey);
    const bool blocksInDoubt = KeyedUnarchiver::badKeyNamed(badKeys, blocksKey);
    if (!nameInDoubt) {
        qsizetype storedLength = 0;
        building->name_ = coder.decodeName(nameKey, &storedLength).value_or(QString());
        coder.tellNameCut(nameKey, storedLength, building->name_);
    }
    std::vector<std::size_t> leftOut;
    const std::uint64_t toldBefore = coder.unusableCount(); // a list holding a bad key tells it itself
    std::optional<BlockList> stored =
        blocksInDoubt
            ? std::optional<BlockList>(BlockList{})
            : coder.decodeObjectList<BuildingBlock>(blocksKey, {}, &leftOut, textKey("reader.building.blockLeftOut"));
    if (!stored && coder.containsKey(blocksKey) && !coder.failed() && coder.unusableCount() == toldBefore)
        coder.repair(
            systemLocalizedString("reader.building.noBlockList").arg(coder.whose(), coder.heldText(blocksKey)));
    BlockList blocks = stored.value_or(BlockList{});
    // A file can list one block twice (our writer never does): each entry gets a block of its own,
    // so that an edit of one entry reaches that entry only.
    const KeyedUnarchiver::Owned owned = coder.ownEach(
        blocks, [](const BuildingBlock&) { return blockCost; },
        [](const BuildingBlock& stored) { return BuildingBlock::copyOf(stored); });
    if (coder.failed())
        return nullptr;
    if (owned.copied > 0)
        coder.repair(
            systemLocalizedString("reader.building.blocksCopied")
                .arg(coder.whose(), systemLocalizedString("reader.count.entriesCopied", qint64(owned.copied))));
    if (owned.leftOut > 0)
        coder.repair(
            systemLocalizedString("reader.building.blocksAgain")
                .arg(coder.whose(), systemLocalizedString("reader.count.entriesLeftOut", qint64(owned.leftOut))));
    building->setBlocks(std::move(blocks));
    building->setLeftOutBlocks(std::move(leftOut));
    return building;
}

void BuildingObject::saveToFile(const QString& path) const
{
    const QByteArray data = KeyedArchiver::archivedData(*this);
    if (data.isEmpty()) {
        printError(systemLocalizedString("reader.building.cannotArchive"));
        return;
    }
    if (const FileWriting written = writeFileSafely(path, data); !written.ok())
        printError(
            systemLocalizedString("reader.building.cannotWrite").arg(path, written.reason(TextLookup::systemLanguage)));
}

void BuildingObject::loadFromFile(const QString& path)
{
    // Only a regular file, and never more than the reader would take: a huge file is no building.
    const FileReading file = readRegularFile(path, KeyedUnarchiver::maxFileSize);
    if (!file.ok()) {
        printError(
            systemLocalizedString("reader.building.cannotRead").arg(path, file.reason(TextLookup::systemLanguage)));
        return;
    }
    const QByteArray& data = file.bytes;
    const auto result = KeyedUnarchiver::unarchive<BuildingObject>(data, RepairTelling::console, path);
    if (!result.ok()) {
        printError(systemLocalizedString("reader.building.unreadable").arg(path, result.error));
        return;
    }
    // No root, or a root of another class: nothing to take, the building stays as it is.
    if (result.root)
        copyBuilding(*result.root);
}

} // namespace tavix
