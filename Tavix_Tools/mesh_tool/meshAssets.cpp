#include "mesh_tool/meshAssets.h"

#include "tool_parts/toolAssets.h"

namespace tavix {

std::shared_ptr<Scene> loadMeshSceneAsset(const QString& name)
{
    if (name != QLatin1String("flatBuilding.scn"))
        return nullptr;
    auto scene = makeFlatBuildingScene();
    const auto& root = scene->rootNode();
    for (const char* cone : {"cone1", "cone2"}) {
        // The asset is built in code together with this tool: a missing cone is a program fault.
        auto node = root->childNodeWithName(QString::fromLatin1(cone), true);
        Q_ASSERT(node);
        node->setHidden(true);
    }
    if (auto camera = root->childNodeWithName(QStringLiteral("camera"), true)) {
        // Far enough for the largest building the page allows (100 x 50 x 20 m) to fit whole.
        camera->setCamera(std::make_shared<Camera>(Camera{100, 2000000, 50}));
        camera->setPosition(QVector3D(95000, 90000, 125000));
        camera->lookAt(QVector3D(0, 4000, 0), QVector3D(0, 1, 0));
    }
    return scene;
}

} // namespace tavix
