// Keyed coding of the building classes and the building file. The readers never reject an
// archive: a missing key reads 0, false or no object, and a value the model cannot use reads as
// the default, each repair told (KeyedUnarchiver::repair()). Every number of a block and of its
// roof is a length (or an angle, which the block's fields bound as they bound lengths).

#include "building_model/buildingObject.h"
#include "platform/fileAccess.h"
#include "platform/keyedArchiver.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "platform/quantity.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace tavix {

namespace {

// What a copy of a block costs the reading's budget: about one unit per value it holds.
constexpr std::uint64_t blockCost = 12;

// Whether a length may lie below zero: a position, the ridge off the middle to either side, a
// turn either way. Every other length is a size.
enum class Sign { nonNegative, any };

// A stored length within what the block's fields take (decodeQuantity(): a 49 km high block, which
// would send the area computation to its work limit, reads as 10 km; a negative height as 0).
double decodeLength(KeyedUnarchiver& coder, const QString& key, Sign sign = Sign::nonNegative)
{
    const KeyedUnarchiver::StoredQuantity length = coder.decodeQuantity(key, Quantity::length, sign == Sign::any);
    // A missing key reads 0, as the blocks of older files hold it.
    if (length.repair != KeyedUnarchiver::StoredQuantity::none
        && length.repair != KeyedUnarchiver::StoredQuantity::missing)
        coder.repair(systemLocalizedString("reader.building.number").arg(coder.whose(), key, length.repairText()));
    return length.value;
}

// A switch of a block: a Boolean, or 0 or 1 of any type (told); a missing key is off, as the
// blocks of older files hold it; anything else leaves the block out.
bool decodeSwitch(KeyedUnarchiver& coder, const QString& key)
{
    using Stored = KeyedUnarchiver::StoredSwitch;
    const Stored stored = coder.decodeSwitch(key);
    if (stored.repair == Stored::fromNumber)
        coder.repair(systemLocalizedString("reader.building.number")
                         .arg(coder.whose(), key,
                              systemLocalizedString("reader.risk.switch.fromNumber")
                                  .arg(stored.held, systemLocalizedString(*stored.on ? "reader.risk.switch.on"
                                                                                     : "reader.risk.switch.off"))));
    if (stored.repair == Stored::noSwitch) {
        coder.markUnusable();
        coder.repair(
            systemLocalizedString("reader.building.number")
                .arg(coder.whose(), key, systemLocalizedString("reader.risk.unusable.noSwitch").arg(stored.held)));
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
    // A missing type reads 0 (gabled), which type() still shows as flat while the height is 0. A
    // type the file does not say exactly is no roof to draw: the block is left out.
    using Stored = KeyedUnarchiver::StoredChoice;
    const Stored stored = coder.decodeChoice(QStringLiteral("type"));
    const std::int64_t raw = stored.index.value_or(0);
    const auto type = raw >= 0 && raw <= 3 ? buildingRoofTypeFromRaw(static_cast<int>(raw)) : std::nullopt;
    if (stored.repair == Stored::noIndex || !type) {
        coder.markUnusable();
        coder.repair(systemLocalizedString("reader.building.roofType")
                         .arg(coder.whose(), stored.held.isEmpty() ? QString::number(raw) : stored.held));
        return roof;
    }
    if (stored.repair == Stored::fromReal || stored.repair == Stored::fromText)
        coder.repair(systemLocalizedString("reader.building.number")
                         .arg(coder.whose(), QStringLiteral("type"),
                              systemLocalizedString("reader.building.exact").arg(stored.held, QString::number(raw))));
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
    // A value the file does not say exactly leaves this block out, the others kept.
    const std::uint64_t unusableBefore = coder.unusableAtEntry();
    block->length_ = decodeLength(coder, QStringLiteral("length"));
    block->width_ = decodeLength(coder, QStringLiteral("width"));
    block->height_ = decodeLength(coder, QStringLiteral("height"));
    block->radius_ = decodeLength(coder, QStringLiteral("radius"));
    block->rotation_ = decodeLength(coder, QStringLiteral("rotation"), Sign::any);
    block->positionX_ = decodeLength(coder, QStringLiteral("positionX"), Sign::any);
    block->positionY_ = decodeLength(coder, QStringLiteral("positionY"), Sign::any);
    block->isBuildingPart_ = decodeSwitch(coder, QStringLiteral("isBuildingPart"));
    if (auto roof = coder.decodeObject<BuildingRoof>(QStringLiteral("roof")))
        block->roof_ = std::move(roof);
    else if (coder.containsKey(QStringLiteral("roof")) && !coder.failed())
        coder.repair(systemLocalizedString("reader.building.noRoof").arg(coder.whose()));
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
    building->name_ = coder.decodeName(QStringLiteral("name")).value_or(QString());
    const QString blocksKey = QStringLiteral("blocks");
    std::vector<std::size_t> leftOut;
    std::optional<BlockList> stored = coder.decodeObjectList<BuildingBlock>(blocksKey, {}, &leftOut,
                                                                            textKey("reader.building.blockLeftOut"));
    if (!stored && coder.containsKey(blocksKey) && !coder.failed())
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
        printError(localizedString("reader.building.cannotArchive"));
        return;
    }
    if (const FileWriting written = writeFileSafely(path, data); !written.ok())
        printError(localizedString("reader.building.cannotWrite").arg(path, written.reason()));
}

void BuildingObject::loadFromFile(const QString& path)
{
    // Only a regular file, and never more than the reader would take: a huge file is no building.
    const FileReading file = readRegularFile(path, KeyedUnarchiver::maxFileSize);
    if (!file.ok()) {
        printError(localizedString("reader.building.cannotRead").arg(path, file.reason()));
        return;
    }
    const QByteArray& data = file.bytes;
    const auto result = KeyedUnarchiver::unarchive<BuildingObject>(data, RepairTelling::console, path);
    if (!result.ok()) {
        printError(localizedString("reader.building.unreadable").arg(path, result.error));
        return;
    }
    // No root, or a root of another class: nothing to take, the building stays as it is.
    if (result.root)
        copyBuilding(*result.root);
}

} // namespace tavix
