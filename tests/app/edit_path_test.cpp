// Every user edit on the risk pages reaches the risk side panel at once, whatever the user did just
// before: the real pages of a window (case selector above, side panel beside) are driven with QTest
// and the bars as drawn are compared with the risks of the cases computed afresh.
#include "app/sidebarHandler.h"
#include "building_model/buildingObject.h"
#include "forms/formControlModel.h"
#include "building_editor/buildingEditorView.h"
#include "building_editor/blockPropertiesView.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "forms/dimensionView.h"
#include "forms/formPickerView.h"
#include "forms/formDoubleParam.h"
#include "forms/casePanelView.h"
#include "risk_forms/generalView.h"
#include "risk_forms/riskSidePanel.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/risk_cases.h"
#include "support/test_support.h"
#include "support/user_input.h"
#include "zones_lines/comDialogView.h"
#include "zones_lines/communicationView.h"
#include "zones_lines/listEditorFrame.h"
#include "zones_lines/zoneParamPanel.h"
#include "zones_lines/zonesView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tavix;
using test::chooseNext;
using test::clickRow;
using test::inField;
using test::typeAndReturn;

namespace {

// The risks every case has now, as the side panel computes them (absolute, per loss and case).
std::vector<double> risksNow(LpsProject& project)
{
    // Flattens the bar groups into one list, group by group and bar by bar, so two snapshots
    // compare equal only when no risk of any loss in any case has moved.
    std::vector<double> out;
    for (const RiskBarGroup& group : riskBarGroups(project))
        for (const RiskBarRow& bar : group.bars)
            out.push_back(bar.values.risk);
    return out;
}

// The bars as the panel draws them equal the risks of the cases now.
void expectBarsShowTheRisks(const RiskSidePanel* panel, LpsProject& project, const std::string& what)
{
    // ASSERT macros return from this void helper on failure, so a missing panel or a size mismatch
    // stops before the indexing below.
    ASSERT_NE(panel, nullptr) << what;
    const std::vector<RiskBarGroup> want = riskBarGroups(project);
    // shownGroups is what the panel last drew, while want is computed afresh from the project; a
    // panel that missed an edit still holds the older values.
    const std::vector<RiskBarGroup>& shown = panel->shownGroups();
    ASSERT_EQ(shown.size(), want.size()) << what;
    for (std::size_t g = 0; g < want.size(); ++g) {
        ASSERT_EQ(shown[g].bars.size(), want[g].bars.size()) << what;
        for (std::size_t b = 0; b < want[g].bars.size(); ++b) {
            // Compared exactly, with no tolerance, and the percent text to the character, so bars
            // drawn from stale data fail even by a small difference.
            EXPECT_EQ(shown[g].bars[b].values.risk, want[g].bars[b].values.risk)
                << what << ": R" << g + 1 << " of case " << b;
            EXPECT_EQ(shown[g].bars[b].values.percentText, want[g].bars[b].values.percentText)
                << what << ": R" << g + 1 << " of case " << b;
        }
    }
}

// One document window's risk pages: the document, the page of one sidebar tag and its controls.
class RiskWindow {
public:
    RiskWindow()
    {
        // R2 to R4 assessed as well, so that every loss tab and every bar group is in play.
        RiskObject& basic = *project().rsk().front();
        // These flags are set on the front case only, before any page is built, so every page
        // opens with them in force.
        basic.Rt2()->setBoolField(true);
        basic.Rt3()->setBoolField(true);
        basic.Rt4()->setBoolField(true);
    }

    LpsProject& project() { return controller.doc().project(); }
    UADocState& state() { return controller.doc().docState(); }
    // shownCase follows the document state's current case, so after chooseCase or setCurrentCase
    // this names another case than the front one.
    RiskObject& shown() { return *controller.shownCase(); }

    // The page of a sidebar tag as the window shows it: case selector above, page below.
    void showPage(int tag)
    {
        // Assigning a new handler destroys the previous one; the fixed size and the wait for
        // exposure give the controls real geometry before QTest clicks on them.
        page_ = std::make_unique<SidebarHandler>(controller, tag);
        page_->resize(1400, 1000);
        page_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    }
    // The page as shown: a page the window has just replaced may still wait for its deletion.
    template <typename T>
    T* shownChild() const
    {
        // findChildren also returns hidden widgets, so the first visible one is taken; nullptr
        // comes back when the page has none, as for the side panel on the building editor.
        for (T* child : page_->findChildren<T*>())
            if (child->isVisible())
                return child;
        return nullptr;
    }
    RiskSidePanel* sidePanel() const { return shownChild<RiskSidePanel>(); }
    ZonesView* zones() const { return shownChild<ZonesView>(); }
    CommunicationView* lines() const { return shownChild<CommunicationView>(); }
    GeneralView* general() const { return shownChild<GeneralView>(); }
    BuildingEditorView* buildingEditor() const { return shownChild<BuildingEditorView>(); }
    QWidget* page() const { return page_.get(); }
    void chooseCase(int index)
    {
        // Clicks the segment at index on the case selector above the page, then requires the
        // document state to have moved to that case; ASSERT_GT guards the indexing.
        auto* selector = qobject_cast<CasePanelView*>(page_->caseSelector());
        ASSERT_NE(selector, nullptr);
        ASSERT_GT(selector->segments().size(), index);
        QTest::mouseClick(selector->segments()[index], Qt::LeftButton);
        ASSERT_EQ(state().currentCase(), index);
    }
    // zones() is dereferenced without a check, so this helper and lossControl hold only while the
    // zone page, tag 12, is shown.
    QWidget* zoneControl(ZonePanelModel::Control which) const { return zones()->panel()->control(which); }
    QWidget* lossControl(ZonePanelModel::Control which, int tab) const
    {
        ZoneLossTabs* tabs = zones()->panel()->lossTabs();
        // The tab is made current first, so the control handed back lies on the tab that is shown.
        tabs->tabs()->setCurrentIndex(tab);
        return tabs->control(which);
    }
    static QLineEdit* numberField(QWidget* control)
    {
        // Returns nullptr when the control is not a FormDoubleParam.
        auto* field = qobject_cast<FormDoubleParam*>(control);
        return field ? field->field() : nullptr;
    }

    // Public so the tests can connect to its signals and read isModified directly.
    DocumentController controller;

private:
    std::unique_ptr<SidebarHandler> page_;
};

class EditPath : public test::RussianTextsTest {
protected:
    void SetUp() override
    {
        test::RussianTextsTest::SetUp();
        // w is created after the base SetUp and reset before the base TearDown, so the window
        // exists only while the base class's setup is in force.
        w = std::make_unique<RiskWindow>();
    }
    void TearDown() override
    {
        w.reset();
        test::RussianTextsTest::TearDown();
    }

    std::unique_ptr<RiskWindow> w;
};

// One user edit of every kind on the page of its sidebar tag, and what the document must name for it:
// the field written, or for a block edit the block.
struct UserEdit {
    const char* what;
    int tag;
    std::function<void(RiskWindow&)> run;
    // Returns a key or pointer for what the document must name; it is called before run, so
    // anything it takes from the project reflects the state before the edit.
    std::function<const void*(RiskWindow&)> field;
    // When true the edit is a block edit: the told pointer must be the block itself and its fields
    // merely non-empty, instead of naming a field of the shown case.
    bool building = false;
};

std::vector<UserEdit> everyKindOfEdit()
{
    using Z = ZonePanelModel::Control;
    using F = BlockPropertiesModel::Field;
    // The first block of the building, the object the length edit must be told against.
    const auto firstBlock = [](RiskWindow& t) { return t.project().building().blocks().front().get(); };
    // Eight edits on three pages: the general page (tag 10), the zones (tag 12) and the building
    // editor (tag 15).
    return {
        {"a number field (Ng)", 10,
         [](RiskWindow& t) { typeAndReturn(t.general()->ngField()->field(), inField("2.5")); },
         [](RiskWindow& t) { return fieldKey(t.shown().Ng()); }},
        {"a picker (Cd)", 10, [](RiskWindow& t) { chooseNext(t.general()->pickers().front()); },
         [](RiskWindow& t) { return fieldKey(t.shown().Cd()); }},
        {"a switch (NSG)", 10, [](RiskWindow& t) { QTest::mouseClick(t.general()->useNsgSwitch(), Qt::LeftButton); },
         [](RiskWindow& t) { return fieldKey(t.shown().useNsg()); }},
        {"a zone added", 12, [](RiskWindow& t) { QTest::mouseClick(t.zones()->frame()->addButton(), Qt::LeftButton); },
         [](RiskWindow& t) { return fieldKey(t.shown().zones()); }},
        {"a zone removed", 12,
         [](RiskWindow& t) { QTest::mouseClick(t.zones()->frame()->removeButton(), Qt::LeftButton); },
         [](RiskWindow& t) { return fieldKey(t.shown().zones()); }},
        {"a keystroke in a zone's name", 12,
         [](RiskWindow& t) { QTest::keyClick(t.zones()->panel()->nameField(), Qt::Key_X); },
         [](RiskWindow& t) { return fieldKey(t.shown().zones().front()->name()); }},
        {"a loss-tab number (nz)", 12,
         [](RiskWindow& t) { typeAndReturn(RiskWindow::numberField(t.lossControl(Z::nz, 0)), "7"); },
         [](RiskWindow& t) { return fieldKey(t.shown().zones().front()->nz()); }},
        {"a block's length", 15,
         [](RiskWindow& t) { typeAndReturn(t.buildingEditor()->properties()->field(F::length), inField("12.5")); },
         [firstBlock](RiskWindow& t) -> const void* { return firstBlock(t); }, true},
    };
}

} // namespace

TEST_F(EditPath, TheFirstEditAfterAnyMoveOfTheUserReachesTheBars)
{
    using Z = ZonePanelModel::Control;
    using L = LineDialogModel::Control;
    struct Edit {
        const char* what;
        std::function<void(RiskWindow&)> run;
    };
    // One page and one prior move; every edit of a road is tried after that move, so the six roads
    // below give fourteen runs in all.
    struct Road {
        const char* what;
        int tag;
        std::function<void(RiskWindow&)> before; // what the user did just before the edit
        std::vector<Edit> edits;
    };
    // On the zone page of the basic case alone every control is open; with a variant shown only
    // its protection measures and the L2 values are.
    const std::vector<Edit> zoneEdits = {
        {"a picker (rf)", [](RiskWindow& t) { chooseNext(t.zoneControl(Z::rf)); }},
        {"a picker (Pta)", [](RiskWindow& t) { chooseNext(t.zoneControl(Z::Pta)); }},
        {"a loss-tab number (nz)", [](RiskWindow& t) { typeAndReturn(t.numberField(t.lossControl(Z::nz, 0)), "7"); }},
    };
    const std::vector<Edit> variantZoneEdits = {
        {"a picker (Ks2)", [](RiskWindow& t) { chooseNext(t.zoneControl(Z::Ks2)); }},
        {"a loss-tab picker (LfL2)", [](RiskWindow& t) { chooseNext(t.lossControl(Z::LfL2, 1)); }},
    };
    // The line edits act on the line page, tag 11; the variant set swaps the Ct picker for Ci and
    // keeps the length.
    const std::vector<Edit> lineEdits = {
        {"a picker (Ct)", [](RiskWindow& t) { chooseNext(t.lines()->dialog()->control(L::Ct)); }},
        {"a number (LL)", [](RiskWindow& t) { typeAndReturn(t.lines()->dialog()->lengthField()->field(), "100"); }},
    };
    const std::vector<Edit> variantLineEdits = {
        {"a picker (Ci)", [](RiskWindow& t) { chooseNext(t.lines()->dialog()->control(L::Ci)); }},
        {"a number (LL)", [](RiskWindow& t) { typeAndReturn(t.lines()->dialog()->lengthField()->field(), "100"); }},
    };
    const std::vector<Road> roads = {
        {"zone row click", 12, [](RiskWindow& t) { clickRow(t.zones()->frame()->list(), 1); }, zoneEdits},
        {"zone add", 12, [](RiskWindow& t) { QTest::mouseClick(t.zones()->frame()->addButton(), Qt::LeftButton); },
         zoneEdits},
        {"line row click", 11, [](RiskWindow& t) { clickRow(t.lines()->frame()->list(), 1); }, lineEdits},
        {"line add", 11, [](RiskWindow& t) { QTest::mouseClick(t.lines()->frame()->addButton(), Qt::LeftButton); },
         lineEdits},
        {"case switch in the selector", 11,
         [](RiskWindow& t) {
             // The variant is switched to, away from and back to, so the edits follow several case
             // changes and the selector ends on case 1.
             test::addVariant(t.project());
             t.chooseCase(1);
             t.chooseCase(0);
             t.chooseCase(1);
         },
         variantLineEdits},
        {"variant chosen", 12,
         [](RiskWindow& t) {
             test::addVariant(t.project());
             t.chooseCase(1);
         },
         variantZoneEdits},
    };
    for (const Road& road : roads) {
        for (const Edit& edit : road.edits) {
            const std::string what = std::string(road.what) + ", then " + edit.what;
            SCOPED_TRACE(what);
            // A fresh window per pair, so a previous road's variant or added rows never carry
            // over; the fixture's w stays unused in this test.
            RiskWindow fresh;
            fresh.showPage(road.tag);
            road.before(fresh);
            // Flushes what the before step queued, so the baseline is taken only after it has
            // settled.
            QApplication::processEvents();
            const std::vector<double> before = risksNow(fresh.project());
            edit.run(fresh);
            // An edit that left every risk as it was would let the bar check pass without proving
            // anything.
            EXPECT_NE(risksNow(fresh.project()), before) << what << ": the edit must change a risk";
            expectBarsShowTheRisks(fresh.sidePanel(), fresh.project(), what);
        }
    }
}

TEST_F(EditPath, TypicalRoadNgOnTheGeneralFormMovesTheBars)
{
    w->showPage(10);
    const std::vector<double> before = risksNow(w->project());
    typeAndReturn(w->general()->ngField()->field(), inField("2.5"));
    // Whatever inField turns 2.5 into as typed text, the stored raw value must come back as
    // exactly 2.5.
    EXPECT_EQ(w->shown().Ng()->rawDouble(), 2.5);
    EXPECT_NE(risksNow(w->project()), before);
    expectBarsShowTheRisks(w->sidePanel(), w->project(), "Ng");
}

TEST_F(EditPath, RemovingALineShowsTheRisksOfTheCaseAfterIt)
{
    // Three lines, and zone entries of line 1 that differ from the others: dropping the wrong
    // entries would show another R2.
    RiskObject& rsk = w->shown();
    // The lines are copied, extended by a third and written back through setLines.
    auto lines = rsk.lines();
    lines.push_back(std::make_shared<RiskLine>(QStringLiteral("third")));
    rsk.setLines(lines);
    // Each zone gets three Pspd and three Ks3 entries, one per line, and only the entry at
    // position 1 gets a non-zero index, 4 or 3, the others 0.
    for (const RiskZonePtr& zone : rsk.zones()) {
        std::vector<RiskParamPtr> pspd;
        std::vector<RiskParamPtr> ks3;
        for (int i = 0; i < 3; ++i) {
            pspd.push_back(std::make_shared<RiskParam>(paramPspd(), QString(), false, i == 1 ? 4 : 0, std::nullopt));
            ks3.push_back(std::make_shared<RiskParam>(paramKs3(), QString(), false, i == 1 ? 3 : 0, std::nullopt));
        }
        zone->setPspd(pspd);
        zone->setKs3(ks3);
    }
    w->showPage(11);
    clickRow(w->lines()->frame()->list(), 1);
    const std::vector<double> before = risksNow(w->project());
    QTest::mouseClick(w->lines()->frame()->removeButton(), Qt::LeftButton);
    ASSERT_EQ(rsk.lines().size(), 2u);
    for (const RiskZonePtr& zone : rsk.zones()) {
        ASSERT_EQ(zone->Pspd().size(), 2u);
        EXPECT_EQ(zone->Pspd()[1]->index(), 0) << "line 1's entry went with it";
    }
    EXPECT_NE(risksNow(w->project()), before);
    expectBarsShowTheRisks(w->sidePanel(), w->project(), "line removed");
}

TEST_F(EditPath, TheAdjacentStructureButtonsMoveTheBars)
{
    // The flat dimensions (40 by 30 by 20) and a customAdj of 900 are set on the front line before
    // the page is built, so the page opens with these values.
    RiskLine& line = *w->shown().lines().front();
    line.dimensionLdj()->setRawDouble(40);
    line.dimensionWdj()->setRawDouble(30);
    line.dimensionHdj()->setRawDouble(20);
    line.customAdj()->setRawDouble(900);
    w->showPage(11);
    DimensionView* adjacent = w->lines()->dialog()->adjacentStructure();
    ASSERT_NE(adjacent, nullptr);
    // The buttons are no structure, flat, complex; the area of no structure is that of the flat
    // dimensions, so the road goes to complex and back.
    for (int button : {2, 1, 2}) {
        // Each press is measured against the risks just before it, so every one of the three
        // presses must move a risk on its own.
        SCOPED_TRACE(button);
        const std::vector<double> before = risksNow(w->project());
        QTest::mouseClick(adjacent->configButtons()[button], Qt::LeftButton);
        EXPECT_NE(risksNow(w->project()), before);
        expectBarsShowTheRisks(w->sidePanel(), w->project(), "adjacent structure");
    }
}

TEST_F(EditPath, OneUserEditReachesTheSidePanelOnce)
{
    struct Case {
        const char* what;
        int tag;
        std::function<void(RiskWindow&)> edit;
    };
    const std::vector<Case> cases = {
        {"Ng", 10, [](RiskWindow& t) { typeAndReturn(t.general()->ngField()->field(), inField("2.5")); }},
        {"Td", 10, [](RiskWindow& t) { typeAndReturn(t.general()->tdField()->field(), "30"); }},
        {"a picker", 10, [](RiskWindow& t) { chooseNext(t.general()->pickers().front()); }},
        {"the doubled flash density switch", 10,
         [](RiskWindow& t) { QTest::mouseClick(t.general()->useNsgSwitch(), Qt::LeftButton); }},
        {"a keystroke in a zone's name", 12,
         [](RiskWindow& t) { QTest::keyClick(t.zones()->panel()->nameField(), Qt::Key_X); }},
        {"a keystroke in a line's name", 11,
         [](RiskWindow& t) { QTest::keyClick(t.lines()->dialog()->nameField(), Qt::Key_X); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // w is reused across cases: the page is replaced but the document keeps every earlier
        // edit, so each case starts from the state the previous one left.
        w->showPage(c.tag);
        int heard = 0;
        int told = 0;
        // heard counts refreshes of the side panel's model and told counts the document's case
        // notifications; both connections are dropped before the next case, so the counts start at
        // zero.
        const QMetaObject::Connection a = QObject::connect(w->sidePanel()->model(), &RiskSidePanelModel::changed,
                                                           [&] { ++heard; });
        const QMetaObject::Connection b = QObject::connect(&w->controller, &DocumentController::caseEdited,
                                                           [&](RiskObject*) { ++told; });
        c.edit(*w);
        QObject::disconnect(a);
        QObject::disconnect(b);
        // Exactly one each, neither a missed nor a doubled notification for a single edit.
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(told, 1);
        expectBarsShowTheRisks(w->sidePanel(), w->project(), c.what);
    }
}

// Every kind of user edit is told once by the window's document, naming the field it wrote, and no
// control of the page refreshes more than once for it (the control of that field exactly once).
TEST_F(EditPath, EveryKindOfEditIsToldOnceNamingItsField)
{
    for (const UserEdit& e : everyKindOfEdit()) {
        SCOPED_TRACE(e.what);
        RiskWindow t;
        t.showPage(e.tag);
        // Flushes the work of building the page, so refreshes caused by showing it are not counted
        // as the edit's.
        QApplication::processEvents();
        // Keyed by sender; a control that never refreshes has no entry and so passes the check
        // below.
        std::map<QObject*, int> refreshes;
        std::vector<QMetaObject::Connection> counting;
        for (FormControlModel* control : t.page()->findChildren<FormControlModel*>())
            counting.push_back(
                QObject::connect(control, &FormControlModel::changed, [&refreshes, control] { ++refreshes[control]; }));
        for (BlockPropertiesModel* panel : t.page()->findChildren<BlockPropertiesModel*>())
            counting.push_back(
                QObject::connect(panel, &BlockPropertiesModel::changed, [&refreshes, panel] { ++refreshes[panel]; }));
        // Each case or building notification records the object told about and the fields it
        // names.
        std::vector<std::pair<const void*, EditedFields>> told;
        counting.push_back(
            QObject::connect(&t.controller, &DocumentController::caseEdited,
                             [&told](RiskObject* c, const EditedFields& f) { told.emplace_back(c, f); }));
        counting.push_back(
            QObject::connect(&t.controller, &DocumentController::buildingEdited,
                             [&told](BuildingBlock* b, const EditedFields& f) { told.emplace_back(b, f); }));
        const void* named = e.field(t);
        e.run(t);
        ASSERT_EQ(told.size(), 1u);
        // Block edits are told against the block that field returned; all others against the shown
        // case, whose fields must include named.
        if (e.building) {
            EXPECT_EQ(told.front().first, named);
            EXPECT_FALSE(told.front().second.isEmpty());
        } else {
            EXPECT_EQ(told.front().first, &t.shown());
            EXPECT_TRUE(told.front().second.names(named));
        }
        for (const auto& [control, count] : refreshes)
            EXPECT_LE(count, 1) << control->metaObject()->className();
        // Disconnected before the loop body ends: refreshes and told are destroyed before t, and
        // the lambdas capture them by reference.
        for (const QMetaObject::Connection& c : counting)
            QObject::disconnect(c);
    }
}

// Two windows hold two documents: an edit in one is told by its own document only; the other
// window's controls, side panel and cases do not move.
TEST_F(EditPath, AnEditInOneWindowLeavesTheOtherWindowAlone)
{
    // Both windows start from the same default document and show the same page, so any change in
    // other shows against its snapshot.
    for (const UserEdit& e : everyKindOfEdit()) {
        SCOPED_TRACE(e.what);
        RiskWindow edited;
        RiskWindow other;
        edited.showPage(e.tag);
        other.showPage(e.tag);
        QApplication::processEvents();
        // The other window's bytes and risks are snapshotted after its page has settled, for
        // comparison once edited has been changed.
        const QByteArray otherFile = other.project().archivedData();
        const std::vector<double> otherRisks = risksNow(other.project());
        int otherTold = 0;
        int otherRefreshes = 0;
        std::vector<QMetaObject::Connection> counting;
        counting.push_back(QObject::connect(&other.controller, &DocumentController::caseEdited, [&] { ++otherTold; }));
        counting.push_back(
            QObject::connect(&other.controller, &DocumentController::buildingEdited, [&] { ++otherTold; }));
        // Every form control and block panel of the other page adds to one shared count that must
        // stay at zero.
        for (FormControlModel* control : other.page()->findChildren<FormControlModel*>())
            counting.push_back(QObject::connect(control, &FormControlModel::changed, [&] { ++otherRefreshes; }));
        for (BlockPropertiesModel* panel : other.page()->findChildren<BlockPropertiesModel*>())
            counting.push_back(QObject::connect(panel, &BlockPropertiesModel::changed, [&] { ++otherRefreshes; }));
        // The building editor has no side panel.
        if (RiskSidePanel* bars = other.sidePanel())
            counting.push_back(
                QObject::connect(bars->model(), &RiskSidePanelModel::changed, [&] { ++otherRefreshes; }));

        const QByteArray editedFile = edited.project().archivedData();
        e.run(edited);
        // The edit must change the edited document's archive, proving it took effect before the
        // other window is checked.
        EXPECT_NE(edited.project().archivedData(), editedFile);
        EXPECT_EQ(otherTold, 0);
        EXPECT_EQ(otherRefreshes, 0);
        EXPECT_EQ(other.project().archivedData(), otherFile);
        EXPECT_FALSE(other.controller.isModified());
        EXPECT_EQ(risksNow(other.project()), otherRisks);
        // The other panel's bars must still match its own, unchanged, risks.
        if (other.sidePanel())
            expectBarsShowTheRisks(other.sidePanel(), other.project(), e.what);
        // The connections are dropped while the counters they capture by reference are still
        // alive.
        for (const QMetaObject::Connection& c : counting)
            QObject::disconnect(c);
    }
}

TEST_F(EditPath, PagesShowTheLastCaseWhenTheIndexLiesPastTheList)
{
    // Two variants are added after the front case, then index 7 is set past the end of the list;
    // shownCase must fall back to the last case.
    test::addVariant(w->project());
    test::addVariant(w->project());
    RiskObject& last = *w->project().rsk().back();
    // The last case gets an Ng of 6.5 and its own first line and zone names, so each page below
    // can be seen to read that case.
    last.Ng()->setRawDouble(6.5);
    last.lines().front()->setName(QStringLiteral("последняя линия"));
    last.zones().front()->setName(QStringLiteral("последняя зона"));
    w->state().setCurrentCase(7);
    EXPECT_EQ(w->controller.shownCase(), &last);

    // Each showPage replaces the previous page, and each must open on the last case without any
    // case being chosen on the selector.
    w->showPage(10);
    EXPECT_EQ(w->general()->ngField()->field()->text(), inField("6.5"));
    w->showPage(11);
    EXPECT_EQ(w->lines()->frame()->list()->item(0)->text(), QStringLiteral("последняя линия"));
    w->showPage(12);
    EXPECT_EQ(w->zones()->frame()->list()->item(0)->text(), QStringLiteral("последняя зона"));
}
