#pragma once
// A Qt Quick scene drawn into an image and painted like any other widget.
//
// QQuickWidget hands its frames to the window as a GL texture: the window then has to be a GL
// window, and Qt destroys and re-creates a window made without GL the moment the first such widget
// enters it (the window manager places the new one elsewhere), or every window must load and
// start GL before it is first shown, which costs more than the rest of the start-up. This widget
// renders the scene offscreen with the process's one GL context (sceneGraphics.h) and reads each
// frame back: the window stays an ordinary window, GL starts when the first scene is shown, and
// child widgets laid over the scene (translucent panels) are painted over the image like over any
// widget.
//
// A change of the scene only asks for a repaint; the frame is drawn when the widget is painted.
// However many changes come between two paintings (a drag sends more mouse moves than software
// OpenGL draws frames), each painting draws the scene once, and what changes nothing draws nothing.
//
// Mouse and wheel events go on to the scene's window (quickWindow()), as with QQuickWidget.

#include <QImage>
#include <QList>
#include <QQmlError>
#include <QWidget>

#include <memory>

class QOpenGLFramebufferObject;
class QQmlComponent;
class QQmlContext;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

namespace tavix {

class SceneGraphics;

class QuickImageWidget : public QWidget {
    Q_OBJECT
public:
    QuickImageWidget(std::shared_ptr<SceneGraphics> graphics, QWidget* parent = nullptr);
    ~QuickImageWidget() override;

    // Starts Qt Quick on the shared context; false, with the reason, where it cannot.
    bool initialize(QString* why);

    // The widget's own QML context, under the shared engine's root context.
    QQmlContext* rootContext() const { return context_.get(); }
    // Makes the root item from the component, in rootContext(); it is always sized to the widget.
    // False with the errors where the component gives no item.
    bool setRoot(QQmlComponent& component, QList<QQmlError>* errors);
    QQuickItem* rootObject() const { return root_; }
    QQuickWindow* quickWindow() const { return window_.get(); }

    // The scene alone, as drawn now (drawn first if a change is pending).
    QImage grabFramebuffer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    class RenderControl;

    void sceneChanged();
    bool renderFrame();
    QSize pixelSize() const;
    void forwardMouse(QMouseEvent* event);

    // Declared first so that it outlives everything that draws with it.
    std::shared_ptr<SceneGraphics> graphics_;
    std::unique_ptr<RenderControl> control_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQmlContext> context_;
    QQuickItem* root_ = nullptr;

    std::unique_ptr<QOpenGLFramebufferObject> target_;
    bool initialized_ = false;
    bool rendering_ = false;
    bool dirty_ = true;
    QImage frame_;
};

} // namespace tavix
