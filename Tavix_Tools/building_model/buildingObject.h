#pragma once
// The block model of the building: a list of blocks, each a vertical prism (rectangular or round)
// with a wall height and a roof. One building belongs to each project; a new project gets the
// sample building of four blocks. The collection areas Ad and Am are computed from the plan of the
// blocks and of their collection zones.
//
// Plan coordinates are metres: x along a block's length, y along its width. A rectangular block's
// position is its lower-left corner, a round block's its centre.
//
// References are shared, never copied: a roof handed to a block becomes that block's roof itself,
// and copyBuilding() makes two buildings hold the very same block objects.

#include "building_model/buildingBlock.h"
#include "platform/observable.h"

#include <QMetaObject>
#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class KeyedArchiver;
class KeyedUnarchiver;

// The collection area asked for: the blocks alone, Ad or Am.
enum class AreaType { none, Ad, Am };

// A plan rectangle as the bounds give it: the lower-left corner in (x, y) and the upper-right
// corner in (width, height) -- corner coordinates, not the extent.
struct PlanBounds {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const PlanBounds&, const PlanBounds&) = default;
};

// The building: a name and its blocks in list order. name and blocks publish their changes;
// blocks publishes when the list changes. A field of a block in the list that changes is told by
// blockChanged, so one connection to the building hears every block; the building follows its list
// as it changes.
class BuildingObject : public Observable {
    Q_OBJECT
public:
    using BlockList = std::vector<std::shared_ptr<BuildingBlock>>;

    // The sample building of four blocks.
    explicit BuildingObject(const QString& name = QStringLiteral("Building"));
    // A building without blocks (the state a stored building is read into).
    static std::unique_ptr<BuildingObject> empty();

    const QUuid& id() const { return id_; }
    const QString& name() const { return name_; }
    void setName(const QString& v) { publish(name_, v); }
    const BlockList& blocks() const { return blocks_; }
    void setBlocks(BlockList v);
    double progress() const { return progress_; }

    // The places (from 1) in a file's list of blocks whose entries the reader left out, for the
    // editor to show which; empty for a building that lost none.
    const std::vector<std::size_t>& leftOutBlocks() const { return leftOutBlocks_; }
    void setLeftOutBlocks(std::vector<std::size_t> places) { leftOutBlocks_ = std::move(places); }

    // Takes the other building's name, its very block objects (not copies) and the places of the
    // blocks its reader left out; parent links stay.
    void copyBuilding(const BuildingObject& other);
    // Appends the block and makes this building its parent (also when it is listed already).
    void addBlock(std::shared_ptr<BuildingBlock> block);
    // Removes the first entry that is this very block; a block not in the list changes nothing.
    void removeBlock(const BuildingBlock* block);
    // Removes the entry at index; an index outside the list changes nothing.
    void removeBlockAtIndex(int index);
    void removeAll();

    // The blocks of the list, other than `block` itself, that hold the very roof object it holds: a
    // file may give several blocks one roof, and a change of that roof changes each of them.
    std::vector<BuildingBlock*> blocksSharingRoofWith(const BuildingBlock& block) const;

    // The plan bounds of the blocks (none) or of their collection zones (Ad, Am) with a margin
    // of 5 m.
    PlanBounds get2DBounds(AreaType type) const;
    // The area in m2 of the union of the zones of the type, counted on a raster of precision pixels
    // per metre with anti-aliased edges. None when the raster cannot be made (precision not
    // positive, a plan too large, a block field that is not a finite number): the caller keeps the
    // areas it had and tells the user.
    std::optional<double> calcArea(AreaType type, double precision = 3) const;
    std::optional<double> Ad() const { return calcArea(AreaType::Ad, 3); }
    std::optional<double> Am() const { return calcArea(AreaType::Am, 1); }
    // The largest height plus gable height of the blocks, not less than 0.
    double getHeight() const;

    // Keyed coding of "name" and "blocks". Blocks read from an archive have no parent; a missing
    // list, or one holding anything but blocks, reads as no blocks.
    static constexpr const char* archiveClassName = "BuildingObject";
    void encode(KeyedArchiver& coder) const;
    static std::shared_ptr<BuildingObject> decode(KeyedUnarchiver& coder);

    // The building file (.lpsb): a keyed archive whose root is the building. Saving replaces the
    // file whole or leaves it as it was; loading takes the stored name and blocks. A failure is
    // told on stderr as a line "ERROR: ..." and leaves the building unchanged.
    void saveToFile(const QString& path) const;
    void loadFromFile(const QString& path);

signals:
    // A field of the block changed (`field` is its key, see Observable).
    void blockChanged(tavix::BuildingBlock* block, tavix::FieldKey field);

private:
    struct EmptyTag {};
    explicit BuildingObject(EmptyTag);
    // Hears the blocks of the list held now, then announces the list.
    void blocksChanged();

    QUuid id_ = QUuid::createUuid();
    QString name_;
    BlockList blocks_;
    std::vector<std::size_t> leftOutBlocks_;
    double progress_ = 0; // nothing in the system reports progress; not archived
    std::vector<QMetaObject::Connection> blockConnections_;
};

} // namespace tavix
