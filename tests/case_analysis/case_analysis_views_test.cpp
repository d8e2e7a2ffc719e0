// The widgets of the case analysis: the check panel of a variant and the comparison of the cases,
// on their own and under the R1 table of the result page; a picture of both in Russian.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "case_analysis/checkRiskComponentView.h"
#include "case_analysis/caseComparisonView.h"
#include "platform/numbers.h"
#include "results/resultsView.h"
#include "support/render_support.h"
#include "support/risk_cases.h"
#include "support/test_support.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>

using namespace tavix;
using test::L;

namespace {

class CaseAnalysisViews : public test::RussianTextsTest {};

void addVariants(LpsProject& project, int count)
{
    std::vector<RiskObjectPtr> cases{project.rsk()[0]};
    for (int i = 0; i < count; ++i)
        cases.push_back(std::make_shared<RiskObject>());
    project.setRsk(cases);
}

// The colour most pixels of a widget have: its background under the text.
QColor backgroundOf(QWidget* w)
{
    const QImage image = w->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    return QColor(most->first);
}

} // namespace

TEST_F(CaseAnalysisViews, CheckPanelNamesTheLeaderAndItsParameters)
{
    DocumentController doc;
    addVariants(doc.project(), 2);
    doc.docState().setCurrentCase(2);
    RiskObject& shown = *doc.project().rsk()[2];
    CheckRiskComponentView panel(doc);
    panel.show();
    const MaxSymbol max = getMaxSymbol(shown);
    ASSERT_TRUE(max.symbol);
    const QStringList lines = panel.shownLines();
    ASSERT_EQ(lines.size(), 2 + int(componentHash(*max.symbol)->size()));
    EXPECT_TRUE(lines[0].startsWith(L("case.competedValue") + " " + getString(*max.symbol)));
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(" – ") + formatFixed(max.maximum / max.r1Total * 100, 1) + "% "
                                  + L("case.competedOf") + " R1b"))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], L("case.improveParam"));
    const PcVar& first = componentHash(*max.symbol)->front();
    EXPECT_TRUE(lines[2].startsWith(first.title + " " + first.symbol)) << lines[2].toStdString();

    // Nobody in the zones: R1 is 0 and the panel empties when the case announces the edit.
    for (const RiskZonePtr& zone : shown.zones())
        zone->nz()->setRawDouble(0);
    shown.setSomeId(QUuid::createUuid());
    EXPECT_TRUE(panel.shownLines().isEmpty());
}

TEST_F(CaseAnalysisViews, ComparisonShowsABlockPerVariant)
{
    DocumentController doc;
    {
        CaseComparisonView alone(doc);
        EXPECT_TRUE(alone.shownLines().isEmpty());
        EXPECT_TRUE(alone.badges().isEmpty());
    }
    addVariants(doc.project(), 2);
    RiskObject& second = *doc.project().rsk()[2];
    second.Pb()->setIndex(4);
    CaseComparisonView view(doc);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QStringList lines = view.shownLines();
    EXPECT_EQ(lines, QStringList({L("case.caseTitle") + " a)", paramPb().title + ": " + paramPb().list[0].text,
                                  L("case.caseTitle") + " b)", paramPb().title + ": " + paramPb().list[4].text}));
    ASSERT_EQ(view.badges().size(), 2);
    const double r1 = second.calcR(RiskLoses::L1) * rtDivider;
    EXPECT_EQ(view.badges()[1]->text(), comparisonBadge(1e-5, r1).text);
    // The badge's colour says whether the variant meets the tolerable risk (red, green), and its
    // white text reads on either at 4.5:1 at least (on the red of former days it read at 3.6).
    const auto expectBadge = [&view](int hue) {
        QLabel* badge = view.badges()[1];
        EXPECT_NEAR(backgroundOf(badge).hslHue(), hue, 3);
        const QImage shown = badge->grab().toImage();
        EXPECT_GE(test::textContrast(shown, badge->rect()), 4.5) << badge->text().toStdString();
        QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
        shown.save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/comparison-badge-%1-ru.png").arg(hue));
    };
    ASSERT_LT(r1, 1e-5);
    EXPECT_EQ(backgroundOf(view.badges()[1]), QColor(0, 128, 0));
    expectBadge(120);
    const auto setTolerable = [&doc](double rt) {
        doc.project().rsk()[0]->Rt1()->setRawDouble(rt);
        doc.project().rsk()[0]->setSomeId(QUuid::createUuid());
    };
    setTolerable(r1 / 2);
    expectBadge(3);

    // At a tolerable value equal to the variant's R1 the badge reads "=" on green.
    setTolerable(r1);
    EXPECT_TRUE(view.badges()[1]->text().contains(") = R1 (")) << view.badges()[1]->text().toStdString();
    EXPECT_EQ(backgroundOf(view.badges()[1]), QColor(0, 128, 0));

    // A variant's edit reaches the view.
    doc.project().rsk()[1]->Ks1()->setIndex(1);
    doc.project().rsk()[1]->setSomeId(QUuid::createUuid());
    EXPECT_EQ(view.shownLines().size(), 6);

    // A well protected variant: its R1 of some 1e-8 reads with its digits, not as 0.000000.
    second.Pb()->setIndex(6);  // 0.001
    second.Peb()->setIndex(1); // 0.01
    second.setSomeId(QUuid::createUuid());
    const double small = second.calcR(RiskLoses::L1) * rtDivider;
    ASSERT_GT(small, 0);
    ASSERT_LT(small, 5e-7);
    const QString shown = view.badges()[1]->text();
    EXPECT_EQ(shown, comparisonBadge(doc.project().rsk()[0]->Rt1()->value(), small).text);
    EXPECT_FALSE(shown.contains("R1 (0.000000)")) << shown.toStdString();
}

TEST_F(CaseAnalysisViews, ResultPageShowsTheComparisonUnderR1)
{
    DocumentController doc;
    addVariants(doc.project(), 1);
    doc.project().rsk()[0]->Rt3()->setBoolField(true);
    ResultsView page(doc);
    page.show();
    ASSERT_TRUE(page.comparison());
    const auto* column = static_cast<QVBoxLayout*>(page.sectionsWidget()->layout());
    const int at = column->indexOf(page.comparison());
    // Under the last row of the R1 table, before the R3 section.
    const auto* r1 = qobject_cast<ComponentTableView*>(column->itemAt(at - 1)->widget());
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1, page.riskTable(RiskLoses::L1));
    EXPECT_EQ(r1->rowTexts(r1->rowCount() - 1).front(), "Total");
    EXPECT_EQ(page.sectionsWidget()->findChildren<CaseComparisonView*>().size(), 1);
    EXPECT_EQ(page.comparison()->badges().size(), 1);
}

TEST_F(CaseAnalysisViews, PictureOfTheAnalysisAndTheComparison)
{
    DocumentController doc;
    addVariants(doc.project(), 2);
    RiskObject& a = *doc.project().rsk()[1];
    RiskObject& b = *doc.project().rsk()[2];
    a.Pb()->setIndex(3);
    a.zones()[0]->Ks3()[1]->setIndex(1);
    a.lines()[0]->Ci()->setIndex(1);
    a.lines()[0]->setVariableClid();
    b.Pb()->setIndex(6);
    b.Peb()->setIndex(2);
    b.zones()[1]->Pta()->setIndex(1);
    doc.docState().setCurrentCase(1);

    QWidget page;
    auto* column = new QVBoxLayout(&page);
    column->addWidget(new CheckRiskComponentView(doc));
    column->addWidget(new CaseComparisonView(doc));
    column->addStretch();
    page.resize(1000, 900);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
    EXPECT_TRUE(page.grab().save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/case-analysis-ru.png")));

    ResultsView results(doc);
    results.resize(1300, 1100);
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
    EXPECT_TRUE(results.grab().save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/results-comparison-ru.png")));
}
