/*
 * Implements the node tree: Euler-angle conversion, node creation, setters, reparenting, lookup,
 * cloning, transforms and world bounds. Every setter stores its value and then calls touch().
 * touch() walks up to the root and bumps that root's Scene revision, or tells SceneChangeHub when
 * the tree belongs to no scene. Parents own their children through shared pointers while each
 * child keeps only a raw parent_ back-pointer, so code that moves a node holds an extra reference
 * while it works. Transforms are not cached: worldTransform() rebuilds the ancestor chain on every
 * call.
 */
#include "scene/sceneNode.h"
#include "scene/scene.h"
#include "scene/sceneChangeHub.h"

#include <QVector4D>

#include <algorithm>
#include <cmath>

namespace tavix {

QMatrix4x4 eulerRotation(QVector3D r)
{
    const double ca = std::cos(double(r.x())), sa = std::sin(double(r.x()));
    const double cb = std::cos(double(r.y())), sb = std::sin(double(r.y()));
    const double cc = std::cos(double(r.z())), sc = std::sin(double(r.z()));
    // Rx(a) * Ry(b) * Rz(c): roll is applied first, pitch last.
    return QMatrix4x4(float(cb * cc), float(-cb * sc), float(sb), 0, float(ca * sc + sa * sb * cc),
                      float(ca * cc - sa * sb * sc), float(-sa * cb), 0, float(sa * sc - ca * sb * cc),
                      float(sa * cc + ca * sb * sc), float(ca * cb), 0, 0, 0, 0, 1);
}

QVector3D eulerAnglesOf(const QMatrix4x4& m)
{
    // The clamp keeps asin defined when float rounding pushes the sine of yaw just past ±1.
    const double r02 = std::clamp(double(m(0, 2)), -1.0, 1.0);
    // asin returns yaw in [-π/2, π/2], so cos(yaw) is never negative and the atan2 calls below
    // recover pitch and roll with the right signs. An input whose yaw lies outside that range
    // comes back as an equivalent triple of angles.
    const double b = std::asin(r02);
    if (std::abs(r02) < 0.999999) {
        // m(1,2) = -sin(a)·cos(b) and m(2,2) = cos(a)·cos(b), so the cos(b) factor drops out of
        // the atan2; the same holds for roll from m(0,1) and m(0,0).
        const double a = std::atan2(-double(m(1, 2)), double(m(2, 2)));
        const double c = std::atan2(-double(m(0, 1)), double(m(0, 0)));
        return QVector3D(float(a), float(b), float(c));
    }
    // Yaw of ±90°: pitch and roll turn about the same axis; put it all into pitch.
    const double a = std::atan2(double(m(2, 1)), double(m(1, 1)));
    return QVector3D(float(a), float(b), 0);
}

std::shared_ptr<SceneNode> SceneNode::make(QString name, std::shared_ptr<Geometry> geometry)
{
    std::shared_ptr<SceneNode> n(new SceneNode);
    n->name_ = std::move(name);
    n->geometry_ = std::move(geometry);
    return n;
}

// Children can outlive this node when others hold them. Clearing their back-pointers keeps them
// from walking into a destroyed parent in scene() or worldTransform().
SceneNode::~SceneNode()
{
    for (auto& c : children_)
        c->parent_ = nullptr;
}

Scene* SceneNode::scene() const
{
    // Only the root carries scene_, so a node learns its scene by climbing to the top of its tree.
    const SceneNode* n = this;
    while (n->parent_)
        n = n->parent_;
    return n->scene_;
}

void SceneNode::touch()
{
    if (Scene* s = scene())
        s->noteChange();
    else
        SceneChangeHub::note();
}

void SceneNode::setName(QString n)
{
    name_ = std::move(n);
    touch();
}
void SceneNode::setGeometry(std::shared_ptr<Geometry> g)
{
    geometry_ = std::move(g);
    touch();
}
void SceneNode::setPosition(QVector3D p)
{
    position_ = p;
    touch();
}
void SceneNode::setEulerAngles(QVector3D r)
{
    euler_ = r;
    touch();
}
void SceneNode::setScale(QVector3D s)
{
    scale_ = s;
    touch();
}
void SceneNode::setPivot(const QMatrix4x4& m)
{
    pivot_ = m;
    touch();
}
void SceneNode::setHidden(bool h)
{
    hidden_ = h;
    touch();
}
void SceneNode::setLight(std::shared_ptr<Light> l)
{
    light_ = std::move(l);
    touch();
}
void SceneNode::setCamera(std::shared_ptr<Camera> c)
{
    camera_ = std::move(c);
    touch();
}

void SceneNode::lookAt(QVector3D target, QVector3D up)
{
    // The eye is the node's own origin in world space. The target and up vector are taken as
    // world-space values.
    const QMatrix4x4 world = worldTransform();
    const QVector3D eye = world.map(QVector3D());
    QVector3D forward = target - eye;
    if (forward.lengthSquared() < 1e-12f)
        return;
    forward.normalize();
    // Example: eye at the origin, target (0,0,-5) and up (0,1,0) give forward (0,0,-1), right
    // (1,0,0) and newUp (0,1,0). worldRot is then the identity and all three angles come out zero.
    QVector3D right = QVector3D::crossProduct(forward, up);
    if (right.lengthSquared() < 1e-10f) {
        // Looking along the up vector: keep the node's current up instead, or failing that its
        // current -z, so the camera ends up turned deterministically rather than in an undefined way.
        const QVector3D currentUp = world.mapVector(QVector3D(0, 1, 0));
        right = QVector3D::crossProduct(forward, currentUp);
        if (right.lengthSquared() < 1e-10f)
            right = QVector3D::crossProduct(forward, world.mapVector(QVector3D(0, 0, -1)));
        if (right.lengthSquared() < 1e-10f)
            right = QVector3D::crossProduct(forward, QVector3D(1, 0, 0));
    }
    right.normalize();
    const QVector3D newUp = QVector3D::crossProduct(right, forward).normalized();
    // World rotation whose columns are the node's x, y and z axes (z points away from the target).
    QMatrix4x4 worldRot(right.x(), newUp.x(), -forward.x(), 0, right.y(), newUp.y(), -forward.y(), 0, right.z(),
                        newUp.z(), -forward.z(), 0, 0, 0, 0, 1);
    QMatrix4x4 local = worldRot;
    if (parent_) {
        // Express the wanted world orientation in the parent's frame (rotation part only).
        QMatrix4x4 parentRot = parent_->worldTransform();
        // Dropping the translation and normalising each axis strips the parent's position and
        // scale. For orthogonal axes, the transpose then undoes the parent's turn.
        parentRot.setColumn(3, QVector4D(0, 0, 0, 1));
        for (int c = 0; c < 3; ++c) {
            const QVector3D axis = parentRot.column(c).toVector3D();
            const float len = axis.length();
            if (len > 0)
                parentRot.setColumn(c, QVector4D(axis / len, 0));
        }
        local = parentRot.transposed() * worldRot;
    }
    // Only the angles change. Position, scale and pivot stay as they were, so a non-identity pivot
    // also turns the content about it.
    setEulerAngles(eulerAnglesOf(local));
}

void SceneNode::addChildNode(const std::shared_ptr<SceneNode>& child)
{
    if (!child || child.get() == this)
        return;
    const std::shared_ptr<SceneNode> keep = child; // the old parent may hold the only reference
    if (keep->parent_)
        keep->removeFromParentNode();
    // The parent is set after removeFromParentNode(), which has already told the old tree. The
    // touch() below then reaches the new tree's scene.
    keep->parent_ = this;
    children_.push_back(keep);
    touch();
}

void SceneNode::replaceChildNode(const std::shared_ptr<SceneNode>& old, const std::shared_ptr<SceneNode>& replacement)
{
    // Requires old to be a current child of this node. That guarantee is what keeps the find below
    // from returning end().
    if (!old || !replacement || old == replacement || old->parent_ != this || replacement.get() == this)
        return;
    const std::shared_ptr<SceneNode> keep = replacement; // the old parent may hold the only reference
    // When the replacement is already a child of this node, it is removed first, so it ends up
    // only in old's slot.
    if (keep->parent_)
        keep->removeFromParentNode();
    const auto at = std::find(children_.begin(), children_.end(), old);
    old->parent_ = nullptr;
    keep->parent_ = this;
    *at = keep;
    touch();
}

void SceneNode::removeFromParentNode()
{
    SceneNode* p = parent_;
    if (!p)
        return;
    const std::shared_ptr<SceneNode> self = shared_from_this(); // survive until the parent is told
    auto it = std::find_if(p->children_.begin(), p->children_.end(),
                           [this](const std::shared_ptr<SceneNode>& c) { return c.get() == this; });
    if (it != p->children_.end())
        p->children_.erase(it);
    parent_ = nullptr;
    // The parent is touched rather than this node: once detached, this node would report to
    // SceneChangeHub instead of the scene it has just left.
    p->touch();
}

std::shared_ptr<SceneNode> SceneNode::childNodeWithName(const QString& name, bool recursively) const
{
    // Each child is checked by name before the search descends into it. A direct child therefore
    // wins over a same-named grandchild that comes earlier.
    for (const auto& c : children_) {
        if (c->name_ == name)
            return c;
        if (recursively)
            if (auto found = c->childNodeWithName(name, true))
                return found;
    }
    return {};
}

std::shared_ptr<SceneNode> SceneNode::clone() const
{
    // The copy gets no scene_ and no parent, and no touch() is made, because it belongs to no tree
    // yet.
    std::shared_ptr<SceneNode> n(new SceneNode);
    n->name_ = name_;
    n->geometry_ = geometry_;
    n->position_ = position_;
    n->euler_ = euler_;
    n->scale_ = scale_;
    n->pivot_ = pivot_;
    n->hidden_ = hidden_;
    n->light_ = light_;
    n->camera_ = camera_;
    n->children_.reserve(children_.size());
    for (const auto& c : children_) {
        auto cc = c->clone();
        // Each copied child points back at its new parent, not at the original.
        cc->parent_ = n.get();
        n->children_.push_back(std::move(cc));
    }
    return n;
}

QMatrix4x4 SceneNode::localTransform() const
{
    QMatrix4x4 m;
    // QMatrix4x4 post-multiplies, so the product is T·R·S·P⁻¹ and a point is moved by the inverse
    // pivot first and translated last.
    m.translate(position_);
    m *= eulerRotation(euler_);
    m.scale(scale_);
    // The check saves a matrix inversion for the usual case of no pivot.
    if (!pivot_.isIdentity())
        m *= pivot_.inverted();
    return m;
}

QMatrix4x4 SceneNode::worldTransform() const
{
    QMatrix4x4 m = localTransform();
    // Each ancestor's local transform is put on the left, up to and including the root's own.
    for (const SceneNode* p = parent_; p; p = p->parent_)
        m = p->localTransform() * m;
    return m;
}

QVector3D SceneNode::worldPosition() const
{
    return worldTransform().map(QVector3D());
}

namespace {
void addBounds(const SceneNode& n, const QMatrix4x4& world, bool children,
               std::optional<std::pair<QVector3D, QVector3D>>& out)
{
    if (const auto& g = n.geometry()) {
        const QVector3D lo = g->boundsMin(), hi = g->boundsMax();
        // All 8 corners are mapped because a turned box's extent is not found from lo and hi
        // alone. The bits of i pick each axis: i = 5 (bits 1 and 4) gives (hi.x, lo.y, hi.z).
        for (int i = 0; i < 8; ++i) {
            const QVector3D corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
            const QVector3D p = world.map(corner);
            if (!out) {
                out = std::make_pair(p, p);
            } else {
                out->first = QVector3D(std::min(out->first.x(), p.x()), std::min(out->first.y(), p.y()),
                                       std::min(out->first.z(), p.z()));
                out->second = QVector3D(std::max(out->second.x(), p.x()), std::max(out->second.y(), p.y()),
                                        std::max(out->second.z(), p.z()));
            }
        }
    }
    // Hidden children are included, and a node without geometry still passes its children on. The
    // result stays empty only when no geometry is found anywhere.
    if (children)
        for (const auto& c : n.childNodes())
            addBounds(*c, world * c->localTransform(), true, out);
}
} // namespace

std::optional<std::pair<QVector3D, QVector3D>> SceneNode::worldBounds(bool includeChildren) const
{
    std::optional<std::pair<QVector3D, QVector3D>> out;
    addBounds(*this, worldTransform(), includeChildren, out);
    return out;
}

} // namespace tavix
