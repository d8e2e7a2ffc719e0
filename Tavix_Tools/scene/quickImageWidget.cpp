#include "scene/quickImageWidget.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>
#include <QWheelEvent>

#include <cmath>

namespace tavix {

// Tells Qt Quick which on-screen window the scene belongs to: its screen, pixel ratio and
// position (tool tips, cursors, global mouse positions).
class QuickImageWidget::RenderControl : public QQuickRenderControl {
public:
    explicit RenderControl(QWidget* widget)
        : widget_(widget)
    {
    }
    QWindow* renderWindow(QPoint* offset) override
    {
        QWidget* top = widget_->window();
        if (offset)
            *offset = widget_->mapTo(top, QPoint());
        return top->windowHandle();
    }

private:
    QWidget* widget_;
};

QuickImageWidget::QuickImageWidget(QWidget* parent)
    : QWidget(parent)
    , control_(std::make_unique<RenderControl>(this))
    , window_(std::make_unique<QQuickWindow>(control_.get()))
    , engine_(std::make_unique<QQmlEngine>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    if (!engine_->incubationController())
        engine_->setIncubationController(window_->incubationController());
    connect(control_.get(), &QQuickRenderControl::renderRequested, this, &QuickImageWidget::scheduleRender);
    connect(control_.get(), &QQuickRenderControl::sceneChanged, this, &QuickImageWidget::scheduleRender);
}

QuickImageWidget::~QuickImageWidget()
{
    // The scene's GL resources go while their context is current; the items before the engine
    // that made them.
    if (context_ && surface_)
        context_->makeCurrent(surface_.get());
    delete root_;
    root_ = nullptr;
    component_.reset();
    window_.reset();
    control_.reset();
    engine_.reset();
    target_.reset();
    if (context_)
        context_->doneCurrent();
}

QQmlContext* QuickImageWidget::rootContext() const
{
    return engine_->rootContext();
}

void QuickImageWidget::setSource(const QUrl& url)
{
    delete root_;
    root_ = nullptr;
    errors_.clear();
    component_ = std::make_unique<QQmlComponent>(engine_.get(), url);
    QObject* object = component_->isReady() ? component_->create(rootContext()) : nullptr;
    root_ = qobject_cast<QQuickItem*>(object);
    if (!root_) {
        delete object;
        errors_ = component_->errors();
        status_ = Status::Error;
        return;
    }
    root_->setParentItem(window_->contentItem());
    root_->setSize(size());
    status_ = Status::Ready;
    scheduleRender();
}

void QuickImageWidget::scheduleRender()
{
    dirty_ = true;
    if (renderPending_)
        return;
    renderPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            renderPending_ = false;
            if (isVisible())
                render();
        },
        Qt::QueuedConnection);
}

bool QuickImageWidget::ensureGraphics()
{
    if (initialized_)
        return true;
    if (failed_)
        return false;
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(QSurfaceFormat::defaultFormat());
    context_->setScreen(screen());
    surface_ = std::make_unique<QOffscreenSurface>(screen());
    if (!context_->create()) {
        qWarning("ERROR: scene view: no OpenGL context could be made; the 3D view stays empty");
        failed_ = true;
        return false;
    }
    surface_->setFormat(context_->format());
    surface_->create();
    if (!context_->makeCurrent(surface_.get())) {
        qWarning("ERROR: scene view: the OpenGL context could not be used; the 3D view stays empty");
        failed_ = true;
        return false;
    }
    window_->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(context_.get()));
    if (!control_->initialize()) {
        qWarning("ERROR: scene view: Qt Quick could not start on OpenGL; the 3D view stays empty");
        failed_ = true;
        return false;
    }
    initialized_ = true;
    return true;
}

void QuickImageWidget::render()
{
    if (renderFrame())
        update();
}

bool QuickImageWidget::renderFrame()
{
    if (width() <= 0 || height() <= 0 || !ensureGraphics())
        return false;
    context_->makeCurrent(surface_.get());
    const qreal dpr = devicePixelRatioF();
    const QSize pixels(std::max(1, int(std::lround(width() * dpr))), std::max(1, int(std::lround(height() * dpr))));
    if (!target_ || target_->size() != pixels) {
        target_ = std::make_unique<QOpenGLFramebufferObject>(pixels, QOpenGLFramebufferObject::NoAttachment);
        QQuickRenderTarget target = QQuickRenderTarget::fromOpenGLTexture(target_->texture(), pixels);
        target.setDevicePixelRatio(dpr);
        window_->setRenderTarget(target);
    }
    dirty_ = false;
    control_->polishItems();
    control_->beginFrame();
    control_->sync();
    control_->render();
    control_->endFrame();
    context_->makeCurrent(surface_.get());
    frame_ = target_->toImage();
    frame_.setDevicePixelRatio(dpr);
    return true;
}

QImage QuickImageWidget::grabFramebuffer()
{
    if (dirty_ || frame_.isNull())
        renderFrame();
    if (!frame_.isNull())
        return frame_;
    // Without GL the view shows black; so does its picture.
    const qreal dpr = devicePixelRatioF();
    QImage black(std::max(1, int(std::lround(width() * dpr))), std::max(1, int(std::lround(height() * dpr))),
                 QImage::Format_RGB32);
    black.fill(Qt::black);
    black.setDevicePixelRatio(dpr);
    return black;
}

void QuickImageWidget::paintEvent(QPaintEvent*)
{
    // A change not drawn yet is drawn now: a repaint or grab() never shows an older scene.
    if (dirty_)
        renderFrame();
    QPainter painter(this);
    if (frame_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), frame_);
}

void QuickImageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    window_->resize(size());
    if (root_)
        root_->setSize(size());
    scheduleRender();
}

void QuickImageWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (dirty_ || frame_.isNull())
        scheduleRender();
}

void QuickImageWidget::forwardMouse(QMouseEvent* event)
{
    QMouseEvent mapped(event->type(), event->position(), event->position(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(window_.get(), &mapped);
    event->setAccepted(mapped.isAccepted());
}

void QuickImageWidget::mousePressEvent(QMouseEvent* event) { forwardMouse(event); }
void QuickImageWidget::mouseReleaseEvent(QMouseEvent* event) { forwardMouse(event); }
void QuickImageWidget::mouseMoveEvent(QMouseEvent* event) { forwardMouse(event); }
void QuickImageWidget::mouseDoubleClickEvent(QMouseEvent* event) { forwardMouse(event); }

void QuickImageWidget::wheelEvent(QWheelEvent* event)
{
    QWheelEvent mapped(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                       event->buttons(), event->modifiers(), event->phase(), event->inverted(), event->source(),
                       event->pointingDevice());
    QCoreApplication::sendEvent(window_.get(), &mapped);
    event->setAccepted(mapped.isAccepted());
}

bool QuickImageWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
        scheduleRender();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace tavix
