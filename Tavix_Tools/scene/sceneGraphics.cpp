#include "scene/sceneGraphics.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>
#include <malloc.h>

namespace tavix {

namespace {

// The graphics while some view holds them, and why OpenGL failed where it did.
std::weak_ptr<SceneGraphics>& shared()
{
    static std::weak_ptr<SceneGraphics> graphics;
    return graphics;
}

QString& failure()
{
    static QString why;
    return why;
}

// Counts the times the graphics are made, so that a late give-back knows whether views came again.
int& generation()
{
    static int n = 0;
    return n;
}

// What the frames kept goes back to the system when no view has drawn for a while. Not at once:
// the next 3D page, shown as the last one closes, would take it all anew and draw its first frame
// twice as late.
void giveBackLater()
{
    const int released = generation();
    QTimer::singleShot(3000, [released] {
        if (generation() == released && shared().expired())
            malloc_trim(0);
    });
}

} // namespace

std::shared_ptr<SceneGraphics> SceneGraphics::acquire(QString* why)
{
    if (auto graphics = shared().lock())
        return graphics;
    if (failure().isEmpty()) {
        std::shared_ptr<SceneGraphics> graphics(new SceneGraphics);
        ++generation();
        if (graphics->start(&failure())) {
            shared() = graphics;
            return graphics;
        }
    }
    if (why)
        *why = failure();
    return nullptr;
}

bool SceneGraphics::start(QString* why)
{
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(QSurfaceFormat::defaultFormat());
    if (!context_->create()) {
        *why = QStringLiteral("no OpenGL context could be made");
        return false;
    }
    surface_ = std::make_unique<QOffscreenSurface>();
    surface_->setFormat(context_->format());
    surface_->create();
    if (!makeCurrent()) {
        *why = QStringLiteral("the OpenGL context could not be made current");
        return false;
    }
    engine_ = std::make_unique<QQmlEngine>();
    const auto compile = [this](const char* file) {
        return std::make_unique<QQmlComponent>(engine_.get(),
                                               QUrl(QStringLiteral("qrc:/tavix/scene/") + QLatin1String(file)));
    };
    view_ = compile("SceneView.qml");
    model_ = compile("SceneModel.qml");
    light_ = compile("SceneLight.qml");
    return true;
}

SceneGraphics::~SceneGraphics()
{
    // The components before the engine that compiled them; the context, with nothing left
    // that draws with it, last.
    view_.reset();
    model_.reset();
    light_.reset();
    engine_.reset();
    if (context_ && QOpenGLContext::currentContext() == context_.get())
        context_->doneCurrent();
    context_.reset();
    surface_.reset();
    giveBackLater();
}

bool SceneGraphics::makeCurrent() const
{
    return context_->makeCurrent(surface_.get());
}

} // namespace tavix
