/*
 * Keeps the LPS page's choices in one place. The constructor forwards the document's building
 * edits, the editor state's changes and the structure's changes to changed(). chooseBlockRow and
 * chooseElementRow check the row against the current list and store it in the editor state,
 * emitting nothing themselves. chooseLpsClassRow keeps the class in the model alone and emits
 * changed() directly. The row getters check stored rows again, since a list can shrink after a row
 * is chosen.
 */
#include "lps_editor/lpsEditorModel.h"

#include "document/lpsDoc.h"

namespace tavix {

// When selection is null the model owns a state. selection_ reads ownSelection_, which is declared
// before it and so is built first.
LpsEditorModel::LpsEditorModel(DocumentController& document, BuildingLpsControlData* selection, QObject* parent)
    : QObject(parent)
    , document_(document)
    , building_(&document.project().building())
    , ownSelection_(selection ? nullptr : std::make_unique<BuildingLpsControlData>())
    , selection_(selection ? selection : ownSelection_.get())
    // The structure starts on its own sample building; appear() binds it to this one.
    , lps_(std::make_unique<LpsStructure>(*building_))
{
    connect(&document_, &DocumentController::buildingEdited, this, &LpsEditorModel::changed);
    connect(selection_, &BuildingBlockControlData::changed, this, &LpsEditorModel::changed);
    connect(lps_.get(), &LpsStructure::changed, this, &LpsEditorModel::changed);
}

LpsEditorModel::~LpsEditorModel() = default;

void LpsEditorModel::appear()
{
    lps_->setBuilding(*building_);
    lps_->addLines();
}

QStringList LpsEditorModel::classChoices()
{
    QStringList names;
    for (const LpsLevel& level : LpsLevel::allCases())
        names << level.className();
    return names;
}

int LpsEditorModel::lpsClassRow() const
{
    const auto& cases = LpsLevel::allCases();
    for (int i = 0; i < int(cases.size()); ++i)
        if (cases[std::size_t(i)].id() == lpsClass_.id())
            return i;
    // -1 means the class matches no case, and the picker then shows no row.
    return -1;
}

void LpsEditorModel::chooseLpsClassRow(int row)
{
    const auto& cases = LpsLevel::allCases();
    if (row < 0 || row >= int(cases.size()))
        return;
    lpsClass_ = cases[std::size_t(row)];
    emit changed();
}

QStringList LpsEditorModel::blockRows() const
{
    QStringList names;
    for (const auto& block : building_->blocks())
        names << block->name();
    return names;
}

std::optional<int> LpsEditorModel::chosenBlockRow() const
{
    const auto filter = selection_->blockFilter();
    if (filter && *filter >= 0 && *filter < int(building_->blocks().size()))
        return filter;
    return std::nullopt;
}

void LpsEditorModel::chooseBlockRow(std::optional<int> row)
{
    // An out-of-range row is stored as none, not kept; for example, row 3 of a three-block
    // building clears the filter.
    if (row && (*row < 0 || *row >= int(building_->blocks().size())))
        row.reset();
    selection_->setBlockFilter(row);
}

QStringList LpsEditorModel::elementRows() const
{
    QStringList names;
    for (const auto& element : lps_->elements())
        names << element->name();
    return names;
}

std::optional<int> LpsEditorModel::chosenElementRow() const
{
    const auto line = selection_->lineSelector();
    if (line && *line >= 0 && *line < int(lps_->elements().size()))
        return line;
    return std::nullopt;
}

void LpsEditorModel::chooseElementRow(std::optional<int> row)
{
    if (row && (*row < 0 || *row >= int(lps_->elements().size())))
        row.reset();
    selection_->setLineSelector(row);
}

std::shared_ptr<BuildingBlock> LpsEditorModel::propertiesBlock() const
{
    const auto& blocks = building_->blocks();
    // No selected block means index 0, the first block; an empty building then gives null.
    const int index = selection_->selector().value_or(0);
    if (index < 0 || index >= int(blocks.size()))
        return nullptr;
    return blocks[std::size_t(index)];
}

} // namespace tavix
