// The rules of the zone and line editors, without widgets: adding and removing zones and lines
// keeps one PSPD and one KS3 per line in every zone, the selection follows the rules of the lists,
// and the locks of a project with variants.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "forms/casePanelModel.h"
#include "forms/numberFieldModel.h"
#include "forms/pickerModel.h"
#include "platform/localization.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/risk_cases.h"
#include "support/test_support.h"
#include "zones_lines/lineDialogModel.h"
#include "zones_lines/lineListModel.h"
#include "zones_lines/zoneListModel.h"
#include "zones_lines/zonePanelModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>
#include <random>

using namespace tavix;

namespace {

using Ids = std::vector<QUuid>;

// Collects the ids of a list of entries in order, so lists are compared by identity: two entries
// with equal index and value still give different ids, and a reordered or replaced entry shows up.
Ids idsOf(const std::vector<RiskParamPtr>& list)
{
    Ids out;
    for (const auto& p : list)
        out.push_back(p->id());
    return out;
}

// Ids of the zones of a case in their order; comparing the vectors from before and after an edit
// shows which zone went away and that the others kept their order.
Ids zoneIds(const RiskObject& rsk)
{
    Ids out;
    for (const auto& z : rsk.zones())
        out.push_back(z->id());
    return out;
}

// Ids of the lines of a case in their order, compared before and after line edits in the same way
// as zoneIds.
Ids lineIds(const RiskObject& rsk)
{
    Ids out;
    for (const auto& l : rsk.lines())
        out.push_back(l->id());
    return out;
}

// Every zone holds one PSPD and one KS3 per line.
::testing::AssertionResult perLineListsInStep(const RiskObject& rsk)
{
    // Checks both lists of every zone against the line count. A case with no zones passes at once,
    // and a failure names the zone and the counts, for example "zone 1 holds 4 PSPD and 3 KS3 for
    // 3 lines".
    for (std::size_t z = 0; z < rsk.zones().size(); ++z) {
        const RiskZone& zone = *rsk.zones()[z];
        if (zone.Pspd().size() != rsk.lines().size() || zone.Ks3().size() != rsk.lines().size())
            return ::testing::AssertionFailure() << "zone " << z << " holds " << zone.Pspd().size() << " PSPD and "
                                                 << zone.Ks3().size() << " KS3 for " << rsk.lines().size() << " lines";
    }
    return ::testing::AssertionSuccess();
}

// Each test gets its own DocumentController. basic() is the first case of its project, and state()
// is the document state whose selections and shown case the editors read and write.
class Editors : public test::RussianInterfaceTest {
protected:
    // Dereferences the front of the case list, so every test relies on the project holding at
    // least one case, which a new document does.
    RiskObject& basic() { return *d().project().rsk().front(); }
    UADocState& state() { return d().docState(); }

    // Gives the basic case `zones` zones and `lines` lines through the editors themselves.
    void shape(int zones, int lines)
    {
        // The models work on the fixture's controller, so each requestAdd and requestRemove edits
        // the basic case as a click in the editor would.
        ZoneListModel zl(document());
        LineListModel ll(document());
        // Adding runs before removing, and each request appends one entry, so these loops stop
        // exactly at the asked count.
        while (int(basic().zones().size()) < zones)
            zl.requestAdd();
        while (int(basic().lines().size()) < lines)
            ll.requestAdd();
        while (int(basic().lines().size()) > lines) {
            // The editors never remove the last line; a case without lines is made directly.
            if (basic().lines().size() == 1) {
                basic().setLines({});
                for (const auto& z : basic().zones()) {
                    z->setPspd({});
                    z->setKs3({});
                }
                break;
            }
            // Row 0 is selected before each request because the editors remove only the selected
            // row. Lines therefore go from the front: for shape(2, 0) on a new document, one line
            // goes through the editor and the last is cleared by hand together with every zone's
            // lists.
            state().setLineSelection(0);
            ll.requestRemove();
        }
        // The zone count asked for must be at least one, because the zone editor also keeps the
        // last zone. This is why the line test empties the zones directly after shape(1, 2).
        while (int(basic().zones().size()) > zones) {
            state().setZoneSelection(0);
            zl.requestRemove();
        }
        // An ASSERT in a void helper returns only from shape; the calling test goes on, but the
        // failure is recorded.
        ASSERT_TRUE(perLineListsInStep(basic()));
    }

    DocumentController& document() { return *document_; }
    LpsDoc& d() { return document_->doc(); }
    // A new document: one case, two zones, two lines, the first zone and line selected.
    void reset() { document_ = std::make_unique<DocumentController>(); }

    // Made when the fixture is built; reset swaps in a fresh one, so each row of a table of cases
    // starts from the default document and not from the previous row's edits.
    std::unique_ptr<DocumentController> document_ = std::make_unique<DocumentController>();
};

} // namespace

TEST_F(Editors, AddedZoneHasOneDefaultEntryPerLineAndIsSelected)
{
    // Zero, one and three lines cover empty lists, a single entry, and several entries that must
    // be distinct objects.
    for (int lines : {0, 1, 3}) {
        SCOPED_TRACE(lines);
        reset();
        shape(2, lines);
        ZoneListModel model(document());
        // someId is taken before the add so the renewal of the case can be checked after it.
        const QUuid someId = basic().someId();
        const Ids before = zoneIds(basic());
        model.requestAdd();
        ASSERT_EQ(basic().zones().size(), before.size() + 1);
        const Ids after = zoneIds(basic());
        // All zones but the new one keep their ids and order; the new zone is appended at the end,
        // not inserted at the selection.
        EXPECT_EQ(Ids(after.begin(), after.end() - 1), before);
        const RiskZone& added = *basic().zones().back();
        // The name is checked against the localization key and against the literal Russian text,
        // since the fixture runs with the Russian interface.
        EXPECT_EQ(added.name(), localizedString("zoneView.newZone"));
        EXPECT_EQ(added.name(), QString::fromUtf8("Новая зона"));
        ASSERT_EQ(added.Pspd().size(), std::size_t(lines));
        ASSERT_EQ(added.Ks3().size(), std::size_t(lines));
        for (int i = 0; i < lines; ++i) {
            // Every new entry starts at choice 0 with value 1.0, for each line.
            EXPECT_EQ(added.Pspd()[i]->index(), 0);
            EXPECT_EQ(added.Pspd()[i]->value(), 1.0);
            EXPECT_EQ(added.Ks3()[i]->index(), 0);
            EXPECT_EQ(added.Ks3()[i]->value(), 1.0);
            // The entries are built from the PSPD and KS3 parameter definitions, matched here by
            // symbol.
            EXPECT_EQ(added.Pspd()[i]->param().symbol, paramPspd().symbol);
            EXPECT_EQ(added.Ks3()[i]->param().symbol, paramKs3().symbol);
        }
        // Each entry is a value of its own, not one shared by the lines.
        if (lines > 1) {
            EXPECT_NE(added.Pspd()[0], added.Pspd()[1]);
        }
        // The selection moves to the new last row: with two zones, the add makes three and selects
        // row 2, both in the document state and in the model.
        EXPECT_EQ(state().zoneSelection(), int(basic().zones().size()) - 1);
        EXPECT_EQ(model.selectedRow(), int(basic().zones().size()) - 1);
        EXPECT_NE(basic().someId(), someId); // a user's edit: the case is renewed
        EXPECT_TRUE(perLineListsInStep(basic()));
    }
}

TEST_F(Editors, TwoAddedZonesShareTheirName)
{
    ZoneListModel model(document());
    model.requestAdd();
    model.requestAdd();
    const auto& zones = basic().zones();
    // Both new zones carry the same default name with no numbering; only their ids tell them
    // apart.
    EXPECT_EQ(zones[zones.size() - 1]->name(), zones[zones.size() - 2]->name());
    EXPECT_NE(zones[zones.size() - 1]->id(), zones[zones.size() - 2]->id());
}

TEST_F(Editors, ZoneRemovalAndTheSelectionThatFollows)
{
    struct Case {
        int zones;
        std::optional<int> selected;
        std::vector<int> remaining; // positions of the former zones, in order
        std::optional<int> selectionAfter;
    };
    // Trace of the first rows: removing the third of five zones leaves positions 0, 1, 3, 4 and
    // selection 2, which is now the former fourth zone. Removing the last of five moves the
    // selection to the new last row, 3.
    const Case cases[] = {
        {5, 2, {0, 1, 3, 4}, 2},
        {5, 4, {0, 1, 2, 3}, 3},
        {5, 0, {1, 2, 3, 4}, 0},
        {1, 0, {0}, 0},                  // the last zone stays
        {3, std::nullopt, {0, 1, 2}, 0}, // nothing selected: nothing removed, the first selected
        {3, 7, {0, 1, 2}, 2},            // a restored index past the zones removes nothing
    };
    for (const Case& c : cases) {
        // value_or(-99) marks an empty selection in the trace output.
        SCOPED_TRACE(::testing::Message() << c.zones << " zones, selection " << c.selected.value_or(-99));
        reset();
        shape(c.zones, 2);
        ZoneListModel model(document());
        const Ids before = zoneIds(basic());
        // The PSPD ids of every zone are kept so that the surviving zones can be shown to carry
        // their own entries after the removal.
        std::vector<Ids> pspd;
        for (const auto& z : basic().zones())
            pspd.push_back(idsOf(z->Pspd()));
        // A saved "none" keeps an emptied selection empty.
        if (!c.selected)
            state().setZoneSelectionTemp(std::nullopt);
        // The selection is set after the saved value, because an empty selection takes up whatever
        // is saved at that moment.
        state().setZoneSelection(c.selected);
        const QUuid someId = basic().someId();
        model.requestRemove();
        Ids expected;
        // The expected order maps each remaining position to the id it had before; for example,
        // {0, 1, 3, 4} picks all ids but the third.
        for (int i : c.remaining)
            expected.push_back(before[std::size_t(i)]);
        EXPECT_EQ(zoneIds(basic()), expected);
        EXPECT_EQ(state().zoneSelection(), c.selectionAfter);
        // Each surviving zone still holds the PSPD entries it held before, matched through its
        // former position.
        for (std::size_t i = 0; i < c.remaining.size(); ++i)
            EXPECT_EQ(idsOf(basic().zones()[i]->Pspd()), pspd[std::size_t(c.remaining[i])]);
        // A removal is a user's edit and renews the case; a request that removes nothing is none.
        EXPECT_EQ(basic().someId() != someId, expected.size() != before.size());
    }
}

TEST_F(Editors, AddedLineGivesEveryZoneOneMoreEntryAtTheEnd)
{
    // Zero zones and three zones are tried, since a new line must also be added when no zone is
    // there to receive entries.
    for (int zones : {0, 3}) {
        SCOPED_TRACE(zones);
        reset();
        // shape cannot make zero zones, so a case of one zone is made and its zones are cleared
        // directly afterwards.
        shape(zones == 0 ? 1 : zones, 2);
        if (zones == 0)
            basic().setZones({});
        LineListModel model(document());
        std::vector<Ids> pspd, ks3;
        for (const auto& z : basic().zones()) {
            pspd.push_back(idsOf(z->Pspd()));
            ks3.push_back(idsOf(z->Ks3()));
        }
        const Ids lines = lineIds(basic());
        const QUuid someId = basic().someId();
        model.requestAdd();
        // shape gave two lines, so one add makes three.
        ASSERT_EQ(basic().lines().size(), 3u);
        const Ids after = lineIds(basic());
        // The two existing lines keep their ids and order, and the new line is appended.
        EXPECT_EQ(Ids(after.begin(), after.begin() + 2), lines);
        EXPECT_EQ(basic().lines().back()->name(), QString::fromUtf8("Новая линия"));
        // The new line at position 2 becomes the selected row.
        EXPECT_EQ(state().lineSelection(), 2);
        // The add leaves the zone count as it was, zero included.
        ASSERT_EQ(basic().zones().size(), std::size_t(zones));
        for (std::size_t z = 0; z < basic().zones().size(); ++z) {
            const RiskZone& zone = *basic().zones()[z];
            const Ids p = idsOf(zone.Pspd()), k = idsOf(zone.Ks3());
            // In every zone the first two entries are the same objects as before, and the new
            // third entry of each list starts at choice 0.
            EXPECT_EQ(Ids(p.begin(), p.begin() + 2), pspd[z]);
            EXPECT_EQ(Ids(k.begin(), k.begin() + 2), ks3[z]);
            EXPECT_EQ(zone.Pspd().back()->index(), 0);
            EXPECT_EQ(zone.Ks3().back()->index(), 0);
        }
        EXPECT_TRUE(perLineListsInStep(basic()));
        EXPECT_NE(basic().someId(), someId); // a user's edit: the case is renewed
    }
}

TEST_F(Editors, LineRemovalTakesTheLinesEntryOutOfEveryZone)
{
    struct Case {
        int lines;
        std::optional<int> selected;
        std::vector<int> remaining;
        std::optional<int> selectionAfter;
    };
    const Case cases[] = {
        {3, 1, {0, 2}, 1},
        {3, 2, {0, 1}, 1},
        {3, 0, {1, 2}, 0},
        {2, 1, {0}, 0},
        {1, 0, {0}, 0},                  // the last line stays
        {3, std::nullopt, {0, 1, 2}, 0}, // nothing selected: nothing removed
        {3, 5, {0, 1, 2}, 2},            // a selection past the lines removes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lines << " lines, selection " << c.selected.value_or(-99));
        reset();
        // Two zones are used so the removal has to take the same position out of more than one
        // zone.
        shape(2, c.lines);
        // Choices that tell the entries apart.
        for (const auto& z : basic().zones())
            for (int i = 0; i < c.lines; ++i) {
                // With at most three lines here, these give choices 0, 1 and 2 in both lists.
                z->Pspd()[std::size_t(i)]->setIndex(i % 5);
                z->Ks3()[std::size_t(i)]->setIndex(i % 4);
            }
        LineListModel model(document());
        // The ids of the lines and of every zone's entries are taken after the choices are set and
        // before the removal.
        const Ids lines = lineIds(basic());
        std::vector<Ids> pspd, ks3;
        for (const auto& z : basic().zones()) {
            pspd.push_back(idsOf(z->Pspd()));
            ks3.push_back(idsOf(z->Ks3()));
        }
        // An empty saved value keeps the empty selection empty, so requestRemove finds nothing
        // selected.
        if (!c.selected)
            state().setLineSelectionTemp(std::nullopt);
        state().setLineSelection(c.selected);
        model.requestRemove();
        Ids expectedLines;
        for (int i : c.remaining)
            expectedLines.push_back(lines[std::size_t(i)]);
        EXPECT_EQ(lineIds(basic()), expectedLines);
        for (std::size_t z = 0; z < basic().zones().size(); ++z) {
            Ids p, k;
            for (int i : c.remaining) {
                p.push_back(pspd[z][std::size_t(i)]);
                k.push_back(ks3[z][std::size_t(i)]);
            }
            EXPECT_EQ(idsOf(basic().zones()[z]->Pspd()), p);
            EXPECT_EQ(idsOf(basic().zones()[z]->Ks3()), k);
        }
        EXPECT_EQ(state().lineSelection(), c.selectionAfter);
    }
}

// A project file can leave a zone out of step with the lines of its case; adding or removing a
// line brings it back to one entry per line instead of pairing entries with the wrong lines.
TEST_F(Editors, LineEditsBringAZoneOutOfStepBackIntoStep)
{
    struct Case {
        int extra; // entries a zone holds beyond the line count (negative: fewer)
        bool add;
    };
    // The cases are one entry too many and one too few before an add, and two too many and one too
    // few before a removal.
    for (const Case& c : {Case{1, true}, Case{-1, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(::testing::Message() << "extra " << c.extra << (c.add ? " add" : " remove"));
        reset();
        shape(2, 3);
        // Only the first zone is put out of step; the second keeps one entry per line.
        RiskZone& zone = *basic().zones().front();
        // Copies of the lists are edited and set back, which builds the out-of-step zone without
        // going through the editors.
        auto pspd = zone.Pspd();
        auto ks3 = zone.Ks3();
        if (c.extra > 0) {
            for (int i = 0; i < c.extra; ++i) {
                pspd.push_back(newChoiceParam(paramPspd()));
                ks3.push_back(newChoiceParam(paramKs3()));
            }
        } else {
            pspd.pop_back();
            ks3.pop_back();
        }
        zone.setPspd(pspd);
        zone.setKs3(ks3);
        LineListModel model(document());
        // Row 0 is selected so that a removal has a line to act on.
        state().setLineSelection(0);
        c.add ? model.requestAdd() : model.requestRemove();
        // After either edit every zone again holds one entry per line. With three lines and four
        // entries in the first zone, an add must leave four lines and four entries, not five.
        EXPECT_TRUE(perLineListsInStep(basic()));
    }
}

TEST_F(Editors, AnySequenceOfEditsKeepsOneEntryPerLine)
{
    // A fixed seed makes the sequence of edits the same on every run: 20 runs of 30 random steps
    // each.
    std::mt19937 random(62305);
    for (int run = 0; run < 20; ++run) {
        // Each run uses a controller of its own instead of the fixture's, so every run starts from
        // the default document.
        DocumentController fresh;
        ZoneListModel zones(fresh);
        LineListModel lines(fresh);
        RiskObject& rsk = *fresh.project().rsk().front();
        for (int step = 0; step < 30; ++step) {
            // The drawn value picks one of four edits: add a zone, add a line, remove a zone or
            // remove a line.
            const int count = int(random() % 4);
            switch (count) {
            case 0: zones.requestAdd(); break;
            case 1: lines.requestAdd(); break;
            case 2:
                // The index is drawn from 0 up to the row count inclusive, so sometimes one row
                // past the end is selected and the removal must do nothing.
                zones.select(int(random() % (rsk.zones().size() + 1)));
                zones.requestRemove();
                break;
            case 3:
                lines.select(int(random() % (rsk.lines().size() + 1)));
                lines.requestRemove();
                break;
            }
            // The invariant is checked after every step, with the run and step in the message, so
            // a failure can be found again from the seed.
            ASSERT_TRUE(perLineListsInStep(rsk)) << "run " << run << " step " << step;
            // Removals never empty either list, since the editors keep the last zone and the last
            // line.
            ASSERT_FALSE(rsk.zones().empty());
            ASSERT_FALSE(rsk.lines().empty());
        }
    }
}

TEST_F(Editors, ButtonsAndAnalysisFollowTheCasesOfTheProject)
{
    struct Case {
        int variants;
        int current;
        int entries; // zones and lines of the basic case
        bool canAdd, canRemove, analysis;
    };
    // Trace: with no variants, three entries can be added and removed, but a single entry cannot
    // be removed. Once a variant exists, neither button works, and the analysis shows only while a
    // variant is shown, not the basic case.
    const Case cases[] = {
        {0, 0, 3, true, true, false},  {0, 0, 1, true, false, false}, {1, 0, 3, false, false, false},
        {1, 1, 3, false, false, true}, {3, 2, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.variants << " variants, case " << c.current << ", " << c.entries);
        reset();
        // The same count of zones and lines gives both lists the same number of rows.
        shape(c.entries, c.entries);
        // test::addVariant appends a case to the project; setCurrentCase then chooses which case
        // the editors show.
        for (int i = 0; i < c.variants; ++i)
            test::addVariant(d().project());
        state().setCurrentCase(c.current);
        ZoneListModel zones(document());
        LineListModel lines(document());
        // Both editors are read through their common ListEditorModel interface, so each row of the
        // table holds for zones and lines alike.
        for (ListEditorModel* model : {static_cast<ListEditorModel*>(&zones), static_cast<ListEditorModel*>(&lines)}) {
            EXPECT_EQ(model->canAdd(), c.canAdd);
            EXPECT_EQ(model->canRemove(), c.canRemove);
            EXPECT_EQ(model->showsAnalysis(), c.analysis);
            // Rows still select under every lock.
            model->select(0);
            EXPECT_EQ(model->selectedRow(), 0);
        }
        // The zone list shows one row per zone of the shown case, whichever case that is.
        EXPECT_EQ(zones.rowNames().size(), c.entries);
    }
}

TEST_F(Editors, PanelWidthIsWhatListAndSidePanelLeave)
{
    // The expected widths fit the page width less 400, floored at zero: 1000 gives 600 and 1600
    // gives 1200, while 400 gives 0 and 300 gives 0 rather than -100.
    for (auto [page, panel] : {std::pair{1000, 600}, {400, 0}, {300, 0}, {1600, 1200}})
        EXPECT_EQ(ListEditorModel::panelWidth(page), panel) << page;
}

// The selection is taken up again when the list comes into view and whenever it becomes empty.
TEST_F(Editors, SavedSelectionIsTakenUpWhenTheSelectionIsEmpty)
{
    struct Case {
        std::optional<int> selection;
        std::optional<int> saved;
        std::optional<int> selectionAfter;
        std::optional<int> savedAfter;
    };
    // Trace: with no selection, a saved -1 gives row 0, a saved 2 gives row 2, and no saved value
    // leaves nothing selected; each time the saved value goes back to -1 once read. A present
    // selection 3 leaves a saved 1 untouched, and a saved 9 is taken as it is.
    const Case cases[] = {
        {std::nullopt, -1, 0, -1},
        {std::nullopt, 2, 2, -1},
        {std::nullopt, std::nullopt, std::nullopt, -1},
        {3, 1, 3, 1},
        {std::nullopt, 9, 9, -1}, // used as saved, not compared with the rows
    };
    for (bool zoneList : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (zoneList ? "zones " : "lines ") << c.selection.value_or(-99) << " "
                                              << c.saved.value_or(-99));
            reset();
            // Five zones and five lines, so rows 0 to 4 exist and 9 lies past them.
            shape(5, 5);
            // The saved value is written before the selection, because making the selection empty
            // is what takes the saved one up.
            auto set = [&](std::optional<int> sel, std::optional<int> saved) {
                if (zoneList) {
                    state().setZoneSelectionTemp(saved);
                    state().setZoneSelection(sel);
                } else {
                    state().setLineSelectionTemp(saved);
                    state().setLineSelection(sel);
                }
            };
            auto read = [&] {
                // Reads the selection of the list under check together with its saved value.
                return zoneList ? std::pair(state().zoneSelection(), state().zoneSelectionTemp())
                                : std::pair(state().lineSelection(), state().lineSelectionTemp());
            };
            // When the list comes into view.
            set(c.selection, c.saved);
            std::unique_ptr<ListEditorModel> model;
            if (zoneList)
                model = std::make_unique<ZoneListModel>(document());
            else
                model = std::make_unique<LineListModel>(document());
            // appear stands for the list coming into view.
            model->appear();
            EXPECT_EQ(read(), std::pair(c.selectionAfter, c.savedAfter)) << "on coming into view";
            // When the selection becomes empty while the list is shown.
            set(c.selection.value_or(4) == 4 ? 3 : 4, c.saved);
            set(c.selection, c.saved);
            EXPECT_EQ(read(), std::pair(c.selectionAfter, c.savedAfter)) << "on a change";
        }
    }
}

TEST_F(Editors, CaseSwitchCarriesTheSelectedIndexOver)
{
    shape(4, 4);
    test::addVariant(d().project());
    ZoneListModel zones(document());
    LineListModel lines(document());
    CasePanelModel selector(document());
    // Rows are selected through the models, the way a click on a row would select them.
    zones.select(2);
    lines.select(3);
    // Choosing case 1 in the case panel keeps the selected rows as saved indexes, 2 and 3.
    selector.choose(1);
    EXPECT_EQ(state().zoneSelectionTemp(), 2);
    EXPECT_EQ(state().lineSelectionTemp(), 3);
    // A list that lost its selection takes the saved one up.
    state().setZoneSelection(std::nullopt);
    state().setLineSelection(std::nullopt);
    EXPECT_EQ(state().zoneSelection(), 2);
    EXPECT_EQ(state().lineSelection(), 3);
    // Once taken up, the saved indexes return to -1.
    EXPECT_EQ(state().zoneSelectionTemp(), -1);
    EXPECT_EQ(state().lineSelectionTemp(), -1);
    // The zone list now works on the second case of the project.
    EXPECT_EQ(zones.currentCase(), d().project().rsk()[1].get());
}

TEST_F(Editors, ListsFollowTheCaseShownAndTheNamesOfTheirEntries)
{
    shape(2, 2);
    test::addVariant(d().project());
    // The variant's first zone is renamed before the model exists, so its name is read when the
    // variant comes into view.
    d().project().rsk()[1]->zones()[0]->setName("variant zone");
    ZoneListModel zones(document());
    QSignalSpy changed(&zones, &ListEditorModel::changed);
    basic().zones()[1]->setName("renamed");
    // Renaming a zone of the shown basic case announces a change, and the row name follows.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(zones.rowNames()[1], "renamed");
    // Switching to case 1 makes the rows show the variant's zones.
    state().setCurrentCase(1);
    EXPECT_EQ(zones.rowNames()[0], "variant zone");
    changed.clear();
    d().project().rsk()[1]->zones()[0]->setName("again");
    // Edits to the variant now shown are followed as well.
    EXPECT_GE(changed.count(), 1);
}

// ---- The zone panel ----

TEST_F(Editors, ZonePanelLocks)
{
    using C = ZonePanelModel::Control;
    // Controls locked whenever any variant exists.
    const std::vector<C> structural{C::Name, C::LfL1, C::LPZ0, C::rf, C::hz, C::nz, C::tz, C::LoL1, C::cz, C::L4Values};
    // Controls that stay open in a variant and are locked only in the basic case while variants
    // exist.
    const std::vector<C> measures{C::rt, C::rp, C::Pta, C::Ptu, C::Ks2, C::InternalLines, C::nzL2, C::LfL2, C::LoL2};
    struct Case {
        int variants;
        int current;
        bool structuralEnabled;
        bool measuresEnabled;
    };
    // Trace: with no variants all controls are open. With one variant and the basic case shown,
    // all are locked. With a variant shown, only the measures are open, also for the second of two
    // variants.
    for (const Case& c :
         {Case{0, 0, true, true}, Case{1, 0, false, false}, Case{1, 1, false, true}, Case{2, 2, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.variants << " variants, case " << c.current);
        reset();
        for (int i = 0; i < c.variants; ++i)
            test::addVariant(d().project());
        state().setCurrentCase(c.current);
        ZonePanelModel panel(document());
        for (C control : structural)
            EXPECT_EQ(panel.enabled(control), c.structuralEnabled) << int(control);
        for (C control : measures)
            EXPECT_EQ(panel.enabled(control), c.measuresEnabled) << int(control);
    }
}

TEST_F(Editors, ZonePanelLocksFollowTheCaseList)
{
    ZonePanelModel panel(document());
    QSignalSpy changed(&panel, &ZonePanelModel::changed);
    // Adding a variant locks the panel and emits changed without any switch of case.
    test::addVariant(d().project());
    EXPECT_FALSE(panel.enabled(ZonePanelModel::Control::Ks2));
    EXPECT_GE(changed.count(), 1);
    // A copy of the case list without its last entry is set back, leaving only the basic case, and
    // the locks lift again.
    auto cases = d().project().rsk();
    cases.pop_back();
    d().project().setRsk(cases);
    EXPECT_TRUE(panel.enabled(ZonePanelModel::Control::Ks2));
    EXPECT_TRUE(panel.enabled(ZonePanelModel::Control::Name));
}

TEST_F(Editors, LossTabsFollowTheRisksTheCaseAssesses)
{
    using L = RiskLoses;
    struct Case {
        bool r2, r3, r4;
        std::vector<L> tabs;
    };
    // L1 is always a tab; L2, L3 and L4 join when R2, R3 and R4 are on, in that order. For
    // example, R2 and R4 give L1, L2 and L4.
    const Case cases[] = {
        {false, false, false, {L::L1}},
        {false, true, false, {L::L1, L::L3}},
        {true, false, true, {L::L1, L::L2, L::L4}},
        {true, true, true, {L::L1, L::L2, L::L3, L::L4}},
    };
    // One panel serves all rows, so the tabs are read from the flags at each call.
    ZonePanelModel panel(document());
    for (const Case& c : cases) {
        basic().Rt2()->setBoolField(c.r2);
        basic().Rt3()->setBoolField(c.r3);
        basic().Rt4()->setBoolField(c.r4);
        EXPECT_EQ(panel.lossTabs(), c.tabs);
    }
    // The label of a tab is the localized text under its riskForm key.
    EXPECT_EQ(ZonePanelModel::lossTabLabel(L::L3), localizedString("riskForm.L3"));
}

TEST_F(Editors, ZonePanelShowsTheSelectedZoneOfTheShownCase)
{
    // Three zones, so index 2 is a real zone and 3 lies one past the end.
    shape(3, 2);
    test::addVariant(d().project());
    ZonePanelModel panel(document());
    basic().zones()[2]->setName("third");
    state().setZoneSelection(2);
    EXPECT_EQ(panel.zone(), basic().zones()[2].get());
    EXPECT_EQ(panel.title(), "third");
    // Switching to the variant keeps index 2 and gives the variant's third zone.
    state().setCurrentCase(1);
    EXPECT_EQ(panel.zone(), d().project().rsk()[1]->zones()[2].get());
    // No selection and a selection past the zones both give no zone, and the title is empty.
    state().setZoneSelection(std::nullopt);
    EXPECT_EQ(panel.zone(), nullptr);
    EXPECT_EQ(panel.title(), QString());
    state().setZoneSelection(3);
    EXPECT_EQ(panel.zone(), nullptr);
}

TEST_F(Editors, PerLineEntriesAreBoundByLinePosition)
{
    shape(2, 3);
    basic().lines()[1]->setName("second");
    ZonePanelModel panel(document());
    state().setZoneSelection(1);
    RiskZone& zone = *basic().zones()[1];
    // The tabs carry the line names in line order.
    EXPECT_EQ(panel.lineTabs(), (QStringList{basic().lines()[0]->name(), "second", basic().lines()[2]->name()}));
    // The bindings address entry 1 of the selected zone's lists, by position.
    EXPECT_EQ(panel.pspd(1).get(), zone.Pspd()[1]);
    EXPECT_EQ(panel.ks3(1).get(), zone.Ks3()[1]);
    // A choice made through the binding lands in entry 1 only and the zone publishes it.
    QSignalSpy zoneChanged(&zone, &Observable::changed);
    bool written = false;
    // The write runs inside editCase on the basic case and reports whether an entry was there to
    // write.
    document().editCase(&basic(), [&] { written = panel.pspd(1).write([](RiskParam& p) { p.setIndex(3); }); });
    ASSERT_TRUE(written);
    EXPECT_EQ(zone.Pspd()[1]->index(), 3);
    EXPECT_EQ(zone.Pspd()[0]->index(), 0);
    EXPECT_EQ(zone.Pspd()[2]->index(), 0);
    EXPECT_GE(zoneChanged.count(), 1);
    // A zone with more entries than lines: the extra ones are left alone; with fewer there is no
    // binding for the missing line.
    auto pspd = zone.Pspd();
    // A fourth PSPD entry is appended: the tabs still follow the three lines, and entry 2 stays
    // bound.
    pspd.push_back(newChoiceParam(paramPspd()));
    zone.setPspd(pspd);
    EXPECT_EQ(panel.lineTabs().size(), 3);
    EXPECT_EQ(panel.pspd(2).get(), zone.Pspd()[2]);
    // Cut back to two entries, the third line has no binding, and a write through it returns
    // false.
    pspd.resize(2);
    zone.setPspd(pspd);
    EXPECT_EQ(panel.pspd(2).get(), nullptr);
    EXPECT_FALSE(panel.pspd(2).write([](RiskParam& p) { p.setIndex(1); }));
}

TEST_F(Editors, ZoneNameIsWrittenThroughTheCaseWithoutRenewingIt)
{
    ZonePanelModel panel(document());
    QSignalSpy caseEdited(&document(), &DocumentController::caseEdited);
    const QUuid someId = basic().someId();
    panel.setName(QString::fromUtf8("Зал"));
    EXPECT_EQ(basic().zones()[0]->name(), QString::fromUtf8("Зал"));
    EXPECT_EQ(panel.title(), QString::fromUtf8("Зал"));
    EXPECT_EQ(caseEdited.count(), 1); // one announcement per keystroke
    // Renaming leaves someId unchanged, unlike a choice.
    EXPECT_EQ(basic().someId(), someId);
    // With a variant present, the basic case, still shown, is locked, so the name stays as it was.
    test::addVariant(d().project());
    panel.setName("locked");
    EXPECT_EQ(basic().zones()[0]->name(), QString::fromUtf8("Зал"));
}

TEST_F(Editors, LpzZeroSwitchHidesShieldingAndKeepsItsChoices)
{
    shape(1, 2);
    ZonePanelModel panel(document());
    RiskZone& zone = *basic().zones()[0];
    // Choices are set in the shielding and in a per-line entry, so their survival can be checked
    // after the switch.
    zone.Ks2()->setIndex(2);
    zone.Pspd()[1]->setIndex(3);
    const QUuid someId = basic().someId();
    EXPECT_TRUE(panel.showsShielding());
    // Turning LPZ0 on hides the shielding and counts as a user's edit.
    panel.setLPZ0(true);
    EXPECT_TRUE(zone.isLPZ0());
    EXPECT_FALSE(panel.showsShielding());
    EXPECT_NE(basic().someId(), someId); // the switch is a user's edit
    // Turning it off shows the shielding again, with both choices as they were.
    panel.setLPZ0(false);
    EXPECT_TRUE(panel.showsShielding());
    EXPECT_EQ(zone.Ks2()->index(), 2);
    EXPECT_EQ(zone.Pspd()[1]->index(), 3);
}

// ---- The line dialog ----

TEST_F(Editors, LineDialogLocks)
{
    using C = LineDialogModel::Control;
    struct Case {
        int variants;
        int current;
        std::vector<C> enabled;
    };
    // All nine controls of the line dialog.
    const std::vector<C> all{C::Name, C::LL, C::Ct, C::Ci, C::Cldx, C::Clix, C::LRs, C::Uw, C::AdjacentStructure};
    // Trace: with one case all controls are open. With a variant and the basic case shown, only LL
    // is open. With a variant shown, LL, Ci, Cldx, Clix and LRs are open, also for the third of
    // three variants.
    const Case cases[] = {
        {0, 0, all},
        {1, 0, {C::LL}},
        {1, 1, {C::LL, C::Ci, C::Cldx, C::Clix, C::LRs}},
        {3, 3, {C::LL, C::Ci, C::Cldx, C::Clix, C::LRs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.variants << " variants, case " << c.current);
        reset();
        for (int i = 0; i < c.variants; ++i)
            test::addVariant(d().project());
        state().setCurrentCase(c.current);
        LineDialogModel dialog(document());
        for (C control : all) {
            // A control is expected open exactly when it is in the row's enabled list.
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), control) != c.enabled.end();
            EXPECT_EQ(dialog.enabled(control), expected) << int(control);
        }
    }
}

TEST_F(Editors, LineDialogWritesNameAndCdjThroughTheCase)
{
    shape(2, 3);
    LineDialogModel dialog(document());
    state().setLineSelection(2);
    EXPECT_EQ(dialog.line(), basic().lines()[2].get());
    QSignalSpy caseEdited(&document(), &DocumentController::caseEdited);
    const QUuid someId = basic().someId();
    // The name write renames the line without renewing the case.
    dialog.setName(QString::fromUtf8("Кабель связи"));
    EXPECT_EQ(basic().lines()[2]->name(), QString::fromUtf8("Кабель связи"));
    EXPECT_EQ(dialog.title(), QString::fromUtf8("Кабель связи"));
    EXPECT_EQ(basic().someId(), someId);
    EXPECT_EQ(caseEdited.count(), 1); // one announcement per keystroke
    caseEdited.clear();
    // A choice written inside editCase renews someId.
    document().editCase(&basic(), [&] { dialog.cdj().write([](RiskParam& p) { p.setIndex(1); }); });
    EXPECT_EQ(basic().lines()[2]->Cdj()->index(), 1);
    EXPECT_EQ(caseEdited.count(), 1); // one edit, announced once, with the fresh someId
    EXPECT_NE(basic().someId(), someId);
    // No line at an empty selection or one past the lines.
    state().setLineSelection(std::nullopt);
    EXPECT_EQ(dialog.line(), nullptr);
    // Index 3 with three lines lies past the end, so there is no line and no title.
    state().setLineSelection(3);
    EXPECT_EQ(dialog.line(), nullptr);
    EXPECT_EQ(dialog.title(), QString());
}
