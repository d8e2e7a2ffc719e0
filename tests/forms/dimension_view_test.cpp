// The structure dimension panel driven with QTest: configuration buttons, the pages they show, and
// the computation of Ad and Am from the building model with its alert, rounding and failure.
#include "document/uaDocState.h"
#include "document/lpsDoc.h"
#include "document/documentController.h"
#include "building_model/buildingObject.h"
#include "forms/dimensionView.h"
#include "forms/fieldEntry.h"
#include "forms/formRules.h"
#include "platform/localization.h"
#include "risk_model/riskObject.h"
#include "support/test_support.h"
#include "support/user_input.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

using namespace tavix;
using test::inField;
using test::L;
using test::turnWheel;

namespace {

class DimensionPanel : public test::RussianInterfaceTest {
protected:
    std::unique_ptr<DimensionView> generalForm()
    {
        auto view = std::make_unique<DimensionView>(document, textKey("riskForm.building"), false, acc, buildingAcc,
                                                    caseDimensionBindings(acc));
        view->setAlert([this](const QString& title, const QString& body) {
            alerts << title + "|" + body;
            onAlert();
        });
        view->show();
        return view;
    }
    std::unique_ptr<DimensionView> lineDialog()
    {
        auto view = std::make_unique<DimensionView>(document, textKey("riskForm.djBuilding"), true, acc, buildingAcc,
                                                    lineDimensionBindings(
                                                        [this] { return shown->lines().front().get(); }));
        view->setAlert([this](const QString& title, const QString& body) {
            alerts << title + "|" + body;
            onAlert();
        });
        view->show();
        return view;
    }
    QList<int> buttonConfigs(const DimensionView& view) const
    {
        QList<int> out;
        for (QToolButton* b : view.configButtons())
            out << b->property("config").toInt();
        return out;
    }
    int markedButtons(const DimensionView& view) const
    {
        int n = 0;
        for (QToolButton* b : view.configButtons())
            n += b->isChecked() ? 1 : 0;
        return n;
    }

    // The document the panels are shown in; its one case is rsk.
    DocumentController document;
    LpsProject& project = document.project();
    UADocState& docState = document.docState();
    RiskObject& rsk = *project.rsk().front();
    RiskObject* shown = &rsk;
    CaseAccessor acc = [this] { return shown; };
    BuildingObject building; // the sample building
    BuildingAccessor buildingAcc = [this] { return &building; };
    QStringList alerts;
    std::function<void()> onAlert = [] {};
};

} // namespace

TEST_F(DimensionPanel, ButtonRowOfEachPage)
{
    auto general = generalForm();
    EXPECT_EQ(general->title(), L("riskForm.building"));
    EXPECT_EQ(buttonConfigs(*general), (QList<int>{2, 3, 4})); // flat, complex, model (gabled picture)
    auto line = lineDialog();
    EXPECT_EQ(line->title(), L("riskForm.djBuilding"));
    EXPECT_EQ(buttonConfigs(*line), (QList<int>{0, 2, 3})); // no structure, flat, complex
    for (QToolButton* b : general->configButtons()) {
        EXPECT_EQ(b->height(), 60);
        EXPECT_FALSE(b->icon().isNull());
    }
}

TEST_F(DimensionPanel, ButtonsSwitchTheConfigurationAndKeepTheValues)
{
    auto view = generalForm();
    EXPECT_EQ(view->pageTitleLabel()->text(), L("riskForm.flatBuilding"));
    ASSERT_EQ(view->visibleFields().size(), 3);
    EXPECT_EQ(view->visibleFields()[0]->field()->text(), "10");
    const struct {
        int button;
        BuildingConfig config;
        const char* title;
        int fields;
    } steps[] = {
        {1, BuildingConfig::complex, "riskForm.complexBuilding", 2},
        {2, BuildingConfig::model, "riskForm.modelBuilding", 0},
        {0, BuildingConfig::simpleFlat, "riskForm.flatBuilding", 3},
    };
    for (const auto& s : steps) {
        const QUuid someId = rsk.someId();
        QTest::mouseClick(view->configButtons()[s.button], Qt::LeftButton);
        EXPECT_NE(rsk.someId(), someId); // a user's edit: the case is renewed and tells its views
        EXPECT_EQ(rsk.building(), s.config);
        EXPECT_EQ(view->pageTitleLabel()->text(), L(s.title));
        EXPECT_EQ(view->visibleFields().size(), s.fields);
        EXPECT_EQ(markedButtons(*view), 1);
        EXPECT_TRUE(view->configButtons()[s.button]->isChecked());
    }
    // Back on the flat page the same dimensions show.
    EXPECT_EQ(view->visibleFields()[0]->field()->text(), "10");
    EXPECT_EQ(rsk.dimensionL()->rawDouble(), 10.0);
}

// The button of the configuration in force stays marked when it is clicked again: it is the
// choice, whatever the clicks (screen readers read the mark).
TEST_F(DimensionPanel, TheButtonInForceStaysCheckedWhenClickedAgain)
{
    rsk.lines().front()->setDjBuilding(BuildingConfig::simpleFlat);
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "line dialog" : "general form");
        auto view = line ? lineDialog() : generalForm();
        QToolButton* inForce = view->configButtons()[line ? 1 : 0];
        ASSERT_TRUE(inForce->isChecked());
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(inForce, Qt::LeftButton);
            EXPECT_TRUE(inForce->isChecked()) << "click " << click;
            EXPECT_EQ(markedButtons(*view), 1);
        }
        EXPECT_EQ(line ? rsk.lines().front()->djBuilding() : rsk.building(), BuildingConfig::simpleFlat);
    }
}

TEST_F(DimensionPanel, AConfigurationNoButtonOffers)
{
    const struct {
        bool line;
        BuildingConfig config;
        const char* title;
    } cases[] = {
        {false, BuildingConfig::gabled, "riskForm.gabledBuilding"},
        {false, BuildingConfig::none, "riskForm.noBuilding"},
        {true, BuildingConfig::gabled, "riskForm.gabledBuilding"},
        {true, BuildingConfig::model, "riskForm.modelBuilding"},
    };
    for (const auto& c : cases) {
        rsk.setBuilding(c.config);
        rsk.lines().front()->setDjBuilding(c.config);
        auto view = c.line ? lineDialog() : generalForm();
        EXPECT_EQ(view->pageTitleLabel()->text(), L(c.title));
        EXPECT_EQ(view->visibleFields().size(), 0);
        EXPECT_EQ(markedButtons(*view), 0);
    }
}

TEST_F(DimensionPanel, LineDialogComplexPageHasOnlyTheAdjacentArea)
{
    RiskLine& line = *rsk.lines().front();
    line.setDjBuilding(BuildingConfig::complex);
    line.customAdj()->setRawDouble(321.5);
    auto view = lineDialog();
    ASSERT_EQ(view->visibleFields().size(), 1);
    EXPECT_EQ(view->visibleFields()[0]->field()->text(), inField("321.5"));
    QLineEdit* field = view->visibleFields()[0]->field();
    field->selectAll();
    QTest::keyClicks(field, "400");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(line.customAdj()->rawDouble(), 400.0);
}

TEST_F(DimensionPanel, ModelComputationAtTheSlidersPrecision)
{
    rsk.setBuilding(BuildingConfig::model);
    rsk.customAd()->setRawDouble(1);
    rsk.customAm()->setRawDouble(2);
    auto view = generalForm();
    EXPECT_EQ(view->precisionSlider()->value(), 1);
    const QString adBefore = view->resultAdLabel()->text();
    EXPECT_EQ(adBefore, L("riskForm.modelResultAd") + QString::fromUtf8(" ≈ 1.0"));
    EXPECT_EQ(view->resultAmLabel()->text(), L("riskForm.modelResultAm") + QString::fromUtf8(" ≈ 2.0"));

    for (int setting : {1, 3}) {
        view->precisionSlider()->setValue(setting);
        const QUuid someId = rsk.someId();
        // One computation is one edit: the case is renewed once and publishes once, however many
        // fields of the other configuration pages hold the areas.
        QSignalSpy told(&document, &DocumentController::caseEdited);
        // The alert comes first: nothing has changed while it is shown, and a second press then
        // starts nothing.
        onAlert = [&] {
            EXPECT_EQ(rsk.customAd()->rawDouble(),
                      setting == 1 ? 1.0 : std::round(*building.calcArea(AreaType::Ad, 2) * 100) / 100);
            QTest::mouseClick(view->computeButton(), Qt::LeftButton);
        };
        QTest::mouseClick(view->computeButton(), Qt::LeftButton);
        onAlert = [] {};
        ASSERT_EQ(alerts.size(), setting == 1 ? 1 : 2);
        EXPECT_EQ(alerts.last(), L("riskForm.modalAdCalcTitle") + "|" + L("riskForm.modalAdCalcText"));

        const double ad = roundToHundredths(*building.calcArea(AreaType::Ad, 2.0 * setting));
        const double am = roundToHundredths(*building.calcArea(AreaType::Am, setting));
        EXPECT_EQ(rsk.customAd()->rawDouble(), ad) << setting;
        EXPECT_EQ(rsk.customAm()->rawDouble(), am) << setting;
        EXPECT_NE(rsk.someId(), someId);
        EXPECT_EQ(told.count(), 1); // one computation, one edit told
        EXPECT_EQ(view->resultAdLabel()->text(),
                  L("riskForm.modelResultAd") + QString::fromUtf8(" ≈ ") + areaResultText(ad));
        EXPECT_EQ(view->resultAmLabel()->text(),
                  L("riskForm.modelResultAm") + QString::fromUtf8(" ≈ ") + areaResultText(am));
        EXPECT_FALSE(view->model()->computing());
    }

    // The complex page of the same case shows the computed areas.
    QTest::mouseClick(view->configButtons()[1], Qt::LeftButton);
    ASSERT_EQ(view->visibleFields().size(), 2);
    EXPECT_EQ(view->visibleFields()[0]->field()->text(), fieldText(rsk.customAd()->rawDouble(), fieldFormatter(3)));
    EXPECT_EQ(view->visibleFields()[1]->field()->text(), fieldText(rsk.customAm()->rawDouble(), fieldFormatter(3)));

    // A panel made anew starts again at 1.
    auto again = generalForm();
    EXPECT_EQ(again->precisionSlider()->value(), 1);
    EXPECT_EQ(again->model()->modelPrecision(), 1);
}

TEST_F(DimensionPanel, FailedComputationKeepsTheAreasAndTellsTheUser)
{
    const struct {
        const char* what;
        std::function<void(BuildingObject&)> spoil;
    } cases[] = {
        {"a block without a length", [](BuildingObject& b) { b.blocks().front()->setLength(std::nan("")); }},
        // Its areas would be 0 and make the case look safe.
        {"a building without blocks", [](BuildingObject& b) { b.setBlocks({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        building.setBlocks(BuildingObject().blocks());
        alerts.clear();
        c.spoil(building);
        rsk.setBuilding(BuildingConfig::model);
        rsk.customAd()->setRawDouble(5000);
        rsk.customAm()->setRawDouble(600000);
        auto view = generalForm();
        const QUuid someId = rsk.someId();
        QTest::mouseClick(view->computeButton(), Qt::LeftButton);
        ASSERT_EQ(alerts.size(), 2);
        EXPECT_EQ(alerts[1], L("riskForm.modalAdCalcTitle") + "|" + L("riskForm.modelCalcFailed"));
        EXPECT_EQ(rsk.customAd()->rawDouble(), 5000.0);
        EXPECT_EQ(rsk.customAm()->rawDouble(), 600000.0);
        EXPECT_EQ(rsk.someId(), someId);
        EXPECT_EQ(view->resultAdLabel()->text(), L("riskForm.modelResultAd") + QString::fromUtf8(" ≈ 5000.0"));
        EXPECT_FALSE(view->model()->computing());
    }
}

TEST_F(DimensionPanel, LineDialogNeverComputes)
{
    // A line read from a file may hold the model configuration. The adjacent structure has no
    // building model: its panel offers no computation, so the project building's Ad can never land
    // in the line's area, and it shows the area the risk takes, which the structure's dimensions
    // give in this configuration (not the given area).
    RiskLine& line = *rsk.lines().front();
    line.setDjBuilding(BuildingConfig::model);
    line.customAdj()->setRawDouble(5);
    line.dimensionLdj()->setRawDouble(20);
    line.dimensionWdj()->setRawDouble(10);
    line.dimensionHdj()->setRawDouble(5);
    ASSERT_NEAR(line.Adj(), 1806.86, 0.005);
    rsk.customAd()->setRawDouble(111);
    rsk.customAm()->setRawDouble(222);
    auto view = lineDialog();
    EXPECT_FALSE(view->computeButton()->isVisible());
    EXPECT_FALSE(view->helpLabel()->isVisible());
    EXPECT_FALSE(view->precisionSlider()->isVisible());
    EXPECT_FALSE(view->resultAmLabel()->isVisible());
    EXPECT_TRUE(view->resultAdLabel()->isVisible());
    EXPECT_EQ(view->resultAdLabel()->text(), L("riskForm.modelResultAd") + QString::fromUtf8(" ≈ 1806.86"));
    EXPECT_FALSE(view->model()->beginComputation());
    EXPECT_EQ(view->model()->finishComputation(), DimensionPanelModel::Outcome::NotStarted);
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(line.customAdj()->rawDouble(), 5.0);
    EXPECT_EQ(rsk.customAd()->rawDouble(), 111.0);
    EXPECT_EQ(rsk.customAm()->rawDouble(), 222.0);
}

TEST_F(DimensionPanel, FollowsTheCaseShownNow)
{
    auto otherCase = std::make_shared<RiskObject>();
    RiskObject& other = *otherCase;
    project.setRsk({project.rsk().front(), otherCase});
    rsk.setBuilding(BuildingConfig::model);
    other.setBuilding(BuildingConfig::complex);
    other.customAd()->setRawDouble(7);
    rsk.customAd()->setRawDouble(111);
    auto view = generalForm();

    shown = &other;
    docState.setCurrentCase(1);
    ASSERT_EQ(view->visibleFields().size(), 2);
    EXPECT_EQ(view->visibleFields()[0]->field()->text(), "7");

    QTest::mouseClick(view->configButtons()[2], Qt::LeftButton);
    EXPECT_EQ(other.building(), BuildingConfig::model);
    QTest::mouseClick(view->computeButton(), Qt::LeftButton);
    EXPECT_EQ(other.customAd()->rawDouble(), roundToHundredths(*building.calcArea(AreaType::Ad, 2)));
    EXPECT_EQ(rsk.customAd()->rawDouble(), 111.0);
}

// The general form scrolls; the precision slider of the model page lies in its way and takes the
// wheel only once the user has given it focus.
TEST_F(DimensionPanel, PrecisionSliderTakesTheWheelOnlyWithFocus)
{
    rsk.setBuilding(BuildingConfig::model);
    QScrollArea page;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* view = new DimensionView(document, textKey("riskForm.building"), false, acc, buildingAcc,
                                   caseDimensionBindings(acc));
    column->addWidget(view);
    column->addSpacing(2000);
    page.setWidget(content);
    page.resize(700, 400);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QSlider* slider = view->precisionSlider();
    ASSERT_TRUE(slider->isVisible());
    slider->clearFocus();
    QScrollBar* bar = page.verticalScrollBar();

    turnWheel(slider, -1); // upwards: towards a finer precision if the slider took it
    turnWheel(slider, 1);
    turnWheel(slider, 1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(view->model()->modelPrecision(), 1);

    const int scrolled = bar->value();
    slider->setFocus();
    turnWheel(slider, -1);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_NE(slider->value(), 1);
    EXPECT_EQ(view->model()->modelPrecision(), slider->value());
}

// The panel is as tall as the page of the configuration shown: the model page's wrapped help must
// not stretch the row of the flat structure's fields.
TEST_F(DimensionPanel, ThePanelIsAsTallAsThePageShown)
{
    auto view = generalForm();
    view->resize(800, view->heightForWidth(800) > 0 ? view->heightForWidth(800) : view->sizeHint().height());
    QApplication::processEvents();
    ASSERT_EQ(view->visibleFields().size(), 3);
    for (FormDoubleParam* field : view->visibleFields())
        EXPECT_LE(field->height(), field->sizeHint().height() + 2);
}

// The warning before the computation is titled as the program's other boxes are: its title reads
// whole in the title bar beside the window manager's buttons (its long headline stands in the box).
TEST_F(DimensionPanel, TheComputationBoxTitleFitsItsTitleBar)
{
    rsk.setBuilding(BuildingConfig::model);
    DimensionView view(document, textKey("riskForm.building"), false, acc, buildingAcc, caseDimensionBindings(acc));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QString title;
    QString headline;
    int room = 0;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            QTimer::singleShot(10, answer);
            return;
        }
        title = box->windowTitle();
        headline = box->text();
        // A title bar's font is commonly a bold one somewhat larger than the application's, and
        // its buttons (close, maximise, minimise) and margins take some 120 pixels.
        QFont font = QApplication::font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.2);
        room = box->width() - 120 - QFontMetrics(font).horizontalAdvance(title);
        box->accept();
    };
    QTimer::singleShot(0, answer);
    QTest::mouseClick(view.computeButton(), Qt::LeftButton);
    EXPECT_EQ(headline, L("riskForm.modalAdCalcTitle"));
    EXPECT_GE(room, 0) << title.toStdString();
}
