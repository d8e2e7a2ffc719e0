#pragma once
// The neutral 3D scene graph that the building views and the LPS tools build their models in.
// It knows nothing of rendering: the Quick 3D view (sceneView.h) flattens it and draws it, and the
// tests read it directly. Lengths are whatever the caller works in (metres or millimetres); angles
// are radians; y points up.
//
// Geometries and materials are shared by pointer: a clone of a node shares them with the node it
// was made from, so recolouring a prototype's material recolours every clone, and the view draws
// all nodes of one shared opaque geometry as one instanced model.
//
// Including this header brings the whole graph: the scene and, through sceneNode.h, its nodes, their
// geometries and materials.

#include "scene/sceneNode.h"

#include <cstdint>
#include <memory>

namespace tavix {

// A tree under one root node, with a revision that grows on every change inside the tree.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::shared_ptr<SceneNode>& rootNode() const { return root_; }
    std::uint64_t revision() const { return revision_; }
    void noteChange();

private:
    std::shared_ptr<SceneNode> root_;
    std::uint64_t revision_ = 0;
};

} // namespace tavix
