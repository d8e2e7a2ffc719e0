#pragma once
// Turns the node tree into what a renderer draws: every visible node with geometry as one drawable
// with its world transform, the lights and the camera. Hidden nodes hide their whole subtree.
//
// planDrawing() then decides how each drawable is drawn: opaque drawables that share a geometry
// and a material (the clones of one prototype) go together into one instanced group; a drawable
// of its own and every translucent one is drawn singly, so that translucent surfaces are sorted
// one by one and each single can be picked as itself; a fully transparent one is not drawn.

#include "scene/sceneNode.h"

#include <optional>
#include <vector>

namespace tavix {

struct SceneDrawable {
    const SceneNode* node = nullptr;
    std::shared_ptr<Geometry> geometry;
    std::shared_ptr<Material> material;
    QMatrix4x4 world;
};

struct SceneLightItem {
    Light light;
    QVector3D position;
};

struct SceneCameraItem {
    Camera camera;
    QMatrix4x4 world;
};

struct FlatScene {
    std::vector<SceneDrawable> drawables; // depth first, in child order, fully transparent ones too
    std::vector<SceneLightItem> lights;
    std::optional<SceneCameraItem> camera;                 // the first camera in the tree
    std::optional<std::pair<QVector3D, QVector3D>> bounds; // of the drawables, world space
};

FlatScene flattenScene(const SceneNode& root);

struct DrawPlan {
    // Indices into FlatScene::drawables; every group holds two or more drawables of one geometry
    // and one material, in drawable order; groups in the order of their first member.
    std::vector<std::vector<std::size_t>> instanced;
    std::vector<std::size_t> singles;
};

DrawPlan planDrawing(const FlatScene& flat);

} // namespace tavix
