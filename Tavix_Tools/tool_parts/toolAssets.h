#pragma once
// The scene assets of the protection-angle tools and of the mesh tool, built in code, one builder
// per asset (the mesh tool loads the flat-roof building through loadMeshSceneAsset() and hides its
// cones). The tools look nodes up in them by name, so the names and the tree shape below are what
// the models rely on; the look (ground, lights, camera, the stand and base models) is ours. Lengths
// in millimetres, y up, ground at y = 0.

#include "scene/scene.h"

#include <QColor>
#include <memory>

namespace tavix {

// The backdrop of the rod tool: ground, camera and lights, framed on the rods and the box that
// the tool adds along +z from the origin. No node of it is looked up.
std::shared_ptr<Scene> makeRodToolBackdropScene();

// The prototypes of the rod tool, both standing where rod 1 (x = 0, z = 1010) meets them:
// "TRVB", a tripod stand at the origin whose rod holder lies 1010 mm along its +z axis, and
// "ZM48", a small base 110 mm high whose node sits on the rod's axis.
std::shared_ptr<Scene> makeRodStandsScene();

// The flat-roof building scene: the first child of the root is the building (a box that the tools
// replace), and the nodes "cone2" and "cone1" are the protection cones of a rod on the roof edge.
// Each cone is authored as a shape of base radius 54.175 along its local x, 54.048 along its local
// y and height 56.36 along its local z (pointing up), its axis 54.175 units from the node's origin
// along local -x ("cone2") or +x ("cone1"), its base in the node's local z = 0 plane: the tools
// place a cone by scaling it to its radius and height and moving the node by that radius.
std::shared_ptr<Scene> makeFlatBuildingScene();

// The look of a protection cone: translucent, both faces lit, the colour left to the caller.
void setProtectionConeLook(Material& material);

// The colours of the tool pages and scenes.
namespace toolColors {
QColor red();
QColor green();
QColor cyan();
QColor purple();
QColor grey();
} // namespace toolColors

} // namespace tavix
