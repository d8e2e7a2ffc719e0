// The main window's sidebar: its sections and entries, the selection stored in the document
// state, and the page shown for it.
#include "document/documentController.h"
#include "app/ContentView.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "support/test_support.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace tavix;

namespace {
// Holds no state of its own; each test builds its own DocumentController and ContentView, so no
// selection or page carries over between tests.
class Sidebar : public ::testing::Test {
protected:
};

// Collects the tags stored under Qt::UserRole + 1 of every entry below the header at index
// section, in row order, so the comparisons check order as well as membership; section must be
// below topLevelItemCount, since header is dereferenced without a check.
std::vector<int> tagsOfSection(QTreeWidget* list, int section)
{
    std::vector<int> tags;
    QTreeWidgetItem* header = list->topLevelItem(section);
    for (int i = 0; i < header->childCount(); ++i)
        tags.push_back(header->child(i)->data(0, Qt::UserRole + 1).toInt());
    return tags;
}
} // namespace

TEST_F(Sidebar, ShowsTheFourSectionsWithTheirTagsInOrder)
{
    DocumentController doc;
    ContentView view(doc);
    QTreeWidget* list = view.sidebarList();
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(list->topLevelItem(0)->text(0), localizedString("LPS Project"));
    EXPECT_EQ(list->topLevelItem(3)->text(0), localizedString("Catalogues"));
    // Tags run in blocks per section: 10 to 15 for the six project entries, then 50 to 53, the
    // single 100, and 150 and 151.
    EXPECT_EQ(tagsOfSection(list, 0), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(tagsOfSection(list, 1), (std::vector<int>{50, 51, 52, 53}));
    EXPECT_EQ(tagsOfSection(list, 2), (std::vector<int>{100}));
    EXPECT_EQ(tagsOfSection(list, 3), (std::vector<int>{150, 151}));
    EXPECT_EQ(view.itemForTag(151)->text(0), localizedString("Designer catalogue"));
}

TEST_F(Sidebar, ANewWindowShowsTheFirstEntrySelected)
{
    DocumentController doc;
    ContentView view(doc);
    // Tag 10 is the first entry of section 0, so a window on an untouched document state starts on
    // it, with exactly one row highlighted and its page built.
    ASSERT_EQ(view.sidebarList()->selectedItems().size(), 1);
    EXPECT_EQ(view.sidebarList()->selectedItems().first(), view.itemForTag(10));
    ASSERT_NE(view.currentPage(), nullptr);
    EXPECT_EQ(view.currentPage()->tag(), 10);
}

TEST_F(Sidebar, ChoosingAnEntryStoresItsTagAndShowsItsPage)
{
    DocumentController doc;
    ContentView view(doc);
    // Setting the current item is enough: the view writes the tag into the document state and
    // swaps in the page whose object name is checked below.
    view.sidebarList()->setCurrentItem(view.itemForTag(151));
    EXPECT_EQ(doc.docState().currentView(), 151);
    ASSERT_NE(view.currentPage(), nullptr);
    EXPECT_EQ(view.currentPage()->tag(), 151);
    EXPECT_EQ(view.currentPage()->page()->objectName(), "catalogueView");
}

TEST_F(Sidebar, TagsWithoutAnEntryLeaveEveryEntryUnselected)
{
    DocumentController doc;
    ContentView view(doc);
    // Tag 16 lies just past the last project entry, 15, and has no row, yet a page is still shown
    // for it; an empty state instead leaves no page at all.
    doc.docState().setCurrentView(16);
    EXPECT_TRUE(view.sidebarList()->selectedItems().isEmpty());
    ASSERT_NE(view.currentPage(), nullptr);
    EXPECT_EQ(view.currentPage()->page()->objectName(), "lpsEditor");
    doc.docState().setCurrentView(std::nullopt);
    EXPECT_TRUE(view.sidebarList()->selectedItems().isEmpty());
    EXPECT_EQ(view.currentPage(), nullptr);
}

TEST_F(Sidebar, TwoWindowsKeepSeparateSelections)
{
    // Each controller owns its own document state, so choosing tag 50 in view a writes to first
    // only, and second keeps the starting tag 10.
    DocumentController first;
    DocumentController second;
    ContentView a(first);
    ContentView b(second);
    a.sidebarList()->setCurrentItem(a.itemForTag(50));
    EXPECT_EQ(first.docState().currentView(), 50);
    EXPECT_EQ(second.docState().currentView(), 10);
    EXPECT_EQ(b.sidebarList()->selectedItems().first(), b.itemForTag(10));
}

TEST_F(Sidebar, SectionHeadersFollowTheLanguageEntriesKeepTheirFirstText)
{
    // The language is set before the view is built, so the entries take its text; after the switch
    // to "uk" only the headers are re-read, and the last line puts "ru" back for the tests that
    // follow.
    settings::setString("language", "ru");
    DocumentController doc;
    ContentView view(doc);
    const QString entry = view.itemForTag(10)->text(0);
    settings::setString("language", "uk");
    view.refreshTexts();
    EXPECT_EQ(view.sidebarList()->topLevelItem(1)->text(0), lookupText("uk", "Models"));
    EXPECT_EQ(view.itemForTag(10)->text(0), entry);
    settings::setString("language", "ru");
}

TEST_F(Sidebar, ToggleHidesAndShowsTheSidebar)
{
    DocumentController doc;
    ContentView view(doc);
    // The view must be shown first, since isVisible reports false while a widget's window has
    // never been shown.
    view.show();
    ASSERT_TRUE(view.sidebar()->isVisible());
    view.toggleSidebar();
    EXPECT_FALSE(view.sidebar()->isVisible());
    view.toggleSidebar();
    EXPECT_TRUE(view.sidebar()->isVisible());
}

// A page is shown while its entry is chosen: whatever the user does to a section header, the
// sections stay open and the entry of the shown page keeps its highlight.
TEST_F(Sidebar, HeadersNeitherCloseSectionsNorTakeTheHighlight)
{
    struct Case {
        const char* what;
        std::function<void(QTreeWidget*, ContentView&)> act;
    };
    const auto headerCentre = [](QTreeWidget* list, int section) {
        return list->visualItemRect(list->topLevelItem(section)).center();
    };
    const std::vector<Case> cases = {
        {"click on a header",
         [&](QTreeWidget* list, ContentView&) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, headerCentre(list, 1));
         }},
        {"double click on a header",
         [&](QTreeWidget* list, ContentView&) {
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, headerCentre(list, 0));
         }},
        {"ctrl-click on the shown entry",
         [&](QTreeWidget* list, ContentView& view) {
             QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                               list->visualItemRect(view.itemForTag(15)).center());
         }},
        {"left key on a header",
         [&](QTreeWidget* list, ContentView&) {
             // NoUpdate moves the current index onto the header without selecting it, so the Left
             // key acts on an expanded header while entry 15 stays selected.
             list->setCurrentItem(list->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
             QTest::keyClick(list, Qt::Key_Left);
         }},
        {"down key from the last entry of a section onto the next header",
         [&](QTreeWidget* list, ContentView&) { QTest::keyClick(list, Qt::Key_Down); }},
    };
    // Every case builds a fresh controller and view, so a section closed or a tag changed by one
    // case cannot hide a failure in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentController doc;
        ContentView view(doc);
        // The size and show give the rows real rectangles, so the visualItemRect points land on
        // the intended rows.
        view.resize(1000, 700);
        view.show();
        QTreeWidget* list = view.sidebarList();
        list->setFocus();
        // Tag 15 is the last entry of section 0, which is why one Down key in the last case lands
        // on the header of section 1.
        list->setCurrentItem(view.itemForTag(15));
        ASSERT_EQ(view.currentPage()->tag(), 15);
        c.act(list, view);
        for (int s = 0; s < list->topLevelItemCount(); ++s)
            EXPECT_TRUE(list->topLevelItem(s)->isExpanded()) << s;
        EXPECT_EQ(doc.docState().currentView(), 15);
        EXPECT_EQ(view.currentPage()->tag(), 15);
        EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{view.itemForTag(15)});
    }
}

// The keys still walk past a header: the entry below it is chosen.
TEST_F(Sidebar, TheDownKeyWalksOverAHeaderToTheNextEntry)
{
    DocumentController doc;
    ContentView view(doc);
    view.show();
    QTreeWidget* list = view.sidebarList();
    list->setFocus();
    list->setCurrentItem(view.itemForTag(15));
    // From tag 15 the first Down stops on the header of section 1 without choosing it; the second
    // reaches tag 50, the first entry under that header.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(doc.docState().currentView(), 50);
    EXPECT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{view.itemForTag(50)});
}

TEST_F(Sidebar, ShowsTheNavigationTitle)
{
    DocumentController doc;
    ContentView view(doc);
    view.show();
    auto* title = view.findChild<QLabel*>("navigationTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    // The title must be the system translation and must also differ from the source text, so the
    // check fails when the lookup hands the source text back unchanged.
    EXPECT_EQ(title->text(), systemLocalizedString("Veltrano Tools"));
    EXPECT_NE(title->text(), "Veltrano Tools");
}
