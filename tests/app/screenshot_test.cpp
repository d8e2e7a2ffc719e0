// The application on a real display (xcb under Xvfb) in the language that the test run names
// (TAVIX_SHOT_LANG, "ru" or "uk"): the main window, a catalogue page and the preferences, saved as
// PNG files under the build folder for people to look at.
#include "app/ContentView.h"
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/catalogueView.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "app/preferencesWindow.h"
#include "building_model/buildingObject.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "results/resultsView.h"
#include "lps_classes/lpsChartView.h"
#include "scene/sceneView.h"
#include "risk_model/riskObject.h"
#include "support/render_support.h"
#include "support/risk_cases.h"
#include "support/shots.h"
#include "support/wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QDir>
#include <QPdfView>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace tavix;
using test::shotPath;

TEST(Screens, MainWindowCatalogueAndPreferencesInTheChosenLanguage)
{
    const QString lang = test::shotLanguage();
    settings::setString("language", lang);
    prepareApplication(*qApp);
    ASSERT_TRUE(openLaunchWindows({}));
    DocumentWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<DocumentWindow*>(w))
            window = d;
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window; }));

    QTreeWidget* list = window->contentView()->sidebarList();
    EXPECT_EQ(list->topLevelItem(0)->text(0), lookupText(lang, "LPS Project"));
    EXPECT_EQ(window->contentView()->itemForTag(10)->text(0), lookupText(lang, "risk.sidebarItem0"));
    EXPECT_GT(test::redPixels(window->grab().toImage()), 100); // the logo
    window->grab().save(shotPath("main"));

    list->setCurrentItem(window->contentView()->itemForTag(150));
    auto* page = qobject_cast<CatalogueView*>(window->contentView()->currentPage()->page());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(test::waitUntil([&] {
        return test::redPixels(page->pdfView()->viewport()->grab().toImage()) > 1000;
    }));
    window->grab().save(shotPath("catalogue"));

    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    PreferencesWindow* prefs = test::shownPreferences();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->windowTitle(), lookupText(lang, "preference.General"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(prefs));
    prefs->grab().save(shotPath("preferences-general"));
    prefs->showPane("language");
    prefs->grab().save(shotPath("preferences-language"));

    prefs->close();

    // Every entry, clicked as a user clicks it, in sidebar order; each page is drawn for a while
    // (the 3D views render) and kept as a picture.
    for (int tag : {10, 11, 12, 13, 14, 15, 50, 51, 52, 53, 100, 10}) {
        SCOPED_TRACE(tag);
        QTreeWidgetItem* item = window->contentView()->itemForTag(tag);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        ASSERT_EQ(window->contentView()->currentPage()->tag(), tag);
        QTest::qWait(600);
        window->grab().save(shotPath(QStringLiteral("page%1").arg(tag)));
    }

    // A building 300 m wide on the building editor (Ad zones on) and on the LPS layout editor
    // (no sidebar entry: the page is set in the document state): the whole building shows.
    auto hall = BuildingBlock::rectangular(QStringLiteral("Hall"), 300, 80, 20, std::make_shared<BuildingRoof>(6));
    auto wing = BuildingBlock::rectangular(QStringLiteral("Wing"), 40, 60, 12);
    wing->setPosition(260, 80);
    window->controller().doc().project().building().setBlocks({hall, wing});
    list->setCurrentItem(window->contentView()->itemForTag(15));
    ASSERT_EQ(window->contentView()->currentPage()->tag(), 15);
    if (auto* ad = window->contentView()->currentPage()->page()->findChild<QCheckBox*>(QStringLiteral("showAd")))
        ad->setChecked(true);
    QTest::qWait(600);
    window->grab().save(shotPath(QStringLiteral("page15-wide")));
    window->controller().doc().docState().setCurrentView(16);
    ASSERT_TRUE(test::waitUntil([&] { return window->contentView()->currentPage()->tag() == 16; }));
    QTest::qWait(600);
    window->grab().save(shotPath(QStringLiteral("page16-wide")));
    // The building was put in for the pictures: nothing to keep when the window closes.
    window->controller().setModified(false);
    window->close();
}

// A window whose surface has to change is destroyed and made anew by Qt, and the window manager
// places the new one elsewhere. The 3D pages draw through GL into images: the window stays the
// ordinary window it was made as (no GL to start before the first window shows), and the first 3D
// page keeps it.
TEST(Screens, TheFirst3DPageKeepsTheNativeWindow)
{
    prepareApplication(*qApp);
    DocumentWindow* window = DocumentWindow::openWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const WId before = window->winId();
    QWindow* handle = window->windowHandle();
    EXPECT_EQ(handle->surfaceType(), QSurface::RasterSurface);
    QTreeWidget* list = window->contentView()->sidebarList();
    QTreeWidgetItem* item = window->contentView()->itemForTag(50);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    ASSERT_EQ(window->contentView()->currentPage()->tag(), 50);
    ASSERT_TRUE(test::waitUntil([&] {
        auto* view = window->findChild<SceneView*>();
        return view && view->isVisible() && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowHandle(), handle);
    EXPECT_EQ(window->winId(), before);
    EXPECT_EQ(window->windowHandle()->surfaceType(), QSurface::RasterSurface);
    const QImage scene = window->findChild<SceneView*>()->grabFramebuffer();
    EXPECT_NE(scene.pixel(scene.width() / 2, scene.height() * 3 / 4), qRgb(0, 0, 0)) << "the ground is drawn";
    window->close();
}

// Qt's own dialogs in the interface language, a result table's cut label with its tooltip, and the
// LPS class charts at the window's first size, kept as pictures.
TEST(Screens, DialogsToolTipsAndChartsInTheChosenLanguage)
{
    const QString lang = test::shotLanguage();
    settings::setString("language", lang);
    prepareApplication(*qApp);

    QFileDialog files(nullptr, systemLocalizedString("menu.open"), QDir::homePath(), QStringLiteral("(*.lps)"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.resize(800, 500);
    files.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&files));
    auto* lookIn = files.findChild<QLabel*>("lookInLabel");
    ASSERT_NE(lookIn, nullptr);
    EXPECT_NE(lookIn->text(), "Look in:");
    files.grab().save(shotPath("file-dialog"));
    files.close();

    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    systemLocalizedString("document.saveChangesQuestion").arg("LPS"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_NE(box.button(QMessageBox::Cancel)->text(), "Cancel");
    box.grab().save(shotPath("message-box"));
    box.close();

    DocumentWindow* window = DocumentWindow::openWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->size(), QSize(1200, 800));
    QTreeWidget* list = window->contentView()->sidebarList();
    const auto show = [&](int tag) {
        QTreeWidgetItem* item = window->contentView()->itemForTag(tag);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QTest::qWait(300);
    };

    // Nine zones: the columns of the component tables are too narrow for some of their headers,
    // which are cut there and whole in their tooltips. (The source tables wrap their long texts.)
    RiskObject& basic = *window->controller().doc().project().rsk().front();
    for (int i = 3; i <= 9; ++i)
        test::addZone(basic, QStringLiteral("Z%1").arg(i));
    show(14);
    auto* results = window->findChild<ResultsView*>();
    ASSERT_NE(results, nullptr);
    results->sourceGroup()->setOpen(true);
    QTest::qWait(100);
    window->grab();
    QLabel* cut = nullptr;
    for (FramedCell* cell : results->sectionsWidget()->findChildren<FramedCell*>())
        if (cell->label() && !cell->label()->toolTip().isEmpty() && !cut)
            cut = cell->label();
    ASSERT_NE(cut, nullptr) << "a component table of nine zones has a cut header";
    EXPECT_EQ(cut->toolTip(), cut->text());
    results->scrollArea()->ensureWidgetVisible(cut);
    QTest::qWait(100);
    const QPoint at = cut->mapToGlobal(cut->rect().center());
    QTest::mouseMove(cut, cut->rect().center());
    QToolTip::showText(at, cut->toolTip(), cut);
    EXPECT_TRUE(test::waitUntil([] { return QToolTip::isVisible(); }));
    QTest::qWait(200);
    window->screen()->grabWindow(0).save(shotPath("result-tooltip"));
    QToolTip::hideText();
    window->controller().setModified(false);

    show(100);
    QTest::qWait(1200); // the series animation
    auto charts = window->findChildren<LpsChartPlot*>();
    ASSERT_EQ(charts.size(), 2);
    for (LpsChartPlot* chart : charts) {
        ASSERT_TRUE(chart->scene());
        for (QGraphicsItem* item : chart->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                const QString shown = text->toPlainText();
                EXPECT_FALSE(shown.contains(QStringLiteral("...")) || shown.contains(QChar(0x2026))) << shown.toStdString();
            }
    }
    window->grab().save(shotPath("lps-charts"));
    charts[1]->grab().save(shotPath("lps-chart-earth"));
    window->close();
}
