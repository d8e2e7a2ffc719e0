// The application on a real display (xcb under Xvfb) in the language that the test run names
// (TAVIX_SHOT_LANG, "ru" or "uk"): the main window, a catalogue page and the preferences, saved as
// PNG files under the build folder for people to look at.
#include "app/ContentView.h"
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/catalogueView.h"
#include "app/documentController.h"
#include "app/lpsDoc.h"
#include "app/pageNavigation.h"
#include "app/preferences.h"
#include "building_model/buildingModel.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPdfView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

QString language()
{
    const QString lang = qEnvironmentVariable("TAVIX_SHOT_LANG", QStringLiteral("ru"));
    return lang == QLatin1String("uk") ? lang : QStringLiteral("ru");
}

QString shotPath(const QString& what)
{
    QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
    return QStringLiteral(TAVIX_BUILD_DIR "/screenshots/%1-%2.png").arg(what, language());
}

int redPixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QColor c = img.pixelColor(x, y);
            n += (c.red() > 170 && c.green() < 70 && c.blue() < 70);
        }
    return n;
}

} // namespace

TEST(Screens, MainWindowCatalogueAndPreferencesInTheChosenLanguage)
{
    const QString lang = language();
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
    EXPECT_GT(redPixels(window->grab().toImage()), 100); // the logo
    window->grab().save(shotPath("main"));

    list->setCurrentItem(window->contentView()->itemForTag(150));
    auto* page = qobject_cast<CatalogueView*>(window->contentView()->currentPage()->page());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return redPixels(page->pdfView()->viewport()->grab().toImage()) > 1000; }));
    window->grab().save(shotPath("catalogue"));

    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    PreferencesWindow* prefs = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreferencesWindow*>(w); p && p->isVisible())
                prefs = p;
        return prefs != nullptr;
    }));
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
