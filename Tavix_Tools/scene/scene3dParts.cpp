// The Quick 3D module of the scene view (see scene3dParts.h). Linked with Qt Quick, Qt Quick 3D and
// Qt's widgets, and nothing of the application.
#include "scene/scene3dParts.h"
#include "scene/quickImageWidget.h"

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
    void setTable(QByteArray data, int count)
    {
        if (count == count_ && data == data_)
            return;
        data_ = std::move(data);
        count_ = count;
        markDirty();
    }

protected:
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

class Surface final : public SceneSurface {
public:
    Surface(QObject* backend, QWidget* parent)
        : widget_(new QuickImageWidget(parent))
    {
        widget_->rootContext()->setContextProperty(QStringLiteral("sceneBackend"), backend);
        widget_->setSource(QUrl(QStringLiteral("qrc:/tavix/scene/SceneView.qml")));
        if (widget_->status() != QuickImageWidget::Status::Ready || !widget_->rootObject()) {
            for (const auto& e : widget_->errors())
                qWarning("ERROR: scene view: %s", qPrintable(e.toString()));
        } else {
            content_ = widget_->rootObject()->findChild<QQuick3DObject*>(QStringLiteral("content"));
        }
        model_ = std::make_unique<QQmlComponent>(widget_->engine(), QUrl(QStringLiteral("qrc:/tavix/scene/SceneModel.qml")));
        light_ = std::make_unique<QQmlComponent>(widget_->engine(), QUrl(QStringLiteral("qrc:/tavix/scene/SceneLight.qml")));
    }
    ~Surface() override
    {
        // The components go before the engine the widget owns.
        model_.reset();
        light_.reset();
        delete widget_;
    }

    QWidget* widget() const override { return widget_; }
    QWindow* quickWindow() const override { return widget_->quickWindow(); }
    QObject* content() const override { return content_; }
    QObject* newModel() const override { return create(*model_); }
    QObject* newLight() const override { return create(*light_); }
    QImage grabFramebuffer() const override { return widget_->grabFramebuffer(); }

private:
    QObject* create(QQmlComponent& component) const
    {
        if (!content_)
            return nullptr;
        QObject* o = component.create(widget_->rootContext());
        auto* node = qobject_cast<QQuick3DObject*>(o);
        if (!node) {
            for (const auto& e : component.errors())
                qWarning("ERROR: scene view: %s", qPrintable(e.toString()));
            delete o;
            return nullptr;
        }
        node->setParent(content_);
        node->setParentItem(content_);
        return node;
    }

    QuickImageWidget* widget_;
    QQuick3DObject* content_ = nullptr;
    std::unique_ptr<QQmlComponent> model_;
    std::unique_ptr<QQmlComponent> light_;
};

class Parts final : public Scene3DParts {
public:
    Parts()
    {
        // Before the first Qt Quick window: the surfaces hand Qt Quick an OpenGL context.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }

    std::unique_ptr<SceneSurface> newSurface(QObject* backend, QWidget* parent) const override
    {
        return std::make_unique<Surface>(backend, parent);
    }

    void setParentNode(QObject* node, QObject* parent) const override
    {
        static_cast<QQuick3DObject*>(node)->setParentItem(static_cast<QQuick3DObject*>(parent));
    }

    QObject* newGeometry(QObject* parent, QByteArray vertices, QByteArray indices, int stride, QVector3D boundsMin,
                         QVector3D boundsMax) const override
    {
        auto* gpu = new QQuick3DGeometry(static_cast<QQuick3DObject*>(parent));
        gpu->setParent(parent);
        gpu->setVertexData(vertices);
        gpu->setIndexData(indices);
        gpu->setStride(stride);
        gpu->setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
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
        QByteArray data(qsizetype(worlds.size() * sizeof(QQuick3DInstancing::InstanceTableEntry)), Qt::Uninitialized);
        auto* rows = reinterpret_cast<QQuick3DInstancing::InstanceTableEntry*>(data.data());
        for (std::size_t i = 0; i < worlds.size(); ++i) {
            const QMatrix4x4& w = worlds[i];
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

extern "C" Q_DECL_EXPORT const tavix::Scene3DParts* tavixScene3DParts()
{
    static const tavix::Parts parts;
    return &parts;
}
