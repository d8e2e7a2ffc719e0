// The page of cases and tolerable risks driven through its real controls.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/formDoubleParam.h"
#include "forms/helpText.h"
#include "platform/localization.h"
#include "risk_forms/settingRiskView.h"
#include "risk_model/riskObject.h"
#include "support/shots.h"
#include "support/test_support.h"
#include "support/user_input.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavix;
using test::inField;
using test::saveScreenshot;
using test::typeAndReturn;

namespace {

// Base SetUp runs first so the Russian texts are chosen before the view is built. The view is
// shown and exposed so that mouse clicks reach real widgets.
class SettingRiskPage : public test::RussianInterfaceTest {
protected:
    void SetUp() override
    {
        test::RussianInterfaceTest::SetUp();
        view = std::make_unique<SettingRiskView>(document);
        view->resize(900, 640);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void TearDown() override
    {
        // The view is destroyed before the base teardown runs.
        view.reset();
        test::RussianInterfaceTest::TearDown();
    }

    QStringList rows() const { return test::rowTexts(view->caseList()); }
    int selectedRow() const
    {
        const auto items = view->caseList()->selectedItems();
        // -1 means no row is selected.
        return items.isEmpty() ? -1 : view->caseList()->row(items.front());
    }
    void clickRow(int row) { test::clickRow(view->caseList(), row); }
    bool boxesEnabled() const
    {
        bool all = true, none = true;
        for (int i = 0; i < 4; ++i) {
            // Each of the four risks needs both its switch and its field enabled. The EXPECT fails
            // a mixed state where only some boxes lock, and the return is true only when all are
            // open.
            const bool on = view->riskSwitch(i)->isEnabled() && view->riskField(i)->field()->isEnabled();
            all = all && on;
            none = none && !on;
        }
        EXPECT_TRUE(all || none);
        return all;
    }

    DocumentController document;
    LpsProject& project = document.project();
    UADocState& docState = document.docState();
    std::unique_ptr<SettingRiskView> view;
};

} // namespace

TEST_F(SettingRiskPage, AddingAndRemovingVariantsWithTheButtons)
{
    EXPECT_EQ(rows(), QStringList{"Базовый вариант "});
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_TRUE(boxesEnabled());
    // One case only: minus stays off because the basic case cannot be removed.
    EXPECT_FALSE(view->minusButton()->isEnabled());

    QTest::mouseClick(view->plusButton(), Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{"Базовый вариант ", "Вариант a) "}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(docState.currentCase(), 0);
    // After plus, the selection and the current case stay on the basic case, and all boxes lock.
    EXPECT_FALSE(boxesEnabled());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(view->plusButton(), Qt::LeftButton);
    EXPECT_EQ(rows().last(), "Вариант d) ");
    // Five cases now, so plus turns off.
    EXPECT_FALSE(view->plusButton()->isEnabled());

    // Remove the case at index 1 of five: the others move up and take the letters of their places.
    const auto third = project.rsk()[2];
    clickRow(1);
    EXPECT_EQ(view->model()->selectedCase(), 1);
    EXPECT_TRUE(view->minusButton()->isEnabled());
    // The current case is moved away to show that removing resets it to 0.
    docState.setCurrentCase(3);
    QTest::mouseClick(view->minusButton(), Qt::LeftButton);
    EXPECT_EQ(docState.currentCase(), 0);
    EXPECT_EQ(rows(), (QStringList{"Базовый вариант ", "Вариант a) ", "Вариант b) ", "Вариант c) "}));
    EXPECT_EQ(project.rsk()[1], third);
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_TRUE(view->plusButton()->isEnabled());

    // The last row removed while selected: the selection moves back into the list.
    clickRow(3);
    QTest::mouseClick(view->minusButton(), Qt::LeftButton);
    EXPECT_EQ(selectedRow(), 2);
    // Each removal leaves a row selected until only the basic case is left, which turns minus off.
    while (view->minusButton()->isEnabled())
        QTest::mouseClick(view->minusButton(), Qt::LeftButton);
    EXPECT_EQ(rows(), QStringList{"Базовый вариант "});
    EXPECT_TRUE(boxesEnabled());
}

TEST_F(SettingRiskPage, AnEmptySelectionGoesBackToTheBasicCase)
{
    QTest::mouseClick(view->plusButton(), Qt::LeftButton);
    clickRow(1);
    ASSERT_EQ(selectedRow(), 1);
    // Ctrl-click on the selected row clears the selection of a single-selection list.
    QListWidget* list = view->caseList();
    // The click goes to the row's rectangle on the viewport, with Ctrl held.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(view->model()->selectedCase(), 0);
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_FALSE(view->minusButton()->isEnabled());
}

TEST_F(SettingRiskPage, SwitchesAndTolerableValuesOfTheBasicCase)
{
    RiskObject& basic = *project.rsk().front();
    const QUuid someId = basic.someId();
    // The risk to life stays assessed.
    QTest::mouseClick(view->riskSwitch(0), Qt::LeftButton);
    EXPECT_TRUE(basic.Rt1()->boolField());
    EXPECT_TRUE(view->riskSwitch(0)->isChecked());
    QTest::mouseClick(view->riskSwitch(1), Qt::LeftButton);
    EXPECT_TRUE(basic.Rt2()->boolField());
    EXPECT_TRUE(view->riskSwitch(1)->isChecked());
    EXPECT_NE(basic.someId(), someId); // the switches are user's edits: the case is renewed

    EXPECT_EQ(view->riskField(1)->field()->text(), inField("0.001"));
    const QUuid beforeField = basic.someId();
    // inField writes the decimal separator the field expects, so the text parses as 5e-4.
    typeAndReturn(view->riskField(1)->field(), inField("0.0005"));
    EXPECT_EQ(basic.Rt2()->value(), 5e-4);
    EXPECT_NE(basic.someId(), beforeField);

    // The new variant starts with the basic case's switches, and the boxes lock.
    QTest::mouseClick(view->plusButton(), Qt::LeftButton);
    const RiskObject& variant = *project.rsk()[1];
    EXPECT_TRUE(variant.Rt2()->boolField());
    EXPECT_EQ(variant.Rt2()->value(), 5e-4);
    EXPECT_FALSE(variant.Rt3()->boolField());
    // With a variant present the switch is locked, so the click leaves Rt3 of the basic case off.
    QTest::mouseClick(view->riskSwitch(2), Qt::LeftButton);
    EXPECT_FALSE(basic.Rt3()->boolField());
}

TEST_F(SettingRiskPage, TextsInRussian)
{
    const RiskObject& basic = *project.rsk().front();
    EXPECT_EQ(view->riskGroup(0)->title(), "L1 - " + basic.Rt1()->valueText());
    EXPECT_EQ(view->riskSwitchLabel(2)->captionLabel()->text(), "Рассчитывать риск R3");
    // The mark's tooltip is the localized help string for Rt1.
    EXPECT_EQ(view->riskSwitchLabel(0)->markLabel()->toolTip(), localizedString("risk.Rt1Help"));
    EXPECT_EQ(view->casesGroup()->title(), "Варианты расчёта");
    // The note says which inputs stay open in every case (the lock rules leave the line's length
    // open): the cases may differ in them.
    EXPECT_TRUE(view->descriptionLabel()->text().startsWith(localizedString("riskForm.settingCasesDescription")));
    EXPECT_TRUE(view->descriptionLabel()->text().endsWith(QString::fromUtf8(
        " Не заблокировано ни в одном варианте: «Длина линии» — здесь варианты могут различаться между собой.")))
        << view->descriptionLabel()->text().toStdString();
    QTest::mouseClick(view->plusButton(), Qt::LeftButton);
    QTest::mouseClick(view->plusButton(), Qt::LeftButton);
    // Two variants with row 2 selected, so the screenshot shows the locked state.
    clickRow(2);
    saveScreenshot(*view, "setting_risk_view_ru");
}

TEST_F(SettingRiskPage, AnotherBasicCaseIsShownAtOnce)
{
    // A file read into the project replaces the cases: the fields show the new basic case.
    auto read = std::make_shared<RiskObject>();
    read->Rt2()->setRawDouble(3e-3);
    read->Rt2()->setBoolField(true);
    // Replacing the list must rebind the fields: they show 3e-3, and typing writes into the new
    // object.
    project.setRsk({read});
    EXPECT_EQ(view->riskField(1)->field()->text(), inField("0.003"));
    EXPECT_TRUE(view->riskSwitch(1)->isChecked());
    typeAndReturn(view->riskField(1)->field(), inField("0.002"));
    EXPECT_EQ(read->Rt2()->value(), 2e-3);
}
