// A display without OpenGL (Qt's OpenGL switched off for it): the 3D module loads, but the views
// say that 3D cannot be shown for want of OpenGL, and the reason is printed once.
#include "platform/localization.h"
#include "scene/sceneView.h"
#include "support/test_support.h"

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

    const auto told = [](const QString& language) {
        return "ERROR: " + lookupText(language, "console.sceneNoOpenGL").arg(QString());
    };
    ASSERT_NE(err.find(told(interfaceLanguage()).toStdString()), std::string::npos) << err;
    EXPECT_EQ(test::timesInEitherLanguage(err, told), 1) << "printed once, in one language: " << err;
    for (SceneView* view : {&first, &second}) {
        auto* notice = view->findChild<QLabel*>(QStringLiteral("sceneNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text(), localizedString("scene.cannotShow.noOpenGL"));
    }
}
