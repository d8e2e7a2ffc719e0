#include "building_model/buildingObject.h"
#include "scene/blockNode.h"

namespace tavix {

std::shared_ptr<SceneNode> BuildingBlock::create3dNode() const
{
    BlockNodeValues v;
    v.length = length();
    v.width = width();
    v.height = height();
    // A radius of 0 or below makes no cylinder: the block is rectangular (isRound()).
    v.radius = isRound() ? radius() : 0;
    v.roofRotate90 = roofRotate90();
    // The roof the collection areas count (roofKind(), roofHeight()), not the type stored; the
    // node stands its ridge ends on ridge()'s from the same offsets.
    v.roofType = static_cast<BlockRoofKind>(static_cast<int>(roofKind()));
    v.gableHeight = roofHeight();
    v.offsetL1 = roof()->offsetL1;
    v.offsetL2 = roof()->offsetL2;
    v.offsetW = roof()->offsetW;
    return makeBlockNode(v);
}

} // namespace tavix
