/*
 * Keeps the building's block list and its listeners in step: every change of the list ends in
 * blocksChanged(), which drops the old connections, connects each non-null block's fieldChanged to
 * blockChanged and then announces the list. The constructor lays out four sample blocks, while
 * empty() skips them. copyBuilding() shares the other building's block objects instead of copying
 * them.
 */
#include "building_model/buildingObject.h"

#include <algorithm>
#include <utility>

namespace tavix {

BuildingObject::BuildingObject(EmptyTag) {}

std::unique_ptr<BuildingObject> BuildingObject::empty()
{
    return std::unique_ptr<BuildingObject>(new BuildingObject(EmptyTag{}));
}

BuildingObject::BuildingObject(const QString& name)
    : name_(name)
{
    const QString blockName = QStringLiteral("Block");
    auto a = BuildingBlock::rectangular(blockName, 23.4, 13.85, 8, std::make_shared<BuildingRoof>(3));
    auto b = BuildingBlock::rectangular(blockName, 10.1, 8.425, 8, std::make_shared<BuildingRoof>(3));
    auto c = BuildingBlock::rectangular(blockName, 1, 1, 11, std::make_shared<BuildingRoof>());
    // Block c gets a default roof, so it stays flat.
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
    leftOutBlocks_ = other.leftOutBlocks_;
    setBlocks(other.blocks_);
}

void BuildingObject::setBlocks(BlockList v)
{
    blocks_ = std::move(v);
    blocksChanged();
}

void BuildingObject::blocksChanged()
{
    // Dropping every old connection first means a block still listed is heard once, and a removed
    // block no longer reaches blockChanged.
    for (const QMetaObject::Connection& c : blockConnections_)
        disconnect(c);
    blockConnections_.clear();
    for (const auto& block : blocks_) {
        BuildingBlock* raw = block.get();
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
    blocksChanged();
    // The parent link is set only after the list has been announced, so listeners of blocks see
    // the new block first.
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
    blocksChanged();
}

void BuildingObject::removeAll()
{
    setBlocks({});
}

std::vector<BuildingBlock*> BuildingObject::blocksSharingRoofWith(const BuildingBlock& block) const
{
    std::vector<BuildingBlock*> out;
    // Roofs are matched by pointer: two blocks whose distinct roofs have equal fields are not
    // returned.
    for (const auto& other : blocks_)
        if (other && other.get() != &block && other->roof() == block.roof())
            out.push_back(other.get());
    return out;
}

double BuildingObject::getHeight() const
{
    double h = 0;
    // Block height 8 plus gableHeight 3 gives 11; starting from 0 keeps an empty building at 0.
    for (const auto& block : blocks_)
        h = std::max(h, block->height() + block->roof()->gableHeight);
    return h;
}

} // namespace tavix
