#pragma once
// The shapes of the scene graph (scene.h) and the geometry that holds one with its material.
// Shared by pointer: the clones of a node share its geometry, and the view draws every node of one
// shared opaque geometry as one instanced model.

#include "scene/material.h"

#include <QVector3D>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tavix {

struct BoxShape {
    double width = 1, height = 1, length = 1, chamferRadius = 0;
};
struct CylinderShape {
    double radius = 0.5, height = 1;
    int radialSegmentCount = 48, heightSegmentCount = 1;
};
struct ConeShape {
    double topRadius = 0, bottomRadius = 0.5, height = 1;
    int radialSegmentCount = 48, heightSegmentCount = 1;
};
struct TriangleMeshShape {
    std::vector<QVector3D> vertices;
    std::vector<std::uint16_t> indices; // triangle list
};
using GeometryShape = std::variant<BoxShape, CylinderShape, ConeShape, TriangleMeshShape>;

// A shape centred on its node (box, cylinder, cone) or given in the node's frame (triangle mesh),
// with its first material. Every geometry starts with a white default material of its own.
class Geometry {
public:
    explicit Geometry(GeometryShape shape);
    static std::shared_ptr<Geometry> box(double width, double height, double length, double chamferRadius = 0);
    static std::shared_ptr<Geometry> cylinder(double radius, double height);
    static std::shared_ptr<Geometry> cone(double topRadius, double bottomRadius, double height);
    static std::shared_ptr<Geometry> mesh(std::vector<QVector3D> vertices, std::vector<std::uint16_t> indices);

    const GeometryShape& shape() const { return shape_; }
    // Segment counts of a cylinder or cone (ignored by the other shapes); at least 3 and 1.
    void setRadialSegmentCount(int n);
    void setHeightSegmentCount(int n);

    const std::shared_ptr<Material>& firstMaterial() const { return material_; }
    void setFirstMaterial(std::shared_ptr<Material> m);

    // The extent of the shape in its node's frame.
    QVector3D boundsMin() const;
    QVector3D boundsMax() const;
    // Equal for two geometries whose drawn shape is the same (the view reuses its buffers by it).
    std::uint64_t contentKey() const;
    std::uint64_t revision() const { return revision_; }

private:
    std::pair<QVector3D, QVector3D> bounds() const;
    GeometryShape shape_;
    std::shared_ptr<Material> material_;
    std::uint64_t revision_ = 0;
    mutable std::optional<std::uint64_t> key_;
};

} // namespace tavix
