/*
 * Builds the building model: it maps a stored roof type, makes blocks whose factories adjust the
 * roof they are given in place, and works out a block's ridge segment from the roof offsets.
 * BuildingObject holds its blocks as shared pointers. Every change to the list goes through
 * blocksChanged(), which rewires one connection per listed block so that a block's fieldChanged
 * comes out as the building's blockChanged, and then announces the list.
 */
#include "building_model/buildingModel.h"

#include <algorithm>

namespace tavix {

std::optional<BuildingRoofType> buildingRoofTypeFromRaw(int raw)
{
    // Only the four enumerators 0..3 are accepted, so -1 or 4 gives none instead of an
    // out-of-range enum value.
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<BuildingRoofType>(raw);
}

BuildingRoof::BuildingRoof(double gableHeight)
    : gableHeight(gableHeight)
{
}

// ---------------------------------------------------------------------------------------------

BuildingBlock::BuildingBlock() = default;

std::shared_ptr<BuildingBlock> BuildingBlock::rectangular(const QString& name, double length, double width,
                                                          double height, std::shared_ptr<BuildingRoof> roof)
{
    // The constructor is private, so std::make_shared cannot reach it and the block is built with
    // new.
    std::shared_ptr<BuildingBlock> block(new BuildingBlock());
    block->name_ = name;
    block->length_ = length;
    block->width_ = width;
    block->height_ = height;
    if (roof)
        block->roof_ = std::move(roof);
    // r refers to the roof object itself, so any other holder of that roof sees the type and
    // offsets set below.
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
        // This runs after offsetL1 is filled in, so the ridge end (length - offsetL2) meets
        // offsetL1 at the apex. With length 10 and offsetL2 3, offsetL1 becomes 7 and the apex is
        // at 7. With both unset, they become 5 and 5.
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
    // The type is set on the shared roof in place. The offsets are left as given.
    block->roof_->setType(block->roof_->gableHeight > 0 ? BuildingRoofType::cone : BuildingRoofType::flat);
    return block;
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
    // roof_ still points to the same object, so observers learn of the in-place edit only through
    // this announcement of the roof field.
    announce(roof_);
}

std::optional<QLineF> BuildingBlock::ridge() const
{
    const BuildingRoof& r = *roof_;
    if (isRound() || !(r.gableHeight > 0))
        return std::nullopt;
    if (!roofRotate90_)
        return QLineF(r.offsetL1, r.offsetW, length_ - r.offsetL2, r.offsetW);
    // Turned, x is measured back from the far end of the length. With length 20, width 10, offsetW
    // 5 and both L offsets 1, the ridge runs at x 15 from y 1 to y 9.
    return QLineF(length_ - r.offsetW, r.offsetL1, length_ - r.offsetW, width_ - r.offsetL2);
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

// ---------------------------------------------------------------------------------------------

BuildingObject::BuildingObject(EmptyTag) { }

std::unique_ptr<BuildingObject> BuildingObject::empty()
{
    return std::unique_ptr<BuildingObject>(new BuildingObject(EmptyTag {}));
}

BuildingObject::BuildingObject(const QString& name)
    : name_(name)
{
    const QString blockName = QStringLiteral("Block");
    auto a = BuildingBlock::rectangular(blockName, 23.4, 13.85, 8, std::make_shared<BuildingRoof>(3));
    auto b = BuildingBlock::rectangular(blockName, 10.1, 8.425, 8, std::make_shared<BuildingRoof>(3));
    auto c = BuildingBlock::rectangular(blockName, 1, 1, 11, std::make_shared<BuildingRoof>());
    auto d = BuildingBlock::round(blockName, 3, 17, std::make_shared<BuildingRoof>(2));
    // B's ridge runs along its width, but its offsetW was already taken from the width above.
    b->setPosition(2.2, 6.925);
    b->setRoofRotate90(true);
    c->setPosition(5, 2);
    d->setPosition(15, 6.925);
    for (auto& block : {a, b, c, d})
        addBlock(block);
}

void BuildingObject::copyBuilding(const BuildingObject& other)
{
    setName(other.name_);
    setBlocks(other.blocks_);
}

void BuildingObject::setBlocks(BlockList v)
{
    blocks_ = std::move(v);
    blocksChanged();
}

void BuildingObject::blocksChanged()
{
    // Connections of the former list are dropped first, so a removed block no longer relays its
    // changes.
    for (const QMetaObject::Connection& c : blockConnections_)
        disconnect(c);
    blockConnections_.clear();
    for (const auto& block : blocks_) {
        BuildingBlock* raw = block.get();
        // Null entries that setBlocks() lets in stay in the list but get no connection.
        if (raw)
            blockConnections_.push_back(connect(raw, &Observable::fieldChanged, this,
                                                [this, raw](FieldKey field) { emit blockChanged(raw, field); }));
    }
    announce(blocks_);
}

void BuildingObject::addBlock(std::shared_ptr<BuildingBlock> block)
{
    if (!block)
        return;
    BuildingBlock* raw = block.get();
    blocks_.push_back(std::move(block));
    // A block listed twice gets one connection per entry, so each of its changes reaches
    // blockChanged twice.
    blocksChanged();
    raw->setParentBuilding(this);
}

void BuildingObject::removeBlock(const BuildingBlock* block)
{
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        if (blocks_[i].get() == block) {
            removeBlockAtIndex(static_cast<int>(i));
            return;
        }
    }
}

void BuildingObject::removeBlockAtIndex(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= blocks_.size())
        return;
    // Kept alive until the list has published: an observer may still look at the block.
    auto removed = blocks_[static_cast<std::size_t>(index)];
    blocks_.erase(blocks_.begin() + index);
    // removed is released only when this function returns, after the list has been announced.
    blocksChanged();
}

void BuildingObject::removeAll()
{
    setBlocks({});
}

double BuildingObject::getHeight() const
{
    double h = 0;
    // This uses gableHeight whatever the roof's type, as fullHeight() does. Starting from 0 makes
    // an empty building, or negative heights, give 0.
    for (const auto& block : blocks_)
        h = std::max(h, block->height() + block->roof()->gableHeight);
    return h;
}

} // namespace tavix
