#include "building_model/buildingBlock.h"
#include "building_model/buildingObject.h"

#include <utility>

namespace tavix {

BuildingBlock::BuildingBlock() = default;

std::shared_ptr<BuildingBlock> BuildingBlock::rectangular(const QString& name, double length, double width,
                                                          double height, std::shared_ptr<BuildingRoof> roof)
{
    std::shared_ptr<BuildingBlock> block(new BuildingBlock());
    block->name_ = name;
    block->length_ = length;
    block->width_ = width;
    block->height_ = height;
    if (roof)
        block->roof_ = std::move(roof);
    BuildingRoof& r = *block->roof_;
    // "Not greater than 0" on purpose: a height that is not a number makes a flat roof too.
    if (!(r.gableHeight > 0)) {
        r.setType(BuildingRoofType::flat);
        return block;
    }
    if (r.type() == BuildingRoofType::pyramid) {
        // The ridge shrinks to the apex; unset offsets put it in the middle of the length, or
        // where the one given offset puts it.
        if (r.offsetL1 == 0)
            r.offsetL1 = r.offsetL2 > 0 ? length - r.offsetL2 : length / 2;
        if (r.offsetL2 == 0)
            r.offsetL2 = length - r.offsetL1;
    } else {
        r.setType(BuildingRoofType::gabled);
    }
    // Taken from the width whatever roofRotate90 is set to later.
    if (r.offsetW == 0)
        r.offsetW = width / 2;
    return block;
}

std::shared_ptr<BuildingBlock> BuildingBlock::round(const QString& name, double radius, double height,
                                                    std::shared_ptr<BuildingRoof> roof)
{
    std::shared_ptr<BuildingBlock> block(new BuildingBlock());
    block->name_ = name;
    block->radius_ = radius;
    block->height_ = height;
    if (roof)
        block->roof_ = std::move(roof);
    block->roof_->setType(block->roof_->gableHeight > 0 ? BuildingRoofType::cone : BuildingRoofType::flat);
    return block;
}

BuildingObject* BuildingBlock::parentBuilding() const
{
    return parent_;
}

void BuildingBlock::setParentBuilding(BuildingObject* v)
{
    parent_ = v;
    emit changed();
}

void BuildingBlock::setRoof(std::shared_ptr<BuildingRoof> v)
{
    // A block always has a roof: the 3D node and the areas read it without a check.
    if (!v)
        v = std::make_shared<BuildingRoof>();
    publish(roof_, std::move(v));
}

void BuildingBlock::editRoof(const std::function<void(BuildingRoof&)>& change)
{
    change(*roof_);
    announce(roof_);
}

std::optional<QLineF> BuildingBlock::ridge() const
{
    const BuildingRoof& r = *roof_;
    if (isRound() || !(r.gableHeight > 0))
        return std::nullopt;
    if (!roofRotate90_)
        return QLineF(r.offsetL1, r.offsetW, length_ - r.offsetL2, r.offsetW);
    return QLineF(length_ - r.offsetW, r.offsetL1, length_ - r.offsetW, width_ - r.offsetL2);
}

BuildingRoofType BuildingBlock::roofKind() const
{
    if (!(roof_->gableHeight > 0))
        return BuildingRoofType::flat;
    if (isRound())
        return BuildingRoofType::cone;
    return roof_->type() == BuildingRoofType::pyramid ? BuildingRoofType::pyramid : BuildingRoofType::gabled;
}

bool BuildingBlock::changesDrawing(FieldKey field) const
{
    for (FieldKey drawn :
         {fieldKey(length_), fieldKey(width_), fieldKey(height_), fieldKey(radius_), fieldKey(rotation_),
          fieldKey(positionX_), fieldKey(positionY_), fieldKey(roof_), fieldKey(roofRotate90_)})
        if (field == drawn)
            return true;
    return false;
}

void BuildingBlock::setPosition(double x, double y)
{
    setPositionX(x);
    setPositionY(y);
}

void BuildingBlock::removeFromParent()
{
    if (parent_)
        parent_->removeBlock(this);
}

} // namespace tavix
