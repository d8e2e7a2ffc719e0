// The page of cases and tolerable risks: the case list with its selection, adding and removing
// variants, and the tolerable risks of the basic case.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/casePanelModel.h"
#include "forms/numberFieldModel.h"
#include "forms/pickerModel.h"
#include "risk_forms/settingRiskModel.h"
#include "risk_model/riskObject.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

// Each test gets its own document, and the members are built in the order they are declared. The
// document must stay first: the references and the model are all taken from it.
class SettingRisk : public test::RussianInterfaceTest {
protected:
    // A project of `count` cases made on the page.
    void growTo(int count)
    {
        // Counts from whatever the project holds now. After a reset to one case, growTo(4) makes
        // three adds.
        while (model.caseCount() < count)
            model.add();
        // An ASSERT inside a void helper only leaves growTo; the calling test goes on.
        ASSERT_EQ(model.caseCount(), count);
    }

    DocumentController document;
    LpsProject& project = document.project();
    UADocState& docState = document.docState();
    SettingRiskModel model{document};
};

} // namespace

TEST_F(SettingRisk, WhatTheNumberOfCasesAllows)
{
    struct Case {
        int cases;
        int selected;
        bool locked;
        bool canAdd;
        bool canRemove;
    };
    // Example row {2, 1, true, true, true}: two cases with the variant selected. The risks are
    // locked because a variant exists, adding is allowed below five cases, and removing is allowed
    // because the basic case is not selected. With {5, 0}, a full list and the basic case
    // selected, neither button works.
    const std::vector<Case> cases = {
        {1, 0, false, true, false}, {2, 0, true, true, false},  {2, 1, true, true, true},
        {4, 3, true, true, true},   {5, 0, true, false, false}, {5, 4, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cases << " cases, selected " << c.selected);
        // Each row starts again from one fresh case, so rows do not inherit the cases of the row
        // before.
        project.setRsk({std::make_shared<RiskObject>()});
        growTo(c.cases);
        model.select(c.selected);
        EXPECT_EQ(model.tolerableRisksLocked(), c.locked);
        EXPECT_EQ(model.canAdd(), c.canAdd);
        EXPECT_EQ(model.canRemove(), c.canRemove);
    }
}

TEST_F(SettingRisk, AddingCopiesTheBasicCaseAndChangesNothingElse)
{
    RiskObject& basic = *project.rsk().front();
    basic.setName("Школа");
    basic.Rt2()->setBoolField(true);
    basic.Rt2()->setRawDouble(2e-3);
    basic.Rt4()->setBoolField(false);
    // The current case is pinned to the basic case so the test can show that adding does not move
    // it.
    docState.setCurrentCase(0);
    model.add();
    ASSERT_EQ(project.rsk().size(), 2u);
    const RiskObject& variant = *project.rsk()[1];
    EXPECT_NE(variant.id(), basic.id());
    EXPECT_EQ(variant.name(), "Школа");
    // Rt1 is on and Rt3 is off without being set, so these show defaults carried into the copy.
    EXPECT_TRUE(variant.Rt1()->boolField());
    EXPECT_TRUE(variant.Rt2()->boolField());
    EXPECT_EQ(variant.Rt2()->value(), 2e-3);
    EXPECT_FALSE(variant.Rt3()->boolField());
    // Different parameter objects show the variant owns its own copies; editing it cannot reach
    // the basic case.
    EXPECT_NE(variant.Rt2().get(), basic.Rt2().get());
    EXPECT_EQ(model.selectedCase(), 0);
    EXPECT_EQ(docState.currentCase(), 0);
    // The basic label keeps a trailing space. A variant's letter comes from its position, so
    // position 1 gives "a)".
    EXPECT_EQ(model.caseLabels(), (QStringList{"Базовый вариант ", "Вариант a) "}));

    growTo(5);
    // At five cases add changes nothing, and the last variant keeps the letter d.
    model.add(); // the list is full
    EXPECT_EQ(model.caseCount(), 5);
    EXPECT_EQ(model.caseLabels().last(), "Вариант d) ");
}

TEST_F(SettingRisk, RemovingAVariant)
{
    struct Case {
        const char* what;
        int cases;
        int selected;
        int selectedAfter;
        int removedIndex;
    };
    // For example, "the last of three": the selection at 2 falls to 1 because position 2 no longer
    // exists. "The only variant" falls back to the basic case at 0.
    const std::vector<Case> cases = {
        {"the last of three", 3, 2, 1, 2},
        {"the first variant of four: the next one moves up", 4, 1, 1, 1},
        {"the only variant", 2, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project.setRsk({std::make_shared<RiskObject>()});
        growTo(c.cases);
        // A copy of the pointer list, so the survivors can be compared by identity after the
        // removal.
        const auto before = project.rsk();
        // The current case is set to the last one to show that remove puts it back to 0.
        docState.setCurrentCase(c.cases - 1);
        model.select(c.selected);
        // The pages are back on the basic case before the case goes.
        int currentWhenRemoved = -1;
        // Reads the current case at the moment the project announces the new list. That proves the
        // pages were moved to the basic case before the case went. The disconnect on the next step
        // stops the lambda, which refers to locals, from outliving the row.
        const auto watch = QObject::connect(&project, &Observable::changed,
                                            [&] { currentWhenRemoved = docState.currentCase(); });
        model.remove();
        QObject::disconnect(watch);
        EXPECT_EQ(currentWhenRemoved, 0);
        ASSERT_EQ(model.caseCount(), c.cases - 1);
        EXPECT_EQ(model.selectedCase(), c.selectedAfter);
        for (int i = 0; i < model.caseCount(); ++i)
            EXPECT_EQ(project.rsk()[i], before[i < c.removedIndex ? i : i + 1]) << i;
    }
}

TEST_F(SettingRisk, TheBasicCaseIsNeverRemoved)
{
    growTo(3);
    docState.setCurrentCase(2);
    // An explicit 0 and an empty selection must behave the same: basic selected, remove refused,
    // current case untouched.
    for (std::optional<int> selection : {std::optional<int>(0), std::optional<int>()}) {
        model.select(selection);
        EXPECT_EQ(model.selectedCase(), 0); // an empty selection goes back to the basic case
        EXPECT_FALSE(model.canRemove());
        model.remove();
        EXPECT_EQ(model.caseCount(), 3);
        EXPECT_EQ(docState.currentCase(), 2);
    }
    // A position outside the list is not taken.
    model.select(1);
    // 7 is outside the three cases, so the earlier selection of 1 is kept.
    model.select(7);
    EXPECT_EQ(model.selectedCase(), 1);
}

TEST_F(SettingRisk, RemovingTheVariantsUnlocksTheTolerableRisks)
{
    growTo(3);
    EXPECT_TRUE(model.tolerableRisksLocked());
    for (int i = 0; i < 2; ++i) {
        // After the first removal the remaining variant has moved up to position 1, so the same
        // index is selected again.
        model.select(1);
        model.remove();
    }
    EXPECT_EQ(model.caseCount(), 1);
    EXPECT_FALSE(model.tolerableRisksLocked());
    EXPECT_FALSE(model.canRemove());
}

TEST_F(SettingRisk, SwitchesWriteTheBasicCaseAndAnnounceTheEditOnce)
{
    RiskObject& basic = *project.rsk().front();
    struct Case {
        RiskLoses loss;
        bool on;
        bool after;
    };
    // The risk to life is always assessed: switching it off turns it on again at once.
    const std::vector<Case> cases = {
        {RiskLoses::L1, false, true}, {RiskLoses::L2, true, true}, {RiskLoses::L2, false, false},
        {RiskLoses::L3, true, true},  {RiskLoses::L4, true, true},
    };
    // The rows run in order on the same basic case, so the L2 "off" row turns off what the row
    // before turned on.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << riskName(c.loss).toStdString() << " " << c.on);
        const QUuid someId = basic.someId();
        // A fresh spy for each row, so the count covers only this row's switch.
        QSignalSpy told(&document, &DocumentController::caseEdited);
        model.setAssessed(c.loss, c.on);
        EXPECT_EQ(model.assessed(c.loss), c.after);
        // A switch is a user's edit: the case is renewed and the edit told once.
        EXPECT_EQ(told.count(), 1);
        // Even the refused L1 "off" renews the case, because the change of someId is checked on
        // every row.
        EXPECT_NE(basic.someId(), someId);
    }
}

TEST_F(SettingRisk, AnR1SwitchReadOffStaysOffUntilUsed)
{
    RiskObject& basic = *project.rsk().front();
    basic.Rt1()->setBoolField(false);
    // The page is built after Rt1 is stored off, so it reads the off state. Once the user turns R1
    // on, turning it off is refused.
    SettingRiskModel page(document);
    EXPECT_FALSE(page.assessed(RiskLoses::L1));
    page.setAssessed(RiskLoses::L1, true);
    EXPECT_TRUE(page.assessed(RiskLoses::L1));
    page.setAssessed(RiskLoses::L1, false);
    EXPECT_TRUE(page.assessed(RiskLoses::L1));
}

TEST_F(SettingRisk, LockedSwitchesWriteNothing)
{
    growTo(2);
    // A variant exists, so the risks are locked and R2 stays at its default off.
    model.setAssessed(RiskLoses::L2, true);
    EXPECT_FALSE(project.rsk().front()->Rt2()->boolField());
}

TEST_F(SettingRisk, ATolerableValueChangesOnlyTheBasicCaseAndRenewsIt)
{
    growTo(2);
    docState.setCurrentCase(1);
    RiskObject& basic = *project.rsk()[0];
    RiskObject& variant = *project.rsk()[1];
    // The field is bound to basicCase, not to the current case, which is the variant at 1. It
    // shows the default R2 value 1e-3 as "0.001".
    NumberFieldModel field(document, QString(), model.tolerableRisk(RiskLoses::L2), model.basicCase(),
                           SettingRiskModel::tolerableDigits, QChar('.'));
    EXPECT_EQ(field.text(), "0.001");
    const QUuid basicId = basic.someId();
    const QUuid variantId = variant.someId();
    // nullopt means the text was accepted. "0.0000025" is stored as 2.5e-6 in the basic case only,
    // and only the basic case is renewed.
    EXPECT_EQ(field.enter("0.0000025"), std::nullopt);
    EXPECT_EQ(basic.Rt2()->value(), 2.5e-6);
    EXPECT_EQ(variant.Rt2()->value(), 1e-3);
    EXPECT_NE(basic.someId(), basicId);
    EXPECT_EQ(variant.someId(), variantId);
}

TEST_F(SettingRisk, Texts)
{
    EXPECT_EQ(model.riskSwitchText(RiskLoses::L3), "Рассчитывать риск R3");
    EXPECT_TRUE(model.riskHelpText(RiskLoses::L4).startsWith("R4"));
    // The group title is the key made of the prefix and the choice text; no table holds it, so it
    // reads as written.
    const RiskObject& basic = *project.rsk().front();
    EXPECT_EQ(model.riskGroupTitle(RiskLoses::L2), "L2 - " + basic.Rt2()->valueText());
    EXPECT_FALSE(basic.Rt2()->valueText().isEmpty());
    EXPECT_EQ(model.casesTitle(), "Варианты расчёта");
    // The description must be a resolved text, not a raw key starting with "riskForm".
    EXPECT_FALSE(model.description().startsWith("riskForm"));
}

TEST_F(SettingRisk, FollowsTheProjectAndTheBasicCase)
{
    QSignalSpy spy(&model, &SettingRiskModel::changed);
    // Renewing the basic case emits changed once, and adding a case emits once more.
    project.rsk().front()->setSomeId(QUuid::createUuid());
    EXPECT_EQ(spy.count(), 1);
    model.add();
    EXPECT_EQ(spy.count(), 2);
    // Another basic case (a file read into the project) is followed instead of the old one.
    auto old = project.rsk().front();
    // After the list is replaced, the old basic case is no longer followed, and the new one is.
    project.setRsk({std::make_shared<RiskObject>()});
    spy.clear();
    old->setSomeId(QUuid::createUuid());
    EXPECT_EQ(spy.count(), 0);
    project.rsk().front()->setSomeId(QUuid::createUuid());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(model.selectedCase(), 0);
}
