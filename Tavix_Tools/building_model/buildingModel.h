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

#include "platform/observable.h"

#include <QLineF>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class BuildingObject;
class SceneNode;
class KeyedArchiver;
class KeyedUnarchiver;

enum class BuildingRoofType : int {
    gabled = 0,  // two-sided roof with a horizontal ridge at gableHeight above the walls
    flat = 1,    // no roof body
    cone = 2,    // cone on a round block
    pyramid = 3, // ridge whose start and end coincide
};

// The roof type of a stored raw value; none outside 0..3.
std::optional<BuildingRoofType> buildingRoofTypeFromRaw(int raw);

// The roof of one block. Its fields are plain: changing one publishes nothing (the editors write
// them in place), so it is a plain class shared by reference.
class BuildingRoof {
public:
    BuildingRoof() = default;
    // The stored type stays flat: the block that takes the roof decides its type.
    explicit BuildingRoof(double gableHeight);

    const QUuid& id() const { return id_; }

    double gableHeight = 0; // height of the ridge or cone tip above the walls; 0: no roof body
    double offsetL1 = 0;    // ridge start from the start of the block along the ridge direction
    double offsetL2 = 0;    // ridge end from the far end of the block along the ridge direction
    double offsetW = 0;     // where the ridge lies across the ridge direction

    // A roof without height is flat whatever type is stored; the stored type shows again once
    // the height is not 0.
    BuildingRoofType type() const { return gableHeight == 0 ? BuildingRoofType::flat : storedType_; }
    void setType(BuildingRoofType type) { storedType_ = type; }

    // Keyed coding: "gableHeight", "offsetL1", "offsetL2", "offsetW" and "type" (the raw value of
    // type(), so 1 while the height is 0). A missing key reads 0; a stored type outside 0..3 reads
    // as flat with a line on stderr.
    static constexpr const char* archiveClassName = "BuildingRoof";
    void encode(KeyedArchiver& coder) const;
    static std::shared_ptr<BuildingRoof> decode(KeyedUnarchiver& coder);

private:
    QUuid id_ = QUuid::createUuid();
    BuildingRoofType storedType_ = BuildingRoofType::flat;
};

// One block of the building. Every field but id publishes its changes.
class BuildingBlock : public Observable {
    Q_OBJECT
public:
    // A rectangular block length (plan x) by width (plan y). A given roof becomes the block's roof
    // itself and is adjusted in place: no height -> flat; pyramid -> apex offsets filled in;
    // anything else -> gabled; offsetW defaults to the middle of the width.
    static std::shared_ptr<BuildingBlock> rectangular(const QString& name, double length, double width,
                                                      double height, std::shared_ptr<BuildingRoof> roof = nullptr);
    // A round block (vertical cylinder); its length and width stay 1. The roof becomes a cone when
    // it has a height, else flat.
    static std::shared_ptr<BuildingBlock> round(const QString& name, double radius, double height,
                                                std::shared_ptr<BuildingRoof> roof = nullptr);

    const QUuid& id() const { return id_; }

    const QString& name() const { return name_; }
    void setName(const QString& v) { publish(name_, v); }
    // The building that added this block; not archived, and removal does not clear it.
    BuildingObject* parentBuilding() const { return parent_; }
    void setParentBuilding(BuildingObject* v);
    double length() const { return length_; }
    void setLength(double v) { publish(length_, v); }
    double width() const { return width_; }
    void setWidth(double v) { publish(width_, v); }
    double height() const { return height_; }
    void setHeight(double v) { publish(height_, v); }
    // Above 0: a round block of that radius; 0 or below: rectangular (see isRound()).
    double radius() const { return radius_; }
    void setRadius(double v) { publish(radius_, v); }
    // The one rule by which every part of the system tells a round block from a rectangular one:
    // a radius above 0 makes it round. A radius of 0 or below, typed or stored, leaves the block
    // rectangular with its length and width, in the plan, the areas, the panel and the 3D view
    // alike.
    bool isRound() const { return radius_ > 0; }
    // Radians about the vertical axis; the 3D views turn the block by it, the areas ignore it.
    double rotation() const { return rotation_; }
    void setRotation(double v) { publish(rotation_, v); }
    double positionX() const { return positionX_; }
    void setPositionX(double v) { publish(positionX_, v); }
    double positionY() const { return positionY_; }
    void setPositionY(double v) { publish(positionY_, v); }
    bool isBuildingPart() const { return isBuildingPart_; }
    void setIsBuildingPart(bool v) { publish(isBuildingPart_, v); }
    // Held on the block but read by nothing: the kind of the block's roof is roof()->type().
    BuildingRoofType roofType() const { return roofType_; }
    void setRoofType(BuildingRoofType v) { publish(roofType_, v); }
    const std::shared_ptr<BuildingRoof>& roof() const { return roof_; }
    void setRoof(std::shared_ptr<BuildingRoof> v);
    // A roof publishes nothing itself: an edit of its fields is made here, in place, and the block
    // announces its roof field.
    void editRoof(const std::function<void(BuildingRoof&)>& change);
    // The ridge runs along the width instead of the length.
    bool roofRotate90() const { return roofRotate90_; }
    void setRoofRotate90(bool v) { publish(roofRotate90_, v); }

    // The ridge of a rectangular block whose roof rises above its walls (gable height above 0),
    // from its start to its end in block coordinates: metres from the block's corner, x along the
    // length, y along the width. Along the length it runs from (offsetL1, offsetW) to
    // (length - offsetL2, offsetW); turned, from (length - offsetW, offsetL1) to
    // (length - offsetW, width - offsetL2). None for a round block or a roof of no height. The Ad
    // computation and the plan both grow their ridge zone from this segment, so the plan shows
    // what Ad counts.
    std::optional<QLineF> ridge() const;

    // Wall height plus gable height, whatever the roof's type.
    double fullHeight() const { return height_ + roof_->gableHeight; }

    // The block's 3D node: its body centred on the origin (x across the width, y up, z along the
    // length) with the roof as a child; at the origin, unturned and unnamed, with geometry of its
    // own. The views place and name it.
    std::shared_ptr<SceneNode> create3dNode() const;

    // Sets the two position fields; the rotation stays as it is.
    void setPosition(double x, double y);
    // Takes the block out of its parent building's list (the parent link stays).
    void removeFromParent();

    // Keyed coding of every field but id, parent and roofType. A missing key reads 0 or false
    // (not the field's default), a missing roof a new default roof; the initialisers' roof rules
    // do not run.
    static constexpr const char* archiveClassName = "BuildingBlock";
    void encode(KeyedArchiver& coder) const;
    static std::shared_ptr<BuildingBlock> decode(KeyedUnarchiver& coder);

private:
    BuildingBlock();

    QUuid id_ = QUuid::createUuid();
    QString name_;
    QPointer<BuildingObject> parent_;
    double length_ = 1;
    double width_ = 1;
    double height_ = 1;
    double radius_ = 0;
    double rotation_ = 0;
    double positionX_ = 0;
    double positionY_ = 0;
    bool isBuildingPart_ = true;
    BuildingRoofType roofType_ = BuildingRoofType::flat;
    std::shared_ptr<BuildingRoof> roof_ = std::make_shared<BuildingRoof>();
    bool roofRotate90_ = false;
};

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

    // Takes the other building's name and its very block objects (not copies); parent links stay.
    void copyBuilding(const BuildingObject& other);
    // Appends the block and makes this building its parent (also when it is listed already).
    void addBlock(std::shared_ptr<BuildingBlock> block);
    // Removes the first entry that is this very block; a block not in the list changes nothing.
    void removeBlock(const BuildingBlock* block);
    // Removes the entry at index; an index outside the list changes nothing.
    void removeBlockAtIndex(int index);
    void removeAll();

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
    double progress_ = 0; // nothing in the system reports progress; not archived
    std::vector<QMetaObject::Connection> blockConnections_;
};

} // namespace tavix
