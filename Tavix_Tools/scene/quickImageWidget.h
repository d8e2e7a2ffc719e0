#pragma once
// A Qt Quick scene drawn into an image and painted like any other widget.
//
// QQuickWidget hands its frames to the window as a GL texture: the window then has to be a GL
// window, and Qt destroys and re-creates a window made without GL the moment the first such widget
// enters it (the window manager places the new one elsewhere), or every window must load and
// start GL before it is first shown, which costs more than the rest of the start-up. This widget
// renders the scene offscreen with its own GL context and reads each frame back: the window stays
// an ordinary window, GL starts when the first scene is shown, and child widgets laid over the
// scene (translucent panels) are painted over the image like over any widget.
//
// Mouse and wheel events go on to the scene's window (quickWindow()), as with QQuickWidget.

#include <QImage>
#include <QList>
#include <QQmlError>
#include <QUrl>
#include <QWidget>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QQmlComponent;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

namespace tavix {

class QuickImageWidget : public QWidget {
    Q_OBJECT
public:
    explicit QuickImageWidget(QWidget* parent = nullptr);
    ~QuickImageWidget() override;

    enum class Status { Null, Ready, Error };

    QQmlEngine* engine() const { return engine_.get(); }
    QQmlContext* rootContext() const;
    // Loads the root item; it is always sized to the widget.
    void setSource(const QUrl& url);
    Status status() const { return status_; }
    QList<QQmlError> errors() const { return errors_; }
    QQuickItem* rootObject() const { return root_; }
    QQuickWindow* quickWindow() const { return window_.get(); }

    // The scene alone, as drawn now (rendered first if a change is pending); black where GL is
    // missing, as the view shows it.
    QImage grabFramebuffer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    class RenderControl;

    void scheduleRender();
    bool ensureGraphics();
    void render();
    bool renderFrame();
    void forwardMouse(QMouseEvent* event);
    void releaseGraphics();

    std::unique_ptr<RenderControl> control_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQmlComponent> component_;
    QQuickItem* root_ = nullptr;
    Status status_ = Status::Null;
    QList<QQmlError> errors_;

    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLFramebufferObject> target_;
    bool initialized_ = false;
    bool failed_ = false;
    bool renderPending_ = false;
    bool dirty_ = true;
    QImage frame_;
};

} // namespace tavix
