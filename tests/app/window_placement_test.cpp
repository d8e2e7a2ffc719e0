// Where a document window opens: inside the work area of its screen, frame included, at its first
// size where the screen holds it and smaller where it does not. The test runs on the screen of the
// usual test run and once more on a screen of 1024 x 700 (app_window_small_screen).
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/windowPlacement.h"
#include "support/document_windows.h"
#include "support/wait.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override
    {
        prepareApplication(*qApp);
        prompts.install();
    }
    void TearDown() override { prompts.closeEveryWindow(); }

    // The window once shown and framed.
    static DocumentWindow* shownWindow()
    {
        DocumentWindow* window = DocumentWindow::openWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        return window;
    }

    test::FakePrompts prompts;
};

} // namespace

// A frame is made no larger than the work area and moved in by the least distance.
TEST_F(WindowPlacement, FrameWithinTheWorkArea)
{
    const QRect screen(0, 0, 1200, 800);
    const struct {
        const char* what;
        QRect frame;
        QRect expected;
    } cases[] = {
        {"inside stays", {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"a title bar of 21 px on a screen of the window's size", {0, 0, 1200, 821}, {0, 0, 1200, 800}},
        {"larger than the screen every way", {-30, -30, 1600, 1000}, {0, 0, 1200, 800}},
        {"a place kept from a larger screen", {1500, 900, 600, 400}, {600, 400, 600, 400}},
        {"off the left and top edges", {-200, -50, 600, 400}, {0, 0, 600, 400}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameWithin(c.frame, screen), c.expected) << c.what;
    // A second screen, or a work area less a panel, has its own origin.
    EXPECT_EQ(frameWithin({0, 0, 1200, 800}, {1200, 30, 1024, 700}), QRect(1200, 30, 1024, 700));
}

// A window opened after another lies a step right of and below it, smaller where the step would
// take it out of the work area; where its least size does not fit there, the cascade starts again
// at the corner.
TEST_F(WindowPlacement, ALaterFrameIsCascadedWithinTheWorkArea)
{
    const QRect screen(0, 0, 1200, 800);
    const QSize least(400, 300);
    const int step = cascadeStep;
    // clang-format off
    const struct { const char* what; QRect previous; QSize frame; QRect expected; } cases[] = {
        {"room for the step",           {100, 50, 800, 600},  {800, 600},  {100 + step, 50 + step, 800, 600}},
        {"after a window of the screen", {0, 0, 1200, 800},   {1200, 800}, {step, step, 1200 - step, 800 - step}},
        {"too near the corner",         {850, 550, 350, 250}, {800, 600},  {0, 0, 800, 600}},
        {"a window off the screen",     {-500, 900, 800, 600}, {800, 600}, {0, 0, 800, 600}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(cascadedFrame(c.previous, c.frame, least, screen), c.expected) << c.what;
}

// New and opened windows once lay exactly over the one before them: the user saw one window.
TEST_F(WindowPlacement, EachNewWindowLiesAStepFromTheOneBefore)
{
    DocumentWindow* first = shownWindow();
    DocumentWindow* second = shownWindow();
    DocumentWindow* third = shownWindow();
    const QRect area = first->screen()->availableGeometry();
    const DocumentWindow* windows[] = {first, second, third};
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QRect before = windows[i - 1]->frameGeometry();
        const QRect frame = windows[i]->frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        EXPECT_EQ(frame.topLeft(), before.topLeft() + QPoint(cascadeStep, cascadeStep));
        EXPECT_GE(windows[i]->width(), windows[i]->minimumSizeHint().width());
    }
}

TEST_F(WindowPlacement, AWindowOpensInsideItsScreensWorkArea)
{
    DocumentWindow* window = shownWindow();
    const QRect area = window->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << "frame " << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
        << area.width() << "x" << area.height();
    const QSize frame = window->frameGeometry().size() - window->size();
    if (area.width() >= 1200 + frame.width() && area.height() >= 800 + frame.height())
        EXPECT_EQ(window->size(), QSize(1200, 800));
    else
        EXPECT_EQ(window->size(), QSize(1200, 800).boundedTo(area.size() - frame));
}

// A window shown again where it no longer fits (its place kept from a larger screen) comes back
// inside the work area.
TEST_F(WindowPlacement, AWindowShownAgainOutsideComesBack)
{
    DocumentWindow* window = shownWindow();
    const QRect area = window->screen()->availableGeometry();
    window->hide();
    window->move(area.right() - 100, area.bottom() - 100);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(window->frameGeometry()));
}
