// The two protection-angle pages under the offscreen platform: what they show, what each control
// writes into the model and which rebuild follows, and where the panels lie.
#include "angle_tools/flatAngleView.h"
#include "angle_tools/doubleAngleView.h"
#include "platform/settings.h"
#include "scene/sceneView.h"
#include "support/user_input.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace tavix;
using test::turnWheel;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

void click(AngleStepper* s, bool up, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(up ? s->upButton() : s->downButton(), Qt::LeftButton);
}

class AnglePages : public ::testing::Test {
protected:
    void SetUp() override { settings::setString("language", "ru"); }
};

template <typename Page>
void expectSquareLayout(Page& page)
{
    page.resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.sceneView()->geometry(), QRect(0, 0, 900, 900)) << "a square as wide as the page";
    EXPECT_EQ(page.topBar()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(page.topBar()->width(), 900);
    EXPECT_EQ(page.resultsPanel()->geometry().right(), 899) << "results at the right edge";
    EXPECT_EQ(page.resultsPanel()->y(), 60);
    EXPECT_EQ(page.objectPanel()->geometry().topLeft(), QPoint(0, 60)) << "object panel at the left";
    EXPECT_GT(page.topBar()->height(), 10);
    EXPECT_LT(page.topBar()->geometry().bottom(), 60) << "the panels lie below the top bar";
}

// The centre of the slider's handle, where a user grabs it.
QPoint handleCentre(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

} // namespace

TEST_F(AnglePages, RodPageShowsTheModelAndRebuildsAfterEachControl)
{
    DoubleAngleView page(new AngleSceneObjects(nullptr, 1));
    page.show();
    expectSquareLayout(page);
    AngleSceneObjects& m = page.model();
    AngleTopBar* bar = page.topBar();

    QStringList classes;
    for (int i = 0; i < bar->classChoice()->count(); ++i)
        classes << bar->classChoice()->itemText(i);
    EXPECT_EQ(classes, QStringList({"LPS I", "LPS II", "LPS III", "LPS IV"}));
    EXPECT_EQ(bar->classChoice()->currentText(), "LPS IV");
    EXPECT_EQ(bar->classChoice()->width(), 120);
    EXPECT_EQ(bar->heightLabel()->text(), u("3.5м"));
    ASSERT_EQ(bar->angleLabels().size(), 1u);
    EXPECT_EQ(bar->angleLabels()[0]->text(), u("75.20˚"));
    EXPECT_EQ(page.bottomRadiusLabel()->text(), u("13.240м"));
    EXPECT_EQ(page.heightRadiusLabel()->text(), u("3.400м"));
    EXPECT_EQ(page.maxRadiusLabel()->text(), u("5.099м"));
    QStringList values;
    for (AngleStepper* s : page.steppers())
        values << s->valueLabel()->text();
    EXPECT_EQ(values, QStringList({"3", "2", "2.6", "2"}));

    // A class: the angle, radii and cones change, the box stays.
    const auto box = m.boxNode()->geometry();
    const auto cone = m.coneNodes()[0]->geometry();
    bar->classChoice()->setFocus();
    QTest::keyClick(bar->classChoice(), Qt::Key_Home);
    EXPECT_EQ(m.lpsClass(), LpsLevel::LPS1);
    EXPECT_EQ(bar->angleLabels()[0]->text(), u("64.20˚"));
    EXPECT_EQ(page.bottomRadiusLabel()->text(), u("7.240м"));
    EXPECT_NE(m.coneNodes()[0]->geometry(), cone);
    EXPECT_EQ(m.boxNode()->geometry(), box);

    // The slider sets whole metres.
    QTest::keyClick(bar->slider(), Qt::Key_End);
    EXPECT_EQ(m.rodHeight(), 10);
    EXPECT_EQ(bar->heightLabel()->text(), u("10.0м"));
    EXPECT_EQ(bar->angleLabels()[0]->text(), u("45.20˚"));
    EXPECT_EQ(page.heightRadiusLabel()->text(), u("7.450м"));
    EXPECT_EQ(m.boxNode()->geometry(), box);
    QTest::keyClick(bar->slider(), Qt::Key_Home);
    EXPECT_EQ(bar->heightLabel()->text(), u("1.0м"));

    // A rod lower than the box: LPS IV, 2 m.
    bar->classChoice()->setCurrentIndex(0);
    QTest::keyClick(bar->classChoice(), Qt::Key_End);
    QTest::keyClick(bar->slider(), Qt::Key_Right);
    EXPECT_EQ(m.rodHeight(), 2);
    EXPECT_EQ(page.heightRadiusLabel()->text(), u("-3.040м"));

    // The box steppers rebuild the box; the arrows stop at the ends and then ask for nothing.
    AngleStepper* length = page.steppers()[0];
    click(length, false, 13);
    EXPECT_DOUBLE_EQ(m.boxLength(), 0.4);
    EXPECT_EQ(length->valueLabel()->text(), "0.4");
    EXPECT_NE(m.boxNode()->geometry(), box);
    QSignalSpy published(&m, &Observable::changed);
    click(length, false);
    EXPECT_EQ(published.count(), 0);
    AngleStepper* height = page.steppers()[2];
    click(height, false, 3);
    EXPECT_EQ(height->valueLabel()->text(), "2");
    EXPECT_NEAR(std::get<BoxShape>(m.boxNode()->geometry()->shape()).height, 2000, 1e-6);
    AngleStepper* distance = page.steppers()[3];
    click(distance, false, 6);
    EXPECT_DOUBLE_EQ(m.boxDistance(), 1);
    EXPECT_EQ(distance->valueLabel()->text(), "1");
    click(distance, true, 50);
    EXPECT_EQ(distance->valueLabel()->text(), "10");
}

TEST_F(AnglePages, TheTwoRodPageNeedsHalfTheBox)
{
    std::unique_ptr<QWidget> page(makeDoubleAngleView(2));
    auto* rods = dynamic_cast<DoubleAngleView*>(page.get());
    ASSERT_TRUE(rods);
    EXPECT_EQ(rods->model().rodNodes().size(), 2u);
    EXPECT_EQ(rods->maxRadiusLabel()->text(), u("3.640м"));
}

TEST_F(AnglePages, FlatRoofPageShowsBothConesAndRebuildsEverythingAfterEachControl)
{
    FlatAngleView page(new AngleFlatSceneObjects);
    AngleFlatSceneObjects& m = page.model();
    QSignalSpy published(&m, &Observable::changed);
    page.show();
    expectSquareLayout(page);
    EXPECT_EQ(published.count(), 0) << "the model is complete from its creation";

    AngleTopBar* bar = page.topBar();
    EXPECT_EQ(bar->heightLabel()->text(), u("3.5м"));
    ASSERT_EQ(bar->angleLabels().size(), 2u);
    EXPECT_EQ(bar->angleLabels()[0]->text(), u("75.20˚"));
    EXPECT_EQ(bar->angleLabels()[1]->text(), u(" 55.40˚"));
    EXPECT_NE(bar->angleLabels()[0]->styleSheet(), bar->angleLabels()[1]->styleSheet());
    QStringList radii;
    for (QLabel* l : page.radiusLabels())
        radii << l->text();
    EXPECT_EQ(radii, QStringList({u("13.240м"), u(" 26.810м"), u("3.400м"), u(" 23.040м"), u("5.099м")}));
    QStringList values;
    for (AngleStepper* s : page.steppers())
        values << s->valueLabel()->text();
    EXPECT_EQ(values, QStringList({"3", "2", "2.6", "50", "50", "15", "2"}));

    // The building's sides start at the top of their range.
    click(page.steppers()[3], true);
    EXPECT_EQ(published.count(), 0);
    click(page.steppers()[3], false);
    EXPECT_EQ(page.steppers()[3]->valueLabel()->text(), "49.8");
    EXPECT_DOUBLE_EQ(std::get<BoxShape>(m.buildingNode()->geometry()->shape()).length, 49800);
    EXPECT_NEAR(m.boxNode1()->position().z(), -24900 + 2000 + 1500, 0.01);

    // The building height down to its lower end.
    AngleStepper* buildingHeight = page.steppers()[5];
    click(buildingHeight, false, 60);
    EXPECT_EQ(buildingHeight->valueLabel()->text(), "5");
    EXPECT_NEAR(m.boxNode1()->position().y(), 5000 + 1300, 0.01);

    // Class and rod height rebuild the boxes as well.
    auto box1 = m.boxNode1()->geometry();
    bar->classChoice()->setFocus();
    QTest::keyClick(bar->classChoice(), Qt::Key_Home);
    EXPECT_EQ(m.lpsClass(), LpsLevel::LPS1);
    EXPECT_NE(m.boxNode1()->geometry(), box1);
    box1 = m.boxNode1()->geometry();
    QTest::keyClick(bar->slider(), Qt::Key_End);
    EXPECT_EQ(m.rodHeight(), 10);
    EXPECT_NE(m.boxNode1()->geometry(), box1);
    // LPS I, 10 m above a 5 m roof: 45.2 and, for 15 m, 33.7 degrees.
    EXPECT_EQ(bar->angleLabels()[0]->text(), u("45.20˚"));
    EXPECT_EQ(bar->angleLabels()[1]->text(), u(" 33.70˚"));
    // One box size serves both boxes.
    click(page.steppers()[2], true);
    EXPECT_NEAR(std::get<BoxShape>(m.boxNode1()->geometry()->shape()).height, 2800, 1e-6);
    EXPECT_NEAR(std::get<BoxShape>(m.boxNode2()->geometry()->shape()).height, 2800, 1e-6);
}

TEST_F(AnglePages, ImageExportsWriteTheirFormatOrSayWhy)
{
    DoubleAngleView rods(new AngleSceneObjects);
    FlatAngleView flat(new AngleFlatSceneObjects);
    rods.resize(300, 300);
    flat.resize(300, 300);
    rods.show();
    flat.show();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(rods.writeModelImage(dir.filePath("rods.tiff")));
    EXPECT_TRUE(flat.writeModelImage(dir.filePath("flat.jpg")));
    EXPECT_EQ(QImageReader(dir.filePath("rods.tiff")).format(), "tiff");
    EXPECT_EQ(QImageReader(dir.filePath("flat.jpg")).format(), "jpeg");
    EXPECT_FALSE(QImageReader(dir.filePath("rods.tiff")).read().isNull());

    testing::internal::CaptureStderr();
    EXPECT_FALSE(flat.writeModelImage(dir.filePath("missing/flat.jpg")));
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("ERROR: ", 0), 0u);
}

// The two pages with a rod height slider, for a check made on each in turn, shown and active.
struct BothPages {
    DoubleAngleView rods{new AngleSceneObjects(nullptr, 1)};
    FlatAngleView flat{new AngleFlatSceneObjects};

    template <typename Check>
    void each(Check check)
    {
        const std::pair<const char*, AngleToolPageBase*> pages[] = {{"rod page", &rods}, {"flat-roof page", &flat}};
        for (const auto& [what, page] : pages) {
            SCOPED_TRACE(what);
            page->resize(900, 700);
            page->show();
            QApplication::setActiveWindow(page);
            ASSERT_TRUE(QTest::qWaitForWindowActive(page));
            check(*page);
        }
    }
};

// The models start at 3.5 m, which the slider shows between its marks: a click on the handle sends
// nothing, a drag sets the whole metres nearest to it.
TEST_F(AnglePages, TheRodHeightChangesOnlyWhenTheSliderIsMoved)
{
    BothPages pages;
    pages.each([](AngleToolPageBase& page) {
        QSlider* slider = page.topBar()->slider();
        const QPoint handle = handleCentre(slider);
        ASSERT_TRUE(slider->rect().contains(handle));

        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, handle);
        EXPECT_EQ(page.topBar()->heightLabel()->text(), u("3.5м")) << "a click is no move";

        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        QTest::mouseMove(slider, handle + QPoint(2, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(2, 0));
        EXPECT_EQ(page.topBar()->heightLabel()->text(), u("4.0м")) << "a drag sets the mark under the handle";
    });
    EXPECT_EQ(pages.rods.model().rodHeight(), 4);
    EXPECT_EQ(pages.flat.model().rodHeight(), 4);
}

// From the models' 3.5 m a step of the slider by key, wheel or a click in the groove starts from the
// height shown and ends on the next whole metre in its direction, never skipping one; the next
// step moves a whole metre.
TEST_F(AnglePages, AStepOfTheHeightSliderStartsFromTheHeightShown)
{
    const auto key = [](Qt::Key k) { return [k](QSlider* s) { QTest::keyClick(s, k); }; };
    const auto groove = [](int dx) {
        return [dx](QSlider* s) { QTest::mouseClick(s, Qt::LeftButton, {}, handleCentre(s) + QPoint(dx, 0)); };
    };
    struct Case {
        const char* what;
        std::function<void(QSlider*)> step;
        const char* first;
        const char* second;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"right arrow", key(Qt::Key_Right), "4.0м", "5.0м"},
        {"left arrow", key(Qt::Key_Left), "3.0м", "2.0м"},
        {"page up", key(Qt::Key_PageUp), "4.0м", "5.0м"},
        {"wheel up", [](QSlider* s) { turnWheel(s, -1); }, "4.0м", "5.0м"},
        {"wheel down", [](QSlider* s) { turnWheel(s, 1); }, "3.0м", "2.0м"},
        {"groove right of the handle", groove(60), "4.0м", "5.0м"},
        {"groove left of the handle", groove(-60), "3.0м", "2.0м"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BothPages pages;
        pages.each([&](AngleToolPageBase& page) {
            QSlider* slider = page.topBar()->slider();
            QLabel* shown = page.topBar()->heightLabel();
            ASSERT_EQ(shown->text(), u("3.5м"));
            slider->setFocus();
            c.step(slider);
            EXPECT_EQ(shown->text(), u(c.first));
            c.step(slider);
            EXPECT_EQ(shown->text(), u(c.second));
        });
    }
}

// The wheel over the height slider of a page that the user has not clicked into leaves the height
// (and the verdict that follows from it) as it is; once the slider has focus it takes the wheel.
TEST_F(AnglePages, TheHeightSliderTakesTheWheelOnlyWithFocus)
{
    BothPages pages;
    pages.each([](AngleToolPageBase& page) {
        QSlider* slider = page.topBar()->slider();
        slider->clearFocus();
        turnWheel(slider, -1);
        EXPECT_EQ(page.topBar()->heightLabel()->text(), u("3.5м")) << "the wheel without focus";
        slider->setFocus();
        turnWheel(slider, -1);
        EXPECT_NE(page.topBar()->heightLabel()->text(), u("3.5м")) << "the wheel with focus";
    });
}

// A value that grows longer widens its panel at once (and a shorter one narrows it), in either
// language; the panel stays at the right edge.
TEST_F(AnglePages, ResultPanelsGrowWithTheirValues)
{
    for (const char* language : {"ru", "uk"}) {
        SCOPED_TRACE(language);
        settings::setString("language", language);
        DoubleAngleView rods(new AngleSceneObjects(nullptr, 1));
        FlatAngleView flat(new AngleFlatSceneObjects);
        const std::pair<const char*, AngleToolPageBase*> pages[] = {{"rod page", &rods}, {"flat-roof page", &flat}};
        for (const auto& [what, page] : pages) {
            SCOPED_TRACE(what);
            page->resize(900, 700);
            page->show();
            QCoreApplication::processEvents();
            AnglePanel* panel = page->resultsPanel();
            AngleTopBar* bar = page->topBar();
            // LPS I at 1 m gives short radii; LPS IV at 10 m long ones.
            bar->classChoice()->setFocus();
            QTest::keyClick(bar->classChoice(), Qt::Key_Home);
            QTest::keyClick(bar->slider(), Qt::Key_Home);
            EXPECT_EQ(panel->width(), panel->sizeHint().width());
            const int before = panel->width();
            bar->classChoice()->setFocus();
            QTest::keyClick(bar->classChoice(), Qt::Key_End);
            QTest::keyClick(bar->slider(), Qt::Key_End);
            for (QLabel* label : panel->findChildren<QLabel*>())
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_GT(panel->width(), before);
            EXPECT_EQ(panel->width(), panel->sizeHint().width());
            EXPECT_EQ(panel->geometry().right(), 899);
        }
    }
}
