// A number typed into a field and not yet entered belongs to the object the field showed when the
// typing began. Whatever the user does next (another case, a list button, another row, another page,
// Save, Save As, closing the window), the number lands in that object and nowhere else. Driven
// through the real document window with QTest.
#include "app/ContentView.h"
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/sidebarHandler.h"
#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingEditorView.h"
#include "building_model/buildingObject.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/dimensionView.h"
#include "forms/formDoubleParam.h"
#include "forms/casePanelView.h"
#include "forms/numberLineEdit.h"
#include "risk_forms/generalView.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/document_windows.h"
#include "support/risk_cases.h"
#include "support/test_support.h"
#include "support/user_input.h"
#include "zones_lines/comDialogView.h"
#include "zones_lines/communicationView.h"
#include "zones_lines/listEditorFrame.h"
#include "zones_lines/zoneParamPanel.h"
#include "zones_lines/zonesView.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace tavix;

namespace {

using Z = ZonePanelModel::Control;
using Field = BlockPropertiesModel::Field;

// One document window of a saved project, on screen and active.
class TypingWindow {
public:
    // Saves a fresh default project to the path first, so the window opens a real file and savedNg
    // can later read that same file back. Activating the window and waiting for it matters because
    // Qt gives keyboard focus only inside the active window. Without it, typeWithoutReturn's
    // hasFocus assertion fails and key clicks never reach a field.
    explicit TypingWindow(const QString& path)
        : path_(path)
    {
        LpsProject project;
        EXPECT_TRUE(project.saveProject(path));
        window = DocumentWindow::openWindow(path);
        window->resize(1400, 1000);
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Each accessor walks through the controller on every call, so it always reaches the document
    // the window holds at that moment.
    LpsProject& project() const { return window->controller().doc().project(); }
    UADocState& state() const { return window->controller().doc().docState(); }
    // basic is the first risk case and variant the last. While the project holds a single case,
    // both name the same object.
    RiskObject& basic() const { return *project().rsk().front(); }
    RiskObject& variant() const { return *project().rsk().back(); }
    // The page can be null, and pageWidget then returns nullptr instead of searching.
    SidebarHandler* page() const { return window->contentView()->currentPage(); }
    template <typename T>
    T* pageWidget() const
    {
        return page() ? page()->findChild<T*>() : nullptr;
    }

    // Switches the page through the document state, with no mouse event. clickSidebar below
    // reaches the same page through a real click on the sidebar list.
    void showPage(int tag) { state().setCurrentView(tag); }
    void clickSidebar(int tag)
    {
        QTreeWidget* list = window->contentView()->sidebarList();
        QTreeWidgetItem* item = window->contentView()->itemForTag(tag);
        // A fatal assertion in a void helper returns only from this helper: the failure is
        // recorded, and the calling test keeps running.
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Clicks the case selector's segment by index. Index 1 exists only after a variant has been
    // added, as variantShown does before calling this.
    void clickCase(int index)
    {
        auto* selector = qobject_cast<CasePanelView*>(page()->caseSelector());
        ASSERT_NE(selector, nullptr);
        QTest::mouseClick(selector->segments()[index], Qt::LeftButton);
    }
    // Switches the loss tabs to the requested tab before looking up the control, so the returned
    // field is on the visible tab. Leaving the tab switched is a side effect callers rely on.
    // Returns nullptr when the control is not a FormDoubleParam.
    QLineEdit* zoneField(Z which, int tab = 0) const
    {
        ZoneLossTabs* tabs = pageWidget<ZonesView>()->panel()->lossTabs();
        tabs->tabs()->setCurrentIndex(tab);
        auto* field = qobject_cast<FormDoubleParam*>(tabs->control(which));
        return field ? field->field() : nullptr;
    }
    QLineEdit* lengthField() const { return pageWidget<CommunicationView>()->dialog()->lengthField()->field(); }
    QLineEdit* blockField(Field f) const { return pageWidget<BuildingEditorView>()->properties()->field(f); }
    // Ng as the saved file holds it.
    std::optional<double> savedNg() const
    {
        DocumentController reader;
        if (!reader.open(path_).ok())
            return std::nullopt;
        return reader.doc().project().rsk().front()->Ng()->rawDouble();
    }

    // Public so tests can close it and ask whether it is marked modified. Windows still open at
    // the end are closed by the fixture's TearDown.
    DocumentWindow* window = nullptr;

private:
    QString path_;
};

// Types into a field the way a user does, and leaves it without Return.
void typeWithoutReturn(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Each test runs with the application prepared and fake prompts installed, so save and close
// questions are answered by the test instead of a real dialog.
class TypedValues : public test::RussianTextsTest {
protected:
    void SetUp() override
    {
        test::RussianTextsTest::SetUp();
        prepareApplication(*qApp);
        prompts.install();
    }
    void TearDown() override
    {
        // Windows are closed before the base fixture tears down, while the fake prompts are still
        // installed to answer any save question.
        prompts.closeEveryWindow();
        test::RussianTextsTest::TearDown();
    }

    test::FakePrompts prompts;
    // Temporary directory for the project files, removed with the fixture, so every test starts
    // with its own empty directory.
    QTemporaryDir dir;
};

} // namespace

TEST_F(TypedValues, APendingNumberLandsInTheObjectItWasTypedFor)
{
    // One scenario: prepare the page, type into a field, do one more thing without Return, then
    // check where the number ended up.
    struct Road {
        const char* what;
        std::function<void(TypingWindow&)> prepare;     // page, rows, cases before typing
        std::function<QLineEdit*(TypingWindow&)> field; // where the user types
        const char* typed;
        std::function<void(TypingWindow&)> then;                // what the user does next, without Return
        std::function<void(TypingWindow&, const char*)> expect; // where the number must be
    };
    // Adds a variant, shows the page, and selects case 1. The variant must be added before the
    // click, or the selector has no second segment.
    const auto variantShown = [](int tag) {
        return [tag](TypingWindow& t) {
            test::addVariant(t.project());
            t.showPage(tag);
            t.clickCase(1);
        };
    };
    // Each road runs in its own window and file. The new project's defaults appear in the checks:
    // two lines with LL 1000 and two zones with nz 1.
    const std::vector<Road> roads = {
        {"variant's LL, then the basic case", variantShown(11), [](TypingWindow& t) { return t.lengthField(); }, "77",
         [](TypingWindow& t) { t.clickCase(0); },
         [](TypingWindow& t, const char* w) {
             // The 77 must stay with the variant's line. The basic case's line must keep its 1000,
             // not receive the number when the field switches to show it.
             EXPECT_EQ(t.variant().lines()[0]->LL()->rawDouble(), 77.0) << w;
             EXPECT_EQ(t.basic().lines()[0]->LL()->rawDouble(), 1000.0) << w;
         }},
        {"variant's nzL2, then the basic case", variantShown(12),
         [](TypingWindow& t) { return t.zoneField(Z::nzL2, 1); }, "77", [](TypingWindow& t) { t.clickCase(0); },
         [](TypingWindow& t, const char* w) {
             // nzL2 sits on loss tab 1, which zoneField selects before returning the field.
             EXPECT_EQ(t.variant().zones()[0]->nzL2()->rawDouble(), 77.0) << w;
             EXPECT_NE(t.basic().zones()[0]->nzL2()->rawDouble(), 77.0) << w;
         }},
        {"zone 0's nz, then +", [](TypingWindow& t) { t.showPage(12); },
         [](TypingWindow& t) { return t.zoneField(Z::nz); }, "55",
         [](TypingWindow& t) { QTest::mouseClick(t.pageWidget<ZonesView>()->frame()->addButton(), Qt::LeftButton); },
         [](TypingWindow& t, const char* w) {
             // Two zones plus the added one make three. The new zone 2 must hold the default 1,
             // proving the pending 55 went into zone 0 and not into the zone that was added.
             ASSERT_EQ(t.basic().zones().size(), 3u) << w;
             EXPECT_EQ(t.basic().zones()[0]->nz()->rawDouble(), 55.0) << w;
             EXPECT_EQ(t.basic().zones()[2]->nz()->rawDouble(), 1.0) << w;
         }},
        {"zone 1's nz, then -",
         [](TypingWindow& t) {
             // Row 1 is selected before typing, so the pending 55 belongs to zone 1.
             t.showPage(12);
             test::clickRow(t.pageWidget<ZonesView>()->frame()->list(), 1);
         },
         [](TypingWindow& t) { return t.zoneField(Z::nz); }, "55",
         [](TypingWindow& t) { QTest::mouseClick(t.pageWidget<ZonesView>()->frame()->removeButton(), Qt::LeftButton); },
         [](TypingWindow& t, const char* w) {
             // Removing zone 1 leaves one zone, and it must keep nz 1. The 55 typed for zone 1
             // goes away with it rather than landing in zone 0, which the panel shows next.
             ASSERT_EQ(t.basic().zones().size(), 1u) << w;
             EXPECT_EQ(t.basic().zones()[0]->nz()->rawDouble(), 1.0) << w;
         }},
        {"zone 0's nz, then zone 1's row", [](TypingWindow& t) { t.showPage(12); },
         [](TypingWindow& t) { return t.zoneField(Z::nz); }, "55",
         [](TypingWindow& t) { test::clickRow(t.pageWidget<ZonesView>()->frame()->list(), 1); },
         [](TypingWindow& t, const char* w) {
             // Clicking zone 1's row commits 55 to zone 0, and zone 1 keeps its own 1.
             EXPECT_EQ(t.basic().zones()[0]->nz()->rawDouble(), 55.0) << w;
             EXPECT_EQ(t.basic().zones()[1]->nz()->rawDouble(), 1.0) << w;
         }},
        {"line 0's LL, then +", [](TypingWindow& t) { t.showPage(11); },
         [](TypingWindow& t) { return t.lengthField(); }, "77",
         [](TypingWindow& t) {
             QTest::mouseClick(t.pageWidget<CommunicationView>()->frame()->addButton(), Qt::LeftButton);
         },
         [](TypingWindow& t, const char* w) {
             ASSERT_EQ(t.basic().lines().size(), 3u) << w;
             EXPECT_EQ(t.basic().lines()[0]->LL()->rawDouble(), 77.0) << w;
             EXPECT_EQ(t.basic().lines()[2]->LL()->rawDouble(), 1000.0) << w;
         }},
        {"line 1's LL, then -",
         [](TypingWindow& t) {
             t.showPage(11);
             test::clickRow(t.pageWidget<CommunicationView>()->frame()->list(), 1);
         },
         [](TypingWindow& t) { return t.lengthField(); }, "77",
         [](TypingWindow& t) {
             QTest::mouseClick(t.pageWidget<CommunicationView>()->frame()->removeButton(), Qt::LeftButton);
         },
         [](TypingWindow& t, const char* w) {
             ASSERT_EQ(t.basic().lines().size(), 1u) << w;
             EXPECT_EQ(t.basic().lines()[0]->LL()->rawDouble(), 1000.0) << w;
         }},
        {"line 0's LL, then line 1's row", [](TypingWindow& t) { t.showPage(11); },
         [](TypingWindow& t) { return t.lengthField(); }, "77",
         [](TypingWindow& t) { test::clickRow(t.pageWidget<CommunicationView>()->frame()->list(), 1); },
         [](TypingWindow& t, const char* w) {
             EXPECT_EQ(t.basic().lines()[0]->LL()->rawDouble(), 77.0) << w;
             EXPECT_EQ(t.basic().lines()[1]->LL()->rawDouble(), 1000.0) << w;
         }},
        {"Ng, then the sidebar's zone entry", [](TypingWindow& t) { t.showPage(10); },
         [](TypingWindow& t) { return t.pageWidget<GeneralView>()->ngField()->field(); }, "7",
         [](TypingWindow& t) { t.clickSidebar(12); },
         [](TypingWindow& t, const char* w) { EXPECT_EQ(t.basic().Ng()->rawDouble(), 7.0) << w; }},
        {"Ng, then Ctrl+S", [](TypingWindow& t) { t.showPage(10); },
         [](TypingWindow& t) { return t.pageWidget<GeneralView>()->ngField()->field(); }, "7",
         [](TypingWindow&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); },
         [](TypingWindow& t, const char* w) {
             // Ctrl+S is sent to the focused field itself. The pending 7 must be committed before
             // writing, so the saved file holds 7 and the window ends unmarked. A late commit
             // would leave 1 on disk and a marked window.
             EXPECT_EQ(t.basic().Ng()->rawDouble(), 7.0) << w;
             EXPECT_EQ(t.savedNg(), 7.0) << w;
             EXPECT_FALSE(t.window->isWindowModified()) << w;
         }},
        {"block 0's length, then block 1's row", [](TypingWindow& t) { t.showPage(15); },
         [](TypingWindow& t) { return t.blockField(Field::length); }, "33",
         [](TypingWindow& t) { test::clickRow(t.pageWidget<BuildingEditorView>()->blockList(), 1); },
         [](TypingWindow& t, const char* w) {
             // Block 0 receives 33 when block 1's row is clicked, and block 1 keeps a different
             // length.
             const auto& blocks = t.project().building().blocks();
             EXPECT_EQ(blocks[0]->length(), 33.0) << w;
             EXPECT_NE(blocks[1]->length(), 33.0) << w;
         }},
        // A new block is not selected: the panel still shows block 0, and the entry ends there.
        {"block 0's length, then a new block", [](TypingWindow& t) { t.showPage(15); },
         [](TypingWindow& t) { return t.blockField(Field::length); }, "33",
         [](TypingWindow& t) {
             // The add button leaves block 0 shown with the pending text still in the field. The
             // assertion returns only from this lambda, so the road's checks still run.
             QTest::mouseClick(t.pageWidget<BuildingEditorView>()->addRectButton(), Qt::LeftButton);
             ASSERT_EQ(t.blockField(Field::length)->text(), "33");
             // Return here commits the 33 that was still pending after the new block appeared.
             QTest::keyClick(t.blockField(Field::length), Qt::Key_Return);
         },
         [](TypingWindow& t, const char* w) {
             const auto& blocks = t.project().building().blocks();
             // The new block is last in the list and must not take the 33.
             EXPECT_EQ(blocks.front()->length(), 33.0) << w;
             EXPECT_NE(blocks.back()->length(), 33.0) << w;
         }},
    };
    // n numbers the files so that every road opens a fresh project that no earlier road has
    // touched.
    int n = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        TypingWindow t(dir.filePath(QStringLiteral("road%1.lps").arg(++n)));
        road.prepare(t);
        // Lets queued events from page and row changes settle before the field is looked up, so
        // the lookup finds the widget for the prepared object.
        QApplication::processEvents();
        typeWithoutReturn(road.field(t), QString::fromLatin1(road.typed));
        road.then(t);
        // Runs any commits queued by the action before the model is read.
        QApplication::processEvents();
        road.expect(t, road.what);
        // The window is closed each round so the next road starts with only its own window open.
        t.window->close();
    }
}

// Two more ways to leave a pending Ng, each in its own window: Save As to a new path, and closing
// the window.
TEST_F(TypedValues, SaveAsAndClosingTakeThePendingNumber)
{
    {
        SCOPED_TRACE("Save As");
        TypingWindow t(dir.filePath("saveas-from.lps"));
        t.showPage(10);
        typeWithoutReturn(t.pageWidget<GeneralView>()->ngField()->field(), "7");
        // The fake prompt returns this path when Save As asks for one, so it must be set before
        // Ctrl+Shift+S is pressed.
        prompts.savePath = dir.filePath("saveas-to.lps");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        DocumentController reader;
        // Reads the new file, not the window's document, so the check covers what Save As actually
        // wrote.
        ASSERT_TRUE(reader.open(*prompts.savePath).ok());
        EXPECT_EQ(reader.doc().project().rsk().front()->Ng()->rawDouble(), 7.0);
        t.window->close();
    }
    {
        SCOPED_TRACE("closing the window");
        TypingWindow t(dir.filePath("close.lps"));
        t.showPage(10);
        typeWithoutReturn(t.pageWidget<GeneralView>()->ngField()->field(), "7");
        // The fake prompt answers "save" to the close question. The counter is reset so exactly
        // the question raised by this close is counted.
        prompts.choice = WindowPrompts::SaveChoice::save;
        prompts.saveQuestions = 0;
        // close() returns true once the question is answered with save and the save goes through.
        // Exactly one question shows that the pending 7 counted as an unsaved change.
        EXPECT_TRUE(t.window->close());
        EXPECT_EQ(prompts.saveQuestions, 1) << "a pending number is a change";
        EXPECT_EQ(t.savedNg(), 7.0);
    }
}

// Tab through the number fields of every risk page without typing: nothing is written, nothing is
// marked.
TEST_F(TypedValues, TabbingThroughFieldsChangesNothing)
{
    TypingWindow t(dir.filePath("tab.lps"));
    // For each risk page, focuses the first visible, enabled line edit and presses Tab
    // fields.size()+5 times. That is more presses than fields, so each field on the page gains and
    // loses focus at least once.
    const auto tabThroughEveryPage = [&t](const char* what) {
        SCOPED_TRACE(what);
        for (const int tag : {10, 11, 12, 13, 15}) {
            SCOPED_TRACE(tag);
            t.showPage(tag);
            QApplication::processEvents();
            const QList<QLineEdit*> fields = t.page()->findChildren<QLineEdit*>();
            QLineEdit* first = nullptr;
            for (QLineEdit* f : fields)
                if (f->isVisible() && f->isEnabled() && !first)
                    first = f;
            // A page with no usable field is skipped, not failed.
            if (!first)
                continue; // every field of the page is locked for this case
            first->setFocus();
            for (int i = 0; i < fields.size() + 5; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    };
    tabThroughEveryPage("the basic case alone");
    // The variant is added and saved first, so the snapshot taken next is the clean baseline for
    // the variant pass.
    test::addVariant(t.project());
    ASSERT_TRUE(t.window->save());
    const QByteArray before = t.project().archivedData();
    // Switches to the variant through the document state, so the second pass tabs through fields
    // that show the variant's values.
    t.state().setCurrentCase(1);
    tabThroughEveryPage("a variant");
    // The archived bytes must be identical and the window unmarked: focus leaving a field with
    // unchanged text writes nothing.
    EXPECT_EQ(t.project().archivedData(), before);
    EXPECT_FALSE(t.window->isWindowModified());
}

// A number no quantity of a field can be is refused where the user typed it: the stored value stays,
// and the field says why until the next edit.
TEST_F(TypedValues, NonsenseNumbersAreRefusedWithTheReason)
{
    // "1" followed by 400 zeros, a value beyond the range of double, so the text cannot become a
    // finite number.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    // Finite numbers that no building, line or place can have: 1e301 and 1e300.
    const QString e301 = QStringLiteral("1") + QString(301, QLatin1Char('0'));
    const QString e300 = QStringLiteral("1") + QString(300, QLatin1Char('0'));
    // One refused entry: the page tag, the field to type into, the text typed, and a reader for
    // the value the model stores.
    struct Row {
        const char* what;
        int tag;
        std::function<NumberLineEdit*(TypingWindow&)> field;
        QString typed;
        std::function<double(TypingWindow&)> stored;
    };
    // W is taken from visibleFields at index 1 on the general form.
    const std::vector<Row> rows = {
        {"W on the general form", 10,
         [](TypingWindow& t) { return t.pageWidget<GeneralView>()->dimensionGroup()->visibleFields()[1]->field(); },
         "-5", [](TypingWindow& t) { return t.basic().dimensionW()->value(); }},
        {"Ng on the general form", 10, [](TypingWindow& t) { return t.pageWidget<GeneralView>()->ngField()->field(); },
         huge, [](TypingWindow& t) { return t.basic().Ng()->value(); }},
        {"a block's length", 15,
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.blockField(Field::length)); }, huge,
         [](TypingWindow& t) { return t.project().building().blocks().front()->length(); }},
        {"a block's length of 1e301", 15,
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.blockField(Field::length)); }, e301,
         [](TypingWindow& t) { return t.project().building().blocks().front()->length(); }},
        {"a block's position of -1e300", 15,
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.blockField(Field::positionX)); }, "-" + e300,
         [](TypingWindow& t) { return t.project().building().blocks().front()->positionX(); }},
        {"Ng of 1e300", 10, [](TypingWindow& t) { return t.pageWidget<GeneralView>()->ngField()->field(); }, e300,
         [](TypingWindow& t) { return t.basic().Ng()->value(); }},
        {"a block's height", 15,
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.blockField(Field::height)); }, "-5",
         [](TypingWindow& t) { return t.project().building().blocks().front()->height(); }},
        {"a line's LL", 11, [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.lengthField()); }, "-5",
         [](TypingWindow& t) { return t.basic().lines()[0]->LL()->value(); }},
        {"a zone's nz", 12, [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.zoneField(Z::nz)); }, "abc",
         [](TypingWindow& t) { return t.basic().zones()[0]->nz()->value(); }},
        {"a zone's tz", 12, [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.zoneField(Z::tz)); }, "-1",
         [](TypingWindow& t) { return t.basic().zones()[0]->tz()->value(); }},
    };
    // All rows share one window, so each row also checks that earlier refusals left the stored
    // values alone.
    TypingWindow t(dir.filePath("refused.lps"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        t.showPage(row.tag);
        QApplication::processEvents();
        NumberLineEdit* field = row.field(t);
        ASSERT_NE(field, nullptr);
        // The stored value and shown text are captured before typing. After the refused Return,
        // the field must show the old text again and the model must still hold the old value.
        const double before = row.stored(t);
        const QString shown = field->text();
        typeWithoutReturn(field, row.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(row.stored(t), before);
        EXPECT_EQ(field->text(), shown);
        // The refusal reason is non-empty and is also set as the tooltip, which is how the field
        // explains itself.
        EXPECT_FALSE(field->refusal().isEmpty());
        EXPECT_EQ(field->toolTip(), field->refusal());
    }
    // Refusals are not changes, so after every row the window is still unmarked.
    EXPECT_FALSE(t.window->isWindowModified());
    // The result tables print every number of the case whole: none of them runs to dozens of digits.
    t.showPage(14);
    QApplication::processEvents();
    // A run of 16 or more digits would mean a huge value reached the result tables. Page 14's
    // labels must contain none.
    const QRegularExpression longNumber(QStringLiteral("\\d{16,}"));
    for (const QLabel* label : t.page()->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(longNumber)) << label->text().toStdString();
}

// Positions and ridge offsets lie on either side of the origin and the ridge line: they take
// numbers below zero.
TEST_F(TypedValues, PositionsAndOffsetsTakeNegativeNumbers)
{
    // Position fields must accept -5 with no refusal.
    TypingWindow t(dir.filePath("negative.lps"));
    t.showPage(15);
    QApplication::processEvents();
    // The front block is held by reference before typing, and its positions are read after both
    // entries.
    BuildingBlock& block = *t.project().building().blocks().front();
    for (const Field f : {Field::positionX, Field::positionY}) {
        auto* field = qobject_cast<NumberLineEdit*>(t.blockField(f));
        ASSERT_NE(field, nullptr);
        typeWithoutReturn(field, "-5");
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(field->refusal().isEmpty());
    }
    EXPECT_EQ(block.positionX(), -5.0);
    EXPECT_EQ(block.positionY(), -5.0);
}

// A refusal mark belongs to the entry it refused: once the field shows another line, zone, block or
// case, the red frame and the reason go, and the value shown there is that object's own.
TEST_F(TypedValues, ARefusalMarkLeavesWithItsObject)
{
    struct Road {
        const char* what;
        std::function<void(TypingWindow&)> prepare;          // the page and the object typed for
        std::function<NumberLineEdit*(TypingWindow&)> field; // asked again after the switch
        std::function<void(TypingWindow&)> other;            // the field shows another object
        const char* shownThere;                              // its own value, where it is known
    };
    // Builds an action that clicks a given row of a list. The list getter runs when the action
    // runs, so it reaches the page shown at that time.
    const auto row = [](auto list, int index) {
        return [list, index](TypingWindow& t) { test::clickRow(list(t), index); };
    };
    const auto lines = [](TypingWindow& t) { return t.pageWidget<CommunicationView>()->frame()->list(); };
    const auto zones = [](TypingWindow& t) { return t.pageWidget<ZonesView>()->frame()->list(); };
    const auto blocks = [](TypingWindow& t) { return t.pageWidget<BuildingEditorView>()->blockList(); };
    // Each road types a refused -5 for one object, then makes the field show another object.
    const std::vector<Road> roads = {
        {"line 1's LL, then line 0's row",
         [&](TypingWindow& t) {
             t.basic().lines()[0]->LL()->setRawDouble(11);
             t.showPage(11);
             row(lines, 1)(t);
         },
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.lengthField()); }, row(lines, 0), "11"},
        {"zone 1's nz, then zone 0's row",
         [&](TypingWindow& t) {
             t.showPage(12);
             row(zones, 1)(t);
         },
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.zoneField(Z::nz)); }, row(zones, 0), "1"},
        {"block 1's length, then block 0's row",
         [&](TypingWindow& t) {
             t.showPage(15);
             row(blocks, 1)(t);
         },
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.blockField(Field::length)); }, row(blocks, 0),
         nullptr},
        {"the variant's LL, then the basic case",
         [](TypingWindow& t) {
             test::addVariant(t.project());
             t.showPage(11);
             t.clickCase(1);
         },
         [](TypingWindow& t) { return qobject_cast<NumberLineEdit*>(t.lengthField()); },
         [](TypingWindow& t) { t.clickCase(0); }, "1000"},
    };
    int n = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        TypingWindow t(dir.filePath(QStringLiteral("mark%1.lps").arg(++n)));
        road.prepare(t);
        QApplication::processEvents();
        NumberLineEdit* field = road.field(t);
        ASSERT_NE(field, nullptr);
        // The tooltip before the refusal is the baseline. Once the object changes, the tooltip
        // must return to exactly this.
        const QString toolTipBefore = field->toolTip();
        typeWithoutReturn(field, "-5");
        QTest::keyClick(field, Qt::Key_Return);
        // Asserting the refusal first ensures the later checks test that an existing mark was
        // cleared, not that none was ever set.
        ASSERT_FALSE(field->refusal().isEmpty());

        road.other(t);
        QApplication::processEvents();
        // The field is looked up again after the switch rather than reused, so the checks apply to
        // whatever widget now shows the other object.
        field = road.field(t);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->refusal().isEmpty());
        EXPECT_EQ(field->toolTip(), toolTipBefore);
        // Text is compared only where the road names the expected value.
        if (road.shownThere) {
            EXPECT_EQ(field->text(), QString::fromLatin1(road.shownThere));
        }
        t.window->close();
    }
}

// Return on a number field whose text the user left as it was writes the stored number again: the
// owner's setter runs, but the file's content is the same, so the window is not marked and closing
// asks nothing. Every sheet of number fields, each field in turn.
TEST_F(TypedValues, ReturnOnAnUnchangedFieldMarksNothing)
{
    struct Sheet {
        const char* what;
        int tag;
        std::function<void(TypingWindow&)> prepare;
    };
    // Sets the building configuration on the basic case. setTd(Td()) then rederives Ng from Td, so
    // a Return on Td reproduces the Ng already stored.
    const auto generalForm = [](BuildingConfig config) {
        return [config](TypingWindow& t) {
            t.basic().setBuilding(config);
            // Ng as Td derives it: Return on Td then derives the same Ng again. (A new case holds
            // Td 40 and Ng 4, and Td 40 gives Ng 4.03: a real change, which does mark.)
            t.basic().setTd(t.basic().Td());
        };
    };
    const auto lineDialog = [](BuildingConfig config) {
        return [config](TypingWindow& t) { t.basic().lines()[0]->setDjBuilding(config); };
    };
    // Tags name the pages: 10 general, 11 lines, 12 zones, 13 tolerable risks, 15 blocks, 100 the
    // LPS class page.
    const std::vector<Sheet> sheets = {
        {"general form, flat roof", 10, generalForm(BuildingConfig::simpleFlat)},
        {"general form, complex structure", 10, generalForm(BuildingConfig::complex)},
        {"zone loss tabs", 12, [](TypingWindow&) {}},
        {"line dialog, flat roof", 11, lineDialog(BuildingConfig::simpleFlat)},
        {"line dialog, complex structure", 11, lineDialog(BuildingConfig::complex)},
        {"tolerable risks", 13, [](TypingWindow&) {}},
        {"block panel", 15, [](TypingWindow&) {}},
        {"LPS class page", 100, [](TypingWindow&) {}},
    };
    int n = 0;
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.what);
        TypingWindow t(dir.filePath(QStringLiteral("return%1.lps").arg(++n)));
        sheet.prepare(t);
        // Saving after prepare makes the snapshot below the clean state, so any later change shows
        // up in the bytes and the modified mark.
        ASSERT_TRUE(t.window->save());
        const QByteArray saved = t.project().archivedData();
        t.showPage(sheet.tag);
        QApplication::processEvents();
        auto* tabs = t.page()->findChild<ZoneLossTabs*>();
        // Pages with loss tabs are swept once per tab, and other pages in a single pass.
        const int tabCount = tabs ? tabs->tabs()->count() : 1;
        int entered = 0;
        for (int tab = 0; tab < tabCount; ++tab) {
            if (tabs)
                tabs->tabs()->setCurrentIndex(tab);
            QApplication::processEvents();
            // Fields are searched again on every tab because visibility changes with the tab
            // shown. Hidden, disabled or read-only fields are skipped, since a user cannot enter
            // them.
            for (NumberLineEdit* field : t.page()->findChildren<NumberLineEdit*>()) {
                if (!field->isVisible() || !field->isEnabled() || field->isReadOnly())
                    continue;
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
                // On failure, the field's text is printed to identify which field was refused.
                EXPECT_TRUE(field->refusal().isEmpty()) << field->text().toStdString();
                ++entered;
            }
        }
        // At least one field must have been entered, so a sheet with no reachable fields cannot
        // pass without being tested.
        EXPECT_GT(entered, 0);
        EXPECT_FALSE(t.window->isWindowModified());
        EXPECT_EQ(t.project().archivedData(), saved);
        // The counter is reset so that only questions raised by this close are counted. Zero
        // questions means closing found nothing unsaved.
        prompts.saveQuestions = 0;
        EXPECT_TRUE(t.window->close());
        EXPECT_EQ(prompts.saveQuestions, 0);
    }
}
