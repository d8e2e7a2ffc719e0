// A page that holds every form control, in Russian, grabbed into a PNG under the build folder for
// people to look at.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "building_model/buildingObject.h"
#include "forms/dimensionView.h"
#include "forms/formattedSymbolView.h"
#include "forms/helpText.h"
#include "forms/formPickerView.h"
#include "forms/formDoubleParam.h"
#include "forms/formTextField.h"
#include "forms/formTextParam.h"
#include "forms/casePanelView.h"
#include "platform/localization.h"
#include "platform/settings.h"
#include "risk_model/riskObject.h"
#include "support/test_support.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavix;

// The test asserts only that the page is exposed, that the grab is not null and that the PNG
// saves; no pixels are compared, so any layout passes as long as every control builds and paints.
TEST(FormsPage, EveryControlInRussian)
{
    // Settings are cleared here and again at the end so that the Russian language chosen for this
    // page does not carry over into other tests that read the same stored settings.
    test::clearSettings();
    settings::setString("language", "ru");
    // Five cases, the first variant shown.
    DocumentController document;
    LpsProject& project = document.project();
    auto variantCase = std::make_shared<RiskObject>();
    // The project's existing first case is kept as the basic case, and four new cases are added
    // after it; variantCase sits at position 1, which is the case made current below.
    project.setRsk({project.rsk().front(), variantCase, std::make_shared<RiskObject>(), std::make_shared<RiskObject>(),
                    std::make_shared<RiskObject>()});
    RiskObject& basic = *project.rsk().front();
    RiskObject& variant = *variantCase;
    variant.setBuilding(BuildingConfig::model);
    variant.customAd()->setRawDouble(1234.57);
    variant.customAm()->setRawDouble(150000);
    // Case 1 is variantCase, so the controls bound through the shown-case accessor display its
    // model building and the raw values set just above.
    document.docState().setCurrentCase(1);
    // One local building object is handed to all three dimension views through lambdas; it is
    // declared before page, so it is destroyed after the widgets that use it.
    BuildingObject building;
    CaseAccessor acc = document.shownCaseAccessor();
    // basicAcc captures basic by reference, so it yields the first case whichever case is current.
    CaseAccessor basicAcc = [&] { return &basic; };
    // The first line of the basic case gets the complex building and a custom value of 420, so the
    // third dimension view, bound to that line, has data to show.
    basic.lines().front()->setDjBuilding(BuildingConfig::complex);
    basic.lines().front()->customAdj()->setRawDouble(420);
    using R = RiskObject;

    QWidget page;
    page.setWindowTitle("forms");
    // Layouts created with new are owned through Qt's parent chain: the grid belongs to page, and
    // left and right are adopted when they are added to the grid, so nothing here is deleted by
    // hand.
    auto* grid = new QGridLayout(&page);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);

    left->addWidget(new CasePanelView(document));
    auto* symbols = new QHBoxLayout();
    // Each pair is a symbol and its style; R1a takes style 2 while the others take 1, so both
    // styles appear side by side in one row.
    for (auto [symbol, style] : {std::pair{"KS1", 1}, {"PSPD", 1}, {"rt", 1}, {"L", 1}, {"R1a", 2}})
        symbols->addWidget(new FormattedSymbolView(symbol, style));
    symbols->addStretch();
    left->addLayout(symbols);
    left->addWidget(
        new HelpText(localizedString("riskForm.basicCase") + " R1", QString::fromUtf8("Допустимый риск R1")));
    left->addWidget(new FormPickerView(document, ParamBinding::to<R>(acc, &R::Ks1, &R::setKs1), acc));
    left->addWidget(new FormPickerView(document, ParamBinding::to<R>(acc, &R::Cd, &R::setCd), acc));
    // The extra arguments pass true and a caption of its own, which shows the picker with a
    // caption other than its default title.
    left->addWidget(new FormPickerView(document, ParamBinding::to<R>(acc, &R::Pb, &R::setPb), acc, true,
                                       QString::fromUtf8("Своя подпись")));
    auto* ngTd = new QHBoxLayout();
    // A single-space title and horizontal orientation let Ng and Td share one row instead of
    // stacking.
    ngTd->addWidget(
        new FormDoubleParam(document, " ", ParamBinding::to<R>(acc, &R::Ng, &R::setNg), acc, 3, false, Qt::Horizontal));
    ngTd->addWidget(
        new FormDoubleParam(document, " ", ParamBinding::to<R>(acc, &R::Td, &R::setTd), acc, 3, false, Qt::Horizontal));
    left->addLayout(ngTd);
    left->addWidget(new FormDoubleParam(document, QString(), ParamBinding::to<R>(acc, &R::Rt1, &R::setRt1), acc, 7));
    left->addWidget(
        new FormTextField(document, QString::fromUtf8("Название"),
                          TextBinding{[&] { return acc()->name(); }, [&](QString t) { acc()->setName(t); }, {}}, acc));
    left->addWidget(
        new FormTextParam(document, QString(), ParamBinding::to<R>(acc, &R::dimensionH, &R::setDimensionH), acc));
    left->addStretch();

    right->addWidget(new DimensionView(
        document, textKey("riskForm.building"), false, basicAcc, [&] { return &building; },
        caseDimensionBindings(basicAcc)));
    right->addWidget(new DimensionView(
        document, textKey("riskForm.building"), false, acc, [&] { return &building; }, caseDimensionBindings(acc)));
    right->addWidget(new DimensionView(
        document, textKey("riskForm.djBuilding"), true, basicAcc, [&] { return &building; },
        lineDimensionBindings([&] { return basic.lines().front().get(); })));
    right->addStretch();

    // A fixed 1300 by 900 size keeps the grabbed picture the same size on every run.
    page.resize(1300, 900);
    page.show();
    // Grabbing before the window is exposed could give an unpainted picture, so the test stops
    // here if exposure never happens.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QPixmap shot = page.grab();
    ASSERT_FALSE(shot.isNull());
    // mkpath creates the screenshots folder and any missing parents; without the folder, the save
    // below would fail.
    QDir().mkpath(TAVIX_BUILD_DIR "/screenshots");
    EXPECT_TRUE(shot.save(TAVIX_BUILD_DIR "/screenshots/forms_page_ru.png"));
    test::clearSettings();
}
