/*
 * Builds and rebuilds the mesh method's 3D content on a flat-roof building: the building box, the
 * roof mesh of conductors, the down-conductors on the walls and their holders, all in millimetres
 * with the building centred on x and z, x across the width and z along the length. The counts and
 * spacings come from the building's sizes in metres and the class's mesh size and down-conductor
 * distance, with whole-number steps forgiving floating-point error. setBuildingSize reshapes the
 * box, removes everything drawn before and draws again; the holder nodes are cloned from three
 * prototypes whose angles are set just before each cloning run.
 */
#include "mesh_tool/meshFlatSceneObjects.h"

#include "mesh_tool/meshAssets.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "tool_parts/toolAssets.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavix {

namespace {

// The sizes and spacings are decimal millimetres held in binary doubles, so a quotient that is a
// whole number on paper can come out a hair above it (4.2 / 6 * 1000 = 700.0000000000001) and be
// rounded up by a whole millimetre or a whole holder. Whole-number steps therefore forgive an
// error far below any real difference of these quantities.
double tolerance(double x)
{
    return 1e-9 * std::max(1.0, std::abs(x));
}

std::int64_t wholeUp(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Subtracting the tolerance keeps 700.0000000000001 at 700 rather than 701; non-finite input
    // gives 0.
    return std::int64_t(std::ceil(x - tolerance(x)));
}

std::int64_t wholeDown(double x)
{
    if (!std::isfinite(x))
        return 0;
    return std::int64_t(std::floor(x + tolerance(x)));
}

// To the millimetre, halves away from zero.
double round3(double x)
{
    // For example 8.3333 becomes 8.333, and 0.0005 becomes 0.001.
    return std::round(x * 1000) / 1000;
}

// Up to the millimetre.
double ceil3(double x)
{
    return double(wholeUp(x * 1000)) / 1000;
}

// A holder spacing for a span s: the span divided into ceil(s / 1 m + 1) parts, rounded up.
double holderSpacing(double s)
{
    // Worked through, for s = 8.333 with the 1 m of the comment above: 8.333 + 1 = 9.333, up to 10
    // parts, 0.8333 each, up to 0.834.
    return ceil3(s / double(wholeUp(s / MeshFlatSceneObjects::holderMaxDistanceH + 1)));
}

// The conductors are red as on the protection-angle tools' pages.
const QColor conductorRed = toolColors::red();
const QColor holderBlack(0, 0, 0);
const QColor holderDarkGray(85, 85, 85);
const QColor buildingLightGray(170, 170, 170);

constexpr float halfPi = std::numbers::pi_v<float> / 2;

} // namespace

MeshFlatSceneObjects::MeshFlatSceneObjects(std::shared_ptr<Scene> scene, int /*rodNumber*/, QObject* parent)
    : Observable(parent)
    , scene_(std::move(scene))
{
    // Without a scene the tool's own asset is loaded, whose first root child is the building.
    if (!scene_)
        scene_ = loadMeshSceneAsset(QStringLiteral("flatBuilding.scn"));
    // A scene without a building node gets one, so that the tool still shows its mesh.
    const auto& root = scene_->rootNode();
    if (root->childNodes().empty()) {
        printError(systemLocalizedString("console.meshSceneWithoutBuilding"));
        root->addChildNode(SceneNode::make(QStringLiteral("building")));
    }
    // The first root child is taken as the building node; its geometry is replaced in
    // setBuildingSize.
    buildingNode_ = root->childNodes().front();

    auto cone = Geometry::cone(60, 100, xr35H);
    cone->firstMaterial()->setDiffuse(holderBlack);
    xr35Node_ = SceneNode::make(QStringLiteral("HXR35"), cone);

    auto box = Geometry::box(12, xr35H, 40, 0.5);
    box->firstMaterial()->setDiffuse(holderDarkGray);
    xr37Node_ = SceneNode::make(QStringLiteral("HXR37"), box);

    // HXR31 is the HXR37 box turned a quarter turn about z, used for the wall holders.
    xr31Node_ = xr37Node_->clone();
    xr31Node_->setName(QStringLiteral("HXR31"));
    xr31Node_->setEulerAngles(QVector3D(0, 0, halfPi));

    setBuildingSize();
}

std::int64_t MeshFlatSceneObjects::wmNumberLength() const
{
    // Number of mesh cells along the length; for a length of 25 and a mesh size of 10,
    // wholeUp(2.5) gives 3, so wmSizeLength is round3(25 / 3) = 8.333.
    return wholeUp(buildingLength_ / double(meshClass::meshSizeOf(lpsClass_)));
}

std::int64_t MeshFlatSceneObjects::wmNumberWidth() const
{
    return wholeUp(buildingWidth_ / double(meshClass::meshSizeOf(lpsClass_)));
}

std::int64_t MeshFlatSceneObjects::dcNumberLength() const
{
    return wholeUp(buildingLength_ / double(meshClass::downDistanceOf(lpsClass_)));
}

std::int64_t MeshFlatSceneObjects::dcNumberWidth() const
{
    return wholeUp(buildingWidth_ / double(meshClass::downDistanceOf(lpsClass_)));
}

double MeshFlatSceneObjects::wmSizeLength() const
{
    return round3(buildingLength_ / double(wmNumberLength()));
}

double MeshFlatSceneObjects::wmSizeWidth() const
{
    return round3(buildingWidth_ / double(wmNumberWidth()));
}

double MeshFlatSceneObjects::dcSizeLength() const
{
    return round3(buildingLength_ / double(dcNumberLength()));
}

double MeshFlatSceneObjects::dcSizeWidth() const
{
    return round3(buildingWidth_ / double(dcNumberWidth()));
}

double MeshFlatSceneObjects::holderDistanceLH() const
{
    // Spacing of the holders on the lines running along the length, derived from the cell size of
    // that direction.
    return holderSpacing(wmSizeLength());
}

double MeshFlatSceneObjects::holderDistanceWH() const
{
    return holderSpacing(wmSizeWidth());
}

double MeshFlatSceneObjects::holderDistanceV() const
{
    // Up the walls the holders keep the spacing of the roof lines along the length.
    return holderSpacing(wmSizeLength());
}

std::int64_t MeshFlatSceneObjects::hxr35Count() const
{
    const std::int64_t nLH = wholeUp(buildingLength_ / holderDistanceLH());
    const std::int64_t nWH = wholeUp(buildingWidth_ / holderDistanceWH());
    // HXR35 cones sit on the inner mesh lines only: each of the wmNumberLength - 1 inner lines
    // across the width carries nWH, each inner line along the length nLH.
    return nWH * (wmNumberLength() - 1) + nLH * (wmNumberWidth() - 1);
}

std::int64_t MeshFlatSceneObjects::hxr37Count() const
{
    // HXR37 boxes sit on the four edge lines of the mesh: two along the length, two across the
    // width.
    return wholeUp(buildingLength_ / holderDistanceLH()) * 2 + wholeUp(buildingWidth_ / holderDistanceWH()) * 2;
}

std::int64_t MeshFlatSceneObjects::hxr31Count() const
{
    const std::int64_t nV = wholeUp(buildingHeight_ / holderDistanceV());
    // nV holders on each down-conductor: nL + 1 on each long wall and nW - 1 on each short wall,
    // as drawDownConductors lays them out.
    return nV * (2 * (dcNumberLength() + 1) + 2 * (dcNumberWidth() - 1));
}

std::int64_t MeshFlatSceneObjects::welmoCount() const
{
    const std::int64_t across = wholeUp(buildingWidth_ + 0.2);
    const std::int64_t along = wholeUp(buildingLength_ + 0.2);
    const std::int64_t down = wholeUp(buildingHeight_ + 0.6);
    // Each conductor's length rounded up to a whole number (lines drawn 0.2 longer than the roof,
    // down-conductors counted 0.6 longer than the wall) times the number of such lines.
    return across * (wmNumberLength() + 1) + along * (wmNumberWidth() + 1) + down * (dcNumberLength() + 1) * 2
           + down * (dcNumberWidth() - 1) * 2;
}

std::int64_t MeshFlatSceneObjects::ytekCount() const
{
    // One per crossing of the mesh lines, (wmNumberWidth + 1) x (wmNumberLength + 1), plus a term
    // from the two down-conductor numbers.
    return (wmNumberWidth() + 1) * (wmNumberLength() + 1) + (dcNumberLength() + 1) * 2 + dcNumberWidth() * 2;
}

void MeshFlatSceneObjects::setBuildingSize()
{
    const double L = buildingLength_, W = buildingWidth_, H = buildingHeight_;
    auto box = Geometry::box(W * 1000, H * 1000, L * 1000, 0);
    box->firstMaterial()->setMultiply(buildingLightGray);
    buildingNode_->setGeometry(box);
    // The box is centred on its node, so raising it by half its height plus 1 mm stands its base
    // just above y = 0.
    buildingNode_->setPosition(QVector3D(0, float(H * 1000 / 2 + 1), 0));

    // Removing and clearing what the last call drew keeps repeated calls from piling up lines and
    // holders.
    for (const auto& n : conductors_)
        n->removeFromParentNode();
    for (const auto& n : elements_)
        n->removeFromParentNode();
    conductors_.clear();
    elements_.clear();

    // A building of no size (or of no finite size) has no mesh to draw.
    const bool drawable = std::isfinite(L) && std::isfinite(W) && std::isfinite(H) && L > 0 && W > 0 && H > 0;
    if (!drawable)
        return;
    // Down-conductors are drawn before the mesh; both add to the same scene root.
    drawDownConductors();
    DrawMesh();
}

void MeshFlatSceneObjects::addConductor(const std::shared_ptr<Geometry>& g, QVector3D position, QVector3D euler)
{
    auto node = SceneNode::make(QStringLiteral("conductor"), g);
    node->setPosition(position);
    node->setEulerAngles(euler);
    conductors_.push_back(node);
    // The node is kept in conductors_ so the next setBuildingSize can take it out again.
    scene_->rootNode()->addChildNode(node);
}

void MeshFlatSceneObjects::addHolder(const std::shared_ptr<SceneNode>& prototype, QVector3D position)
{
    auto node = prototype->clone();
    node->setPosition(position);
    elements_.push_back(node);
    scene_->rootNode()->addChildNode(node);
}

void MeshFlatSceneObjects::drawDownConductors()
{
    const double L = buildingLength_, W = buildingWidth_, H = buildingHeight_;
    // 100 mm longer than the wall and centred at yMid, the line runs from y = 0 to H * 1000 + 100,
    // the height of the roof lines.
    auto line = Geometry::cylinder(conductorRadius, H * 1000 + 100);
    line->firstMaterial()->setDiffuse(conductorRed);

    const float yMid = float(H * 500 + 50);
    const double vSpacing = holderDistanceV() * 1000;
    // Holders are spaced vSpacing apart starting half a spacing up; for H = 10 and a spacing of
    // 0.834, wholeDown(11.99) gives 11 holders, at 417, 1251 and so on up to 8757 mm.
    const std::int64_t perConductor = wholeDown(H / holderDistanceV());
    auto holderY = [&](std::int64_t j) { return float(vSpacing / 2 + double(j) * vSpacing); };

    // Walls along the length: both ends included, the four corners among them.
    const std::int64_t nL = dcNumberLength();
    const double stepL = dcSizeLength() * 1000;
    // The long-wall conductors stand 100 mm outside the building's side faces at x = ±W * 500.
    const float xOut = float(W * 500 + 100);
    const float xHolder = float(W * 500 + 100 - xr35H / 2);
    for (std::int64_t i = 0; i <= nL; ++i) {
        const float z = float(-L * 500 + double(i) * stepL);
        addConductor(line, QVector3D(xOut, yMid, z), {});
        addConductor(line, QVector3D(-xOut, yMid, z), {});
        // The prototype's angle is set before the cloning loop because each clone copies the
        // angles the prototype has at that moment.
        QVector3D e = xr31Node_->eulerAngles();
        e.setX(0);
        xr31Node_->setEulerAngles(e);
        for (std::int64_t j = 0; j < perConductor; ++j) {
            addHolder(xr31Node_, QVector3D(xHolder, holderY(j), z));
            addHolder(xr31Node_, QVector3D(-xHolder, holderY(j), z));
        }
    }

    // Walls across the width: the corners are already taken by the walls along the length.
    const std::int64_t nW = dcNumberWidth();
    const double stepW = dcSizeWidth() * 1000;
    const float zOut = float(L * 500 + 100);
    const float zHolder = float(L * 500 + xr35H / 2);
    // Starting at 1 and stopping at nW - 1 leaves out the corner positions, which the loop above
    // has drawn.
    for (std::int64_t i = 1; i <= nW - 1; ++i) {
        const float x = float(-W * 500 + double(i) * stepW);
        addConductor(line, QVector3D(x, yMid, zOut), {});
        addConductor(line, QVector3D(x, yMid, -zOut), {});
        QVector3D e = xr31Node_->eulerAngles();
        // A quarter turn about x faces the holders on the short walls the other way than those on
        // the long walls.
        e.setX(halfPi);
        xr31Node_->setEulerAngles(e);
        for (std::int64_t j = 0; j < perConductor; ++j) {
            addHolder(xr31Node_, QVector3D(x, holderY(j), zHolder));
            addHolder(xr31Node_, QVector3D(x, holderY(j), -zHolder));
        }
    }
}

void MeshFlatSceneObjects::DrawMesh()
{
    const double L = buildingLength_, W = buildingWidth_, H = buildingHeight_;
    // The roof lines run 100 mm above the roof, and the holders stand on it, their centre half a
    // holder's height above it.
    const float yLine = float(H * 1000 + 100);
    const float yHolder = float(H * 1000 + xr35H / 2 + 1);

    // Lines across the width (parallel to x), one shared geometry.
    auto across = Geometry::cylinder(conductorRadius, W * 1000 + 200);
    across->firstMaterial()->setDiffuse(conductorRed);
    const std::int64_t nLength = wmNumberLength();
    const double cellL = wmSizeLength() * 1000;
    const double spacingW = holderDistanceWH() * 1000;
    const std::int64_t lastAcross = wholeDown(W / holderDistanceWH());
    for (std::int64_t i = 0; i <= nLength; ++i) {
        const float z = float(-L * 500 + double(i) * cellL);
        addConductor(across, QVector3D(0, yLine, z), QVector3D(0, 0, halfPi));
        QVector3D e = xr37Node_->eulerAngles();
        e.setY(0);
        xr37Node_->setEulerAngles(e);
        // The first and last lines across are mesh edges and get HXR37 boxes; inner lines get
        // HXR35 cones.
        const auto& proto = (i == 0 || i == nLength) ? xr37Node_ : xr35Node_;
        for (std::int64_t j = 0; j <= lastAcross; ++j)
            addHolder(proto, QVector3D(float(-W * 500 + spacingW / 2 + double(j) * spacingW), yHolder, z));
    }

    // Lines along the length (parallel to z).
    auto along = Geometry::cylinder(conductorRadius, L * 1000 + 200);
    along->firstMaterial()->setDiffuse(conductorRed);
    const std::int64_t nWidth = wmNumberWidth();
    const double cellW = wmSizeWidth() * 1000;
    const double spacingL = holderDistanceLH() * 1000;
    const std::int64_t lastAlong = wholeDown(L / holderDistanceLH());
    for (std::int64_t i = 0; i <= nWidth; ++i) {
        const float x = float(-W * 500 + double(i) * cellW);
        addConductor(along, QVector3D(x, yLine, 0), QVector3D(halfPi, 0, 0));
        QVector3D e = xr37Node_->eulerAngles();
        // Turning the box prototype a quarter turn about y aligns it with lines that run along the
        // length.
        e.setY(halfPi);
        xr37Node_->setEulerAngles(e);
        const auto& proto = (i == 0 || i == nWidth) ? xr37Node_ : xr35Node_;
        for (std::int64_t j = 0; j <= lastAlong; ++j)
            addHolder(proto, QVector3D(x, yHolder, float(-L * 500 + spacingL / 2 + double(j) * spacingL)));
    }
}

} // namespace tavix
