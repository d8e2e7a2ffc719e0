// The mesh tool's page driven through its real controls (offscreen).
#include "mesh_tool/flatMeshView.h"
#include "mesh_tool/meshSceneView.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdio>

using namespace tavix;

namespace {

// Each test gets a fresh page with cleared settings and the "ru" language, which makes the labels
// carry the Cyrillic metre unit checked below.
class MeshPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::clearSettings();
        settings::setString("language", "ru");
        page = std::make_unique<FlatMeshView>();
        page->resize(900, 700);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    QString text(const char* name) const
    {
        auto* l = page->findChild<QLabel*>(QString::fromLatin1(name));
        // A missing label yields a text naming it. The comparison then fails with that name
        // instead of a null dereference.
        return l ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
    void click(const char* button)
    {
        auto* b = page->findChild<QToolButton*>(QString::fromLatin1(button));
        // ASSERT returns from click at once if the named tool button is missing.
        ASSERT_TRUE(b) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QStringList products() const
    {
        QStringList lines;
        // The five product rows are read from the labels product0 to product4.
        for (int i = 0; i < 5; ++i)
            lines << text(QStringLiteral("product%1").arg(i).toLatin1().constData());
        return lines;
    }
    std::unique_ptr<FlatMeshView> page;
};

} // namespace

TEST_F(MeshPageTest, ShowsTheInitialBuilding)
{
    auto* choice = page->findChild<QComboBox*>("classChoice");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->currentText(), "LPS IV");
    EXPECT_EQ(choice->count(), 4);
    EXPECT_EQ(text("maxSize"), QString::fromUtf8("20x20 м"));
    EXPECT_EQ(text("betweenDC"), QString::fromUtf8("20 м"));
    EXPECT_EQ(text("cellSize"), QString::fromUtf8("16.667x16.667м"));
    EXPECT_EQ(text("dcSpacing"), QString::fromUtf8("16.667м /  16.667м"));
    EXPECT_EQ(products(), (QStringList{"HXR35 - 216", "HXR37 - 216", "HXR31 - 204", "YTEK - 30", "WELMO - 600"}));
    EXPECT_EQ(text("lengthValue"), "50");
    EXPECT_EQ(text("widthValue"), "50");
    EXPECT_EQ(text("heightValue"), "15");

    // The scene view is a square as wide as the page, at its top, showing the model's scene.
    EXPECT_EQ(page->sceneView()->geometry(), QRect(0, 0, 900, 900));
    // The view shows the model's own scene object, not a copy.
    EXPECT_EQ(page->sceneView()->scene(), page->viewModel().model().scene());
    EXPECT_EQ(page->sceneView()->backgroundColor(), QColor(Qt::black));

    // The panels over it: class at the top left, dimensions at the left 60 points down, spacings
    // at the right 60 points down and products at the right 300 points down.
    auto panelOf = [this](const char* name) {
        // The geometry of a control's parent is taken as the panel that holds it.
        auto* w = page->findChild<QWidget*>(QString::fromLatin1(name));
        return w ? w->parentWidget()->geometry() : QRect();
    };
    EXPECT_EQ(panelOf("classChoice").topLeft(), QPoint(0, 0));
    EXPECT_EQ(panelOf("lengthValue").topLeft(), QPoint(0, 60));
    EXPECT_EQ(panelOf("cellSize").top(), 60);
    // QRect::right is left + width - 1, so 899 means the panel reaches the last column of the
    // 900-wide page.
    EXPECT_EQ(panelOf("cellSize").right(), 899);
    EXPECT_EQ(panelOf("product0").top(), 300);
    EXPECT_EQ(panelOf("product0").right(), 899);
}

TEST_F(MeshPageTest, ChoosingAClassUpdatesEveryPanelAndTheScene)
{
    auto* choice = page->findChild<QComboBox*>("classChoice");
    // The conductor list is kept to show that the class change rebuilds it.
    const auto before = page->viewModel().model().conductors();
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    EXPECT_EQ(choice->currentText(), "LPS I");
    EXPECT_EQ(page->viewModel().model().lpsClass(), LpsLevel::LPS1);
    EXPECT_EQ(text("maxSize"), QString::fromUtf8("5x5 м"));
    EXPECT_EQ(text("betweenDC"), QString::fromUtf8("10 м"));
    EXPECT_EQ(text("cellSize"), QString::fromUtf8("5.0x5.0м"));
    EXPECT_EQ(text("dcSpacing"), QString::fromUtf8("10.0м /  10.0м"));
    EXPECT_NE(page->viewModel().model().conductors(), before) << "the scene was rebuilt";
    EXPECT_EQ(page->viewModel().model().conductors().size(), 42u);

    // Choosing it again rebuilds nothing.
    const auto now = page->viewModel().model().conductors();
    QTest::keyClick(choice, Qt::Key_Home);
    EXPECT_EQ(page->viewModel().model().conductors(), now);
}

TEST_F(MeshPageTest, ArrowsStepWithinTheRanges)
{
    // Height steps by 0.5: 15, then 15.5, then 16. Ten more clicks would pass 20, but the value
    // stops at 20.
    click("heightUp");
    EXPECT_EQ(text("heightValue"), "15.5");
    click("heightUp");
    EXPECT_EQ(text("heightValue"), "16");
    EXPECT_EQ(page->viewModel().model().buildingHeight(), 16);
    for (int i = 0; i < 10; ++i)
        click("heightUp");
    EXPECT_EQ(text("heightValue"), "20");

    // Width starts at its upper bound of 50, so fifty clicks up leave it at 50, and one click down
    // gives 49.
    for (int i = 0; i < 50; ++i)
        click("widthUp");
    EXPECT_EQ(text("widthValue"), "50");
    click("widthDown");
    EXPECT_EQ(text("widthValue"), "49");
    EXPECT_EQ(page->viewModel().model().buildingWidth(), 49);

    // A 100 x 20 m building with LPS I as the page shows it.
    for (int i = 0; i < 29; ++i)
        click("widthDown");
    for (int i = 0; i < 50; ++i)
        click("lengthUp");
    EXPECT_EQ(text("lengthValue"), "100");
    EXPECT_EQ(text("widthValue"), "20");
    auto* choice = page->findChild<QComboBox*>("classChoice");
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Home);
    EXPECT_EQ(text("cellSize"), QString::fromUtf8("5.0x5.0м"));
    EXPECT_EQ(text("dcSpacing"), QString::fromUtf8("10.0м /  10.0м"));
    // The page must hold 50 conductors once a 100 x 20 m building is set to LPS I.
    EXPECT_EQ(page->viewModel().model().conductors().size(), 22u + 2u + 21u + 5u) << "the scene follows";
}

TEST_F(MeshPageTest, ClicksOnTheSceneOnlyWriteDiagnosticLines)
{
    MeshSceneView* view = page->sceneView();
    EXPECT_EQ(view->object(), &page->viewModel().model());
    const auto conductors = page->viewModel().model().conductors();
    const QUuid id = page->viewModel().model().id();
    ::testing::internal::CaptureStdout();
    // A left click at the centre and a right click at (100, 200) are sent to the Quick window
    // while stdout is captured.
    QTest::mouseClick(view->quickWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(450, 450));
    QTest::mouseClick(view->quickWindow(), Qt::RightButton, Qt::NoModifier, QPoint(100, 200));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("buildingLength: 50\n"), std::string::npos) << out;
    EXPECT_NE(out.find("first hit: "), std::string::npos) << out;
    EXPECT_NE(out.find("buildingHeight: 15\n"), std::string::npos) << out;
    // The printed point flips y: 900 - 200 = 700 in the 900-high view.
    EXPECT_NE(out.find("point: (100, 700) in 900 x 900"), std::string::npos) << out;
    // The clicks leave the conductors, the length and the model id unchanged.
    EXPECT_EQ(page->viewModel().model().conductors(), conductors);
    EXPECT_EQ(page->viewModel().model().buildingLength(), 50);
    EXPECT_EQ(page->viewModel().model().id(), id);
}

TEST(MeshPageExport, WritesTheImageWholeOrReportsWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mesh.jpg");
    const QByteArray data("\xff\xd8 image bytes", 14);
    // writeModelImage writes the bytes as given and returns true. A path under folders that do not
    // exist makes it return false.
    EXPECT_TRUE(FlatMeshView::writeModelImage(path, data));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), data);
    EXPECT_FALSE(FlatMeshView::writeModelImage(dir.filePath("missing/folder/mesh.jpg"), data));
}

TEST(MeshPageFactory, MakesThePageWithAFreshModel)
{
    QWidget parent;
    // The factory parents the page to the widget passed in and gives it a model with the defaults:
    // length 50 and LPS IV.
    QWidget* page = makeMeshToolPage(&parent);
    auto* mesh = qobject_cast<FlatMeshView*>(page);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(page->parent(), &parent);
    EXPECT_EQ(mesh->viewModel().model().buildingLength(), 50);
    EXPECT_EQ(mesh->viewModel().model().lpsClass(), LpsLevel::LPS4);
}
