// The risk side panel as drawn: where the bars are, how far they are filled and in which colour.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "risk_forms/riskSidePanel.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/render_support.h"
#include "support/shots.h"
#include "support/test_support.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace tavix;
using test::saveScreenshot;

namespace {

// The colour drawn at a part (0..1) of a bar area, halfway down, away from the percentage text.
QColor colourAt(const QImage& image, const QRect& area, double part)
{
    const int x = area.left() + 2 + static_cast<int>(part * (area.width() - 4));
    return image.pixelColor(x, area.top() + 3);
}

bool isRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

bool isGreen(const QColor& c)
{
    return c.green() > 100 && c.green() < 160 && c.red() < 40 && c.blue() < 40;
}

class SidePanelWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.resize(180, 500);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    QImage shown()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !panel.animating(); }));
        return panel.grab().toImage();
    }

    DocumentController document;
    LpsProject& project = document.project();
    UADocState& docState = document.docState();
    RiskSidePanel panel{document};
};

} // namespace

TEST_F(SidePanelWidget, BarAreasOfOneCase)
{
    // Four groups of a tolerable row and a risk row, overlapping by one pixel, a gap after each.
    const QRect rt1 = panel.barArea(0, 0, true);
    const QRect r1 = panel.barArea(0, 0, false);
    const QRect rt2 = panel.barArea(1, 0, true);
    EXPECT_EQ(rt1, QRect(34, 0, 125, 18));
    EXPECT_EQ(r1, QRect(34, 17, 125, 18));
    EXPECT_EQ(rt2.top(), r1.top() + 17 + 14);
    EXPECT_TRUE(panel.barArea(0, 1, false).isNull());
    panel.resize(200, 500);
    EXPECT_EQ(panel.barArea(0, 0, false).width(), 145);
}

TEST_F(SidePanelWidget, ColoursAndFillsFollowTheRisk)
{
    RiskObject& basic = *project.rsk().front();
    const double r1 = basic.calcR(RiskLoses::L1) * rtDivider;
    ASSERT_GT(r1, 0);
    struct Case {
        const char* what;
        double tolerable;
        double riskFill;
        double tolerableFill;
        bool red;
    };
    const std::vector<Case> cases = {
        {"risk 2.5 times the tolerable", r1 / 2.5, 1, 0.4, true},
        {"risk 0.42 of the tolerable", r1 / 0.42, 0.42, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        basic.Rt1()->setRawDouble(c.tolerable);
        basic.setSomeId(QUuid::createUuid());
        const QImage image = shown();
        const QRect risk = panel.barArea(0, 0, false);
        const QRect tolerable = panel.barArea(0, 0, true);
        EXPECT_NEAR(panel.shownFraction(0, 0, false), c.riskFill, 1e-9);
        EXPECT_NEAR(panel.shownFraction(0, 0, true), c.tolerableFill, 1e-9);
        const QColor filled = colourAt(image, risk, 0.05);
        EXPECT_TRUE(c.red ? isRed(filled) : isGreen(filled)) << filled.name().toStdString();
        // Past the filled part only the faint background shows.
        if (c.riskFill < 1) {
            EXPECT_FALSE(isGreen(colourAt(image, risk, c.riskFill + 0.2)));
        }
        const QColor accent = panel.palette().color(QPalette::Highlight);
        EXPECT_EQ(colourAt(image, tolerable, 0.05), accent);
        if (c.tolerableFill < 1) {
            EXPECT_NE(colourAt(image, tolerable, c.tolerableFill + 0.2), accent);
        }
    }
}

// The percentage reads on whatever lies under it, at a contrast of 4.5 at least: on the filled part
// and on the faint rest of the bar alike, where the edge of the fill runs under the text too, for a
// green bar and a red one. (The white of former days read at 1.3 on the faint green.)
TEST_F(SidePanelWidget, PercentageReadsOnTheFillAndOnTheFaintRest)
{
    RiskObject& basic = *project.rsk().front();
    const double r1 = basic.calcR(RiskLoses::L1) * rtDivider;
    QFont font = panel.font();
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    for (double ratio : {0.2, 0.5, 0.53, 1.0, 2.5}) {
        SCOPED_TRACE(ratio);
        basic.Rt1()->setRawDouble(r1 / ratio);
        basic.setSomeId(QUuid::createUuid());
        const QImage image = shown();
        const QRect area = panel.barArea(0, 0, false);
        const QString percent = panel.shownGroups()[0].bars[0].values.percentText;
        const int textWidth = metrics.horizontalAdvance(percent);
        const int textLeft = area.center().x() - textWidth / 2 - 1;
        const int textRight = textLeft + textWidth + 2;
        const int edge = area.left() + int(std::lround(std::min(ratio, 1.0) * area.width()));
        // The text's columns over the fill, and over the rest, clear of the edge and the outline.
        const QRect filled(QPoint(textLeft, area.top() + 1), QPoint(std::min(textRight, edge - 2), area.bottom() - 1));
        const QRect rest(QPoint(std::max(textLeft, edge + 2), area.top() + 1), QPoint(textRight, area.bottom() - 1));
        int parts = 0;
        for (const auto& [part, where] : {std::pair{filled, "on the fill"}, std::pair{rest, "on the rest"}}) {
            if (part.width() < 4)
                continue;
            ++parts;
            EXPECT_GE(test::textContrast(image, part), 4.5) << where;
        }
        EXPECT_GT(parts, 0);
        QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
        image.copy(0, 0, panel.width(), area.bottom() + 1)
            .save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/side-panel-%1.png").arg(ratio));
    }
}

TEST_F(SidePanelWidget, AnEditMovesTheBarFromWhereItWas)
{
    RiskObject& basic = *project.rsk().front();
    const double r1 = basic.calcR(RiskLoses::L1) * rtDivider;
    basic.Rt1()->setRawDouble(r1 / 0.2);
    basic.setSomeId(QUuid::createUuid());
    shown();
    basic.Rt1()->setRawDouble(r1 / 0.8);
    basic.setSomeId(QUuid::createUuid());
    // The move starts at the old width and ends at the new one.
    if (panel.animating()) {
        const double now = panel.shownFraction(0, 0, false);
        EXPECT_GE(now, 0.2 - 1e-9);
        EXPECT_LE(now, 0.8 + 1e-9);
    }
    shown();
    EXPECT_NEAR(panel.shownFraction(0, 0, false), 0.8, 1e-9);
}

TEST_F(SidePanelWidget, FiveCasesInRussian)
{
    auto cases = project.rsk();
    for (int i = 0; i < 4; ++i) {
        auto v = std::make_shared<RiskObject>();
        copyObject(*v, *cases.front());
        cases.push_back(v);
    }
    cases[1]->Pb()->setIndex(3);
    cases[2]->Rt3()->setBoolField(true);
    cases.front()->Rt2()->setBoolField(true);
    project.setRsk(cases);
    panel.resize(180, panel.sizeHint().height());
    const QImage image = shown();
    // Only the first bar of a group has the tolerable row.
    EXPECT_FALSE(panel.barArea(0, 0, true).isNull());
    EXPECT_TRUE(panel.barArea(0, 1, true).isNull());
    EXPECT_EQ(panel.barArea(0, 1, false).top(), panel.barArea(0, 0, false).top() + 17);
    saveScreenshot(panel, "risk_side_panel_ru");
}
