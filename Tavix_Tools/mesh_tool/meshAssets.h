#pragma once
// The scene assets of the mesh tool, made in code: loadMeshSceneAsset("flatBuilding.scn") gives a
// new scene whose root's first child is the building (a box standing on the ground), with the
// cone nodes "cone1" and "cone2" (hidden: the mesh tool draws no protection cones), a ground, two
// omni lights and a camera that looks at a building of the tool's sizes from above one corner.
// Lengths are millimetres, y up, the ground's top at y = 0.

#include "scene/sceneGraph.h"

#include <QString>
#include <memory>

namespace tavix {

// A new scene of the named asset; none for a name that no asset has.
std::shared_ptr<Scene> loadMeshSceneAsset(const QString& name);

} // namespace tavix
