#include "scene/sceneGraphics.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>
#include <malloc.h>

namespace tavix {

namespace {

// What the C library keeps of freed memory at the top of its heap before it gives it back to the
// system, while views draw. Software OpenGL bins every frame's triangles in tens of MiB that it frees
// at the frame's end; with the library's default (128 KiB) each frame gives them back and the next
// takes them anew, page by page: on this kind of machine a frame of the mesh tool at LPS I then
// took 90-250 ms instead of 12-20 ms.
constexpr int keptWhileDrawing = 64 << 20;
constexpr int keptByDefault = 128 << 10;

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

} // namespace

std::shared_ptr<SceneGraphics> SceneGraphics::acquire(QString* why)
{
    if (auto graphics = shared().lock())
        return graphics;
    if (failure().isEmpty()) {
        std::shared_ptr<SceneGraphics> graphics(new SceneGraphics);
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
    mallopt(M_TRIM_THRESHOLD, keptWhileDrawing);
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
        return std::make_unique<QQmlComponent>(engine_.get(), QUrl(QStringLiteral("qrc:/tavix/scene/") + QLatin1String(file)));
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
    // No view draws any more: what the frames kept goes back.
    mallopt(M_TRIM_THRESHOLD, keptByDefault);
    malloc_trim(0);
}

bool SceneGraphics::makeCurrent() const
{
    return context_->makeCurrent(surface_.get());
}

} // namespace tavix
