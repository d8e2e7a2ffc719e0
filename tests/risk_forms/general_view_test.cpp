// The general structure form driven through its real controls, and the pages as the sidebar
// builds them.
#include "support/case_forms_fixture.h"

#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "forms/dimensionView.h"
#include "forms/formPickerView.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "risk_forms/generalView.h"
#include "risk_forms/riskSidePanel.h"
#include "risk_forms/settingRiskView.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/render_support.h"
#include "support/shots.h"
#include "support/test_support.h"
#include "support/user_input.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

using namespace tavix;
using test::inField;
using test::saveScreenshot;
using test::typeAndReturn;

namespace {

class GeneralPage : public test::CaseFormsTest {
protected:
    // Builds the page over the fixture's document and shows it at 1000 by 760. Waiting for
    // exposure makes visibility, geometry and grabbed pixels real; the caller owns the view.
    std::unique_ptr<GeneralView> shownView()
    {
        auto view = std::make_unique<GeneralView>(document);
        view->resize(1000, 760);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }
};

bool groupEnabled(QWidget* group)
{
    return group->isEnabled();
}

} // namespace

TEST_F(GeneralPage, GroupsAndCaseAnalysisByCasesAndCaseShown)
{
    struct Case {
        int cases;
        int shown;
        bool dimension, environment, lps, analysis; // enabled / enabled / enabled / shown
    };
    // With one case, every group takes input. On the basic case among variants, all three groups
    // are locked and there is no analysis. On a variant, only the LPS group stays editable and the
    // case analysis shows.
    const std::vector<Case> cases = {
        {1, 0, true, true, true, false},
        {2, 0, false, false, false, false},
        {2, 1, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cases << " cases, case " << c.shown);
        test::casesInProject(project, c.cases);
        docState.setCurrentCase(c.shown);
        // A new view is built for each case, after the project and the shown case are set, so it
        // starts from that state rather than catching up through signals.
        auto view = shownView();
        EXPECT_EQ(groupEnabled(view->dimensionGroup()), c.dimension);
        EXPECT_EQ(view->ngField()->field()->isEnabled(), c.environment);
        EXPECT_EQ(view->useNsgSwitch()->isEnabled(), c.environment);
        EXPECT_EQ(view->pickers()[0]->picker()->isEnabled(), c.environment);
        // Pickers 2 to 4 sit in the LPS group, while picker 0 sits with Ng and the switch in the
        // environment group.
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(view->pickers()[i]->picker()->isEnabled(), c.lps);
        EXPECT_EQ(view->analysisDivider()->isVisible(), c.analysis);
        EXPECT_EQ(view->caseAnalysis()->isVisible(), c.analysis);
        if (c.analysis) {
            // The case analysis is checked at a fixed height of 100 whenever it shows.
            EXPECT_EQ(view->caseAnalysis()->height(), 100);
        }
        // Disabled controls still show the values of the case shown.
        EXPECT_EQ(view->pickers()[2]->picker()->currentIndex(), project.rsk()[c.shown]->Pb()->index());
    }
}

// A locked form says why on the page, and its controls look locked: a picker the variants lock shows
// no drop-down arrow, and the building types not chosen are dimmed (the one chosen keeps its mark).
TEST_F(GeneralPage, ALockedFormSaysWhyAndLooksLocked)
{
    for (const auto& [cases, shown] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{2, 1}}) {
        SCOPED_TRACE(testing::Message() << cases << " cases, case " << shown);
        test::casesInProject(project, cases);
        docState.setCurrentCase(shown);
        auto view = shownView();
        // The note shows only when there is more than one case. Its text is exactly the model's
        // note.
        EXPECT_EQ(view->lockNote()->isVisible(), cases > 1);
        EXPECT_EQ(view->lockNote()->text(), view->model()->lockNote());
    }

    test::casesInProject(project, 2);
    docState.setCurrentCase(0);
    auto view = shownView();
    // The pixels that change, to the eye, when the control's group takes input again.
    const auto unlocking = [&](QWidget* control, QWidget* group) {
        EXPECT_FALSE(control->isEnabled());
        const QImage locked = control->grab().toImage();
        group->setEnabled(true);
        const int changed = test::visiblyDifferentPixels(locked, control->grab().toImage());
        group->setEnabled(false);
        return changed;
    };
    // A locked picker must differ in at least 10 visible pixels from its unlocked look. An
    // unchecked building-type button must differ in at least 100, and the checked one is skipped.
    for (int i = 0; i < view->pickers().size(); ++i) // Cd, Ce in the environment; Pb, Peb, Ks1
        EXPECT_GE(unlocking(view->pickers()[i]->picker(), i < 2 ? view->environmentGroup() : view->lpsGroup()), 10)
            << i;
    for (QToolButton* button : view->dimensionGroup()->configButtons())
        if (!button->isChecked()) {
            EXPECT_GE(unlocking(button, view->dimensionGroup()), 100) << button->property("config").toInt();
        }
    saveScreenshot(*view, "general_view_locked_ru");
}

// Every building-type button shows where the focus is: a mark drawn while it has it.
TEST_F(GeneralPage, TheBuildingTypeButtonsShowTheFocus)
{
    auto view = shownView();
    // The window must be active for setFocus to give real focus, so that the focus mark is drawn.
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    for (QToolButton* button : view->dimensionGroup()->configButtons()) {
        SCOPED_TRACE(button->property("config").toInt());
        ASSERT_EQ(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        // Moving focus to the switch first gives an unfocused image of each button, whatever the
        // previous loop focused.
        view->useNsgSwitch()->setFocus(Qt::TabFocusReason);
        const QImage away = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        EXPECT_GE(test::visiblyDifferentPixels(button->grab().toImage(), away), 100);
    }
}

TEST_F(GeneralPage, NgAndTdShowEachOthersDerivedValue)
{
    auto view = shownView();
    RiskObject& rsk = *project.rsk().front();
    struct Case {
        bool ng;
        const char* entered;
        const char* other;
    };
    const std::vector<Case> cases = {{true, "10", "83"},
                                     {true, "4", "40"},
                                     {false, "20", "1.7"},
                                     {false, "40", "4.03"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        const QUuid someId = rsk.someId();
        // The number is typed into the real line edit and committed with Return. Entering Ng 10
        // shows Td 83, and entering Td 40 shows Ng 4.03.
        typeAndReturn((c.ng ? view->ngField() : view->tdField())->field(), inField(c.entered));
        EXPECT_EQ((c.ng ? view->tdField() : view->ngField())->field()->text(), inField(c.other));
        EXPECT_NE(rsk.someId(), someId);
    }
    // The derived Ng from the last case is stored in the case as raw number 4.03, not only shown
    // in the field.
    EXPECT_EQ(rsk.Ng()->rawDouble(), 4.03);
}

TEST_F(GeneralPage, TheFlagAndAChoiceRedrawTheRiskBars)
{
    auto view = shownView();
    RiskObject& rsk = *project.rsk().front();
    QSignalSpy bars(view->sidePanel()->model(), &RiskSidePanelModel::changed);
    // Bar 0 of group 0 is read before the click. Turning on the switch must raise this risk, with
    // one change signal of the panel.
    const double before = view->sidePanel()->model()->groups()[0].bars[0].values.risk;

    const QUuid someId = rsk.someId();
    QTest::mouseClick(view->useNsgSwitch(), Qt::LeftButton);
    EXPECT_TRUE(rsk.useNsg()->boolField());
    EXPECT_NE(rsk.someId(), someId);
    EXPECT_EQ(bars.count(), 1);
    EXPECT_GT(view->sidePanel()->model()->groups()[0].bars[0].values.risk, before);

    bars.clear();
    const QUuid afterSwitch = rsk.someId();
    QComboBox* cd = view->pickers()[0]->picker();
    const int index = rsk.Cd()->index();
    cd->setFocus();
    // The picker moves one step down, or up when the current choice is the last, so the index
    // always changes.
    QTest::keyClick(cd, index + 1 < cd->count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_NE(rsk.Cd()->index(), index);
    EXPECT_EQ(cd->currentIndex(), rsk.Cd()->index());
    EXPECT_NE(rsk.someId(), afterSwitch);
    // A keyboard choice may redraw the bars more than once, so only at least one signal is
    // required.
    EXPECT_GE(bars.count(), 1);
}

TEST_F(GeneralPage, AVariantsMeasuresChangeOnlyTheVariant)
{
    test::casesInProject(project, 2);
    docState.setCurrentCase(1);
    auto view = shownView();
    QComboBox* ks1 = view->pickers()[4]->picker();
    ks1->setFocus();
    // With variant 1 shown, the keypress must reach only that case's Ks1. The basic case keeps its
    // earlier index.
    QTest::keyClick(ks1, Qt::Key_Down);
    EXPECT_EQ(project.rsk()[1]->Ks1()->index(), ks1->currentIndex());
    EXPECT_NE(project.rsk()[0]->Ks1()->index(), ks1->currentIndex());
}

TEST_F(GeneralPage, TheSideColumnKeepsItsWidth)
{
    auto view = shownView();
    for (int width : {700, 1400}) {
        view->resize(width, 700);
        // Processing events lets the layout apply the resize before the column width is read. It
        // is 180 at both 700 and 1400.
        QApplication::processEvents();
        EXPECT_EQ(view->sideColumn()->width(), 180) << width;
    }
}

TEST_F(GeneralPage, TextsInRussian)
{
    test::casesInProject(project, 2);
    docState.setCurrentCase(1);
    auto view = shownView();
    EXPECT_EQ(view->environmentGroup()->title(), "Окружение объекта");
    EXPECT_EQ(view->lpsGroup()->title(), "Система молниезащиты");
    EXPECT_EQ(view->ngHeading()->text(), paramNg().title);
    EXPECT_EQ(view->tdHeading()->text(), paramTd().title);
    EXPECT_EQ(view->dimensionGroup()->title(), localizedString("riskForm.building"));
    saveScreenshot(*view, "general_view_ru");
}

// The user empties Ng and clicks elsewhere without Return: Ng holds no number, the field shows
// greyed the 0 the computation takes in its place, and the side panel names it under the bars.
TEST_F(GeneralPage, AnEmptiedNgShowsTheValueTakenAndTheSidePanelNamesIt)
{
    for (const char* language : {"ru", "uk"}) {
        SCOPED_TRACE(language);
        settings::setString("language", language);
        // Each language starts from a fresh case, so Ng holds a number before it is emptied.
        project.setRsk({std::make_shared<RiskObject>()});
        RiskObject& rsk = *project.rsk().front();
        // Td is saved to check that emptying Ng derives nothing into Td.
        const std::optional<double> td = rsk.Td()->rawDouble();
        GeneralView view(document);
        view.resize(1200, 800);
        view.show();
        QApplication::setActiveWindow(&view);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        QLabel* note = view.sidePanel()->emptiedInputsNote();
        EXPECT_FALSE(note->isVisible());

        QLineEdit* ng = view.ngField()->field();
        QTest::mouseClick(ng, Qt::LeftButton);
        ng->selectAll();
        QTest::keyClick(ng, Qt::Key_Backspace);
        // Clicking into Td moves focus away without Return. Leaving the field this way is the
        // commit path under test.
        QTest::mouseClick(view.tdField()->field(), Qt::LeftButton);
        ASSERT_FALSE(ng->hasFocus());

        EXPECT_EQ(rsk.Ng()->rawDouble(), std::nullopt);
        EXPECT_EQ(rsk.Td()->rawDouble(), td);
        EXPECT_EQ(ng->text(), QString());
        EXPECT_EQ(ng->placeholderText(), QStringLiteral("0"));
        // The note appears only after the panel updates, so the test waits for it instead of
        // reading it at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return note->isVisible(); }));
        EXPECT_EQ(note->text(),
                  localizedString("riskSidePanel.emptiedInputs").arg(QStringLiteral("N<sub>G</sub> = 0")));
        EXPECT_EQ(view.sidePanel()->shownGroups()[0].bars[0].values.percentText, QStringLiteral("0%"));
        // The note lies under the last bar, whole, inside the panel.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.sidePanel()->animating(); }));
        // The note's top must lie below the area returned by barArea(3, 0, false), and its bottom
        // inside the panel.
        EXPECT_GT(note->geometry().top(), view.sidePanel()->barArea(3, 0, false).bottom());
        EXPECT_LE(note->geometry().bottom(), view.sidePanel()->height());
        // A height of at least heightForWidth means the wrapped note text is not cut off.
        EXPECT_GE(note->height(), note->heightForWidth(note->width()));
        saveScreenshot(view,
                       language == std::string("ru") ? "general_view_emptied_ng_ru" : "general_view_emptied_ng_uk");
    }
}

TEST_F(GeneralPage, TheSidebarBuildsBothPages)
{
    DocumentController doc;
    // The handler built with 10 gives a GeneralView together with a case selector. The one built
    // with 13 gives a SettingRiskView without a selector.
    SidebarHandler general(doc, 10);
    EXPECT_NE(qobject_cast<GeneralView*>(general.page()), nullptr);
    EXPECT_NE(general.caseSelector(), nullptr);
    SidebarHandler cases(doc, 13);
    EXPECT_NE(qobject_cast<SettingRiskView*>(cases.page()), nullptr);
    EXPECT_EQ(cases.caseSelector(), nullptr);
}
