/*
 * Turns a Geometry's shape into interleaved vertices and 32-bit indices through a Builder that
 * appends vertices and triangles. Boxes get four vertices per face. Cylinders and cones share one
 * frustum builder of side rings and optional caps. Meshes get three unshared vertices per
 * triangle, so each carries its face normal. The bounds are copied from the geometry, not measured
 * from the built vertices.
 */
#include "scene/meshData.h"

#include <cmath>
#include <numbers>

namespace tavix {

namespace {
struct Builder {
    MeshData out;
    std::uint32_t vertex(QVector3D p, QVector3D n)
    {
        // The new vertex index is the float count divided by six; after four vertices (24 floats),
        // the next one is 4.
        const std::uint32_t i = std::uint32_t(out.vertices.size() / MeshData::floatsPerVertex);
        out.vertices.insert(out.vertices.end(), {p.x(), p.y(), p.z(), n.x(), n.y(), n.z()});
        return i;
    }
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { out.indices.insert(out.indices.end(), {a, b, c}); }
};

void addBox(Builder& b, const BoxShape& s)
{
    const QVector3D h(float(s.width / 2), float(s.height / 2), float(s.length / 2));
    // Each face: its normal and two in-face axes u, v with u x v = normal, so that the corners
    // -u-v, u-v, u+v, -u+v run counter-clockwise seen from outside.
    const QVector3D X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    const struct {
        QVector3D n, u, v;
    } faces[] = {
        {X, -Z, Y}, {-X, Z, Y}, {Y, X, -Z}, {-Y, X, Z}, {Z, X, Y}, {-Z, -X, Y},
    };
    for (const auto& f : faces) {
        // The face centre is the normal scaled by the half extents. On the +X face of a 2×2×2 box,
        // c = (1,0,0), u = (0,0,-1) and v = (0,1,0), so the first corner c-u-v is (1,-1,1).
        const QVector3D c = f.n * h, u = f.u * h, v = f.v * h;
        const auto i0 = b.vertex(c - u - v, f.n), i1 = b.vertex(c + u - v, f.n);
        const auto i2 = b.vertex(c + u + v, f.n), i3 = b.vertex(c - u + v, f.n);
        // Two triangles split each quad along the diagonal i0–i2.
        b.tri(i0, i1, i2);
        b.tri(i0, i2, i3);
    }
}

// A frustum around y from -height/2 (bottomRadius) to +height/2 (topRadius); a cylinder is the
// case of equal radii.
void addFrustum(Builder& b, double bottomRadius, double topRadius, double height, int radial, int rows)
{
    radial = std::max(radial, 3);
    rows = std::max(rows, 1);
    const float y0 = float(-height / 2), h = float(height);
    const float rb = float(bottomRadius), rt = float(topRadius);
    // The side runs (rt-rb) outward over h upward, and (h, rb-rt) is perpendicular to it. For a
    // cone with rb = 0.5, rt = 0 and h = 1, the normal at angle 0 is (1, 0.5, 0) before
    // normalising. A cylinder's slope of 0 gives horizontal normals.
    const float slope = rb - rt; // outward normal of the side leans up by this over the height
    auto angle = [radial](int i) { return 2 * std::numbers::pi * i / radial; };
    // Side: rows + 1 rings of radial + 1 vertices (the seam doubled so the normals stay smooth).
    const std::uint32_t first = std::uint32_t(b.out.vertices.size() / MeshData::floatsPerVertex);
    for (int r = 0; r <= rows; ++r) {
        const float t = float(r) / float(rows);
        // The radius goes linearly from rb on the bottom ring (t = 0) to rt on the top ring (t =
        // 1).
        const float radius = rb + (rt - rb) * t;
        // i = radial lands on the same point as i = 0, which gives the seam's second vertex.
        for (int i = 0; i <= radial; ++i) {
            const float c = float(std::cos(angle(i))), s = float(std::sin(angle(i)));
            b.vertex(QVector3D(radius * c, y0 + h * t, radius * s), QVector3D(c * h, slope, s * h).normalized());
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < radial; ++i) {
            // Ring r starts at first + r*(radial+1). With radial = 3, ring 1 starts at first + 4,
            // and its vertex above b0 is t0.
            const std::uint32_t b0 = first + std::uint32_t(r * (radial + 1) + i), b1 = b0 + 1;
            const std::uint32_t t0 = b0 + std::uint32_t(radial + 1), t1 = t0 + 1;
            b.tri(b0, t0, b1);
            b.tri(b1, t0, t1);
        }
    }
    auto cap = [&](float radius, float y, bool top) {
        // A cone whose top radius is 0 gets no top cap, because its side already meets at the
        // apex.
        if (radius <= 0)
            return;
        const QVector3D n(0, top ? 1.f : -1.f, 0);
        const auto centre = b.vertex(QVector3D(0, y, 0), n);
        const std::uint32_t rim = std::uint32_t(b.out.vertices.size() / MeshData::floatsPerVertex);
        for (int i = 0; i <= radial; ++i)
            b.vertex(QVector3D(radius * float(std::cos(angle(i))), y, radius * float(std::sin(angle(i)))), n);
        for (int i = 0; i < radial; ++i) {
            // The top and bottom caps take opposite index orders, so each faces away from the
            // shape.
            if (top)
                b.tri(centre, rim + std::uint32_t(i) + 1, rim + std::uint32_t(i));
            else
                b.tri(centre, rim + std::uint32_t(i), rim + std::uint32_t(i) + 1);
        }
    };
    cap(rt, y0 + h, true);
    cap(rb, y0, false);
}

void addMesh(Builder& b, const TriangleMeshShape& s)
{
    const std::size_t n = s.vertices.size();
    // The bound t+2 < size ignores one or two trailing indices that do not make a whole triangle.
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        const std::size_t ia = s.indices[t], ib = s.indices[t + 1], ic = s.indices[t + 2];
        if (ia >= n || ib >= n || ic >= n)
            continue; // an index past the vertices draws nothing rather than reading past them
        const QVector3D a = s.vertices[ia], p = s.vertices[ib], c = s.vertices[ic];
        QVector3D normal = QVector3D::crossProduct(p - a, c - a);
        // A zero-area triangle gets the up normal, because normalising a zero vector would give no
        // direction.
        normal = normal.lengthSquared() > 0 ? normal.normalized() : QVector3D(0, 1, 0);
        // Vertices are never shared between triangles, so shading stays flat per triangle.
        const auto i0 = b.vertex(a, normal), i1 = b.vertex(p, normal), i2 = b.vertex(c, normal);
        b.tri(i0, i1, i2);
    }
}
} // namespace

MeshData buildMeshData(const Geometry& geometry)
{
    Builder b;
    std::visit(
        [&b](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, BoxShape>)
                addBox(b, s);
            else if constexpr (std::is_same_v<S, CylinderShape>)
                addFrustum(b, s.radius, s.radius, s.height, s.radialSegmentCount, s.heightSegmentCount);
            else if constexpr (std::is_same_v<S, ConeShape>)
                addFrustum(b, s.bottomRadius, s.topRadius, s.height, s.radialSegmentCount, s.heightSegmentCount);
            else
                addMesh(b, s);
        },
        geometry.shape());
    // For a mesh, these bounds span all its vertices, including ones that no triangle uses.
    b.out.boundsMin = geometry.boundsMin();
    b.out.boundsMax = geometry.boundsMax();
    return std::move(b.out);
}

} // namespace tavix
