// The general structure form: which groups the variants lock, when the case analysis shows, the
// switch of the doubled flash density, and the controls bound to the case shown now.
#include "support/case_forms_fixture.h"

#include "document/lpsDoc.h"
#include "forms/casePanelModel.h"
#include "forms/numberFieldModel.h"
#include "forms/pickerModel.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "risk_forms/generalViewModel.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

class GeneralForm : public test::CaseFormsTest {};

} // namespace

TEST_F(GeneralForm, LocksAndCaseAnalysisByCasesAndCaseShown)
{
    struct Case {
        int cases;
        int shown;
        bool dimension, environment, lps, analysis; // locked / locked / locked / shown
        const char* note;                           // the key of the line that says why, if any
    };
    // clang-format off
    const std::vector<Case> cases = {
        {1, 0, false, false, false, false, nullptr},
        {2, 0, true,  true,  true,  false, "riskForm.lockedBasicCase"},
        {5, 0, true,  true,  true,  false, "riskForm.lockedBasicCase"},
        {2, 1, true,  true,  false, true,  "riskForm.lockedSharedInputs"},
        {5, 4, true,  true,  false, true,  "riskForm.lockedSharedInputs"},
    };
    // clang-format on
    GeneralViewModel model(document);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cases << " cases, case " << c.shown);
        test::casesInProject(project, c.cases);
        docState.setCurrentCase(c.shown);
        EXPECT_EQ(model.dimensionLocked(), c.dimension);
        EXPECT_EQ(model.environmentLocked(), c.environment);
        EXPECT_EQ(model.lpsLocked(), c.lps);
        EXPECT_EQ(model.showsCaseAnalysis(), c.analysis);
        // The note names the page where the variants are removed as its sidebar entry reads.
        EXPECT_EQ(model.lockNote(),
                  c.note ? localizedString(c.note).arg(localizedString("risk.sidebarItem3")) : QString());
    }
}

TEST_F(GeneralForm, TheSwitchOfTheDoubledFlashDensityIsAnnouncedOnce)
{
    GeneralViewModel model(document);
    RiskObject& rsk = *project.rsk().front();
    const QUuid someId = rsk.someId();
    QSignalSpy told(&document, &DocumentController::caseEdited);
    QSignalSpy shown(&model, &GeneralViewModel::changed);
    model.setUseNsg(true);
    EXPECT_TRUE(rsk.useNsg()->boolField());
    EXPECT_TRUE(model.useNsg());
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_NE(rsk.someId(), someId); // a switch is a user's edit like any other

    // Locked under variants: nothing is written.
    test::casesInProject(project, 2);
    docState.setCurrentCase(1);
    model.setUseNsg(false);
    EXPECT_TRUE(project.rsk()[1]->useNsg()->boolField());
}

TEST_F(GeneralForm, NgAndTdDeriveEachOther)
{
    GeneralViewModel model(document);
    const CaseAccessor rsk = model.shownCase();
    NumberFieldModel ng(document, " ", model.Ng(), rsk, 3, QChar('.'));
    NumberFieldModel td(document, " ", model.Td(), rsk, 3, QChar('.'));
    struct Case {
        NumberFieldModel* field;
        const char* entered;
        NumberFieldModel* other;
        const char* derived;
    };
    const std::vector<Case> cases = {
        {&ng, "10", &td, "83"},
        {&ng, "4", &td, "40"},
        {&td, "20", &ng, "1.7"},
        {&td, "40", &ng, "4.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        const QUuid someId = rsk()->someId();
        EXPECT_EQ(c.field->enter(c.entered), std::nullopt);
        EXPECT_EQ(c.other->text(), c.derived);
        EXPECT_NE(rsk()->someId(), someId);
    }
    // An emptied field leaves the other value as it is.
    EXPECT_EQ(ng.enter(""), std::nullopt);
    EXPECT_EQ(td.text(), "40");
}

TEST_F(GeneralForm, ControlsEditTheCaseShownNow)
{
    test::casesInProject(project, 2);
    GeneralViewModel model(document);
    PickerModel pb(document, model.Pb(), model.shownCase());
    docState.setCurrentCase(1);
    RiskObject& basic = *project.rsk()[0];
    RiskObject& variant = *project.rsk()[1];
    const QUuid variantId = variant.someId();
    pb.choose(2);
    EXPECT_EQ(variant.Pb()->index(), 2);
    EXPECT_NE(basic.Pb()->index(), 2);
    EXPECT_NE(variant.someId(), variantId);
}

TEST_F(GeneralForm, FollowsTheCaseShownTheProjectAndTheState)
{
    test::casesInProject(project, 2);
    GeneralViewModel model(document);
    QSignalSpy spy(&model, &GeneralViewModel::changed);
    docState.setCurrentCase(1);
    EXPECT_EQ(spy.count(), 1);
    // The switch the page shows, of the case shown; a field the page does not show tells it
    // nothing.
    project.rsk()[1]->setUseNsg(project.rsk()[1]->useNsg());
    EXPECT_EQ(spy.count(), 2);
    project.rsk()[1]->setSomeId(QUuid::createUuid());
    EXPECT_EQ(spy.count(), 2);
    // The case no longer shown is no longer listened to.
    project.rsk()[0]->setUseNsg(project.rsk()[0]->useNsg());
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(GeneralForm, TextsAndTheHeldBuildingModel)
{
    GeneralViewModel model(document);
    EXPECT_EQ(model.environmentTitle(), "Окружение объекта");
    EXPECT_EQ(model.lpsTitle(), "Система молниезащиты");
    EXPECT_EQ(model.ngHeading(), paramNg().title);
    EXPECT_EQ(model.tdHeading(), paramTd().title);
    EXPECT_EQ(model.nsgHead() + model.nsgSubscript(), "NSG");
    EXPECT_EQ(model.building()(), &project.building());
}
