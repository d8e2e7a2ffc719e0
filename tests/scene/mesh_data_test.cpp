/*
 * Checks that buildMeshData turns a Geometry into an interleaved vertex array and a triangle index
 * list that the renderer can draw. The array holds MeshData::floatsPerVertex floats per vertex,
 * with the position first and the normal from the fourth float on, and the two helpers read them
 * back. The first test meshes closed shapes, including odd segment counts, and checks winding,
 * normals and bounds. The second checks that an indexed triangle mesh keeps its valid triangles
 * and drops any triangle that names a vertex past the end.
 */
#include "scene/meshData.h"

#include <gtest/gtest.h>

using namespace tavix;

namespace {
// Vertex i starts at i times the stride. No range check is made here, so the index must already be
// below the vertex count.
QVector3D position(const MeshData& m, std::uint32_t i)
{
    const float* v = &m.vertices[i * MeshData::floatsPerVertex];
    return {v[0], v[1], v[2]};
}
// The normal sits three floats after the start of the vertex, right after the position.
QVector3D normal(const MeshData& m, std::uint32_t i)
{
    const float* v = &m.vertices[i * MeshData::floatsPerVertex + 3];
    return {v[0], v[1], v[2]};
}
} // namespace

// The renderer culls back faces: a triangle wound the wrong way, or a normal pointing inwards,
// leaves a hole or a black face in a closed body.
TEST(MeshData, ClosedShapesAreWoundOutwardsWithOutwardNormalsWithinTheirBounds)
{
    struct Case {
        const char* what;
        std::shared_ptr<Geometry> geometry;
    };
    // Sets the radial and height segment counts before the shape is meshed. It returns the same
    // geometry so the call can sit inside the case list.
    auto segmented = [](std::shared_ptr<Geometry> g, int radial, int rows) {
        g->setRadialSegmentCount(radial);
        g->setHeightSegmentCount(rows);
        return g;
    };
    const Case cases[] = {
        {"box", Geometry::box(10, 6, 20)},
        {"cylinder", Geometry::cylinder(3, 17)},
        {"cone", Geometry::cone(0, 3, 2)},
        {"truncated cone", segmented(Geometry::cone(10, 400, 5000), 120, 1)},
        {"cone wider at the top", segmented(Geometry::cone(5, 1, 2), 7, 3)},
        {"thin cylinder", segmented(Geometry::cylinder(10, 3000), 3, 2)},
    };
    for (const Case& c : cases) {
        const MeshData m = buildMeshData(*c.geometry);
        ASSERT_FALSE(m.indices.empty()) << c.what;
        ASSERT_EQ(m.indices.size() % 3, 0u) << c.what;
        const QVector3D lo = c.geometry->boundsMin(), hi = c.geometry->boundsMax();
        const QVector3D centre = (lo + hi) / 2;
        // The vertex count comes from the float count divided by the stride. Every index is
        // checked against it before its vertex is read.
        const std::uint32_t count = std::uint32_t(m.vertices.size() / MeshData::floatsPerVertex);
        float area = 0;
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const std::uint32_t a = m.indices[t], b = m.indices[t + 1], d = m.indices[t + 2];
            ASSERT_LT(std::max({a, b, d}), count) << c.what;
            const QVector3D pa = position(m, a), pb = position(m, b), pd = position(m, d);
            // The cross product of the two edges from pa points the way the winding turns, and its
            // length is twice the triangle's area.
            const QVector3D faceNormal = QVector3D::crossProduct(pb - pa, pd - pa);
            area += faceNormal.length() / 2;
            // Degenerate triangles still add their near-zero area. They are left out of the
            // direction checks, since their normal has no direction.
            if (faceNormal.length() < 1e-6f)
                continue; // the tip of a cone
            const QVector3D mid = (pa + pb + pd) / 3;
            // The shapes here are convex, so an outward face has its normal pointing away from the
            // centre of the bounding box.
            EXPECT_GT(QVector3D::dotProduct(faceNormal, mid - centre), 0) << c.what << ": triangle " << t / 3;
            // Smooth normals on curved sides may lean away from the face normal, but none may
            // point to the other side of it.
            for (std::uint32_t v : {a, b, d})
                EXPECT_GT(QVector3D::dotProduct(normal(m, v), faceNormal), 0) << c.what << ": vertex " << v;
        }
        for (std::uint32_t v = 0; v < count; ++v) {
            const QVector3D p = position(m, v);
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(p[k], lo[k] - 1e-3f) << c.what;
                EXPECT_LE(p[k], hi[k] + 1e-3f) << c.what;
            }
            // Every stored normal must be of unit length, whatever the shape's size; the thin
            // cylinder, for instance, is 3000 tall with a radius of 10.
            EXPECT_NEAR(normal(m, v).length(), 1, 1e-4f) << c.what;
        }
        // Guards against a mesh whose triangles have all collapsed, which would pass every check
        // above without a single test running on it.
        EXPECT_GT(area, 0) << c.what;
    }
}

TEST(MeshData, TriangleMeshKeepsItsTrianglesAndDropsIndicesPastItsVertices)
{
    // There are four vertices and three triangles. The third triangle names vertex 9, which is at
    // least 4, so only six indices remain.
    auto g = Geometry::mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 1, 2, 0, 3, 1, 0, 9, 1});
    const MeshData m = buildMeshData(*g);
    ASSERT_EQ(m.indices.size(), 6u) << "two triangles drawn, the one naming vertex 9 dropped";
    // Flat shading: each triangle's normal follows its own winding.
    EXPECT_EQ(normal(m, m.indices[0]), QVector3D(0, 0, 1));
    // Triangle (0, 3, 1) has edges (0,0,1) and (1,0,0), whose cross product is (0,1,0). The first
    // triangle gives (1,0,0) × (0,1,0) = (0,0,1).
    EXPECT_EQ(normal(m, m.indices[3]), QVector3D(0, 1, 0));
    // The second triangle's middle index points at a vertex with the position of input vertex 3,
    // so the triangles keep their order and winding.
    EXPECT_EQ(position(m, m.indices[4]), QVector3D(0, 0, 1));
}
