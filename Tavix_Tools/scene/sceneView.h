#pragma once
// Shows a scene graph in Qt Quick 3D (drawn offscreen into an image, see scene3dParts.h), over a black background, with
// the user's camera control: left drag turns the camera about the scene, right or middle drag (or shift with left drag)
// moves it sideways, the wheel moves it nearer or further.
//
// The graph is flattened to world-transformed drawables (flatScene.h) on each change; the
// clones of one opaque geometry are drawn as one instanced model, every other drawable as a plain
// model. Models, instance tables and geometry buffers are kept and updated in place between
// rebuilds: recreating them costs seconds and memory on large scenes.
//
// Widgets may be laid over the view as its children (translucent panels of the tool pages);
// grab() shows them over the scene, grabFramebuffer() the scene alone.

#include "scene/scene.h"

#include <QQuaternion>
#include <QWidget>
#include <QVector3D>

#include <memory>
#include <unordered_map>
#include <vector>

class QWindow;

namespace tavix {

class SceneSurface;

class SceneView : public QWidget {
    Q_OBJECT
public:
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY viewChanged)
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition NOTIFY viewChanged)
    Q_PROPERTY(QQuaternion cameraRotation READ cameraRotation NOTIFY viewChanged)
    Q_PROPERTY(double clipNear READ clipNear NOTIFY viewChanged)
    Q_PROPERTY(double clipFar READ clipFar NOTIFY viewChanged)
    Q_PROPERTY(double fieldOfView READ fieldOfView NOTIFY viewChanged)
    Q_PROPERTY(bool headlight READ headlight NOTIFY viewChanged)

public:
    explicit SceneView(QWidget* parent = nullptr);
    ~SceneView() override;

    void setScene(std::shared_ptr<Scene> scene);
    // The scene's window: mouse and wheel events given to the view go on to it.
    QWindow* quickWindow() const;
    // The scene alone, drawn now if a change is pending.
    QImage grabFramebuffer() const;
    const std::shared_ptr<Scene>& scene() const { return scene_; }

    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& c);

    // Brings the drawn models up to date with the graph now; changes otherwise show after the
    // current turn of the event loop.
    void sync();

    // The camera the user looks through (world space) and the point it turns about.
    QVector3D cameraPosition() const { return camPos_; }
    QQuaternion cameraRotation() const { return camRot_; }
    QVector3D cameraTarget() const { return camTarget_; }
    double clipNear() const { return clipNear_; }
    double clipFar() const { return clipFar_; }
    double fieldOfView() const { return fov_; }
    bool headlight() const { return headlight_; }

    // What lies under a point of the view (in widget coordinates), nearest first: the segment
    // from the near to the far clip plane through that point, against the visible nodes, faces
    // turned away skipped unless double-sided. Clones drawn instanced are found as themselves.
    std::vector<SceneHit> hitTest(QPointF point) const;

    // What the last sync drew.
    struct Stats {
        int instancedModels = 0;
        int instances = 0;
        int plainModels = 0;
        int lights = 0;
        int cachedGeometries = 0;
    };
    Stats stats() const { return stats_; }

    // The camera moves of the mouse, in pixels of drag and wheel steps.
    Q_INVOKABLE void orbit(double dx, double dy);
    Q_INVOKABLE void pan(double dx, double dy);
    Q_INVOKABLE void zoom(double steps);

signals:
    void viewChanged();
    // A frame of the scene has been drawn.
    void frameDrawn();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The Quick 3D objects are held as QObjects: their classes are known to scene3dParts only.
    struct CachedGeometry {
        QObject* gpu = nullptr;
        std::uint64_t usedAt = 0;
    };
    struct InstancedModel {
        QObject* model = nullptr;
        QObject* table = nullptr;
        std::uint64_t usedAt = 0;
    };

    void onGraphChanged();
    bool graphChangedSinceSync() const;
    QObject* gpuGeometry(const Geometry& g);
    void resetCamera(const QVector3D& position, const QQuaternion& rotation, const QVector3D& target);

    std::unique_ptr<SceneSurface> surface_;
    std::shared_ptr<Scene> scene_;
    QColor background_ = QColor(0, 0, 0);

    std::uint64_t syncCount_ = 0;
    std::uint64_t syncedSceneRevision_ = ~0ULL;
    const Scene* syncedScene_ = nullptr;
    std::vector<std::pair<std::shared_ptr<Material>, std::uint64_t>> usedMaterials_;
    std::vector<std::pair<std::shared_ptr<Geometry>, std::uint64_t>> usedGeometries_;

    std::unordered_map<std::uint64_t, CachedGeometry> geometries_;
    std::unordered_map<std::uint64_t, InstancedModel> instanced_;
    std::vector<QObject*> plainModels_;
    std::vector<QObject*> lights_;
    Stats stats_;

    // The user's camera. It starts from the scene's camera (or, in a scene without one, from a
    // camera that frames the content) and is placed there again whenever the scene's camera
    // moves or changes; the user's moves never touch the graph.
    QVector3D camPos_{0, 0, 10};
    QQuaternion camRot_;
    QVector3D camTarget_;
    double clipNear_ = 1;
    double clipFar_ = 100;
    double fov_ = 60;
    bool headlight_ = true;
    QByteArray cameraSource_;
};

} // namespace tavix
