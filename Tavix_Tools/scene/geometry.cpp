/*
 * Holds one shape variant with its material and derives its local bounds and a cached 64-bit
 * content key from the shape. Every setter bumps the revision and notes the change in
 * SceneChangeHub. The key depends only on the shape, so the segment setters drop the cached key,
 * while setFirstMaterial leaves it. The factories wrap each shape in a shared pointer so that
 * clones can hold one geometry.
 */
#include "scene/geometry.h"
#include "scene/sceneChangeHub.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace tavix {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    // A 64-bit hash combine (splitmix-style finaliser) so that shapes differing in one value differ.
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 29);
}

std::uint64_t mixDouble(std::uint64_t h, double d)
{
    // -0 compares equal to 0, so this stores +0 in place of -0. Their bit patterns differ and
    // would otherwise give two keys for one shape.
    if (d == 0)
        d = 0; // one key for +0 and -0
    std::uint64_t bits;
    // memcpy reads the raw bits of the double. NaNs with different payloads therefore give
    // different keys.
    std::memcpy(&bits, &d, sizeof bits);
    return mix(h, bits);
}

} // namespace

Geometry::Geometry(GeometryShape shape)
    : shape_(std::move(shape))
    , material_(std::make_shared<Material>())
{
}

std::shared_ptr<Geometry> Geometry::box(double width, double height, double length, double chamferRadius)
{
    return std::make_shared<Geometry>(BoxShape{width, height, length, chamferRadius});
}

std::shared_ptr<Geometry> Geometry::cylinder(double radius, double height)
{
    return std::make_shared<Geometry>(CylinderShape{radius, height});
}

std::shared_ptr<Geometry> Geometry::cone(double topRadius, double bottomRadius, double height)
{
    return std::make_shared<Geometry>(ConeShape{topRadius, bottomRadius, height});
}

std::shared_ptr<Geometry> Geometry::mesh(std::vector<QVector3D> vertices, std::vector<std::uint16_t> indices)
{
    return std::make_shared<Geometry>(TriangleMeshShape{std::move(vertices), std::move(indices)});
}

void Geometry::setRadialSegmentCount(int n)
{
    // Values below the minimum are raised, e.g. 2 becomes 3. On a box or mesh nothing is stored,
    // but the revision still rises and the hub is noted.
    n = std::max(n, 3);
    if (auto* c = std::get_if<CylinderShape>(&shape_))
        c->radialSegmentCount = n;
    else if (auto* k = std::get_if<ConeShape>(&shape_))
        k->radialSegmentCount = n;
    // The segment counts enter contentKey, so the cached key is cleared and recomputed on the next
    // call.
    key_.reset();
    ++revision_;
    SceneChangeHub::note();
}

void Geometry::setHeightSegmentCount(int n)
{
    n = std::max(n, 1);
    if (auto* c = std::get_if<CylinderShape>(&shape_))
        c->heightSegmentCount = n;
    else if (auto* k = std::get_if<ConeShape>(&shape_))
        k->heightSegmentCount = n;
    key_.reset();
    ++revision_;
    SceneChangeHub::note();
}

void Geometry::setFirstMaterial(std::shared_ptr<Material> m)
{
    // A null material is replaced by a new default, so firstMaterial never returns null. The key
    // is kept because no material value enters it.
    material_ = m ? std::move(m) : std::make_shared<Material>();
    ++revision_;
    SceneChangeHub::note();
}

std::pair<QVector3D, QVector3D> Geometry::bounds() const
{
    return std::visit(
        [](const auto& s) -> std::pair<QVector3D, QVector3D> {
            using S = std::decay_t<decltype(s)>;
            // Centred shapes fill only hi, and the shared return below mirrors it to -hi.
            QVector3D hi;
            if constexpr (std::is_same_v<S, BoxShape>) {
                // A box of width 2, height 4 and length 6 gives (-1,-2,-3) to (1,2,3).
                hi = QVector3D(float(s.width / 2), float(s.height / 2), float(s.length / 2));
            } else if constexpr (std::is_same_v<S, CylinderShape>) {
                hi = QVector3D(float(std::abs(s.radius)), float(s.height / 2), float(std::abs(s.radius)));
            } else if constexpr (std::is_same_v<S, ConeShape>) {
                // For example, a cone with top 0 and bottom 0.5 takes r = 0.5 for both x and z.
                const float r = float(std::max(std::abs(s.topRadius), std::abs(s.bottomRadius)));
                hi = QVector3D(r, float(s.height / 2), r);
            } else {
                // An empty mesh reports both corners at the origin.
                if (s.vertices.empty())
                    return {};
                QVector3D lo = s.vertices.front();
                hi = lo;
                for (const QVector3D& v : s.vertices) {
                    lo = QVector3D(std::min(lo.x(), v.x()), std::min(lo.y(), v.y()), std::min(lo.z(), v.z()));
                    hi = QVector3D(std::max(hi.x(), v.x()), std::max(hi.y(), v.y()), std::max(hi.z(), v.z()));
                }
                return {lo, hi};
            }
            return {-hi, hi};
        },
        shape_);
}

QVector3D Geometry::boundsMin() const
{
    // Each call computes the whole pair, so a mesh is scanned once for boundsMin and again for
    // boundsMax.
    return bounds().first;
}

QVector3D Geometry::boundsMax() const
{
    return bounds().second;
}

std::uint64_t Geometry::contentKey() const
{
    if (key_)
        return *key_;
    // Seeding with the variant index keeps, for example, a cylinder and a cone with the same
    // numbers apart.
    std::uint64_t h = mix(0x51ed27, shape_.index());
    std::visit(
        [&h](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, BoxShape>) {
                for (double d : {s.width, s.height, s.length, s.chamferRadius})
                    h = mixDouble(h, d);
            } else if constexpr (std::is_same_v<S, CylinderShape>) {
                for (double d : {s.radius, s.height})
                    h = mixDouble(h, d);
                // The segment counts are mixed after the sizes because they change the drawn
                // triangles.
                h = mix(mix(h, std::uint64_t(s.radialSegmentCount)), std::uint64_t(s.heightSegmentCount));
            } else if constexpr (std::is_same_v<S, ConeShape>) {
                for (double d : {s.topRadius, s.bottomRadius, s.height})
                    h = mixDouble(h, d);
                h = mix(mix(h, std::uint64_t(s.radialSegmentCount)), std::uint64_t(s.heightSegmentCount));
            } else {
                // Mixing each list's length before its contents separates meshes whose values only
                // split differently between vertices and indices.
                h = mix(h, s.vertices.size());
                for (const QVector3D& v : s.vertices)
                    for (float f : {v.x(), v.y(), v.z()})
                        h = mixDouble(h, double(f));
                h = mix(h, s.indices.size());
                for (std::uint16_t i : s.indices)
                    h = mix(h, i);
            }
        },
        shape_);
    // The key is cached in the mutable key_ until a segment setter clears it. No other member
    // changes shape_ after construction.
    key_ = h;
    return h;
}

} // namespace tavix
