#pragma once
// One node of the scene graph (scene.h): its transform, its geometry, light or camera and its
// children, with the hit test against the triangles the view draws.

#include "scene/geometry.h"

#include <QColor>
#include <QMatrix4x4>
#include <QString>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavix {

// An omni light: shines from its node's position in every direction, without falling off.
// Lights and cameras are values handed to a node with setLight() / setCamera(): a view notices a
// new one, not a change made afterwards to the object a node already holds.
struct Light {
    QColor color = QColor(255, 255, 255);
};

struct Camera {
    double zNear = 1;
    double zFar = 100;
    double fieldOfView = 60; // vertical, degrees
};

class Scene;
class SceneNode;

// One place where a segment meets a surface.
struct SceneHit {
    SceneNode* node = nullptr;
    QVector3D worldCoordinates;
    float fraction = 0; // 0 at the segment's start, 1 at its end
};

struct HitTestOptions {
    bool includeHidden = true;    // also search hidden nodes and their subtrees
    bool backFaceCulling = false; // skip faces turned away from the segment (not double-sided ones)
};

// One node of the tree. Its local transform is translation(position) * rotation(euler) *
// scale * inverse(pivot): the pivot moves the node's content before it is turned and placed.
// The Euler angles turn first about z (roll), then about y (yaw), then about x (pitch).
class SceneNode : public std::enable_shared_from_this<SceneNode> {
public:
    static std::shared_ptr<SceneNode> make(QString name = {}, std::shared_ptr<Geometry> geometry = {});
    ~SceneNode();
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    const QString& name() const { return name_; }
    void setName(QString n);
    const std::shared_ptr<Geometry>& geometry() const { return geometry_; }
    void setGeometry(std::shared_ptr<Geometry> g);
    QVector3D position() const { return position_; }
    void setPosition(QVector3D p);
    QVector3D eulerAngles() const { return euler_; }
    void setEulerAngles(QVector3D radians);
    QVector3D scale() const { return scale_; }
    void setScale(QVector3D s);
    QMatrix4x4 pivot() const { return pivot_; }
    void setPivot(const QMatrix4x4& m);
    bool isHidden() const { return hidden_; }
    void setHidden(bool h);
    const std::shared_ptr<Light>& light() const { return light_; }
    void setLight(std::shared_ptr<Light> l);
    const std::shared_ptr<Camera>& camera() const { return camera_; }
    void setCamera(std::shared_ptr<Camera> c);

    // Turns the node so that its -z axis points at target and its y axis lies in the plane of that
    // direction and up. Looking straight along up takes the node's current y axis instead; a target
    // at the node's own world position leaves the node as it is.
    void lookAt(QVector3D target, QVector3D up);

    const std::vector<std::shared_ptr<SceneNode>>& childNodes() const { return children_; }
    SceneNode* parent() const { return parent_; }
    // Appends at the end; a node that has a parent leaves it first.
    void addChildNode(const std::shared_ptr<SceneNode>& child);
    // Puts `replacement` in the place of the child `old`, which leaves this node; the order of the
    // children decides how faces in one plane are drawn. Nothing when `old` is no child of this
    // node.
    void replaceChildNode(const std::shared_ptr<SceneNode>& old, const std::shared_ptr<SceneNode>& replacement);
    void removeFromParentNode();
    // The first node of that name, depth first in child order (this node itself not included).
    std::shared_ptr<SceneNode> childNodeWithName(const QString& name, bool recursively) const;
    // A copy of this node and its subtree, without parent, sharing geometries, materials, lights
    // and cameras.
    std::shared_ptr<SceneNode> clone() const;

    // Every surface of this node and its subtree that the segment from `from` to `to` (in this
    // node's coordinates) crosses, nearest first.
    std::vector<SceneHit> hitTestWithSegment(QVector3D from, QVector3D to, const HitTestOptions& options = {});

    QMatrix4x4 localTransform() const;
    QMatrix4x4 worldTransform() const;
    QVector3D worldPosition() const;
    // The world-space box around this node's geometry (and its visible or hidden descendants' when
    // asked); nothing when there is no geometry.
    std::optional<std::pair<QVector3D, QVector3D>> worldBounds(bool includeChildren) const;

    Scene* scene() const;

private:
    SceneNode() = default;
    void touch();
    QString name_;
    std::shared_ptr<Geometry> geometry_;
    QVector3D position_;
    QVector3D euler_;
    QVector3D scale_{1, 1, 1};
    QMatrix4x4 pivot_;
    bool hidden_ = false;
    std::shared_ptr<Light> light_;
    std::shared_ptr<Camera> camera_;
    std::vector<std::shared_ptr<SceneNode>> children_;
    SceneNode* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on the root node of a scene only
    friend class Scene;
};

// Rotation matrix of a node's Euler angles (radians): Rx(pitch) * Ry(yaw) * Rz(roll), roll applied first.
QMatrix4x4 eulerRotation(QVector3D radians);
// The Euler angles of a pure rotation matrix, the inverse of eulerRotation().
QVector3D eulerAnglesOf(const QMatrix4x4& rotation);

} // namespace tavix
