#pragma once
// The OpenGL context and the QML engine that every scene view of the process draws with.
//
// Views draw in turns on the main thread, so one context and one engine serve them all: software
// OpenGL keeps several MiB for each context, and every engine its own compiled QML. They are made
// with the first view and let go with the last, so a session that closes its 3D pages gives the
// memory back.

#include <QString>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QQmlComponent;
class QQmlEngine;

namespace tavix {

class SceneGraphics {
public:
    // The graphics of the process, made now when no view holds them. Null where OpenGL cannot
    // start; *why then says why. A process whose OpenGL failed does not try again: every later
    // view gets the same answer.
    static std::shared_ptr<SceneGraphics> acquire(QString* why);
    ~SceneGraphics();
    SceneGraphics(const SceneGraphics&) = delete;
    SceneGraphics& operator=(const SceneGraphics&) = delete;

    QOpenGLContext* context() const { return context_.get(); }
    // Makes the context current on its offscreen surface.
    bool makeCurrent() const;

    QQmlEngine* engine() const { return engine_.get(); }
    // The view's scene (SceneView.qml), a model of it (SceneModel.qml) and a light (SceneLight.qml),
    // compiled once for every view.
    QQmlComponent& viewComponent() const { return *view_; }
    QQmlComponent& modelComponent() const { return *model_; }
    QQmlComponent& lightComponent() const { return *light_; }

private:
    SceneGraphics() = default;
    bool start(QString* why);

    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQmlComponent> view_;
    std::unique_ptr<QQmlComponent> model_;
    std::unique_ptr<QQmlComponent> light_;
};

} // namespace tavix
