#pragma once
// What the node of a building block (blockNode.h) is made from: plain numbers, so that the scene
// layer needs nothing of the building model.

namespace tavix {

// The roof kinds, with the integer values that the building file stores for them.
enum class BlockRoofKind { gabled = 0, flat = 1, cone = 2, pyramid = 3 };

// The plain values of a block that its node is made from (metres).
struct BlockNodeValues {
    double length = 1;
    double width = 1;
    double height = 1;
    double radius = 0;         // above 0: a round block
    bool roofRotate90 = false; // the ridge runs along the width
    BlockRoofKind roofType = BlockRoofKind::flat;
    double gableHeight = 0;
    double offsetL1 = 0;
    double offsetL2 = 0;
    double offsetW = 0;
};

} // namespace tavix
