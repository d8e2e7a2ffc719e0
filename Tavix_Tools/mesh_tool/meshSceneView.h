#pragma once
// The 3D view of the mesh-method tool's page: a scene view that reports the clicks it sees on the
// standard output and passes them on to the camera control.

#include "mesh_tool/meshFlatSceneObjects.h"
#include "scene/sceneView.h"

#include <QPointer>

namespace tavix {

// The scene view of the mesh tool. It keeps the tool's model for its mouse handlers, which only
// write diagnostic lines to the standard output (what was clicked and the model's dimensions);
// the clicks go on to the camera control as in every scene view.
class MeshSceneView : public SceneView {
    Q_OBJECT
public:
    explicit MeshSceneView(QWidget* parent = nullptr);

    MeshFlatSceneObjects* object() const { return object_; }
    void setObject(MeshFlatSceneObjects* object);

signals:
    void objectChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportLeftClick(QPointF point) const;
    void reportRightClick(QPointF point) const;
    QPointer<MeshFlatSceneObjects> object_;
};

} // namespace tavix
