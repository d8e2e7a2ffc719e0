#pragma once
// What the scene view needs of Qt Quick and Qt Quick 3D, behind plain QObject and QWidget
// pointers. It lives in a module of its own (tavix_scene3d) that is loaded when the first scene
// view is made (scene3dModule.h): Qt Quick, QML, Quick 3D and the shader compiler cost more to
// load and relocate than the whole rest of the start-up, and most sessions open a 3D page late or
// never.
//
// Everything here is inline so the module needs nothing from the application but this header.

#include <QByteArray>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector3D>

#include <memory>
#include <vector>

class QImage;
class QWidget;
class QWindow;

namespace tavix {

// The interface between the application and its module. It goes up whenever a declaration below
// changes: the module refuses to serve a program built for another interface.
inline constexpr int scene3DInterfaceVersion = 3;

// How the module tells a fault it meets later (a QML component of its own that does not load): one
// line handed to the program's console, which alone writes to stdout and stderr.
using SceneFaultTeller = void (*)(const QString& message);

// The drawing surface of one scene view: a widget showing the view's QML scene (SceneView.qml,
// built into the module) drawn offscreen into an image (quickImageWidget.h).
class SceneSurface {
public:
    virtual ~SceneSurface() = default;

    virtual QWidget* widget() const = 0;
    // The scene's window: mouse and wheel events given to the widget go on to it.
    virtual QWindow* quickWindow() const = 0;
    // The node the view's models and lights go under; null when the QML could not be loaded.
    virtual QObject* content() const = 0;
    // A new model (SceneModel.qml) or light (SceneLight.qml) under content(), or null with the
    // reason told.
    virtual QObject* newModel() const = 0;
    virtual QObject* newLight() const = 0;
    // The scene alone, as drawn now.
    virtual QImage grabFramebuffer() const = 0;
};

class Scene3DParts {
public:
    virtual ~Scene3DParts() = default;

    // A surface whose QML reads the view's properties from backend (its "sceneBackend"), drawn
    // with the one OpenGL context of the process; the faults of its QML go to `tell`. Null where
    // OpenGL cannot start; *why then holds the reason.
    virtual std::unique_ptr<SceneSurface> newSurface(QObject* backend, QWidget* parent, SceneFaultTeller tell,
                                                     QString* why) const = 0;

    // Places a node (or takes it out, with null) in the drawn tree.
    virtual void setParentNode(QObject* node, QObject* parent) const = 0;

    // A triangle geometry of interleaved positions and normals (3 + 3 floats) with 32-bit indices.
    virtual QObject* newGeometry(QObject* parent, QByteArray vertices, QByteArray indices, int stride,
                                 QVector3D boundsMin, QVector3D boundsMax) const = 0;
    // The value a model's "geometry" property takes (null clears it).
    virtual QVariant geometryValue(QObject* geometry) const = 0;

    // A table of per-instance world transforms for a model's "instancing" property.
    virtual QObject* newInstanceTable(QObject* parent) const = 0;
    virtual QVariant instancingValue(QObject* table) const = 0;
    // Hands the table its transforms; unchanged ones are not handed to the renderer again.
    virtual void setInstances(QObject* table, const std::vector<QMatrix4x4>& worlds) const = 0;
};

} // namespace tavix

// The module's one entry point: const tavix::Scene3DParts* (int interfaceVersion, QString* refusal).
// The program passes the interface it was built for; a module built for another returns null and
// says why in *refusal.
#define TAVIX_SCENE3D_ENTRY "tavixScene3DEntry"
