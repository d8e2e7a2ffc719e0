#pragma once
// One block of the building (buildingObject.h): a vertical prism, rectangular or round, with its
// wall height, its place on the plan and its roof.

#include "building_model/buildingRoof.h"
#include "platform/observable.h"

#include <QLineF>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace tavix {

class BuildingObject;
class SceneNode;
class KeyedArchiver;
class KeyedUnarchiver;

// One block of the building. Every field but id publishes its changes.
class BuildingBlock : public Observable {
    Q_OBJECT
public:
    // A rectangular block length (plan x) by width (plan y). A given roof becomes the block's roof
    // itself and is adjusted in place: no height -> flat; pyramid -> apex offsets filled in;
    // anything else -> gabled; offsetW defaults to the middle of the width.
    static std::shared_ptr<BuildingBlock> rectangular(const QString& name, double length, double width, double height,
                                                      std::shared_ptr<BuildingRoof> roof = nullptr);
    // A round block (vertical cylinder); its length and width stay 1. The roof becomes a cone when
    // it has a height, else flat.
    static std::shared_ptr<BuildingBlock> round(const QString& name, double radius, double height,
                                                std::shared_ptr<BuildingRoof> roof = nullptr);

    const QUuid& id() const { return id_; }

    const QString& name() const { return name_; }
    void setName(const QString& v) { publish(name_, v); }
    // The building that added this block; not archived, and removal does not clear it.
    BuildingObject* parentBuilding() const;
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

    // The roof the views draw, which the collection areas count, decided by the block's shape and
    // the roof's height as the initialisers decide it: no body unless the height is above 0; on a
    // round block a cone (whatever type is stored: files of the former editor hold flat for a
    // typed roof height); on a rectangular block a pyramid where one is stored, else gabled.
    BuildingRoofType roofKind() const;
    // The height of the roof drawn above the walls, which the collection zones add to them: the
    // gable height, 0 where roofKind() draws no body.
    double roofHeight() const { return roofKind() == BuildingRoofType::flat ? 0 : roof_->gableHeight; }

    // Whether a change of this field changes how the block is drawn: its size, shape, place, turn
    // and roof do; its name and the flags that nothing draws do not, so a rename rebuilds no 3D
    // node.
    bool changesDrawing(FieldKey field) const;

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
    // A block of its own with the fields the archive holds (a new id, no building; the roof object
    // is shared, as two blocks of a file may share one).
    static std::shared_ptr<BuildingBlock> copyOf(const BuildingBlock& other);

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

} // namespace tavix
