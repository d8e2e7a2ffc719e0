#pragma once
// The triangles of a geometry as a renderer takes them: interleaved positions and normals, with
// faces wound counter-clockwise seen from outside (the front faces). Boxes, cylinders and cones
// are smooth on their sides and flat on their caps; a triangle mesh is shaded flat per triangle.
// A box's chamfer radius is not rounded off: every box of the system has none.

#include "scene/geometry.h"

#include <cstdint>
#include <vector>

namespace tavix {

struct MeshData {
    std::vector<float> vertices;        // x, y, z, nx, ny, nz per vertex
    std::vector<std::uint32_t> indices; // triangle list
    QVector3D boundsMin, boundsMax;
    static constexpr int floatsPerVertex = 6;
};

MeshData buildMeshData(const Geometry& geometry);

} // namespace tavix
