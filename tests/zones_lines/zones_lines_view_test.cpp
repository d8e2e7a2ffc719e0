// The zone editor and the line editor on screen: the real buttons, rows, fields and pickers are
// driven with QTest, and both the model and what the page shows are read back. Each page is also
// grabbed in Russian into a PNG under the build folder for people to look at.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "document/uaDocState.h"
#include "forms/dimensionView.h"
#include "forms/formPickerView.h"
#include "forms/formDoubleParam.h"
#include "platform/keyedUnarchiver.h"
#include "platform/localization.h"
#include "platform/numberFieldFormatter.h"
#include "risk_forms/riskSidePanel.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/risk_cases.h"
#include "support/shots.h"
#include "support/test_support.h"
#include "support/user_input.h"
#include "zones_lines/comDialogView.h"
#include "zones_lines/communicationView.h"
#include "zones_lines/zoneParamPanel.h"
#include "zones_lines/zonesView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tavix;
using test::chooseNext;
using test::L;
using test::clickRow;
using test::saveScreenshot;
using test::typeText;

namespace {

// Each test owns a DocumentController; doc is the document inside it, and basic() and state()
// reach its first case and its state.
class EditorPages : public test::RussianTextsTest {
protected:
    RiskObject& basic() { return *doc.project().rsk().front(); }
    UADocState& state() { return doc.docState(); }

    // Sizes the page to the given width and 760 high, shows it and waits until the window is
    // exposed, so the geometry and visibility read afterwards are real. A failed wait stops only
    // this helper.
    template <typename Page>
    void showPage(Page& page, int width = 1000)
    {
        page.resize(width, 760);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    // Declared before doc, so it is constructed first and doc can bind to its document.
    DocumentController document;
    LpsDoc& doc = document.doc();
};

} // namespace

// ---- Zone editor ----

TEST_F(EditorPages, ZoneButtonsAddAndRemoveZones)
{
    // A new document has two zones and two lines.
    ZonesView page(document);
    showPage(page);
    ListEditorFrame* frame = page.frame();
    const int lines = int(basic().lines().size());
    ASSERT_EQ(frame->list()->count(), 2);

    // A click on the add button appends a zone, selects its row and shows it in the panel, with
    // one line tab per line.
    QTest::mouseClick(frame->addButton(), Qt::LeftButton);
    ASSERT_EQ(basic().zones().size(), 3u);
    EXPECT_EQ(frame->list()->count(), 3);
    EXPECT_EQ(frame->list()->currentRow(), 2);
    EXPECT_EQ(frame->list()->item(2)->text(), QString::fromUtf8("Новая зона"));
    EXPECT_EQ(page.panel()->titleLabel()->text(), QString::fromUtf8("Новая зона"));
    EXPECT_EQ(basic().zones()[2]->Pspd().size(), std::size_t(lines));
    EXPECT_EQ(page.panel()->lineTabs()->count(), lines);

    // Row 0 is clicked and removed; the former second zone moves to the front, and row 0 stays
    // selected.
    clickRow(frame->list(), 0);
    EXPECT_EQ(state().zoneSelection(), 0);
    const QUuid second = basic().zones()[1]->id();
    QTest::mouseClick(frame->removeButton(), Qt::LeftButton);
    ASSERT_EQ(basic().zones().size(), 2u);
    EXPECT_EQ(basic().zones()[0]->id(), second);
    EXPECT_EQ(frame->list()->currentRow(), 0);

    // With one zone left the remove button is disabled, and a click on it removes nothing while
    // adding is still possible.
    QTest::mouseClick(frame->removeButton(), Qt::LeftButton);
    ASSERT_EQ(basic().zones().size(), 1u);
    EXPECT_FALSE(frame->removeButton()->isEnabled());
    QTest::mouseClick(frame->removeButton(), Qt::LeftButton);
    EXPECT_EQ(basic().zones().size(), 1u);
    EXPECT_TRUE(frame->addButton()->isEnabled());
}

TEST_F(EditorPages, ClickedRowShowsItsZoneAndNoRowShowsNothing)
{
    // Renamed before the page is built, so the name is read when the page comes up.
    basic().zones()[1]->setName(QString::fromUtf8("Склад"));
    ZonesView page(document);
    showPage(page);
    clickRow(page.frame()->list(), 1);
    EXPECT_EQ(state().zoneSelection(), 1);
    EXPECT_EQ(page.panel()->titleLabel()->text(), QString::fromUtf8("Склад"));
    EXPECT_TRUE(page.panel()->content()->isVisible());
    // The saved index is cleared first, so the empty selection is not filled from it: no row is
    // selected, and the panel content is hidden with an empty title.
    state().setZoneSelectionTemp(std::nullopt);
    state().setZoneSelection(std::nullopt);
    EXPECT_EQ(page.frame()->list()->selectedItems().size(), 0);
    EXPECT_FALSE(page.panel()->content()->isVisible());
    EXPECT_EQ(page.panel()->titleLabel()->text(), QString());
}

TEST_F(EditorPages, ColumnsAndAnalysisPanel)
{
    ZonesView zones(document);
    // The line page takes a callback that gives the project's building.
    CommunicationView lines(document, [this] { return &doc.project().building(); });
    for (ListEditorFrame* frame : {zones.frame(), lines.frame()}) {
        // Each frame's parent widget is the page that is shown.
        QWidget& page = *frame->parentWidget();
        showPage(page, 1000);
        // At width 1000 the list takes at most 200, the side panel 200 and the middle 600, the
        // width ListEditorModel::panelWidth gives for 1000.
        EXPECT_LE(frame->list()->width(), 200);
        EXPECT_EQ(frame->sidePanel()->width(), 200);
        EXPECT_EQ(frame->middle()->width(), 600);
        EXPECT_FALSE(frame->divider()->isVisible());
        EXPECT_FALSE(frame->analysisPanel()->isVisible());
    }
    // A shown variant brings up the divider and the analysis panel, 100 high, and disables both
    // buttons.
    test::addVariant(doc.project());
    state().setCurrentCase(1);
    for (ListEditorFrame* frame : {zones.frame(), lines.frame()}) {
        // Lets the pages process pending events so that layout and visibility changes have
        // happened before they are read.
        QApplication::processEvents();
        EXPECT_TRUE(frame->divider()->isVisible());
        EXPECT_TRUE(frame->analysisPanel()->isVisible());
        EXPECT_EQ(frame->analysisPanel()->height(), 100);
        EXPECT_FALSE(frame->addButton()->isEnabled());
        EXPECT_FALSE(frame->removeButton()->isEnabled());
    }
}

TEST_F(EditorPages, ZonePanelControlsFollowTheLocks)
{
    using C = ZonePanelModel::Control;
    const std::vector<C> structural{C::Name, C::LfL1, C::LPZ0, C::rf, C::hz, C::nz, C::tz, C::LoL1, C::cz, C::L4Values};
    const std::vector<C> measures{C::rt, C::rp, C::Pta, C::Ptu, C::Ks2, C::InternalLines, C::nzL2, C::LfL2, C::LoL2};
    // All three risks are on, so all four loss tabs are shown.
    basic().Rt2()->setBoolField(true);
    basic().Rt3()->setBoolField(true);
    basic().Rt4()->setBoolField(true);
    ZonesView page(document);
    showPage(page);
    ZoneParamPanel* panel = page.panel();
    struct Step {
        int cases;
        int current;
        bool structuralEnabled;
        bool measuresEnabled;
    };
    // The same page goes from two cases to one, so the locks have to follow changes while it is on
    // screen.
    for (const Step& s : {Step{2, 0, false, false}, Step{2, 1, false, true}, Step{1, 0, true, true}}) {
        SCOPED_TRACE(::testing::Message() << s.cases << " cases, case " << s.current);
        while (int(doc.project().rsk().size()) < s.cases)
            test::addVariant(doc.project());
        // The basic case is shown before the list is cut, so the shown case never lies past the
        // list.
        if (int(doc.project().rsk().size()) > s.cases) {
            state().setCurrentCase(0);
            doc.project().setRsk({doc.project().rsk().front()});
        }
        state().setCurrentCase(s.current);
        for (C c : structural) {
            ASSERT_NE(panel->control(c), nullptr) << int(c);
            EXPECT_EQ(panel->control(c)->isEnabled(), s.structuralEnabled) << int(c);
        }
        for (C c : measures) {
            ASSERT_NE(panel->control(c), nullptr) << int(c);
            EXPECT_EQ(panel->control(c)->isEnabled(), s.measuresEnabled) << int(c);
        }
        // The real controls inside take the lock of their row.
        EXPECT_EQ(panel->pspdPicker(0)->picker()->isEnabled(), s.measuresEnabled);
        EXPECT_EQ(panel->nameField()->isEnabled(), s.structuralEnabled);
    }
}

// While the variants lock fields of the zones and lines, the page says why in a line above it and
// where they can be changed.
TEST_F(EditorPages, ALockedPageSaysWhy)
{
    ZonesView zones(document);
    CommunicationView lines(document, [this] { return &doc.project().building(); });
    showPage(zones);
    showPage(lines);
    struct Step {
        int cases;
        int current;
        const char* note; // the key of the line, if any
    };
    // clang-format off
    const Step steps[] = {
        {1, 0, nullptr},
        {2, 0, "zoneLine.lockedBasicCase"},
        {2, 1, "zoneLine.lockedSharedInputs"},
    };
    // clang-format on
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.cases << " cases, case " << s.current);
        while (int(doc.project().rsk().size()) < s.cases)
            test::addVariant(doc.project());
        state().setCurrentCase(s.current);
        for (ListEditorFrame* frame : {zones.frame(), lines.frame()}) {
            EXPECT_EQ(frame->lockNote()->isVisible(), s.note != nullptr);
            // The note is the localized text under the step's key, with the text under
            // risk.sidebarItem3 filled into it; with one case the note is hidden and empty.
            EXPECT_EQ(frame->lockNote()->text(), s.note ? L(s.note).arg(L("risk.sidebarItem3")) : QString());
        }
    }
    // Grabbed after the last step, with a variant shown.
    saveScreenshot(zones, "zones_locked_note_ru");
}

TEST_F(EditorPages, NameFieldRenamesTheZoneAtEveryKeystroke)
{
    ZonesView page(document);
    showPage(page);
    QLineEdit* name = page.panel()->nameField();
    ASSERT_TRUE(name->isVisible());
    // The field is emptied with select-all and backspace before typing.
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    // Taken after the field is emptied, so only the typed keys are checked for renewal.
    const QUuid someId = basic().someId();
    QString typed;
    // One character per keystroke; after each, the zone name, the panel title and the row text
    // match what has been typed: "З", "За", "Зал".
    for (const QChar ch : QString::fromUtf8("Зал")) {
        typeText(name, QString(ch));
        typed += ch;
        EXPECT_EQ(basic().zones()[0]->name(), typed);
        EXPECT_EQ(page.panel()->titleLabel()->text(), typed);
        EXPECT_EQ(page.frame()->list()->item(0)->text(), typed);
    }
    // Typing a name never renews the case.
    EXPECT_EQ(basic().someId(), someId);
}

TEST_F(EditorPages, ChoiceInThePanelRenewsTheCaseWithoutRecomputing)
{
    ZonesView page(document);
    showPage(page);
    // The case is computed once so that its result tables exist and their count can be compared.
    basic().update(true);
    const auto tables = basic().riskR1().size();
    const QUuid someId = basic().someId();
    auto* ks2 = qobject_cast<FormPickerView*>(page.panel()->control(ZonePanelModel::Control::Ks2));
    const int before = basic().zones()[0]->Ks2()->index();
    // chooseNext moves the Ks2 picker to the next choice.
    chooseNext(ks2);
    EXPECT_EQ(basic().zones()[0]->Ks2()->index(), before + 1);
    EXPECT_NE(basic().someId(), someId);
    // The choice renews someId but leaves the result tables as they were, without a new
    // computation.
    EXPECT_EQ(basic().riskR1().size(), tables);
    EXPECT_EQ(ks2->picker()->currentIndex(), before + 1);
}

TEST_F(EditorPages, LpzZeroSwitchHidesShieldingAndInternalLines)
{
    ZonesView page(document);
    showPage(page);
    ZoneParamPanel* panel = page.panel();
    EXPECT_TRUE(panel->shieldingBox()->isVisible());
    EXPECT_TRUE(panel->internalLinesBox()->isVisible());
    // Clicks 8 pixels in from the left edge of the switch, halfway down; the second click turns it
    // back.
    QTest::mouseClick(panel->lpz0Switch(), Qt::LeftButton, {}, QPoint(8, panel->lpz0Switch()->height() / 2));
    EXPECT_TRUE(basic().zones()[0]->isLPZ0());
    EXPECT_FALSE(panel->shieldingBox()->isVisible());
    EXPECT_FALSE(panel->internalLinesBox()->isVisible());
    // The loss tabs stay visible under LPZ0.
    EXPECT_TRUE(panel->lossTabs()->isVisible());
    QTest::mouseClick(panel->lpz0Switch(), Qt::LeftButton, {}, QPoint(8, panel->lpz0Switch()->height() / 2));
    EXPECT_FALSE(basic().zones()[0]->isLPZ0());
    EXPECT_TRUE(panel->shieldingBox()->isVisible());
}

TEST_F(EditorPages, LineTabsEditTheEntryOfTheirLine)
{
    CommunicationView linesPage(document, [this] { return &doc.project().building(); });
    // A third line is added through the line page's model, which also gives every zone a third
    // entry.
    linesPage.listModel()->requestAdd();
    for (int i = 0; i < 3; ++i)
        basic().lines()[std::size_t(i)]->setName(QStringLiteral("line %1").arg(i));
    // Zone 1 is selected before the page is built, so the panel opens on it.
    state().setZoneSelection(1);
    ZonesView page(document);
    showPage(page);
    ZoneParamPanel* panel = page.panel();
    QTabWidget* tabs = panel->lineTabs();
    QStringList labels;
    // Only visible tabs are counted, since the tab widget may hold hidden ones.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            labels << tabs->tabText(i);
    EXPECT_EQ(labels, (QStringList{"line 0", "line 1", "line 2"}));
    tabs->setCurrentIndex(1);
    chooseNext(panel->pspdPicker(1));
    chooseNext(panel->ks3Picker(1));
    const RiskZone& zone = *basic().zones()[1];
    EXPECT_EQ(zone.Pspd()[1]->index(), 1);
    EXPECT_EQ(zone.Ks3()[1]->index(), 1);
    EXPECT_EQ(zone.Pspd()[0]->index(), 0);
    EXPECT_EQ(zone.Pspd()[2]->index(), 0);
    // Zone 0, and the other lines of zone 1, keep choice 0.
    EXPECT_EQ(basic().zones()[0]->Pspd()[1]->index(), 0);
    // Removing a line takes its tab away.
    state().setLineSelection(0);
    linesPage.listModel()->requestRemove();
    labels.clear();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            labels << tabs->tabText(i);
    EXPECT_EQ(labels, (QStringList{"line 1", "line 2"}));
    EXPECT_EQ(panel->pspdPicker(0)->picker()->currentIndex(), 1);
}

TEST_F(EditorPages, LossTabsAndTheirFields)
{
    ZonesView page(document);
    showPage(page);
    ZoneLossTabs* loss = page.panel()->lossTabs();
    const QString l1 = localizedString("riskForm.L1"), l2 = localizedString("riskForm.L2"),
                  l3 = localizedString("riskForm.L3"), l4 = localizedString("riskForm.L4");
    // In a new document only the L1 tab shows.
    EXPECT_EQ(loss->shownTabs(), QStringList{l1});
    basic().Rt3()->setBoolField(true);
    // The flag is set and then handed back through setRt3, after which the tabs include L3.
    basic().setRt3(basic().Rt3());
    EXPECT_EQ(loss->shownTabs(), (QStringList{l1, l3}));
    basic().Rt2()->setBoolField(true);
    basic().Rt4()->setBoolField(true);
    basic().setRt4(basic().Rt4());
    EXPECT_EQ(loss->shownTabs(), (QStringList{l1, l2, l3, l4}));

    using C = ZonePanelModel::Control;
    auto text = [&](C c) { return qobject_cast<FormDoubleParam*>(loss->control(c))->field()->text(); };
    // Default texts of the fields: 1, 8760, 1 and 0.
    EXPECT_EQ(text(C::nz), "1");
    EXPECT_EQ(text(C::tz), "8760");
    EXPECT_EQ(text(C::nzL2), "1");
    EXPECT_EQ(text(C::cz), "0");
    // There are four unit labels, all reading "млрд", and four currency labels that are all the
    // same.
    ASSERT_EQ(loss->unitLabels().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(loss->unitLabels()[i]->text(), QString::fromUtf8("млрд"));
        EXPECT_EQ(loss->currencyLabels()[i]->text(), loss->currencyLabels()[0]->text());
    }
    // A typed number is shown with the field's digits and stored; the case is renewed.
    auto* tz = qobject_cast<FormDoubleParam*>(loss->control(C::tz));
    const QUuid someId = basic().someId();
    tz->field()->setFocus();
    tz->field()->selectAll();
    // The typed number uses the system's decimal separator, so "12", the separator and "5" parse
    // as 12.5 on any locale; Return commits it.
    QTest::keyClicks(tz->field(), QString("12") + NumberFieldFormatter::systemDecimalSeparator() + "5");
    QTest::keyClick(tz->field(), Qt::Key_Return);
    EXPECT_EQ(basic().zones()[0]->tz()->rawDouble(), 12.5);
    EXPECT_NE(basic().someId(), someId);
    // Switching R3 off takes its tab away and leaves the value in the zone.
    basic().zones()[0]->cz()->setRawDouble(7);
    basic().Rt3()->setBoolField(false);
    basic().setRt3(basic().Rt3());
    EXPECT_EQ(loss->shownTabs(), (QStringList{l1, l2, l4}));
    EXPECT_EQ(basic().zones()[0]->cz()->rawDouble(), 7);
}

TEST_F(EditorPages, ZonePageInRussian)
{
    // All risks on, Russian names and a variant shown, for the grabbed picture.
    basic().Rt2()->setBoolField(true);
    basic().Rt3()->setBoolField(true);
    basic().Rt4()->setBoolField(true);
    basic().zones()[0]->setName(QString::fromUtf8("Офисные помещения"));
    basic().zones()[1]->setName(QString::fromUtf8("Серверная"));
    basic().lines()[0]->setName(QString::fromUtf8("Электропитание 0,4 кВ"));
    basic().lines()[1]->setName(QString::fromUtf8("Телефонная линия"));
    test::addVariant(doc.project());
    state().setCurrentCase(1);
    ZonesView page(document);
    showPage(page, 1200);
    // Made taller after showing so the whole panel fits the picture; processEvents lets the layout
    // settle.
    page.resize(1200, 1500);
    QApplication::processEvents();
    saveScreenshot(page, "zones_page_ru");
}

// ---- Line editor ----

TEST_F(EditorPages, LineButtonsAddAndRemoveLinesAndEntries)
{
    CommunicationView page(document, [this] { return &doc.project().building(); });
    showPage(page);
    ListEditorFrame* frame = page.frame();
    // The header and the add button's tool tip come from localized texts.
    EXPECT_EQ(frame->header()->text(), localizedString("comView.listCom"));
    EXPECT_EQ(frame->addButton()->toolTip(), systemLocalizedString("comView.newLine"));
    // Adding a line gives every zone a third PSPD and KS3 entry, selects row 2 and opens the
    // dialog on the new line.
    QTest::mouseClick(frame->addButton(), Qt::LeftButton);
    ASSERT_EQ(basic().lines().size(), 3u);
    for (const auto& zone : basic().zones()) {
        EXPECT_EQ(zone->Pspd().size(), 3u);
        EXPECT_EQ(zone->Ks3().size(), 3u);
    }
    EXPECT_EQ(frame->list()->currentRow(), 2);
    EXPECT_EQ(page.dialog()->titleLabel()->text(), QString::fromUtf8("Новая линия"));

    // Row 1 is removed; the former third line moves to position 1, which stays selected, and each
    // zone drops to two entries.
    clickRow(frame->list(), 1);
    EXPECT_EQ(state().lineSelection(), 1);
    const QUuid third = basic().lines()[2]->id();
    QTest::mouseClick(frame->removeButton(), Qt::LeftButton);
    ASSERT_EQ(basic().lines().size(), 2u);
    EXPECT_EQ(basic().lines()[1]->id(), third);
    EXPECT_EQ(frame->list()->currentRow(), 1);
    for (const auto& zone : basic().zones())
        EXPECT_EQ(zone->Pspd().size(), 2u);
    // The next removal leaves one line, selected at 0, and disables the remove button.
    QTest::mouseClick(frame->removeButton(), Qt::LeftButton);
    EXPECT_EQ(basic().lines().size(), 1u);
    EXPECT_EQ(state().lineSelection(), 0);
    EXPECT_FALSE(frame->removeButton()->isEnabled());
}

TEST_F(EditorPages, LineDialogControlsFollowTheLocks)
{
    using C = LineDialogModel::Control;
    CommunicationView page(document, [this] { return &doc.project().building(); });
    showPage(page);
    ComDialogView* dialog = page.dialog();
    const std::vector<C> all{C::Name, C::LL, C::Ct, C::Ci, C::Cldx, C::Clix, C::LRs, C::Uw, C::AdjacentStructure};
    struct Step {
        int cases;
        int current;
        std::vector<C> enabled;
    };
    // Trace: one case opens all controls; a variant with the basic case shown opens only LL; a
    // shown variant opens LL, Ci, Cldx, Clix and LRs; going back to one case opens all again.
    const Step steps[] = {
        {1, 0, all},
        {2, 0, {C::LL}},
        {2, 1, {C::LL, C::Ci, C::Cldx, C::Clix, C::LRs}},
        {1, 0, all},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.cases << " cases, case " << s.current);
        while (int(doc.project().rsk().size()) < s.cases)
            test::addVariant(doc.project());
        if (int(doc.project().rsk().size()) > s.cases) {
            state().setCurrentCase(0);
            doc.project().setRsk({doc.project().rsk().front()});
        }
        state().setCurrentCase(s.current);
        for (C c : all) {
            const bool expected = std::find(s.enabled.begin(), s.enabled.end(), c) != s.enabled.end();
            ASSERT_NE(dialog->control(c), nullptr) << int(c);
            EXPECT_EQ(dialog->control(c)->isEnabled(), expected) << int(c);
        }
        // The length field itself stays open in every step, while the Cdj picker and the adjacent
        // structure's buttons open only with a single case.
        EXPECT_EQ(dialog->lengthField()->field()->isEnabled(), true);
        EXPECT_EQ(dialog->cdjPicker()->picker()->isEnabled(), s.cases == 1);
        EXPECT_EQ(dialog->adjacentStructure()->configButtons().front()->isEnabled(), s.cases == 1);
    }
}

TEST_F(EditorPages, LineNameFollowsEveryKeystroke)
{
    CommunicationView page(document, [this] { return &doc.project().building(); });
    showPage(page);
    QLineEdit* name = page.dialog()->nameField();
    ASSERT_TRUE(name->isVisible());
    name->setFocus();
    // The field is emptied before typing, as in the zone name check.
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QString typed;
    // Each keystroke renames the line, its title and its row: "Л", "ЛЭ", "ЛЭП".
    for (const QChar ch : QString::fromUtf8("ЛЭП")) {
        typeText(name, QString(ch));
        typed += ch;
        EXPECT_EQ(basic().lines()[0]->name(), typed);
        EXPECT_EQ(page.dialog()->titleLabel()->text(), typed);
        EXPECT_EQ(page.frame()->list()->item(0)->text(), typed);
    }
}

TEST_F(EditorPages, AdjacentStructureAndLineFactors)
{
    // A line without an adjacent structure, whose hidden length (as a file may hold it) shows once
    // the flat structure is chosen.
    RiskLine& line = *basic().lines()[0];
    // A length of 20 is stored while the line has no adjacent structure.
    line.dimensionLdj()->setRawDouble(20);
    CommunicationView page(document, [this] { return &doc.project().building(); });
    showPage(page);
    ComDialogView* dialog = page.dialog();
    DimensionView* adjacent = dialog->adjacentStructure();
    EXPECT_EQ(line.djBuilding(), BuildingConfig::none);
    EXPECT_EQ(adjacent->pageTitleLabel()->text(), localizedString("riskForm.noBuilding"));
    // Three buttons, which the checks that follow show to be none, flat and complex, in that
    // order.
    ASSERT_EQ(adjacent->configButtons().size(), 3);
    QTest::mouseClick(adjacent->configButtons()[1], Qt::LeftButton);
    EXPECT_EQ(line.djBuilding(), BuildingConfig::simpleFlat);
    EXPECT_EQ(adjacent->visibleFields().size(), 3);
    // The flat structure shows three fields, the first holding the stored 20.
    EXPECT_EQ(adjacent->visibleFields()[0]->field()->text(), "20");
    QTest::mouseClick(adjacent->configButtons()[2], Qt::LeftButton);
    EXPECT_EQ(line.djBuilding(), BuildingConfig::complex);
    EXPECT_EQ(adjacent->visibleFields().size(), 1); // Ad only: the adjacent structure has no Am
    QTest::mouseClick(adjacent->configButtons()[0], Qt::LeftButton);
    EXPECT_EQ(line.djBuilding(), BuildingConfig::none);
    // Going back to none keeps the stored length of 20.
    EXPECT_EQ(line.dimensionLdj()->rawDouble(), 20);

    // CLDX and CLIX show their title and picker, without symbol and value.
    for (auto c : {LineDialogModel::Control::Cldx, LineDialogModel::Control::Clix}) {
        auto* picker = qobject_cast<FormPickerView*>(dialog->control(c));
        ASSERT_NE(picker, nullptr);
        EXPECT_FALSE(picker->labelLine()->symbolView()->isVisible());
        EXPECT_TRUE(picker->picker()->isVisible());
    }
    // The length in whole metres.
    EXPECT_EQ(dialog->lengthField()->field()->text(), "1000");
    // A factor choice renews the case.
    const QUuid someId = basic().someId();
    // chooseNext moves Ct to choice 1, and the case is renewed.
    chooseNext(qobject_cast<FormPickerView*>(dialog->control(LineDialogModel::Control::Ct)));
    EXPECT_EQ(line.Ct()->index(), 1);
    EXPECT_NE(basic().someId(), someId);
}

TEST_F(EditorPages, LinePageInRussian)
{
    basic().lines()[0]->setName(QString::fromUtf8("Электропитание 0,4 кВ"));
    basic().lines()[1]->setName(QString::fromUtf8("Телефонная линия"));
    // The first line gets a flat adjacent structure of 30, 12 and 9, so its fields show in the
    // picture.
    basic().lines()[0]->setDjBuilding(BuildingConfig::simpleFlat);
    basic().lines()[0]->dimensionLdj()->setRawDouble(30);
    basic().lines()[0]->dimensionWdj()->setRawDouble(12);
    basic().lines()[0]->dimensionHdj()->setRawDouble(9);
    CommunicationView page(document, [this] { return &doc.project().building(); });
    showPage(page, 1200);
    page.resize(1200, 1250);
    QApplication::processEvents();
    saveScreenshot(page, "lines_page_ru");
}

// ---- Sidebar ----

// Every number field of the zone panel and the line dialog that the user empties (and leaves with
// Tab, without Return) holds no number, shows greyed the value taken in its place, and the side
// panel beside it names it.
TEST_F(EditorPages, EmptiedFieldsShowTheValueTakenAndTheSidePanelNamesThem)
{
    using C = ZonePanelModel::Control;
    // The side panel factory gives each page a RiskSidePanel for its document; the panels are
    // passed to the page constructors.
    EditorPanels panels;
    panels.sidePanel = [](DocumentController& d) -> QWidget* { return new RiskSidePanel(d); };
    // Casts the page to a zone page and takes one loss-tab field of its panel.
    const auto zoneField = [](QWidget& page, C which) {
        return qobject_cast<FormDoubleParam*>(static_cast<ZonesView&>(page).panel()->lossTabs()->control(which));
    };
    // Each row names a field on one page, the parameter behind it, the name and value the side
    // panel must show, and the placeholder.
    struct Case {
        const char* what;
        bool zonePage;
        std::function<FormDoubleParam*(QWidget&)> field;
        std::function<RiskParamPtr(RiskObject&)> param;
        const char* named;
        const char* placeholder; // the number the computation takes, greyed in the emptied field
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a zone's persons", true, [&](QWidget& p) { return zoneField(p, C::nz); }, [](RiskObject& c) { return c.zones()[0]->nz(); }, "n<sub>z</sub> (\u2068Офис\u2069) = 0", "0"},
        {"a zone's hours", true, [&](QWidget& p) { return zoneField(p, C::tz); }, [](RiskObject& c) { return c.zones()[0]->tz(); }, "t<sub>z</sub> (\u2068Офис\u2069) = 0", "0"},
        {"a line's length", false, [](QWidget& p) { return static_cast<CommunicationView&>(p).dialog()->lengthField(); }, [](RiskObject& c) { return c.lines()[0]->LL(); }, "L<sub>L</sub> (\u2068Питание\u2069) = 1000", "1000"},
        {"the adjacent structure's length", false, [](QWidget& p) { return static_cast<CommunicationView&>(p).dialog()->adjacentStructure()->visibleFields().value(0); }, [](RiskObject& c) { return c.lines()[0]->dimensionLdj(); }, "L<sub>DJ</sub> (\u2068Питание\u2069) = 0", "0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from a fresh case with a named zone and a line with a flat adjacent
        // structure of length 20. It replaces the project's cases, so the page shows only this
        // case. The expected names are wrapped in Unicode isolate marks.
        auto fresh = std::make_shared<RiskObject>();
        fresh->zones()[0]->setName(QString::fromUtf8("Офис"));
        fresh->lines()[0]->setName(QString::fromUtf8("Питание"));
        fresh->lines()[0]->setDjBuilding(BuildingConfig::simpleFlat);
        fresh->lines()[0]->dimensionLdj()->setRawDouble(20);
        doc.project().setRsk({fresh});
        std::unique_ptr<QWidget> page;
        if (c.zonePage)
            page = std::make_unique<ZonesView>(document, panels);
        else
            page = std::make_unique<CommunicationView>(
                document, [this] { return &doc.project().building(); }, panels);
        showPage(*page);
        // The window is made active and waited for, so focus and the Tab key reach the field.
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        FormDoubleParam* field = c.field(*page);
        ASSERT_NE(field, nullptr);
        field->field()->setFocus();
        field->field()->selectAll();
        // Backspace empties the selected text, and Tab leaves the field without Return.
        QTest::keyClick(field->field(), Qt::Key_Backspace);
        QTest::keyClick(field->field(), Qt::Key_Tab);
        ASSERT_FALSE(field->field()->hasFocus());

        // The parameter then holds no number and the field shows no text. The placeholder shows
        // the value taken in its place, for example 1000 for the line length and 0 for the
        // adjacent length that held 20.
        EXPECT_EQ(c.param(*fresh)->rawDouble(), std::nullopt);
        EXPECT_EQ(field->field()->text(), QString());
        EXPECT_EQ(field->field()->placeholderText(), QString::fromLatin1(c.placeholder));
        // The side panel is found through the page's frame and must be a RiskSidePanel.
        auto* side = qobject_cast<RiskSidePanel*>(page->findChild<ListEditorFrame*>()->sidePanel());
        ASSERT_NE(side, nullptr);
        // Polls until the note shows, within QTest's default wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return side->emptiedInputsNote()->isVisible(); }));
        // The note is the localized template with the field's name and value filled in.
        EXPECT_EQ(side->emptiedInputsNote()->text(),
                  localizedString("riskSidePanel.emptiedInputs").arg(QString::fromUtf8(c.named)));
    }
}

TEST_F(EditorPages, SidebarBuildsBothEditors)
{
    // One context, with the document and the basic case, serves both routes.
    const PageContext context{document, &basic()};
    // Routes 11 and 12 must build the line page and the zone page respectively.
    std::unique_ptr<QWidget> lines(routeFor(11)->factory(context));
    std::unique_ptr<QWidget> zones(routeFor(12)->factory(context));
    EXPECT_NE(qobject_cast<CommunicationView*>(lines.get()), nullptr);
    EXPECT_NE(qobject_cast<ZonesView*>(zones.get()), nullptr);
}

// A zone's name keeps to the length names are read with: typing on past it adds nothing, and the
// saved name reads back as shown, with nothing to repair.
TEST_F(EditorPages, ATypedZoneNameKeepsToTheBoundOfNames)
{
    ZonesView page(document);
    showPage(page);
    QLineEdit* name = page.panel()->nameField();
    // The bound is the name length the archive reader uses.
    const qsizetype bound = KeyedUnarchiver::maxNameLength;
    name->selectAll();
    // Types 20 characters past the bound; the name keeps exactly the bound's count of characters,
    // and the row shows the same.
    typeText(name, QString(bound + 20, 'n'));
    const RiskZone& zone = *basic().zones()[0];
    EXPECT_EQ(zone.name(), QString(bound, 'n'));
    EXPECT_EQ(page.frame()->list()->item(0)->text(), zone.name());

    // The project is archived and read back: the name matches and reading made no repairs, whose
    // lines are printed on failure.
    const ProjectReading back = readProject(doc.project().archivedData());
    ASSERT_TRUE(back.project);
    EXPECT_EQ(back.project->rsk()[0]->zones()[0]->name(), zone.name());
    EXPECT_TRUE(back.repairs.isEmpty()) << back.repairs.lines().join('\n').toStdString();
}
