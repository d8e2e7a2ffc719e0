#pragma once
// The scene node of one building block: a box (or, for a round block, a cylinder) centred on the
// node's origin, x across the block (its width), y up, z along it (its length), with its roof as a
// child. The building views move the node's pivot and position to put the block's plan corner at
// its place, so the body must stay centred and the roof must ride on it as a child.

#include "scene/sceneGraph.h"

#include <memory>

namespace tavix {

// The roof kinds, with the integer values that the building file stores for them.
enum class BlockRoofKind { gabled = 0, flat = 1, cone = 2, pyramid = 3 };

// The plain values of a block that its node is made from (metres).
struct BlockNodeValues {
    double length = 1;
    double width = 1;
    double height = 1;
    double radius = 0; // above 0: a round block
    bool roofRotate90 = false; // the ridge runs along the width
    BlockRoofKind roofType = BlockRoofKind::flat;
    double gableHeight = 0;
    double offsetL1 = 0;
    double offsetL2 = 0;
    double offsetW = 0;
};

// The roof's brown: red 0.6, green 0.4, blue 0.2.
QColor roofBrown();

// A new node at the origin, unturned and unnamed, with new geometry and materials of its own.
std::shared_ptr<SceneNode> makeBlockNode(const BlockNodeValues& block);

} // namespace tavix
