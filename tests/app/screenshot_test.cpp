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
#include "forms/dimensionView.h"
#include "forms/formDoubleParam.h"
#include "results/resultsView.h"
#include "zones_lines/comDialogView.h"
#include "zones_lines/communicationView.h"
#include "lps_classes/lpsChartView.h"
#include "scene/sceneView.h"
#include "risk_model/riskObject.h"
#include "support/document_windows.h"
#include "support/render_support.h"
#include "support/risk_cases.h"
#include "support/shots.h"
#include "support/tool_tips.h"
#include "support/wait.h"
#include "platform/interruptedSave.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolTip>
#include <QDir>
#include <QPdfView>
#include <QTest>
#include <memory>
#include <utility>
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
    ASSERT_TRUE(test::launch({}));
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
    EXPECT_TRUE(test::waitUntil([&] { return test::redPixels(page->pdfView()->viewport()->grab().toImage()) > 1000; }));
    window->grab().save(shotPath("catalogue"));

    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    PreferencesWindow* prefs = test::shownWindow<PreferencesWindow>();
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
        return view && view->isVisible() && window->isVisible() && window->windowHandle()
               && window->windowHandle()->isExposed();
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

    // The program's own Save As dialog and save question: its texts and Qt's in the chosen language.
    const std::unique_ptr<QFileDialog> files(makeSaveAsDialog(nullptr, QDir::home().filePath("project.lps")));
    files->setOption(QFileDialog::DontUseNativeDialog);
    files->resize(800, 500);
    files->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(files.get()));
    auto* lookIn = files->findChild<QLabel*>("lookInLabel");
    ASSERT_NE(lookIn, nullptr);
    EXPECT_NE(lookIn->text(), "Look in:");
    EXPECT_EQ(files->windowTitle(), localizedString("menu.saveAs"));
    files->grab().save(shotPath("file-dialog"));
    files->close();
    const std::unique_ptr<QMessageBox> question(makeSaveChangesQuestion(nullptr, "project.lps"));
    question->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(question.get()));
    question->grab().save(shotPath("save-question"));
    question->close();

    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    systemLocalizedString("document.saveChangesQuestion").arg("LPS"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_NE(box.button(QMessageBox::Cancel)->text(), "Cancel");
    box.grab().save(shotPath("message-box"));
    box.close();

    // The questions before a repaired project is written over its file, and the offer of a copy.
    InterruptedSave left;
    left.copyPath = QDir::home().filePath(".project.lps.before-save~");
    left.made = QDateTime::currentDateTimeUtc().addDays(1);
    const std::pair<const char*, QMessageBox*> questions[] = {
        {"repaired-question-cases-left-out",
         makeRepairedSaveQuestion(nullptr, QDir::home().filePath("project.lps"), {2, false})},
        {"repaired-question-no-case-read",
         makeRepairedSaveQuestion(nullptr, QDir::home().filePath("project.lps"), {3, true})},
        {"interrupted-save-offer",
         makeInterruptedSaveQuestion(nullptr, QDir::home().filePath("project.lps"), {left, 4})},
    };
    for (const auto& [name, made] : questions) {
        const std::unique_ptr<QMessageBox> shown(made);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
        shown->grab().save(shotPath(QString::fromLatin1(name)));
        shown->close();
    }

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

    // Twenty zones: the columns of the component tables are too narrow even for the wrapped parts of
    // some of their headers, which are cut there and whole in their tooltips. (Up to ten zones they
    // read whole; the source tables wrap their long texts.)
    RiskObject& basic = *window->controller().doc().project().rsk().front();
    for (int i = 3; i <= 20; ++i)
        test::addZone(basic, QStringLiteral("Z%1").arg(i));
    show(14);
    auto* results = window->findChild<ResultsView*>();
    ASSERT_NE(results, nullptr);
    results->sourceGroup()->setOpen(true);
    QTest::qWait(100);
    window->grab();
    ComponentTableView* cut = nullptr;
    int cutColumn = -1;
    for (ComponentTableView* table : results->sectionsWidget()->findChildren<ComponentTableView*>())
        for (int column = 0; column < table->headerTexts().size() && !cut; ++column)
            if (!table->cellToolTip(-1, column).isEmpty()) {
                cut = table;
                cutColumn = column;
            }
    ASSERT_NE(cut, nullptr) << "a component table of twenty zones has a cut header";
    EXPECT_EQ(cut->cellToolTip(-1, cutColumn), cut->headerTexts()[cutColumn]);
    const QRect cell = cut->cellRect(-1, cutColumn);
    results->scrollArea()->ensureVisible(cut->mapTo(results->scrollArea()->widget(), cell.center()).x(),
                                         cut->mapTo(results->scrollArea()->widget(), cell.center()).y());
    QTest::qWait(100);
    QTest::mouseMove(cut, cell.center());
    QHelpEvent hover(QEvent::ToolTip, cell.center(), cut->mapToGlobal(cell.center()));
    QApplication::sendEvent(cut, &hover);
    EXPECT_TRUE(test::waitUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(test::toolTipRead(), cut->headerTexts()[cutColumn]);
    QTest::qWait(200);
    window->screen()->grabWindow(0).save(shotPath("result-tooltip"));
    QToolTip::hideText();
    window->controller().setModified(false);

    // The line page: a length beyond the largest a line can have, refused with its reason; the
    // adjacent structure in the model configuration a file may give it, with the area the risk takes.
    RiskLine& line = *basic.lines().front();
    line.setDjBuilding(BuildingConfig::model);
    line.dimensionLdj()->setRawDouble(20);
    line.dimensionWdj()->setRawDouble(10);
    line.dimensionHdj()->setRawDouble(5);
    show(11);
    auto* linesPage = window->findChild<CommunicationView*>();
    ASSERT_NE(linesPage, nullptr);
    NumberLineEdit* length = linesPage->dialog()->lengthField()->field();
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("20000"));
    QTest::keyClick(length, Qt::Key_Return);
    ASSERT_FALSE(length->refusal().isEmpty());
    QToolTip::showText(length->mapToGlobal(length->rect().bottomLeft()), length->toolTip(), length);
    EXPECT_TRUE(test::waitUntil([] { return QToolTip::isVisible(); }));
    QTest::qWait(200);
    // The window with the tooltip drawn where it shows: the screen is shared with the other
    // language's run.
    QImage shot = window->grab().toImage();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) {
            QPainter painter(&shot);
            painter.drawPixmap(window->mapFromGlobal(top->pos()), top->grab());
        }
    shot.save(shotPath("line-refused-length"));
    QToolTip::hideText();
    auto* adjacent = linesPage->dialog()->findChild<DimensionView*>();
    ASSERT_NE(adjacent, nullptr);
    if (auto* scroll = linesPage->dialog()->findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(adjacent->resultAdLabel());
    QTest::qWait(200);
    EXPECT_TRUE(adjacent->resultAdLabel()->text().endsWith(QStringLiteral("1806.86")));
    window->grab().save(shotPath("line-adjacent-model"));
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
                EXPECT_FALSE(shown.contains(QStringLiteral("...")) || shown.contains(QChar(0x2026)))
                    << shown.toStdString();
            }
    }
    window->grab().save(shotPath("lps-charts"));
    charts[1]->grab().save(shotPath("lps-chart-earth"));
    window->close();
}
