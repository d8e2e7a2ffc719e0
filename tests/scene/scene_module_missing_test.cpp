// A 3D module that cannot be loaded (a broken installation) must not take the open documents with
// it: the views stay black, the reason is printed once, and everything else goes on.
#include "scene/scene3dParts.h"
#include "scene/sceneView.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

TEST(SceneModuleMissing, ViewsStayBlackAndTheReasonIsPrintedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    scene3DModulePlaces() = {dir.filePath(QStringLiteral("tavix_scene3d.so"))};

    testing::internal::CaptureStderr();
    auto scene = std::make_shared<Scene>();
    scene->rootNode()->addChildNode(SceneNode::make("holder", Geometry::box(2, 2, 2)));
    SceneView first;
    first.resize(200, 100);
    first.setScene(scene);
    first.show();
    SceneView second;
    second.setScene(scene);
    QCoreApplication::processEvents();
    scene->rootNode()->addChildNode(SceneNode::make("more", Geometry::box(1, 1, 1)));
    QCoreApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();

    const auto message = err.find("ERROR: scene view: the 3D module could not be loaded");
    ASSERT_NE(message, std::string::npos) << err;
    EXPECT_EQ(err.find("ERROR: scene view: the 3D module", message + 1), std::string::npos) << "printed once";
    EXPECT_NE(err.find(dir.filePath(QStringLiteral("tavix_scene3d.so")).toStdString()), std::string::npos)
        << "names where it looked";
    const QImage image = first.grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(200, 100));
    EXPECT_EQ(image.pixel(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(first.stats().plainModels + first.stats().instancedModels, 0);
    EXPECT_NE(first.quickWindow(), nullptr);
}
