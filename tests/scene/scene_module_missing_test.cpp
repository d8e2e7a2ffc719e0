// The installed program without its 3D module (a broken installation): the views say, in the
// interface language, that 3D cannot be shown and name the missing file; the reason is printed
// once; the open documents go on. CTest runs this program from a copy of the installed tree
// without the module (tests/support/run_installed.cmake): linked like the installed program, without the
// build's place of the module, it looks for it beside itself as that program does.
#include "platform/console.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "scene/scene3dModule.h"
#include "scene/sceneView.h"
#include "support/captured_stderr.h"
#include "support/test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

// The light pixels of a picture: the sentence's letters on the black view.
int lightPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) > 128;
    return n;
}

} // namespace

TEST(SceneModuleMissing, ViewsSayWhyInTheInterfaceLanguageAndTheReasonIsPrintedOnce)
{
    const QString expected = scene3DModulePlace();
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
    EXPECT_TRUE(expected.startsWith(installed + "/lib")) << "beside the program: " << expected.toStdString();
    EXPECT_TRUE(expected.endsWith("/tavix-tools/tavix_scene3d.so")) << expected.toStdString();
    ASSERT_FALSE(QFile::exists(expected));

    test::CapturedStderr capturedStderr;
    auto scene = std::make_shared<Scene>();
    scene->rootNode()->addChildNode(SceneNode::make("holder", Geometry::box(2, 2, 2)));
    for (const char* language : {"ru", "uk"}) {
        SCOPED_TRACE(language);
        settings::setString("language", QString::fromLatin1(language));
        SceneView view;
        view.resize(600, 300);
        view.setScene(scene);
        view.show();
        QCoreApplication::processEvents();
        scene->rootNode()->addChildNode(SceneNode::make("more", Geometry::box(1, 1, 1)));
        QCoreApplication::processEvents();

        auto* notice = view.findChild<QLabel*>(QStringLiteral("sceneNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->geometry(), view.rect()) << "the sentence takes the view's place";
        EXPECT_EQ(notice->text(), lookupText(QString::fromLatin1(language), "scene.cannotShow.moduleMissing")
                                      .arg(isolatedText(expected)));
        EXPECT_TRUE(notice->text().contains(expected)) << "names the missing file";
        const QImage shown = view.grab().toImage();
        EXPECT_EQ(shown.pixel(3, 3), qRgb(0, 0, 0)) << "on black";
        EXPECT_GT(lightPixels(shown), 200) << "the sentence is painted";
        EXPECT_GT(lightPixels(view.grabFramebuffer()), 200) << "a picture of the view shows it too";
        EXPECT_EQ(view.stats().plainModels + view.stats().instancedModels, 0);
        EXPECT_NE(view.quickWindow(), nullptr);
    }
    const std::string err = capturedStderr.take();

    // The line is printed when the first view finds the module missing, in that view's language,
    // and the view of the other language prints it no more.
    const auto told = [&](const QString& language) {
        return "ERROR: "
               + lookupText(language, "console.sceneModuleUnusable")
                     .arg(expected, lookupText(language, "file.error.missing"));
    };
    ASSERT_NE(err.find(told("ru").toStdString()), std::string::npos) << err;
    EXPECT_EQ(test::timesInEitherLanguage(err, told), 1) << "printed once, in one language: " << err;
}
