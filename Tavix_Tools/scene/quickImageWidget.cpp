#include "scene/quickImageWidget.h"

#include "scene/sceneGraphics.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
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

QuickImageWidget::QuickImageWidget(std::shared_ptr<SceneGraphics> graphics, QWidget* parent)
    : QWidget(parent)
    , graphics_(std::move(graphics))
    , control_(std::make_unique<RenderControl>(this))
    , window_(std::make_unique<QQuickWindow>(control_.get()))
    , context_(std::make_unique<QQmlContext>(graphics_->engine()->rootContext()))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    connect(control_.get(), &QQuickRenderControl::renderRequested, this, &QuickImageWidget::sceneChanged);
    connect(control_.get(), &QQuickRenderControl::sceneChanged, this, &QuickImageWidget::sceneChanged);
}

QuickImageWidget::~QuickImageWidget()
{
    // The scene's GL resources go while the context is current; the items before the context
    // and window that hold them.
    graphics_->makeCurrent();
    delete root_;
    root_ = nullptr;
    context_.reset();
    window_.reset();
    control_.reset();
    target_.reset();
}

bool QuickImageWidget::initialize(QString* why)
{
    if (!graphics_->makeCurrent()) {
        *why = QStringLiteral("the OpenGL context could not be made current");
        return false;
    }
    window_->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(graphics_->context()));
    if (!control_->initialize()) {
        *why = QStringLiteral("Qt Quick could not start on OpenGL");
        return false;
    }
    initialized_ = true;
    return true;
}

bool QuickImageWidget::setRoot(QQmlComponent& component, QList<QQmlError>* errors)
{
    QObject* object = component.isReady() ? component.create(context_.get()) : nullptr;
    root_ = qobject_cast<QQuickItem*>(object);
    if (!root_) {
        delete object;
        *errors = component.errors();
        return false;
    }
    root_->setParentItem(window_->contentItem());
    root_->setSize(size());
    sceneChanged();
    return true;
}

void QuickImageWidget::sceneChanged()
{
    // Asked for while a frame is made (Qt Quick 3D asks for the frame it is syncing), it is
    // that frame; asked for again before the repaint (a rebuild changes thousands of
    // properties), it is the repaint already asked for.
    if (rendering_ || dirty_)
        return;
    dirty_ = true;
    update();
}

QSize QuickImageWidget::pixelSize() const
{
    const qreal dpr = devicePixelRatioF();
    return {std::max(1, int(std::lround(width() * dpr))), std::max(1, int(std::lround(height() * dpr)))};
}

bool QuickImageWidget::renderFrame()
{
    if (!initialized_ || width() <= 0 || height() <= 0)
        return false;
    graphics_->makeCurrent();
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = pixelSize();
    if (!target_ || target_->size() != pixels) {
        target_ = std::make_unique<QOpenGLFramebufferObject>(pixels, QOpenGLFramebufferObject::NoAttachment);
        QQuickRenderTarget target = QQuickRenderTarget::fromOpenGLTexture(target_->texture(), pixels);
        target.setDevicePixelRatio(dpr);
        window_->setRenderTarget(target);
    }
    dirty_ = false;
    rendering_ = true;
    control_->polishItems();
    control_->beginFrame();
    control_->sync();
    control_->render();
    rendering_ = false;
    control_->endFrame(); // ends with frameDrawn: what its listeners change makes the next frame

    // Read back into the image of the last frame, reused while the size stays: no image of several
    // MiB made and dropped for every frame.
    graphics_->makeCurrent();
    QOpenGLContext* gl = graphics_->context();
    const bool es = gl->isOpenGLES();
    const QImage::Format format = es ? QImage::Format_RGBX8888 : QImage::Format_RGB32;
    if (frame_.size() != pixels || frame_.format() != format)
        frame_ = QImage(pixels, format);
    QOpenGLFunctions* f = gl->functions();
    f->glBindFramebuffer(GL_FRAMEBUFFER, target_->handle());
    // Desktop OpenGL gives the pixels in QImage's own 0xAARRGGBB words; OpenGL ES only as bytes.
    f->glReadPixels(0, 0, pixels.width(), pixels.height(), es ? GL_RGBA : GL_BGRA,
                    es ? GL_UNSIGNED_BYTE : GL_UNSIGNED_INT_8_8_8_8_REV, frame_.bits());
    f->glBindFramebuffer(GL_FRAMEBUFFER, gl->defaultFramebufferObject());
    frame_.mirror(); // OpenGL's rows run bottom up
    frame_.setDevicePixelRatio(dpr);
    return true;
}

QImage QuickImageWidget::grabFramebuffer()
{
    if (dirty_ || frame_.isNull())
        renderFrame();
    return frame_;
}

void QuickImageWidget::paintEvent(QPaintEvent*)
{
    // The one place frames are drawn for the screen: a change not drawn yet is drawn now, so a
    // repaint or grab() never shows an older scene.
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
    sceneChanged();
}

void QuickImageWidget::forwardMouse(QMouseEvent* event)
{
    QMouseEvent mapped(event->type(), event->position(), event->position(), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(window_.get(), &mapped);
    event->setAccepted(mapped.isAccepted());
}

void QuickImageWidget::mousePressEvent(QMouseEvent* event)
{
    forwardMouse(event);
}
void QuickImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    forwardMouse(event);
}
void QuickImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    forwardMouse(event);
}
void QuickImageWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    forwardMouse(event);
}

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
    if (event->type() == QEvent::ScreenChangeInternal)
        sceneChanged();
    return QWidget::event(event);
}

} // namespace tavix
