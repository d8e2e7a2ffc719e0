// The Quick 3D module of the scene view (see scene3dParts.h). Linked with Qt Quick, Qt Quick 3D and
// Qt's widgets, and nothing of the application.
#include "scene/scene3dParts.h"
#include "scene/quickImageWidget.h"
#include "scene/sceneGraphics.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/QQuick3DGeometry>
#include <QtQuick3D/QQuick3DInstancing>
#include <QtQuick3D/QQuick3DObject>

namespace tavix {
namespace {

// The per-instance transforms of one instanced model. Unchanged data is not handed over again:
// Quick 3D would otherwise upload it for nothing.
class SceneInstanceTable : public QQuick3DInstancing {
public:
    explicit SceneInstanceTable(QQuick3DObject* parent)
        : QQuick3DInstancing(parent)
    {
    }
    // Compares with the current table first, so handing over the same transforms again does not
    // mark the instancing dirty, and nothing is uploaded.
    void setTable(QByteArray data, int count)
    {
        if (count == count_ && data == data_)
            return;
        data_ = std::move(data);
        count_ = count;
        markDirty();
    }

protected:
    // Returns the bytes and count last given to setTable. The count pointer may be null.
    QByteArray getInstanceBuffer(int* instanceCount) override
    {
        if (instanceCount)
            *instanceCount = count_;
        return data_;
    }

private:
    QByteArray data_;
    int count_ = 0;
};

// Owns the QuickImageWidget it makes and keeps the shared graphics for its QML components. It
// passes every QML error to tell_ as one line each. Models and lights made later go under
// content_, which start() sets.
class Surface final : public SceneSurface {
public:
    // graphics_ is declared before widget_, so it takes its copy before the moved pointer reaches
    // the widget's constructor; in the other order graphics_ would be left empty.
    Surface(std::shared_ptr<SceneGraphics> graphics, QWidget* parent, SceneFaultTeller tell)
        : graphics_(graphics)
        , widget_(new QuickImageWidget(std::move(graphics), parent))
        , tell_(tell)
    {
    }
    ~Surface() override { delete widget_; }

    // Starts drawing: false, with the reason, where OpenGL cannot serve Qt Quick.
    bool start(QObject* backend, QString* why)
    {
        // Without an initialized widget there is no QML context, so an OpenGL failure ends here
        // with why filled.
        if (!widget_->initialize(why))
            return false;
        // Set before setRoot, so the QML finds sceneBackend when the root item is created.
        widget_->rootContext()->setContextProperty(QStringLiteral("sceneBackend"), backend);
        QList<QQmlError> errors;
        // A QML failure still counts as started. The errors are told, content_ stays null, and
        // newModel() and newLight() then return null.
        if (widget_->setRoot(graphics_->viewComponent(), &errors)) {
            content_ = widget_->rootObject()->findChild<QQuick3DObject*>(QStringLiteral("content"));
        } else {
            tellFaults(errors);
        }
        return true;
    }

    QWidget* widget() const override { return widget_; }
    QWindow* quickWindow() const override { return widget_->quickWindow(); }
    QObject* content() const override { return content_; }
    QObject* newModel() const override { return create(graphics_->modelComponent()); }
    QObject* newLight() const override { return create(graphics_->lightComponent()); }
    QImage grabFramebuffer() const override { return widget_->grabFramebuffer(); }

private:
    // Creates the object in the widget's context, so it sees sceneBackend. A result that is not a
    // Quick 3D object is deleted and its component's errors are told.
    QObject* create(QQmlComponent& component) const
    {
        if (!content_)
            return nullptr;
        QObject* o = component.create(widget_->rootContext());
        auto* node = qobject_cast<QQuick3DObject*>(o);
        if (!node) {
            tellFaults(component.errors());
            delete o;
            return nullptr;
        }
        // setParent makes content_ own and delete the node. setParentItem puts it into the drawn
        // tree. Both are needed.
        node->setParent(content_);
        node->setParentItem(content_);
        return node;
    }

    void tellFaults(const QList<QQmlError>& errors) const
    {
        for (const auto& e : errors)
            tell_(QStringLiteral("scene view: ") + e.toString());
    }

    std::shared_ptr<SceneGraphics> graphics_;
    QuickImageWidget* widget_;
    SceneFaultTeller tell_;
    QQuick3DObject* content_ = nullptr;
};

class Parts final : public Scene3DParts {
public:
    Parts()
    {
        // Before the first Qt Quick window: the surfaces hand Qt Quick an OpenGL context.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }

    std::unique_ptr<SceneSurface> newSurface(QObject* backend, QWidget* parent, SceneFaultTeller tell,
                                             QString* why) const override
    {
        // Uses the process's one GL context. why is passed on, so a failure here returns null with
        // its reason.
        std::shared_ptr<SceneGraphics> graphics = SceneGraphics::acquire(why);
        if (!graphics)
            return nullptr;
        auto surface = std::make_unique<Surface>(std::move(graphics), parent, tell);
        // On failure the unique_ptr destroys the surface, and with it the widget, before null is
        // returned.
        if (!surface->start(backend, why))
            return nullptr;
        return surface;
    }

    void setParentNode(QObject* node, QObject* parent) const override
    {
        // Both pointers are cast without a check, so they must be Quick 3D objects. A null parent
        // takes the node out of the drawn tree.
        static_cast<QQuick3DObject*>(node)->setParentItem(static_cast<QQuick3DObject*>(parent));
    }

    QObject* newGeometry(QObject* parent, QByteArray vertices, QByteArray indices, int stride, QVector3D boundsMin,
                         QVector3D boundsMax) const override
    {
        auto* gpu = new QQuick3DGeometry(static_cast<QQuick3DObject*>(parent));
        // The Quick 3D parent places the geometry in the scene's object tree. The QObject parent
        // owns it and deletes it.
        gpu->setParent(parent);
        gpu->setVertexData(vertices);
        gpu->setIndexData(indices);
        gpu->setStride(stride);
        gpu->setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
        // Positions start at byte 0 and normals at byte 12 of each vertex. With 3 + 3 floats the
        // caller's stride is 24. Indices are read as 32-bit values from the index buffer.
        gpu->addAttribute(QQuick3DGeometry::Attribute::PositionSemantic, 0, QQuick3DGeometry::Attribute::F32Type);
        gpu->addAttribute(QQuick3DGeometry::Attribute::NormalSemantic, 3 * sizeof(float),
                          QQuick3DGeometry::Attribute::F32Type);
        gpu->addAttribute(QQuick3DGeometry::Attribute::IndexSemantic, 0, QQuick3DGeometry::Attribute::U32Type);
        gpu->setBounds(boundsMin, boundsMax);
        return gpu;
    }

    QVariant geometryValue(QObject* geometry) const override
    {
        return QVariant::fromValue<QQuick3DGeometry*>(static_cast<QQuick3DGeometry*>(geometry));
    }

    QObject* newInstanceTable(QObject* parent) const override
    {
        auto* table = new SceneInstanceTable(static_cast<QQuick3DObject*>(parent));
        table->setParent(parent);
        return table;
    }

    QVariant instancingValue(QObject* table) const override
    {
        return QVariant::fromValue<QQuick3DInstancing*>(static_cast<SceneInstanceTable*>(table));
    }

    void setInstances(QObject* table, const std::vector<QMatrix4x4>& worlds) const override
    {
        // One table entry per transform, written in place. Three transforms give three entries and
        // a count of 3.
        QByteArray data(qsizetype(worlds.size() * sizeof(QQuick3DInstancing::InstanceTableEntry)), Qt::Uninitialized);
        auto* rows = reinterpret_cast<QQuick3DInstancing::InstanceTableEntry*>(data.data());
        for (std::size_t i = 0; i < worlds.size(); ++i) {
            const QMatrix4x4& w = worlds[i];
            // The entry holds only the top three rows, so the bottom row of each world matrix is
            // taken as 0 0 0 1.
            rows[i].row0 = w.row(0);
            rows[i].row1 = w.row(1);
            rows[i].row2 = w.row(2);
            rows[i].color = QVector4D(1, 1, 1, 1); // white: the material's colour stands as it is
            rows[i].instanceData = QVector4D();
        }
        static_cast<SceneInstanceTable*>(table)->setTable(std::move(data), int(worlds.size()));
    }
};

} // namespace
} // namespace tavix

// The interface this module serves. A module built for another one (the tests build one) is
// told apart by it.
#ifndef TAVIX_SCENE3D_MODULE_INTERFACE
#define TAVIX_SCENE3D_MODULE_INTERFACE tavix::scene3DInterfaceVersion
#endif

// Refuses a program built for another interface. Otherwise it returns the one static Parts, whose
// constructor sets the OpenGL graphics API.
extern "C" Q_DECL_EXPORT const tavix::Scene3DParts* tavixScene3DEntry(int interfaceVersion, QString* refusal)
{
    // A build can define TAVIX_SCENE3D_MODULE_INTERFACE to serve another number. If it serves 2
    // while the program asks for 3, this returns null with the refusal filled.
    constexpr int served = TAVIX_SCENE3D_MODULE_INTERFACE;
    if (interfaceVersion != served) {
        if (refusal)
            *refusal = QStringLiteral("the module serves interface %1, the program needs interface %2")
                           .arg(QString::number(served), QString::number(interfaceVersion));
        return nullptr;
    }
    // Made on the first accepted call only, so the graphics API is set only once a program has
    // really loaded the module.
    static const tavix::Parts parts;
    return &parts;
}
