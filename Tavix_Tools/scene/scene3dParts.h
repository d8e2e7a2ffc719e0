#pragma once
// The few things the scene view needs from Qt Quick 3D's C++ classes, behind plain QObject
// pointers. They live in a module of their own (tavix_scene3d) that is loaded when the first scene
// view is made: Quick 3D and the shader compiler it brings cost more to load and relocate than
// the whole rest of the start-up, and most sessions open a 3D page late or never. The QML side of
// Quick 3D is loaded by the QML engine anyway.
//
// Everything here is inline so the module needs nothing from the application but this header.

#include <QByteArray>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector3D>

#include <vector>

namespace tavix {

class Scene3DParts {
public:
    virtual ~Scene3DParts() = default;

    // The object as a Quick 3D node, or null when it is none (qobject_cast).
    virtual QObject* asNode(QObject* object) const = 0;
    // The first Quick 3D node under root with that object name.
    virtual QObject* findNode(QObject* root, const QString& name) const = 0;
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

// Loads the module on first use; the process cannot draw 3D without it and stops with a message
// naming where it looked.
const Scene3DParts& scene3DParts();

} // namespace tavix

// The module's one entry point.
#define TAVIX_SCENE3D_ENTRY "tavixScene3DParts"
