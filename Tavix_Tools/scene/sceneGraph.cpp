/*
 * Implements the scene graph: materials, geometries, nodes and scenes, along with the change hub
 * they report to. Each setter stores its value and then raises a revision: the scene's when the
 * node lies under a scene's root, otherwise the hub's. A view can compare revisions to learn what
 * changed. Geometries hash their shape into a cached content key, so equal shapes give equal keys.
 * Nodes combine position, Euler rotation, scale and an inverse pivot into local and world
 * transforms.
 */
#include "scene/sceneGraph.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavix {

namespace {
std::uint64_t g_revision = 0;

// The result depends on order, so the order in which contentKey mixes fields is part of the key.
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
    if (d == 0)
        d = 0; // one key for +0 and -0
    // The raw bits are hashed, so values that differ in the last bit give different keys.
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return mix(h, bits);
}
} // namespace

// ---- change hub -------------------------------------------------------------------------------

SceneChangeHub& SceneChangeHub::instance()
{
    static SceneChangeHub* hub = new SceneChangeHub; // lives as long as the process
    return *hub;
}

std::uint64_t SceneChangeHub::revision()
{
    return g_revision;
}

void SceneChangeHub::note()
{
    ++g_revision;
    SceneChangeHub& hub = instance();
    if (hub.pending_)
        return;
    // pending_ is cleared before the signal is emitted, so a note() made by a handler of changed()
    // queues the next emission instead of being lost.
    hub.pending_ = true;
    QMetaObject::invokeMethod(
        &hub,
        [&hub] {
            hub.pending_ = false;
            emit hub.changed();
        },
        Qt::QueuedConnection);
}

// ---- material ---------------------------------------------------------------------------------

void Material::touch()
{
    // Each material setter ends here. The material's own revision shows that this material
    // changed, and the hub reaches views in every scene that shares it.
    ++revision_;
    SceneChangeHub::note();
}

// No setter compares old and new values, so setting the same colour again still raises both
// revisions.
void Material::setDiffuse(const QColor& c) { diffuse_ = c; touch(); }
void Material::setMultiply(std::optional<QColor> c) { multiply_ = c; touch(); }
void Material::setLightingModel(LightingModel m) { lighting_ = m; touch(); }
void Material::setDoubleSided(bool on) { doubleSided_ = on; touch(); }
void Material::setTransparency(double t)
{
    // NaN or infinity becomes 1.0, and any other value is clamped. For example, 1.4 gives 1.0 and
    // -0.2 gives 0.0.
    transparency_ = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 1.0;
    touch();
}
void Material::setTransparencyMode(TransparencyMode m) { transparencyMode_ = m; touch(); }
void Material::setWritesToDepthBuffer(bool on) { writesDepth_ = on; touch(); }
void Material::setLitPerPixel(bool on) { litPerPixel_ = on; touch(); }

// Multiplies channel by channel, alpha included. Diffuse (1, 0.5, 0.2) with multiply (0.5, 0.5, 1)
// gives (0.5, 0.25, 0.2).
QColor Material::effectiveColor() const
{
    if (!multiply_)
        return diffuse_;
    return QColor::fromRgbF(diffuse_.redF() * multiply_->redF(), diffuse_.greenF() * multiply_->greenF(),
                            diffuse_.blueF() * multiply_->blueF(), diffuse_.alphaF() * multiply_->alphaF());
}

// ---- geometry ---------------------------------------------------------------------------------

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
    // Fewer than three sides is raised to three. A box or mesh ignores the count but still gets a
    // new revision. The cached key is dropped because the count is part of the hash.
    n = std::max(n, 3);
    if (auto* c = std::get_if<CylinderShape>(&shape_))
        c->radialSegmentCount = n;
    else if (auto* k = std::get_if<ConeShape>(&shape_))
        k->radialSegmentCount = n;
    key_.reset();
    ++revision_;
    SceneChangeHub::note();
}

void Geometry::setHeightSegmentCount(int n)
{
    // At least one band along the height.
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
    // A null material is replaced by a fresh default, so a geometry always has one. key_ is kept
    // because the material is not hashed.
    material_ = m ? std::move(m) : std::make_shared<Material>();
    ++revision_;
    SceneChangeHub::note();
}

// Primitive shapes are centred on the origin, so their bounds are plus and minus half their
// extents. For example, a 2 by 4 by 6 box gives (-1,-2,-3) to (1,2,3). A mesh scans all its
// vertices, and an empty mesh gives two zero vectors.
std::pair<QVector3D, QVector3D> Geometry::bounds() const
{
    return std::visit(
        [](const auto& s) -> std::pair<QVector3D, QVector3D> {
            using S = std::decay_t<decltype(s)>;
            QVector3D hi;
            if constexpr (std::is_same_v<S, BoxShape>) {
                hi = QVector3D(float(s.width / 2), float(s.height / 2), float(s.length / 2));
            } else if constexpr (std::is_same_v<S, CylinderShape>) {
                // The absolute radius is used, so a negative radius still gives the same box as a
                // positive one.
                hi = QVector3D(float(std::abs(s.radius)), float(s.height / 2), float(std::abs(s.radius)));
            } else if constexpr (std::is_same_v<S, ConeShape>) {
                // The wider end sets the x and z extent. Radii 1 and 3 give plus and minus 3.
                const float r = float(std::max(std::abs(s.topRadius), std::abs(s.bottomRadius)));
                hi = QVector3D(r, float(s.height / 2), r);
            } else {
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

// boundsMin() and boundsMax() each compute the whole box, so calling both scans a mesh twice.
QVector3D Geometry::boundsMin() const
{
    return bounds().first;
}

QVector3D Geometry::boundsMax() const
{
    return bounds().second;
}

// The shape's kind is mixed in first, so a box and a cylinder built from the same numbers get
// different keys. The result stays cached in key_ until a segment count clears it.
std::uint64_t Geometry::contentKey() const
{
    if (key_)
        return *key_;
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
                h = mix(mix(h, std::uint64_t(s.radialSegmentCount)), std::uint64_t(s.heightSegmentCount));
            } else if constexpr (std::is_same_v<S, ConeShape>) {
                for (double d : {s.topRadius, s.bottomRadius, s.height})
                    h = mixDouble(h, d);
                h = mix(mix(h, std::uint64_t(s.radialSegmentCount)), std::uint64_t(s.heightSegmentCount));
            } else {
                // Each list's length is mixed in before its items, so the boundary between
                // vertices and indices is part of the key.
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
    key_ = h;
    return h;
}

// ---- rotations --------------------------------------------------------------------------------

QMatrix4x4 eulerRotation(QVector3D r)
{
    const double ca = std::cos(double(r.x())), sa = std::sin(double(r.x()));
    const double cb = std::cos(double(r.y())), sb = std::sin(double(r.y()));
    const double cc = std::cos(double(r.z())), sc = std::sin(double(r.z()));
    // Rx(a) * Ry(b) * Rz(c): roll is applied first, pitch last.
    return QMatrix4x4(float(cb * cc), float(-cb * sc), float(sb), 0,
                      float(ca * sc + sa * sb * cc), float(ca * cc - sa * sb * sc), float(-sa * cb), 0,
                      float(sa * sc - ca * sb * cc), float(sa * cc + ca * sb * sc), float(ca * cb), 0,
                      0, 0, 0, 1);
}

// Reverses eulerRotation. Entry (0,2) is sin b, entries (1,2) and (2,2) give a, and (0,1) and
// (0,0) give c. Angles (0.1, 0.2, 0.3) come back unchanged while |b| is below 90°.
QVector3D eulerAnglesOf(const QMatrix4x4& m)
{
    // Rounding in float can push sin b just past plus or minus 1, where asin would give NaN.
    const double r02 = std::clamp(double(m(0, 2)), -1.0, 1.0);
    const double b = std::asin(r02);
    if (std::abs(r02) < 0.999999) {
        const double a = std::atan2(-double(m(1, 2)), double(m(2, 2)));
        const double c = std::atan2(-double(m(0, 1)), double(m(0, 0)));
        return QVector3D(float(a), float(b), float(c));
    }
    // Yaw of ±90°: pitch and roll turn about the same axis; put it all into pitch.
    const double a = std::atan2(double(m(2, 1)), double(m(1, 1)));
    return QVector3D(float(a), float(b), 0);
}

// ---- node -------------------------------------------------------------------------------------

std::shared_ptr<SceneNode> SceneNode::make(QString name, std::shared_ptr<Geometry> geometry)
{
    // Held by a shared_ptr from the start, which removeFromParentNode() needs for
    // shared_from_this().
    std::shared_ptr<SceneNode> n(new SceneNode);
    n->name_ = std::move(name);
    n->geometry_ = std::move(geometry);
    return n;
}

SceneNode::~SceneNode()
{
    // Children that others still hold outlive this node. Clearing their parent_ keeps them from
    // pointing at a freed node.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

// Walks to the top of the tree. Only a scene's root has scene_ set, so a node in a detached
// subtree gives null.
Scene* SceneNode::scene() const
{
    const SceneNode* n = this;
    while (n->parent_)
        n = n->parent_;
    return n->scene_;
}

void SceneNode::touch()
{
    // Inside a scene, the scene's revision is raised, and noteChange() also notes the hub. Outside
    // any scene, only the hub's revision is raised.
    if (Scene* s = scene())
        s->noteChange();
    else
        SceneChangeHub::note();
}

void SceneNode::setName(QString n) { name_ = std::move(n); touch(); }
void SceneNode::setGeometry(std::shared_ptr<Geometry> g) { geometry_ = std::move(g); touch(); }
// Like the material setters, each node setter touches even when the value is unchanged.
void SceneNode::setPosition(QVector3D p) { position_ = p; touch(); }
void SceneNode::setEulerAngles(QVector3D r) { euler_ = r; touch(); }
void SceneNode::setScale(QVector3D s) { scale_ = s; touch(); }
void SceneNode::setPivot(const QMatrix4x4& m) { pivot_ = m; touch(); }
void SceneNode::setHidden(bool h) { hidden_ = h; touch(); }
void SceneNode::setLight(std::shared_ptr<Light> l) { light_ = std::move(l); touch(); }
void SceneNode::setCamera(std::shared_ptr<Camera> c) { camera_ = std::move(c); touch(); }

// Turns the node so that its -z axis points at target, with its y axis as close to up as it can
// get. The position is kept. A target at the node's own place changes nothing.
void SceneNode::lookAt(QVector3D target, QVector3D up)
{
    const QMatrix4x4 world = worldTransform();
    const QVector3D eye = world.map(QVector3D());
    QVector3D forward = target - eye;
    if (forward.lengthSquared() < 1e-12f)
        return;
    forward.normalize();
    // right is forward × up. It is near zero when forward runs along up, and then the fallbacks
    // below choose an axis.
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
    QMatrix4x4 worldRot(right.x(), newUp.x(), -forward.x(), 0,
                        right.y(), newUp.y(), -forward.y(), 0,
                        right.z(), newUp.z(), -forward.z(), 0,
                        0, 0, 0, 1);
    QMatrix4x4 local = worldRot;
    if (parent_) {
        // Express the wanted world orientation in the parent's frame (rotation part only).
        QMatrix4x4 parentRot = parent_->worldTransform();
        parentRot.setColumn(3, QVector4D(0, 0, 0, 1));
        for (int c = 0; c < 3; ++c) {
            const QVector3D axis = parentRot.column(c).toVector3D();
            const float len = axis.length();
            if (len > 0)
                parentRot.setColumn(c, QVector4D(axis / len, 0));
        }
        // For a parent with only rotation and scale, the normalised columns form a rotation, and
        // its transpose is its inverse. The parent's scale therefore does not distort the local
        // rotation.
        local = parentRot.transposed() * worldRot;
    }
    // Stored as Euler angles through setEulerAngles, which also touches the scene.
    setEulerAngles(eulerAnglesOf(local));
}

void SceneNode::addChildNode(const std::shared_ptr<SceneNode>& child)
{
    // A null child, or the node itself as its own child, is ignored.
    if (!child || child.get() == this)
        return;
    const std::shared_ptr<SceneNode> keep = child; // the old parent may hold the only reference
    if (keep->parent_)
        keep->removeFromParentNode();
    keep->parent_ = this;
    children_.push_back(keep);
    // Only the new parent's tree is told here. The removal above already touched the old parent's
    // tree.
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
    // parent_ is cleared before the old parent is touched, so the change is reported to the old
    // parent's scene.
    parent_ = nullptr;
    p->touch();
}

// Searches depth-first in order. A grandchild under the first child is found before a second child
// with the same name.
std::shared_ptr<SceneNode> SceneNode::childNodeWithName(const QString& name, bool recursively) const
{
    for (const auto& c : children_) {
        if (c->name_ == name)
            return c;
        if (recursively)
            if (auto found = c->childNodeWithName(name, true))
                return found;
    }
    return {};
}

// Deep-copies the subtree but shares geometry, light and camera. The clone has no parent and no
// scene, and making it reports no change.
std::shared_ptr<SceneNode> SceneNode::clone() const
{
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
        cc->parent_ = n.get();
        n->children_.push_back(std::move(cc));
    }
    return n;
}

// A point goes through the inverse pivot first, then scale, rotation and translation. A pivot that
// translates by (1,0,0) brings the point (1,0,0) to the node's origin.
QMatrix4x4 SceneNode::localTransform() const
{
    QMatrix4x4 m;
    m.translate(position_);
    m *= eulerRotation(euler_);
    m.scale(scale_);
    if (!pivot_.isIdentity())
        m *= pivot_.inverted();
    return m;
}

QMatrix4x4 SceneNode::worldTransform() const
{
    QMatrix4x4 m = localTransform();
    // Each ancestor is multiplied on the left, nearest first, giving root · … · parent · local.
    for (const SceneNode* p = parent_; p; p = p->parent_)
        m = p->localTransform() * m;
    return m;
}

QVector3D SceneNode::worldPosition() const
{
    return worldTransform().map(QVector3D());
}

namespace {
// Maps all eight corners of each geometry's box into world space and grows out around them, so a
// turned box is enclosed by its turned corners. Children are visited with their own world
// transform.
void addBounds(const SceneNode& n, const QMatrix4x4& world, bool children,
               std::optional<std::pair<QVector3D, QVector3D>>& out)
{
    if (const auto& g = n.geometry()) {
        const QVector3D lo = g->boundsMin(), hi = g->boundsMax();
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i choose hi or lo for x, y and z. For example, i = 5 gives (hi.x,
            // lo.y, hi.z).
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
    // hidden_ is never read here, so hidden nodes add to the bounds too.
    if (children)
        for (const auto& c : n.childNodes())
            addBounds(*c, world * c->localTransform(), true, out);
}
} // namespace

// Empty when neither the node nor, if asked, any descendant has a geometry.
std::optional<std::pair<QVector3D, QVector3D>> SceneNode::worldBounds(bool includeChildren) const
{
    std::optional<std::pair<QVector3D, QVector3D>> out;
    addBounds(*this, worldTransform(), includeChildren, out);
    return out;
}

// ---- scene ------------------------------------------------------------------------------------

Scene::Scene()
    : root_(SceneNode::make())
{
    // Only the root carries scene_. SceneNode::scene() finds it by walking up the tree.
    root_->scene_ = this;
}

Scene::~Scene()
{
    // Cleared so that nodes held elsewhere after the scene is gone no longer lead to it.
    root_->scene_ = nullptr;
}

void Scene::noteChange()
{
    ++revision_;
    SceneChangeHub::note();
}

} // namespace tavix
