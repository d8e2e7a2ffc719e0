#include "building_editor/blockPropertiesModel.h"

#include "building_editor/buildingControlData.h"
#include "building_model/buildingModel.h"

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

double BlockPropertiesModel::value(Field field) const
{
    if (!block_)
        return 0;
    const BuildingRoof& roof = *block_->roof();
    switch (field) {
    case Field::positionX: return block_->positionX();
    case Field::positionY: return block_->positionY();
    case Field::radius: return block_->radius();
    case Field::length: return block_->length();
    case Field::width: return block_->width();
    case Field::height: return block_->height();
    case Field::offsetW: return roof.offsetW;
    case Field::offsetL1: return roof.offsetL1;
    case Field::offsetL2: return roof.offsetL2;
    case Field::gableHeight: return roof.gableHeight;
    }
    return 0;
}

QString BlockPropertiesModel::text(Field field) const
{
    return formatter().format(value(field));
}

void BlockPropertiesModel::write(Field field, double v)
{
    BuildingRoof& roof = *block_->roof();
    switch (field) {
    case Field::positionX: block_->setPositionX(v); break;
    case Field::positionY: block_->setPositionY(v); break;
    case Field::radius: block_->setRadius(v); break;
    case Field::length: block_->setLength(v); break;
    case Field::width: block_->setWidth(v); break;
    case Field::height: block_->setHeight(v); break;
    case Field::offsetW: roof.offsetW = v; break;
    case Field::offsetL1: roof.offsetL1 = v; break;
    case Field::offsetL2: roof.offsetL2 = v; break;
    case Field::gableHeight: roof.gableHeight = v; break;
    }
}

namespace {
bool isRoofField(BlockPropertiesModel::Field field)
{
    using F = BlockPropertiesModel::Field;
    return field == F::offsetW || field == F::offsetL1 || field == F::offsetL2 || field == F::gableHeight;
}
} // namespace

void BlockPropertiesModel::commit(Field field, const QString& text)
{
    if (!block_ || disabled_)
        return;
    const auto v = formatter().parse(text);
    const bool round = isRound();
    // Only a change of the value announces itself: committing the shown text again (leaving the
    // field) must not rebuild the 3D scene. An entry that is no number, or the same value written
    // another way, leaves the block as it is and the field shows the value held again.
    if (!v || *v == value(field)) {
        emit changed();
        return;
    }
    write(field, *v);
    // The roof height decides the kind of a rectangular block's roof; a round block keeps the
    // type it has. The type is set before someId is renewed: the views rebuild at once on that
    // signal and must see the new roof whole.
    if (field == Field::gableHeight && !round)
        block_->roof()->setType(*v == 0 ? BuildingRoofType::flat : BuildingRoofType::gabled);
    // A roof publishes nothing itself: the whole roof is assigned back to its block, which does, so
    // that the document hears of it (and asks to save it) like any other change of the building.
    if (isRoofField(field))
        block_->setRoof(block_->roof());
    if (state_)
        state_->renewSomeId();
    // The roof's fields publish nothing themselves; the panel shows them again.
    emit changed();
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
