#include "building_editor/blockPropertiesModel.h"

#include "building_editor/buildingBlockControlData.h"
#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "forms/fieldEntry.h"

namespace tavix {

BlockPropertiesModel::BlockPropertiesModel(DocumentController& document, std::shared_ptr<BuildingBlock> block,
                                           BuildingBlockControlData& state, bool disabled, QObject* parent)
    : QObject(parent)
    , document_(document)
    , block_(std::move(block))
    , state_(&state)
    , disabled_(disabled)
{
    // The panel shows its block alone: an edit of that block, or of the building's list (a file read
    // into the building), reaches it.
    connect(&document_, &DocumentController::buildingEdited, this, [this](BuildingBlock* edited) {
        if (edited && edited != block_.get())
            return;
        // A refusal goes once the value it kept is replaced, by whatever road.
        std::erase_if(refusals_, [this](const auto& r) { return !block_ || value(r.first) != r.second.kept; });
        emit changed();
    });
}

void BlockPropertiesModel::setBlock(std::shared_ptr<BuildingBlock> block)
{
    // What was typed for the block shown so far is written there before another one is shown.
    finishTyping();
    block_ = std::move(block);
    // A refusal belongs to the entry typed for the former block.
    refusals_.clear();
    emit changed();
}

NumberFieldFormatter BlockPropertiesModel::formatter()
{
    return NumberFieldFormatter(3);
}

bool BlockPropertiesModel::isRound() const
{
    return block_ && block_->isRound();
}

QString BlockPropertiesModel::name() const
{
    return block_ ? block_->name() : QString();
}

void BlockPropertiesModel::setName(const QString& name)
{
    if (!block_ || disabled_)
        return;
    document_.editBuilding(block_.get(), [&] { block_->setName(name); });
}

namespace {
double valueOf(const BuildingBlock& block, BlockPropertiesModel::Field field)
{
    using F = BlockPropertiesModel::Field;
    const BuildingRoof& roof = *block.roof();
    switch (field) {
    case F::positionX: return block.positionX();
    case F::positionY: return block.positionY();
    case F::radius: return block.radius();
    case F::length: return block.length();
    case F::width: return block.width();
    case F::height: return block.height();
    case F::offsetW: return roof.offsetW;
    case F::offsetL1: return roof.offsetL1;
    case F::offsetL2: return roof.offsetL2;
    case F::gableHeight: return roof.gableHeight;
    }
    return 0;
}

// A position lies anywhere, and a ridge may lie off the middle to either side; every other field is
// a size.
NumberSign signOf(BlockPropertiesModel::Field field)
{
    using F = BlockPropertiesModel::Field;
    return field == F::positionX || field == F::positionY || field == F::offsetW || field == F::offsetL1
                   || field == F::offsetL2
               ? NumberSign::any
               : NumberSign::nonNegative;
}
} // namespace

double BlockPropertiesModel::value(Field field) const
{
    return block_ ? valueOf(*block_, field) : 0;
}

QString BlockPropertiesModel::text(Field field) const
{
    return formatter().format(value(field));
}

void BlockPropertiesModel::write(BuildingBlock& block, Field field, double v)
{
    switch (field) {
    case Field::positionX: block.setPositionX(v); break;
    case Field::positionY: block.setPositionY(v); break;
    case Field::radius: block.setRadius(v); break;
    case Field::length: block.setLength(v); break;
    case Field::width: block.setWidth(v); break;
    case Field::height: block.setHeight(v); break;
    case Field::offsetW: block.editRoof([v](BuildingRoof& roof) { roof.offsetW = v; }); break;
    case Field::offsetL1: block.editRoof([v](BuildingRoof& roof) { roof.offsetL1 = v; }); break;
    case Field::offsetL2: block.editRoof([v](BuildingRoof& roof) { roof.offsetL2 = v; }); break;
    case Field::gableHeight: block.editRoof([v](BuildingRoof& roof) { roof.gableHeight = v; }); break;
    }
}

void BlockPropertiesModel::type(Field field, const QString& text)
{
    if (!typing_ || typing_->field != field)
        typing_ = Typing{block_, field, {}};
    typing_->text = text;
    refusals_.erase(field);
}

QString BlockPropertiesModel::refusal(Field field) const
{
    const auto it = refusals_.find(field);
    return it == refusals_.end() ? QString() : it->second.reason;
}

void BlockPropertiesModel::finishTyping()
{
    if (!typing_)
        return;
    const Typing typed = *typing_;
    commit(typed.field, typed.text);
    emit typingTaken();
}

std::optional<QString> BlockPropertiesModel::commit(Field field, const QString& text)
{
    const std::shared_ptr<BuildingBlock> block = typing_ && typing_->field == field ? typing_->block : block_;
    typing_.reset();
    if (!block || disabled_)
        return std::nullopt;
    const FieldEntry entry = readFieldEntry(text, formatter(), Quantity::length, signOf(field), valueOf(*block, field));
    // Only a change of the value announces itself. An entry the field does not take, or the same
    // value written another way, leaves the block as it is and the field shows the value held again.
    if (entry.kind != FieldEntry::Number) {
        const QString reason = refusalText(entry, text);
        if (block == block_)
            refusals_[field] = Refusal{reason, valueOf(*block, field)};
        emit changed();
        return reason;
    }
    refusals_.erase(field);
    const double v = entry.number;
    if (v == valueOf(*block, field)) {
        emit changed();
        return std::nullopt;
    }
    const BuildingRoofType body = block->isRound() ? BuildingRoofType::cone : BuildingRoofType::gabled;
    document_.editBuilding(block.get(), [&] {
        write(*block, field, v);
        // The roof height decides the kind of the roof: a gable on a rectangular block, a cone on a
        // round one, as the views draw it and the areas count it (a file says so too). Both are one
        // edit: the views see the new roof whole.
        if (field == Field::gableHeight)
            block->editRoof([v, body](BuildingRoof& roof) { roof.setType(v == 0 ? BuildingRoofType::flat : body); });
    });
    if (state_)
        state_->renewSomeId();
    return std::nullopt;
}

bool BlockPropertiesModel::roofRotate90() const
{
    return block_ && block_->roofRotate90();
}

void BlockPropertiesModel::setRoofRotate90(bool on)
{
    if (!block_ || disabled_ || on == block_->roofRotate90())
        return;
    document_.editBuilding(block_.get(), [&] { block_->setRoofRotate90(on); });
    if (state_)
        state_->renewSomeId();
}

} // namespace tavix
