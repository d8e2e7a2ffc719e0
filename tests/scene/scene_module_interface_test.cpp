// A 3D module built for another interface than the program's is refused by its entry point with
// the reason, which is printed once; the views say that 3D cannot be shown and name the module.
#include "platform/console.h"
#include "platform/localization.h"
#include "scene/scene3dModule.h"
#include "scene/scene3dParts.h"
#include "scene/sceneView.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

using namespace tavix;

// The module refused here must still leave both views built and shown, each with its own notice,
// while the refusal reaches stderr only once.
TEST(SceneModuleInterface, AModuleOfAnotherInterfaceIsRefusedWithTheReason)
{
    const QString other = QStringLiteral(TAVIX_OTHER_INTERFACE_MODULE);
    ASSERT_TRUE(QFile::exists(other));
    // The place is set before anything asks for the parts, so the first load attempt reads this
    // module.
    setScene3DModulePlace(other);

    // Capture starts before the first load attempt and ends after both views have shown, so the
    // line printed at refusal, and any repeat, is caught.
    testing::internal::CaptureStderr();
    EXPECT_EQ(scene3DParts(), nullptr);
    SceneView first;
    first.resize(500, 300);
    first.show();
    SceneView second;
    second.resize(500, 300);
    second.show();
    QCoreApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();

    // The expected line has the module path in native separators and an empty second argument; the
    // reason is searched for after it.
    const auto told = [&](const QString& language) {
        return "ERROR: "
               + lookupText(language, "console.sceneModuleUnusable").arg(QDir::toNativeSeparators(other), QString());
    };
    const auto message = err.find(told(interfaceLanguage()).toStdString());
    ASSERT_NE(message, std::string::npos) << err;
    // With scene3DInterfaceVersion 3, for instance, this reads "the module serves interface 4, the
    // program needs interface 3".
    const std::string reason = QStringLiteral("the module serves interface %1, the program needs interface %2")
                                   .arg(scene3DInterfaceVersion + 1)
                                   .arg(scene3DInterfaceVersion)
                                   .toStdString();
    EXPECT_NE(err.find(reason, message), std::string::npos) << err;
    EXPECT_EQ(test::timesInEitherLanguage(err, told), 1) << "printed once, in one language: " << err;

    for (SceneView* view : {&first, &second}) {
        auto* notice = view->findChild<QLabel*>(QStringLiteral("sceneNotice"));
        ASSERT_NE(notice, nullptr);
        // The path is wrapped by isolatedText before it is put into the localized sentence.
        EXPECT_EQ(notice->text(), localizedString("scene.cannotShow.moduleUnusable")
                                      .arg(isolatedText(QDir::toNativeSeparators(other))));
    }
}
