#include "building_editor/buildingEditorModel.h"

#include "building_model/buildingModel.h"

namespace tavix {

BuildingEditorModel::BuildingEditorModel(BuildingObject& building, BuildingBlockControlData& state, QObject* parent)
    : QObject(parent)
    , building_(&building)
    , state_(&state)
{
    connect(&building, &BuildingObject::changed, this, [this] {
        // The list may have shrunk under the selection (a building file read in): a selection
        // past the end would make the panel and the remove button reach for a block that is gone.
        if (const auto s = state_->selector(); s && (*s < 0 || *s >= int(building_->blocks().size())))
            state_->setSelector(std::nullopt);
        watchBlocks();
        emit changed();
    });
    connect(&state, &BuildingBlockControlData::changed, this, &BuildingEditorModel::changed);
    watchBlocks();
}

void BuildingEditorModel::watchBlocks()
{
    for (const auto& c : blockConnections_)
        disconnect(c);
    blockConnections_.clear();
    // A rename publishes on the block alone; the list shows the new name.
    for (const auto& block : building_->blocks())
        blockConnections_.push_back(connect(block.get(), &BuildingBlock::changed, this, &BuildingEditorModel::changed));
}

std::vector<QString> BuildingEditorModel::rows() const
{
    std::vector<QString> names;
    for (const auto& block : building_->blocks())
        names.push_back(block->name());
    return names;
}

std::optional<int> BuildingEditorModel::selectedRow() const
{
    const auto s = state_->selector();
    if (s && *s >= 0 && *s < int(building_->blocks().size()))
        return s;
    return std::nullopt;
}

void BuildingEditorModel::select(std::optional<int> row)
{
    if (row && (*row < 0 || *row >= int(building_->blocks().size())))
        row.reset();
    state_->setSelector(row);
}

std::shared_ptr<BuildingBlock> BuildingEditorModel::shownBlock() const
{
    const auto& blocks = building_->blocks();
    if (blocks.empty())
        return nullptr;
    return blocks[std::size_t(selectedRow().value_or(0))];
}

void BuildingEditorModel::addRectBlock()
{
    building_->addBlock(BuildingBlock::rectangular(QStringLiteral("New Block"), 2, 2, 2));
}

void BuildingEditorModel::addRoundBlock()
{
    building_->addBlock(BuildingBlock::round(QStringLiteral("New Block"), 2, 2));
}

bool BuildingEditorModel::canRemove() const
{
    return selectedRow().has_value() && building_->blocks().size() >= 2;
}

void BuildingEditorModel::removeSelected()
{
    if (!canRemove())
        return;
    const int i = *selectedRow();
    building_->removeBlockAtIndex(i);
    if (i != 0)
        state_->setSelector(i - 1);
}

} // namespace tavix
