/*
 * Walks the node tree depth first, multiplying each parent's world matrix into its children, and
 * fills one FlatScene with drawables, lights, the first camera and the world-space bounds of every
 * drawable. planDrawing reads only that FlatScene, so flattenScene runs first. It groups drawables
 * by the identity of their geometry and material objects into instanced groups and singles.
 */
#include "scene/flatScene.h"

#include <algorithm>
#include <unordered_map>

namespace tavix {

namespace {
void visit(const SceneNode& n, const QMatrix4x4& parentWorld, FlatScene& out)
{
    if (n.isHidden())
        return;
    // The parent matrix stands on the left, so a node's own transform applies first and each
    // ancestor's after it.
    const QMatrix4x4 world = parentWorld * n.localTransform();
    if (const auto& g = n.geometry()) {
        {
            out.drawables.push_back({&n, g, g->firstMaterial(), world});
            const QVector3D lo = g->boundsMin(), hi = g->boundsMax();
            // Bits 0, 1 and 2 of i choose hi or lo for x, y and z. For example, i = 5 (binary 101)
            // gives (hi.x, lo.y, hi.z). All eight corners are transformed so that the bounds still
            // enclose a rotated box.
            for (int i = 0; i < 8; ++i) {
                const QVector3D p = world.map(
                    QVector3D(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z()));
                // The first corner seeds both minimum and maximum. Bounds stay empty when no
                // visible node has geometry.
                if (!out.bounds) {
                    out.bounds = std::make_pair(p, p);
                } else {
                    auto& [a, b] = *out.bounds;
                    a = QVector3D(std::min(a.x(), p.x()), std::min(a.y(), p.y()), std::min(a.z(), p.z()));
                    b = QVector3D(std::max(b.x(), p.x()), std::max(b.y(), p.y()), std::max(b.z(), p.z()));
                }
            }
        }
    }
    // A light keeps only the world position of its node's origin.
    if (const auto& l = n.light())
        out.lights.push_back({*l, world.map(QVector3D())});
    // Once a camera is set, later cameras in depth-first order are passed over.
    if (const auto& c = n.camera(); c && !out.camera)
        out.camera = SceneCameraItem{*c, world};
    for (const auto& child : n.childNodes())
        visit(*child, world, out);
}

struct PairHash {
    std::size_t operator()(const std::pair<const void*, const void*>& p) const
    {
        // Multiplying the first hash by 31 makes the pair (a, b) hash differently from (b, a) in
        // general.
        return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
    }
};
} // namespace

FlatScene flattenScene(const SceneNode& root)
{
    FlatScene out;
    visit(root, QMatrix4x4(), out);
    return out;
}

DrawPlan planDrawing(const FlatScene& flat)
{
    DrawPlan plan;
    // Keys are raw object addresses, so two equal-looking but separate geometries or materials
    // never share a group.
    std::unordered_map<std::pair<const void*, const void*>, std::size_t, PairHash> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < flat.drawables.size(); ++i) {
        const SceneDrawable& d = flat.drawables[i];
        if (d.material->transparency() <= 0)
            continue; // fully transparent: nothing to draw
        if (d.material->isTranslucent()) {
            groups.push_back({i}); // never shared: sorted one by one
            continue;
        }
        const auto key = std::make_pair<const void*, const void*>(d.geometry.get(), d.material.get());
        // emplace keeps the index of the first group for a key, so groups stay in the order of
        // their first member.
        auto [it, fresh] = groupOf.emplace(key, groups.size());
        if (fresh)
            groups.push_back({i});
        else
            groups[it->second].push_back(i);
    }
    // For example, drawables 0 and 2 share both pointers and 1 stands alone: groups {0,2} and {1}
    // give instanced [{0,2}] and singles [1].
    for (auto& g : groups) {
        if (g.size() >= 2)
            plan.instanced.push_back(std::move(g));
        else
            plan.singles.push_back(g.front());
    }
    // Singles end up in ascending drawable order.
    std::sort(plan.singles.begin(), plan.singles.end());
    return plan;
}

} // namespace tavix
