#include "scene/sceneView.h"

#include "platform/console.h"
#include "scene/scene3dModule.h"
#include "scene/scene3dParts.h"
#include "scene/flatScene.h"
#include "scene/meshData.h"
#include "scene/sceneChangeHub.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QMatrix3x3>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace tavix {

namespace {

// Stands in for the drawing surface where 3D cannot be shown: black, with one sentence saying why
// (the reason itself was printed when it was found).
class NoticeSurface final : public SceneSurface {
public:
    NoticeSurface(QWidget* parent, const QString& sentence)
        : label_(new QLabel(sentence, parent))
    {
        label_->setObjectName(QStringLiteral("sceneNotice"));
        // The sentence names the module's file by its path, shown as it is.
        label_->setTextFormat(Qt::PlainText);
        label_->setAlignment(Qt::AlignCenter);
        label_->setWordWrap(true);
        label_->setMargin(24);
        label_->setTextInteractionFlags(Qt::NoTextInteraction);
        QPalette palette = label_->palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::white);
        label_->setPalette(palette);
        label_->setAutoFillBackground(true);
    }
    ~NoticeSurface() override { delete label_; }

    QWidget* widget() const override { return label_; }
    QWindow* quickWindow() const override { return &window_; }
    QObject* content() const override { return nullptr; }
    QObject* newModel() const override { return nullptr; }
    QObject* newLight() const override { return nullptr; }
    // What the view shows: the sentence.
    QImage grabFramebuffer() const override { return label_->grab().toImage(); }

private:
    QLabel* label_;
    mutable QWindow window_;
};

std::uint64_t mixKey(std::uint64_t h, std::uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 29);
}

std::uint64_t materialKey(const Material& m)
{
    std::uint64_t h = mixKey(0x3a7e, m.effectiveColor().rgba64());
    h = mixKey(h, std::uint64_t(m.isDoubleSided()) | std::uint64_t(m.lightingModel()) << 1);
    std::uint64_t t;
    const double tr = m.transparency();
    std::memcpy(&t, &tr, sizeof t);
    return mixKey(h, t);
}

// A rotation whose -z axis is forward and whose y axis lies towards up.
QQuaternion rotationLooking(QVector3D forward, QVector3D up)
{
    forward.normalize();
    QVector3D right = QVector3D::crossProduct(forward, up);
    if (right.lengthSquared() < 1e-10f)
        right = QVector3D::crossProduct(forward, QVector3D(0, 0, -1));
    right.normalize();
    const QVector3D y = QVector3D::crossProduct(right, forward);
    const float m[9] = {right.x(), y.x(), -forward.x(), right.y(), y.y(), -forward.y(), right.z(), y.z(), -forward.z()};
    return QQuaternion::fromRotationMatrix(QMatrix3x3(m)).normalized();
}

struct Decomposed {
    QVector3D position, scale;
    QQuaternion rotation;
};

// Splits an affine world transform into what a Quick 3D node takes (translation, rotation, scale).
// Exact for every node under evenly scaled parents; a turned child under an unevenly scaled parent
// (a sheared transform, which no model of ours builds) comes out approximated.
Decomposed decompose(const QMatrix4x4& m)
{
    Decomposed d;
    d.position = m.column(3).toVector3D();
    QVector3D axes[3] = {m.column(0).toVector3D(), m.column(1).toVector3D(), m.column(2).toVector3D()};
    float s[3];
    for (int i = 0; i < 3; ++i)
        s[i] = axes[i].length();
    // A mirroring transform keeps a proper rotation by flipping one axis into the scale.
    if (QVector3D::dotProduct(QVector3D::crossProduct(axes[0], axes[1]), axes[2]) < 0)
        s[0] = -s[0];
    float r[9];
    for (int c = 0; c < 3; ++c) {
        const QVector3D a = s[c] != 0 ? axes[c] / s[c] : QVector3D(c == 0, c == 1, c == 2);
        r[0 * 3 + c] = a.x();
        r[1 * 3 + c] = a.y();
        r[2 * 3 + c] = a.z();
    }
    d.rotation = QQuaternion::fromRotationMatrix(QMatrix3x3(r)).normalized();
    d.scale = QVector3D(s[0], s[1], s[2]);
    return d;
}

void applyMaterial(QObject* model, const Material& m)
{
    QColor c = m.effectiveColor();
    c.setAlphaF(1);
    model->setProperty("baseColor", c);
    model->setProperty("doubleSided", m.isDoubleSided());
    model->setProperty("lit", m.lightingModel() != LightingModel::constant);
    model->setProperty("surfaceOpacity", m.transparency());
}

} // namespace

SceneView::SceneView(QWidget* parent)
    : QWidget(parent)
{
    if (const Scene3DParts* parts = scene3DParts(); parts && !openGLMissing()) {
        QString why;
        surface_ = parts->newSurface(this, this, &printError, &why);
        if (surface_)
            connect(surface_->quickWindow(), SIGNAL(afterFrameEnd()), this, SIGNAL(frameDrawn()));
        else
            noteNoOpenGL(why);
    }
    if (!surface_)
        surface_ = std::make_unique<NoticeSurface>(this, scene3DUnavailableText());
    // The surface lies under every widget laid over the view later.
    surface_->widget()->setGeometry(rect());
    connect(&SceneChangeHub::instance(), &SceneChangeHub::changed, this, &SceneView::onGraphChanged);
}

SceneView::~SceneView() = default;

QWindow* SceneView::quickWindow() const
{
    return surface_->quickWindow();
}

QImage SceneView::grabFramebuffer() const
{
    return surface_->grabFramebuffer();
}

void SceneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    surface_->widget()->setGeometry(rect());
}

void SceneView::setScene(std::shared_ptr<Scene> scene)
{
    scene_ = std::move(scene);
    sync();
}

void SceneView::setBackgroundColor(const QColor& c)
{
    background_ = c;
    emit viewChanged();
}

bool SceneView::graphChangedSinceSync() const
{
    if (scene_.get() != syncedScene_)
        return true;
    if (scene_ && scene_->revision() != syncedSceneRevision_)
        return true;
    for (const auto& [m, r] : usedMaterials_)
        if (m->revision() != r)
            return true;
    for (const auto& [g, r] : usedGeometries_)
        if (g->revision() != r)
            return true;
    return false;
}

void SceneView::onGraphChanged()
{
    if (graphChangedSinceSync())
        sync();
}

QObject* SceneView::gpuGeometry(const Geometry& g)
{
    CachedGeometry& entry = geometries_[g.contentKey()];
    entry.usedAt = syncCount_;
    if (entry.gpu)
        return entry.gpu;
    const MeshData data = buildMeshData(g);
    // Parented to the permanent content node: a geometry shared by models and owned by none of
    // them would otherwise be dropped when the models around it change.
    QObject* gpu = scene3DParts()->newGeometry(surface_->content(),
                                               QByteArray(reinterpret_cast<const char*>(data.vertices.data()),
                                                          qsizetype(data.vertices.size() * sizeof(float))),
                                               QByteArray(reinterpret_cast<const char*>(data.indices.data()),
                                                          qsizetype(data.indices.size() * sizeof(std::uint32_t))),
                                               int(MeshData::floatsPerVertex * sizeof(float)), data.boundsMin,
                                               data.boundsMax);
    entry.gpu = gpu;
    return gpu;
}

void SceneView::sync()
{
    if (!surface_->content())
        return;
    ++syncCount_;
    syncedScene_ = scene_.get();
    syncedSceneRevision_ = scene_ ? scene_->revision() : 0;

    const FlatScene flat = scene_ ? flattenScene(*scene_->rootNode()) : FlatScene{};
    const DrawPlan plan = planDrawing(flat);

    usedMaterials_.clear();
    usedGeometries_.clear();
    {
        std::unordered_set<const void*> seen;
        for (const SceneDrawable& d : flat.drawables) {
            if (seen.insert(d.material.get()).second)
                usedMaterials_.emplace_back(d.material, d.material->revision());
            if (seen.insert(d.geometry.get()).second)
                usedGeometries_.emplace_back(d.geometry, d.geometry->revision());
        }
    }

    stats_ = Stats{};

    // Instanced groups: one model per shared geometry and material, its table the world transforms.
    std::unordered_set<std::uint64_t> keysThisSync;
    for (const auto& group : plan.instanced) {
        const SceneDrawable& first = flat.drawables[group.front()];
        std::uint64_t key = mixKey(first.geometry->contentKey(), materialKey(*first.material));
        while (!keysThisSync.insert(key).second)
            key = mixKey(key, 1); // two equal-looking groups of different objects
        InstancedModel& entry = instanced_[key];
        if (!entry.model) {
            entry.model = surface_->newModel();
            if (!entry.model) {
                instanced_.erase(key);
                continue;
            }
            entry.table = scene3DParts()->newInstanceTable(surface_->content());
            entry.model->setProperty("instancing", scene3DParts()->instancingValue(entry.table));
            // Picking an instance would report the group, not the node: only plain models pick.
            entry.model->setProperty("pickable", false);
        }
        entry.usedAt = syncCount_;
        entry.model->setProperty("geometry", scene3DParts()->geometryValue(gpuGeometry(*first.geometry)));
        applyMaterial(entry.model, *first.material);

        std::vector<QMatrix4x4> worlds;
        worlds.reserve(group.size());
        for (std::size_t i : group)
            worlds.push_back(flat.drawables[i].world);
        scene3DParts()->setInstances(entry.table, worlds);
        ++stats_.instancedModels;
        stats_.instances += int(group.size());
    }
    for (auto it = instanced_.begin(); it != instanced_.end();) {
        if (it->second.usedAt == syncCount_) {
            ++it;
            continue;
        }
        scene3DParts()->setParentNode(it->second.model, nullptr);
        it->second.model->deleteLater();
        scene3DParts()->setParentNode(it->second.table, nullptr);
        it->second.table->deleteLater();
        it = instanced_.erase(it);
    }

    // Single and translucent drawables: plain models, kept in a pool and updated in place.
    std::size_t used = 0;
    for (std::size_t index : plan.singles) {
        const SceneDrawable& d = flat.drawables[index];
        if (used == plainModels_.size()) {
            QObject* m = surface_->newModel();
            if (!m)
                break;
            plainModels_.push_back(m);
        }
        QObject* m = plainModels_[used++];
        const Decomposed t = decompose(d.world);
        m->setProperty("geometry", scene3DParts()->geometryValue(gpuGeometry(*d.geometry)));
        m->setProperty("position", t.position);
        m->setProperty("rotation", t.rotation);
        m->setProperty("scale", t.scale);
        applyMaterial(m, *d.material);
        m->setProperty("visible", true);
    }
    stats_.plainModels = int(used);
    // Spare models beyond a small reserve are dropped so a shrinking scene gives its memory back.
    const std::size_t keep = used + 16;
    while (plainModels_.size() > keep) {
        QObject* m = plainModels_.back();
        plainModels_.pop_back();
        scene3DParts()->setParentNode(m, nullptr);
        m->deleteLater();
    }
    for (std::size_t i = used; i < plainModels_.size(); ++i) {
        plainModels_[i]->setProperty("visible", false);
        plainModels_[i]->setProperty("geometry", scene3DParts()->geometryValue(nullptr));
    }

    // Geometry buffers that no model uses any more.
    for (auto it = geometries_.begin(); it != geometries_.end();) {
        if (it->second.usedAt == syncCount_) {
            ++it;
            continue;
        }
        scene3DParts()->setParentNode(it->second.gpu, nullptr);
        it->second.gpu->deleteLater();
        it = geometries_.erase(it);
    }
    stats_.cachedGeometries = int(geometries_.size());

    // Lights.
    std::size_t lightCount = 0;
    for (const SceneLightItem& l : flat.lights) {
        if (lightCount == lights_.size()) {
            QObject* o = surface_->newLight();
            if (!o)
                break;
            lights_.push_back(o);
        }
        QObject* o = lights_[lightCount++];
        o->setProperty("position", l.position);
        o->setProperty("color", l.light.color);
        o->setProperty("visible", true);
    }
    for (std::size_t i = lightCount; i < lights_.size(); ++i)
        lights_[i]->setProperty("visible", false);
    stats_.lights = int(lightCount);
    headlight_ = flat.lights.empty();

    // Camera: the scene's own, or one that frames the drawn content from the front and above.
    QVector3D centre, extent(1, 1, 1);
    if (flat.bounds) {
        centre = (flat.bounds->first + flat.bounds->second) / 2;
        extent = flat.bounds->second - flat.bounds->first;
    }
    const float radius = std::max(extent.length() / 2, 1e-3f);
    QByteArray source;
    if (flat.camera) {
        const QMatrix4x4& w = flat.camera->world;
        source = QByteArray("scene") + QByteArray(reinterpret_cast<const char*>(w.constData()), 16 * sizeof(float));
        const double params[3] = {flat.camera->camera.zNear, flat.camera->camera.zFar, flat.camera->camera.fieldOfView};
        source += QByteArray(reinterpret_cast<const char*>(params), sizeof params);
        if (source != cameraSource_) {
            const Decomposed t = decompose(w);
            const QVector3D forward = t.rotation.rotatedVector(QVector3D(0, 0, -1));
            float d = QVector3D::dotProduct(centre - t.position, forward);
            if (!(d > radius * 1e-3f))
                d = radius;
            clipNear_ = flat.camera->camera.zNear;
            clipFar_ = flat.camera->camera.zFar;
            fov_ = flat.camera->camera.fieldOfView;
            resetCamera(t.position, t.rotation, t.position + forward * d);
        }
    } else {
        // Framed once per scene (and again once content appears in an empty one): a rebuild that
        // changes the content's size keeps the view where the user turned it.
        const Scene* shown = scene_.get();
        source = QByteArray("frame") + QByteArray(reinterpret_cast<const char*>(&shown), sizeof shown)
                 + (flat.bounds ? "+" : "-");
        if (source != cameraSource_) {
            fov_ = 60;
            const float distance = radius / float(std::sin(fov_ / 2 * M_PI / 180)) * 1.1f;
            const QVector3D dir = QVector3D(0, 0.5f, 1).normalized();
            clipNear_ = distance / 1000;
            clipFar_ = (distance + radius) * 100;
            resetCamera(centre + dir * distance, rotationLooking(-dir, QVector3D(0, 1, 0)), centre);
        }
    }
    cameraSource_ = source;
    emit viewChanged();
}

std::vector<SceneHit> SceneView::hitTest(QPointF point) const
{
    if (!scene_ || width() <= 0 || height() <= 0)
        return {};
    const double tanHalf = std::tan(fov_ / 2 * M_PI / 180);
    const double aspect = double(width()) / double(height());
    // The direction through the point in the camera's frame, one unit deep along its -z axis.
    const QVector3D local(float((2 * point.x() / width() - 1) * tanHalf * aspect),
                          float((1 - 2 * point.y() / height()) * tanHalf), -1);
    const QVector3D dir = camRot_.rotatedVector(local);
    const QVector3D from = camPos_ + dir * float(clipNear_);
    const QVector3D to = camPos_ + dir * float(clipFar_);
    SceneNode& root = *scene_->rootNode();
    const QMatrix4x4 toRoot = root.worldTransform().inverted();
    HitTestOptions options;
    options.includeHidden = false;
    options.backFaceCulling = true;
    return root.hitTestWithSegment(toRoot.map(from), toRoot.map(to), options);
}

void SceneView::resetCamera(const QVector3D& position, const QQuaternion& rotation, const QVector3D& target)
{
    camPos_ = position;
    camRot_ = rotation;
    camTarget_ = target;
}

void SceneView::orbit(double dx, double dy)
{
    constexpr double degreesPerPixel = 0.5;
    // Turn about the world's vertical through the target.
    const QQuaternion yaw = QQuaternion::fromAxisAndAngle(QVector3D(0, 1, 0), float(-dx * degreesPerPixel));
    camPos_ = camTarget_ + yaw.rotatedVector(camPos_ - camTarget_);
    camRot_ = (yaw * camRot_).normalized();

    // Tilt about the camera's own horizontal axis, keeping the camera off the poles so that it
    // never turns over the top; a camera already on a pole may only tilt away from it.
    const QVector3D offset = camPos_ - camTarget_;
    const float distance = offset.length();
    if (distance > 0) {
        constexpr double limit = 89.0;
        const double elevation = std::asin(std::clamp(double(offset.y() / distance), -1.0, 1.0)) * 180 / M_PI;
        double wanted = elevation + dy * degreesPerPixel;
        if (std::abs(wanted) > limit && std::abs(wanted) >= std::abs(elevation))
            wanted = std::abs(elevation) > limit ? elevation : std::copysign(limit, wanted);
        const double delta = wanted - elevation;
        if (delta != 0) {
            const QVector3D right = camRot_.rotatedVector(QVector3D(1, 0, 0));
            const QQuaternion tilt = QQuaternion::fromAxisAndAngle(right, float(-delta));
            camPos_ = camTarget_ + tilt.rotatedVector(offset);
            camRot_ = (tilt * camRot_).normalized();
        }
    }
    emit viewChanged();
}

void SceneView::pan(double dx, double dy)
{
    const float distance = (camPos_ - camTarget_).length();
    const float unitsPerPixel = float(2 * distance * std::tan(fov_ / 2 * M_PI / 180) / std::max(height(), 1));
    const QVector3D right = camRot_.rotatedVector(QVector3D(1, 0, 0));
    const QVector3D up = camRot_.rotatedVector(QVector3D(0, 1, 0));
    // The content follows the mouse: the camera moves the other way.
    const QVector3D move = (-float(dx) * right + float(dy) * up) * unitsPerPixel;
    camPos_ += move;
    camTarget_ += move;
    emit viewChanged();
}

void SceneView::zoom(double steps)
{
    const QVector3D offset = camPos_ - camTarget_;
    const float distance = offset.length();
    if (distance <= 0)
        return;
    // The clip range stays as the scene set it: the user may zoom until the content is clipped,
    // never into a range where the depth buffer fails.
    const float wanted = std::max(float(distance * std::pow(0.9, steps)), float(clipNear_) * 2);
    camPos_ = camTarget_ + offset * (wanted / distance);
    emit viewChanged();
}

} // namespace tavix
