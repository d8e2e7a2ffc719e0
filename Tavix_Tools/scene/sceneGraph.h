#pragma once
// The neutral 3D scene graph that the building views and the LPS tools build their models in.
// It knows nothing of rendering: the Quick 3D view (sceneView.h) flattens it and draws it, and the
// tests read it directly. Lengths are whatever the caller works in (metres or millimetres); angles
// are radians; y points up.
//
// Geometries and materials are shared by pointer: a clone of a node shares them with the node it
// was made from, so recolouring a prototype's material recolours every clone, and the view draws
// all nodes of one shared opaque geometry as one instanced model.

#include <QColor>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QVector3D>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tavix {

// Bumps the revision of every graph change that is not tied to one scene (materials, geometries,
// nodes outside a scene) and tells listeners once per turn of the event loop.
class SceneChangeHub : public QObject {
    Q_OBJECT
public:
    static SceneChangeHub& instance();
    static std::uint64_t revision();
    // Records a change; changed() follows from the event loop, once for any number of changes.
    static void note();

signals:
    void changed();

private:
    SceneChangeHub() = default;
    bool pending_ = false;
};

enum class LightingModel { blinn, lambert, constant };
enum class TransparencyMode { aOne, singleLayer };

// What a surface looks like. Colours are sRGB; transparency 1 is opaque, 0 invisible.
// The Quick 3D view draws every translucent surface sorted and without depth writes, whatever
// transparencyMode and writesToDepthBuffer say, and lights every lit surface per pixel; the three
// values are kept for the models that set them.
class Material {
public:
    QColor diffuse() const { return diffuse_; }
    void setDiffuse(const QColor& c);
    // Applied on top of the lit colour; none leaves it as it is.
    std::optional<QColor> multiply() const { return multiply_; }
    void setMultiply(std::optional<QColor> c);
    LightingModel lightingModel() const { return lighting_; }
    void setLightingModel(LightingModel m);
    bool isDoubleSided() const { return doubleSided_; }
    void setDoubleSided(bool on);
    double transparency() const { return transparency_; }
    void setTransparency(double t);
    TransparencyMode transparencyMode() const { return transparencyMode_; }
    void setTransparencyMode(TransparencyMode m);
    bool writesToDepthBuffer() const { return writesDepth_; }
    void setWritesToDepthBuffer(bool on);
    bool isLitPerPixel() const { return litPerPixel_; }
    void setLitPerPixel(bool on);

    // The colour a lit surface is drawn with: diffuse times multiply.
    QColor effectiveColor() const;
    bool isTranslucent() const { return transparency_ < 1.0; }
    std::uint64_t revision() const { return revision_; }

private:
    void touch();
    QColor diffuse_ = QColor(255, 255, 255);
    std::optional<QColor> multiply_;
    LightingModel lighting_ = LightingModel::blinn;
    bool doubleSided_ = false;
    double transparency_ = 1.0;
    TransparencyMode transparencyMode_ = TransparencyMode::aOne;
    bool writesDepth_ = true;
    bool litPerPixel_ = true;
    std::uint64_t revision_ = 0;
};

struct BoxShape {
    double width = 1, height = 1, length = 1, chamferRadius = 0;
};
struct CylinderShape {
    double radius = 0.5, height = 1;
    int radialSegmentCount = 48, heightSegmentCount = 1;
};
struct ConeShape {
    double topRadius = 0, bottomRadius = 0.5, height = 1;
    int radialSegmentCount = 48, heightSegmentCount = 1;
};
struct TriangleMeshShape {
    std::vector<QVector3D> vertices;
    std::vector<std::uint16_t> indices; // triangle list
};
using GeometryShape = std::variant<BoxShape, CylinderShape, ConeShape, TriangleMeshShape>;

// A shape centred on its node (box, cylinder, cone) or given in the node's frame (triangle mesh),
// with its first material. Every geometry starts with a white default material of its own.
class Geometry {
public:
    explicit Geometry(GeometryShape shape);
    static std::shared_ptr<Geometry> box(double width, double height, double length, double chamferRadius = 0);
    static std::shared_ptr<Geometry> cylinder(double radius, double height);
    static std::shared_ptr<Geometry> cone(double topRadius, double bottomRadius, double height);
    static std::shared_ptr<Geometry> mesh(std::vector<QVector3D> vertices, std::vector<std::uint16_t> indices);

    const GeometryShape& shape() const { return shape_; }
    // Segment counts of a cylinder or cone (ignored by the other shapes); at least 3 and 1.
    void setRadialSegmentCount(int n);
    void setHeightSegmentCount(int n);

    const std::shared_ptr<Material>& firstMaterial() const { return material_; }
    void setFirstMaterial(std::shared_ptr<Material> m);

    // The extent of the shape in its node's frame.
    QVector3D boundsMin() const;
    QVector3D boundsMax() const;
    // Equal for two geometries whose drawn shape is the same (the view reuses its buffers by it).
    std::uint64_t contentKey() const;
    std::uint64_t revision() const { return revision_; }

private:
    std::pair<QVector3D, QVector3D> bounds() const;
    GeometryShape shape_;
    std::shared_ptr<Material> material_;
    std::uint64_t revision_ = 0;
    mutable std::optional<std::uint64_t> key_;
};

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
    bool includeHidden = true; // also search hidden nodes and their subtrees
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

// A tree under one root node, with a revision that grows on every change inside the tree.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::shared_ptr<SceneNode>& rootNode() const { return root_; }
    std::uint64_t revision() const { return revision_; }
    void noteChange();

private:
    std::shared_ptr<SceneNode> root_;
    std::uint64_t revision_ = 0;
};

// Rotation matrix of a node's Euler angles (radians): Rx(pitch) * Ry(yaw) * Rz(roll), roll applied first.
QMatrix4x4 eulerRotation(QVector3D radians);
// The Euler angles of a pure rotation matrix, the inverse of eulerRotation().
QVector3D eulerAnglesOf(const QMatrix4x4& rotation);

} // namespace tavix
