/*
 * Keeps the page's list rules over the document's building and the shared editor state. It listens
 * for building edits and state changes and turns the ones the list shows into changed(). Every
 * add, remove and file read goes through DocumentController::editBuilding, so the canvas and 3D
 * views hear of it too. Row indices are checked against the current block count before they reach
 * the state, and the state's selector is read back through the same check.
 */
#include "building_editor/buildingEditorModel.h"

#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/localization.h"

#include <QStringList>

namespace tavix {

BuildingEditorModel::BuildingEditorModel(DocumentController& document, BuildingBlockControlData& state, QObject* parent)
    : QObject(parent)
    , document_(document)
    , building_(&document.project().building())
    , state_(&state)
{
    connect(&document_, &DocumentController::buildingEdited, this,
            [this](BuildingBlock* block, const EditedFields& fields) {
                if (!state_ || !building_)
                    return;
                // An edit of one block reaches the list only through its name; its other fields
                // are left to the canvas and the 3D view.
                if (block) {
                    // A rename: the list shows the new name.
                    if (fields.names(fieldKey(block->name())))
                        emit changed();
                    return;
                }
                // The list may have shrunk under the selection (a building file read in): a selection
                // past the end would make the panel and the remove button reach for a block that is gone.
                if (const auto s = state_->selector(); s && (*s < 0 || *s >= int(building_->blocks().size())))
                    state_->setSelector(std::nullopt);
                emit changed();
            });
    connect(&state, &Observable::fieldChanged, this, [this](FieldKey field) {
        if (state_ && state_->changesDrawing(field))
            emit changed();
    });
}

QString BuildingEditorModel::leftOutNote() const
{
    if (!building_ || building_->leftOutBlocks().empty())
        return {};
    QStringList places;
    for (const std::size_t place : building_->leftOutBlocks())
        places << QString::number(place);
    // Example: blocks left out at places 3 and 7 give the argument "3, 7" to the localized note.
    return systemLocalizedString("buildingEditor.blocksLeftOut").arg(places.join(QStringLiteral(", ")));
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
    // blocks is not empty here, so value_or(0) names an existing first block, and selectedRow()
    // already keeps any other index in range.
    return blocks[std::size_t(selectedRow().value_or(0))];
}

void BuildingEditorModel::addRectBlock()
{
    document_.editBuilding(nullptr, [this] {
        building_->addBlock(BuildingBlock::rectangular(QStringLiteral("New Block"), 2, 2, 2));
    });
}

void BuildingEditorModel::addRoundBlock()
{
    document_.editBuilding(nullptr,
                           [this] { building_->addBlock(BuildingBlock::round(QStringLiteral("New Block"), 2, 2)); });
}

bool BuildingEditorModel::canRemove() const
{
    // Requiring two blocks means a removal never leaves the building empty.
    return selectedRow().has_value() && building_->blocks().size() >= 2;
}

void BuildingEditorModel::removeSelected()
{
    if (!canRemove())
        return;
    const int i = *selectedRow();
    document_.editBuilding(nullptr, [&] { building_->removeBlockAtIndex(i); });
    // Example: removing row 2 of 4 selects row 1; removing row 0 leaves the selector at 0, which
    // then names the block that followed.
    if (i != 0)
        state_->setSelector(i - 1);
}

void BuildingEditorModel::saveBuilding(const QString& path) const
{
    building_->saveToFile(path);
}

void BuildingEditorModel::loadBuilding(const QString& path)
{
    // Passing no block marks the whole list as edited, so this model re-checks the selection
    // against the new list and the 3D view rebuilds all its block nodes.
    document_.editBuilding(nullptr, [&] { building_->loadFromFile(path); });
}

} // namespace tavix
