// A display without OpenGL (Qt's OpenGL switched off for it): the 3D module loads, but the views
// say that 3D cannot be shown for want of OpenGL, and the reason is printed once.
#include "platform/localization.h"
#include "scene/sceneView.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace tavix;

TEST(SceneWithoutOpenGL, TheViewsSaySoAndTheReasonIsPrintedOnce)
{
    ASSERT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), "none");
    testing::internal::CaptureStderr();
    auto scene = std::make_shared<Scene>();
    scene->rootNode()->addChildNode(SceneNode::make("holder", Geometry::box(2, 2, 2)));
    SceneView first;
    first.resize(500, 300);
    first.setScene(scene);
    first.show();
    SceneView second;
    second.resize(500, 300);
    second.setScene(scene);
    second.show();
    QCoreApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();

    const std::string head = ("ERROR: " + localizedString("console.sceneNoOpenGL").arg(QString())).toStdString();
    const auto message = err.find(head);
    ASSERT_NE(message, std::string::npos) << err;
    EXPECT_EQ(err.find(head, message + 1), std::string::npos) << "printed once: " << err;
    for (SceneView* view : {&first, &second}) {
        auto* notice = view->findChild<QLabel*>(QStringLiteral("sceneNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text(), localizedString("scene.cannotShow.noOpenGL"));
    }
}
