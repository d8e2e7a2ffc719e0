#include "mesh_tool/meshAssets.h"

namespace tavix {

namespace {

std::shared_ptr<Scene> makeFlatBuilding()
{
    auto scene = std::make_shared<Scene>();
    const auto& root = scene->rootNode();

    // The building first: the tools take the root's first child as their building.
    auto building = SceneNode::make(QStringLiteral("building"), Geometry::box(50000, 15000, 50000));
    building->setPosition(QVector3D(0, 7501, 0));
    root->addChildNode(building);

    for (const char* name : {"cone1", "cone2"}) {
        auto geometry = Geometry::cone(0, 10000, 10000);
        geometry->firstMaterial()->setDiffuse(QColor(0, 200, 255));
        geometry->firstMaterial()->setTransparency(0.3);
        auto cone = SceneNode::make(QString::fromLatin1(name), geometry);
        cone->setHidden(true);
        root->addChildNode(cone);
    }

    // A ground wide enough for the largest building and its surroundings; its top is y = 0.
    auto ground = Geometry::box(400000, 200, 400000);
    ground->firstMaterial()->setDiffuse(QColor(96, 112, 88));
    ground->firstMaterial()->setLightingModel(LightingModel::lambert);
    auto groundNode = SceneNode::make(QStringLiteral("ground"), ground);
    groundNode->setPosition(QVector3D(0, -100, 0));
    root->addChildNode(groundNode);

    for (QVector3D p : {QVector3D(-120000, 150000, 90000), QVector3D(150000, 120000, -60000)}) {
        auto light = SceneNode::make(QStringLiteral("light"));
        light->setLight(std::make_shared<Light>());
        light->setPosition(p);
        root->addChildNode(light);
    }

    auto camera = SceneNode::make(QStringLiteral("camera"));
    // Far enough for the largest building the page allows (100 x 50 x 20 m) to fit whole.
    camera->setCamera(std::make_shared<Camera>(Camera{100, 2000000, 50}));
    camera->setPosition(QVector3D(95000, 90000, 125000));
    camera->lookAt(QVector3D(0, 4000, 0), QVector3D(0, 1, 0));
    root->addChildNode(camera);
    return scene;
}

} // namespace

std::shared_ptr<Scene> loadMeshSceneAsset(const QString& name)
{
    if (name == QLatin1String("flatBuilding.scn"))
        return makeFlatBuilding();
    return nullptr;
}

} // namespace tavix
