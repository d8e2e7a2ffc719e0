#include "scene/blockNode.h"

namespace tavix {

namespace {
std::shared_ptr<Material> roofMaterial()
{
    auto m = std::make_shared<Material>();
    m->setDiffuse(roofBrown());
    // The roof is an open shell seen from inside as well (through the gable ends).
    m->setDoubleSided(true);
    return m;
}

std::shared_ptr<Geometry> gabledRoof(const BlockNodeValues& b)
{
    const float L = float(b.length), W = float(b.width), g = float(b.gableHeight);
    const float l1 = float(b.offsetL1), l2 = float(b.offsetL2), w = float(b.offsetW);
    // The views show a point of the roof's frame at plan (z, W - x), so each ridge end stands
    // where the plan and the collection areas put it: unturned from (l1, w) to (L - l2, w), turned
    // from (L - w, l1) to (L - w, W - l2) in plan metres from the block's corner.
    std::vector<QVector3D> v;
    if (!b.roofRotate90)
        v = {{0, 0, 0}, {W - w, g, l1}, {W, 0, 0}, {0, 0, L}, {W - w, g, L - l2}, {W, 0, L}};
    else
        v = {{W, 0, 0}, {W - l1, g, L - w}, {W, 0, L}, {0, 0, 0}, {l2, g, L - w}, {0, 0, L}};
    // One triangle list serves both ridge directions (the turned prism is the unturned one turned
    // a quarter round, so every triangle keeps its winding): the ends, the slopes, the base and
    // one triangle inside the prism.
    std::vector<std::uint16_t> idx = {0, 1, 2, 0, 5, 3, 0, 2, 5, 0, 3, 4, 4, 1, 0, 0, 2, 4, 5, 4, 3, 2, 1, 4, 2, 4, 5};
    return Geometry::mesh(std::move(v), std::move(idx));
}
} // namespace

QColor roofBrown()
{
    return QColor::fromRgbF(0.6f, 0.4f, 0.2f, 1.0f);
}

std::shared_ptr<SceneNode> makeBlockNode(const BlockNodeValues& b)
{
    std::shared_ptr<SceneNode> body;
    if (b.radius > 0)
        body = SceneNode::make({}, Geometry::cylinder(b.radius, b.height));
    else
        body = SceneNode::make({}, Geometry::box(b.width, b.height, b.length, 0));

    // A roof of no height is flat whatever kind was stored for it.
    const BlockRoofKind kind = b.gableHeight == 0 ? BlockRoofKind::flat : b.roofType;
    // A pyramid is a ridge whose ends meet at the apex: the same prism draws it, its two ridge
    // vertices at the point that the collection areas grow their zone from.
    if (kind == BlockRoofKind::gabled || kind == BlockRoofKind::pyramid) {
        auto geometry = gabledRoof(b);
        geometry->setFirstMaterial(roofMaterial());
        auto roof = SceneNode::make({}, std::move(geometry));
        roof->setPosition(QVector3D(float(-b.width / 2), float(b.height / 2), float(-b.length / 2)));
        body->addChildNode(roof);
    } else if (kind == BlockRoofKind::cone) {
        auto geometry = Geometry::cone(0, b.radius, b.gableHeight);
        geometry->setFirstMaterial(roofMaterial());
        auto roof = SceneNode::make({}, std::move(geometry));
        roof->setPosition(QVector3D(0, float(b.height / 2 + b.gableHeight / 2), 0));
        body->addChildNode(roof);
    }
    return body;
}

} // namespace tavix
