#include "building_editor/blockPropertiesModel.h"

#include "building_editor/buildingControlData.h"
#include "building_model/buildingModel.h"
#include "forms/formRules.h"

namespace tavix {

BlockPropertiesModel::BlockPropertiesModel(std::shared_ptr<BuildingBlock> block, BuildingBlockControlData& state,
                                           bool disabled, QObject* parent)
    : QObject(parent)
    , state_(&state)
    , disabled_(disabled)
{
    connect(&state, &BuildingBlockControlData::changed, this, &BlockPropertiesModel::changed);
    setBlock(std::move(block));
}

void BlockPropertiesModel::setBlock(std::shared_ptr<BuildingBlock> block)
{
    // What was typed for the block shown so far is written there before another one is shown.
    finishTyping();
    disconnect(blockConnection_);
    block_ = std::move(block);
    if (block_)
        blockConnection_ = connect(block_.get(), &BuildingBlock::changed, this, &BlockPropertiesModel::changed);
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
    block_->setName(name);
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

bool isRoofField(BlockPropertiesModel::Field field)
{
    using F = BlockPropertiesModel::Field;
    return field == F::offsetW || field == F::offsetL1 || field == F::offsetL2 || field == F::gableHeight;
}

// A position lies anywhere, and a ridge may lie off the middle to either side; every other field is
// a size.
NumberSign signOf(BlockPropertiesModel::Field field)
{
    using F = BlockPropertiesModel::Field;
    return field == F::positionX || field == F::positionY || field == F::offsetW || field == F::offsetL1 ||
                   field == F::offsetL2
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
    BuildingRoof& roof = *block.roof();
    switch (field) {
    case Field::positionX: block.setPositionX(v); break;
    case Field::positionY: block.setPositionY(v); break;
    case Field::radius: block.setRadius(v); break;
    case Field::length: block.setLength(v); break;
    case Field::width: block.setWidth(v); break;
    case Field::height: block.setHeight(v); break;
    case Field::offsetW: roof.offsetW = v; break;
    case Field::offsetL1: roof.offsetL1 = v; break;
    case Field::offsetL2: roof.offsetL2 = v; break;
    case Field::gableHeight: roof.gableHeight = v; break;
    }
}

void BlockPropertiesModel::type(Field field, const QString& text)
{
    if (!typing_ || typing_->field != field)
        typing_ = Typing{block_, field, {}};
    typing_->text = text;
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
    const FieldEntry entry = readFieldEntry(text, formatter(), signOf(field), valueOf(*block, field));
    // Only a change of the value announces itself. An entry the field does not take, or the same
    // value written another way, leaves the block as it is and the field shows the value held again.
    if (entry.kind != FieldEntry::Number) {
        emit changed();
        return refusalText(entry, text);
    }
    const double v = entry.number;
    if (v == valueOf(*block, field)) {
        emit changed();
        return std::nullopt;
    }
    const bool round = block->isRound();
    write(*block, field, v);
    // The roof height decides the kind of a rectangular block's roof; a round block keeps the
    // type it has. The type is set before someId is renewed: the views rebuild at once on that
    // signal and must see the new roof whole.
    if (field == Field::gableHeight && !round)
        block->roof()->setType(v == 0 ? BuildingRoofType::flat : BuildingRoofType::gabled);
    // A roof publishes nothing itself: the whole roof is assigned back to its block, which does, so
    // that the document hears of it (and asks to save it) like any other change of the building.
    if (isRoofField(field))
        block->setRoof(block->roof());
    if (state_)
        state_->renewSomeId();
    // The roof's fields publish nothing themselves; the panel shows them again.
    emit changed();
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
    block_->setRoofRotate90(on);
    if (state_)
        state_->renewSomeId();
}

} // namespace tavix
