#pragma once
// The scene assets of the mesh tool: loadMeshSceneAsset("flatBuilding.scn") gives a new copy of
// the tools' flat-roof building scene (makeFlatBuildingScene(): the root's first child is the
// building, a box standing on the ground, with the cone nodes "cone1" and "cone2", a ground, lights
// and a camera). The mesh tool draws no protection cones, so both come hidden, and the camera
// looks from above one corner at a building of the tool's sizes. Lengths are millimetres, y up.

#include "scene/scene.h"

#include <QString>
#include <memory>

namespace tavix {

// A new scene of the named asset; none for a name that no asset has.
std::shared_ptr<Scene> loadMeshSceneAsset(const QString& name);

} // namespace tavix
