// Hit tests run on the graph itself, against the same triangles the view draws: clones drawn as
// one instanced model are still found as the nodes they are, and no renderer is needed.
#include "scene/sceneNode.h"
#include "scene/meshData.h"

#include <algorithm>
#include <unordered_map>

namespace tavix {

namespace {

// State of one search: the segment in world space, the options, the hits in the order they are
// found, and triangles built once per geometry. Clones that share a geometry build its mesh only
// once.
struct HitSearch {
    QVector3D worldFrom, worldTo;
    HitTestOptions options;
    std::unordered_map<const Geometry*, MeshData> meshes;
    std::vector<SceneHit> hits;

    const MeshData& meshOf(const Geometry& g)
    {
        auto it = meshes.find(&g);
        if (it == meshes.end())
            it = meshes.emplace(&g, buildMeshData(g)).first;
        return it->second;
    }

    // Slab test of the segment against the box, in the geometry's own frame.
    static bool crossesBox(QVector3D from, QVector3D dir, QVector3D lo, QVector3D hi)
    {
        // The segment's parameter is kept within [0,1], so a box that lies only on the line beyond
        // either end is rejected.
        float t0 = 0, t1 = 1;
        for (int k = 0; k < 3; ++k) {
            // The box is widened by 1e-4 of its size on that axis, or at least 1e-4, so a flat
            // shape or a grazing segment is not missed by rounding.
            const float eps = 1e-4f * std::max(1.f, hi[k] - lo[k]);
            // A segment parallel to this axis either lies within the slab along its whole length
            // or misses it.
            if (std::abs(dir[k]) < 1e-12f) {
                if (from[k] < lo[k] - eps || from[k] > hi[k] + eps)
                    return false;
                continue;
            }
            // Example without eps: from.x = -2, dir.x = 4 and a box from -1 to 1 give a = 0.25 and
            // b = 0.75.
            float a = (lo[k] - eps - from[k]) / dir[k], b = (hi[k] + eps - from[k]) / dir[k];
            if (a > b)
                std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
            if (t0 > t1)
                return false;
        }
        return true;
    }

    void visit(SceneNode& n, const QMatrix4x4& world)
    {
        // A hidden node is skipped together with its whole subtree.
        if (n.isHidden() && !options.includeHidden)
            return;
        if (const auto& g = n.geometry()) {
            bool invertible = false;
            const QMatrix4x4 toLocal = world.inverted(&invertible);
            // A singular transform, such as a zero scale, skips this node's own geometry. Its
            // children are still searched.
            if (invertible) {
                // The segment is moved into the node's frame, so bounds and vertices are tested as
                // stored, without transforming every vertex.
                const QVector3D from = toLocal.map(worldFrom), to = toLocal.map(worldTo);
                const QVector3D dir = to - from;
                if (crossesBox(from, dir, g->boundsMin(), g->boundsMax()))
                    testTriangles(n, *g, world, from, dir);
            }
        }
        for (const auto& c : n.childNodes())
            visit(*c, world * c->localTransform());
    }

    // Möller-Trumbore; the segment's parameter is the same in every affine frame.
    void testTriangles(SceneNode& n, const Geometry& g, const QMatrix4x4& world, QVector3D from, QVector3D dir)
    {
        const bool cull = options.backFaceCulling && !g.firstMaterial()->isDoubleSided();
        const MeshData& m = meshOf(g);
        auto pos = [&m](std::uint32_t i) {
            const float* v = &m.vertices[i * MeshData::floatsPerVertex];
            return QVector3D(v[0], v[1], v[2]);
        };
        std::vector<float> found;
        // The t + 2 bound stops the loop before a trailing incomplete triangle.
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const QVector3D a = pos(m.indices[t]), b = pos(m.indices[t + 1]), c = pos(m.indices[t + 2]);
            const QVector3D e1 = b - a, e2 = c - a;
            const QVector3D p = QVector3D::crossProduct(dir, e2);
            const float det = QVector3D::dotProduct(e1, p);
            // A determinant near zero means the segment runs parallel to the triangle's plane.
            if (std::abs(det) < 1e-12f)
                continue;
            if (cull && det < 0)
                continue; // the face is turned away from the segment
            const float inv = 1 / det;
            const QVector3D s = from - a;
            // u and v are the barycentric coordinates of the crossing. A point outside 0 ≤ u, 0 ≤
            // v, u + v ≤ 1 lies outside the triangle.
            const float u = QVector3D::dotProduct(s, p) * inv;
            if (u < 0 || u > 1)
                continue;
            const QVector3D q = QVector3D::crossProduct(s, e1);
            const float v = QVector3D::dotProduct(dir, q) * inv;
            if (v < 0 || u + v > 1)
                continue;
            // f is the fraction along the segment. Values outside [0,1] mean the plane is crossed
            // beyond one of its ends.
            const float f = QVector3D::dotProduct(e2, q) * inv;
            if (f < 0 || f > 1)
                continue;
            // A segment through an edge meets both triangles beside it: one hit there.
            if (std::any_of(found.begin(), found.end(), [f](float x) { return std::abs(x - f) < 1e-6f; }))
                continue;
            found.push_back(f);
            // The local crossing point is mapped back to world space, while f is kept as it is.
            hits.push_back({&n, world.map(from + dir * f), f});
        }
    }
};

} // namespace

std::vector<SceneHit> SceneNode::hitTestWithSegment(QVector3D from, QVector3D to, const HitTestOptions& options)
{
    HitSearch search;
    // from and to are in this node's coordinates, so they are mapped to world space once. The walk
    // then starts from this node's full world transform.
    const QMatrix4x4 world = worldTransform();
    search.worldFrom = world.map(from);
    search.worldTo = world.map(to);
    search.options = options;
    search.visit(*this, world);
    // A stable sort keeps the traversal order for equal fractions: parent before children, and
    // triangles in index order.
    std::stable_sort(search.hits.begin(), search.hits.end(),
                     [](const SceneHit& a, const SceneHit& b) { return a.fraction < b.fraction; });
    return std::move(search.hits);
}

} // namespace tavix
