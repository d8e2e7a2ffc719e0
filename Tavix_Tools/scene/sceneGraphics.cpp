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

// Software OpenGL takes tens of MiB for every frame's triangles and frees them at the frame's end.
// With the C library's first thresholds (blocks from 128 KiB on mapped and unmapped one by one, the
// heap given back above 128 KiB free) the next frame takes them anew from the system page by page:
// on this kind of machine a frame of the mesh tool at LPS I then took 90-250 ms instead of 12-20 ms,
// until some large block happened to be freed and the library moved its thresholds up itself. They
// are set where it moves them at most (32 MiB, and twice that), once, as OpenGL starts.
void keepFrameMemory()
{
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    Q_UNUSED(kept);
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
    keepFrameMemory();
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
    giveBackLater();
}

bool SceneGraphics::makeCurrent() const
{
    return context_->makeCurrent(surface_.get());
}

} // namespace tavix
