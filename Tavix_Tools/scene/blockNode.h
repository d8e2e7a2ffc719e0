#pragma once
// The scene node of one building block: a box (or, for a round block, a cylinder) centred on the
// node's origin, x across the block (its width), y up, z along it (its length), with its roof as a
// child. The building views move the node's pivot and position to put the block's plan corner at
// its place, so the body must stay centred and the roof must ride on it as a child.

#include "scene/blockNodeValues.h"
#include "scene/sceneNode.h"

#include <QColor>
#include <memory>

namespace tavix {

// The roof's brown: red 0.6, green 0.4, blue 0.2.
QColor roofBrown();

// A new node at the origin, unturned and unnamed, with new geometry and materials of its own.
std::shared_ptr<SceneNode> makeBlockNode(const BlockNodeValues& block);

} // namespace tavix
