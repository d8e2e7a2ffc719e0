// The case selector: one segment per case, labelled by its place, bound to the current case, and
// saving the zone and line selections when the case changes.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "risk_model/riskObject.h"
#include "forms/casePanelView.h"
#include "platform/settings.h"
#include "support/risk_cases.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

class CaseSelector : public test::RussianInterfaceTest {
protected:
    QStringList shownLabels(const CasePanelView& panel) const
    {
        QStringList out;
        for (QAbstractButton* b : panel.segments())
            out << b->text();
        return out;
    }
    int checkedSegment(const CasePanelView& panel) const
    {
        const auto segments = panel.segments();
        for (int i = 0; i < segments.size(); ++i)
            if (segments[i]->isChecked())
                return i;
        return -1;
    }

    DocumentController document;
    UADocState& docState = document.docState();
    CasePanelView panel{document};
};

} // namespace

TEST_F(CaseSelector, LabelsFollowTheIndex)
{
    panel.show();
    EXPECT_EQ(panel.box()->title(), QString::fromUtf8("Варианты расчёта"));
    EXPECT_EQ(shownLabels(panel), QStringList{QString::fromUtf8("Базовый вариант ")});
    EXPECT_EQ(checkedSegment(panel), 0);

    test::casesInProject(document.project(), 5);
    EXPECT_EQ(shownLabels(panel), (QStringList{QString::fromUtf8("Базовый вариант "), QString::fromUtf8("Вариант a) "),
                                               QString::fromUtf8("Вариант b) "), QString::fromUtf8("Вариант c) "),
                                               QString::fromUtf8("Вариант d) ")}));

    // A file may hold more cases than the list page allows: they still get labels of their own.
    test::casesInProject(document.project(), 8);
    EXPECT_EQ(panel.segments().size(), 8);
    EXPECT_EQ(shownLabels(panel).mid(5),
              (QStringList{QString::fromUtf8("Вариант e) "), QString::fromUtf8("Вариант f) "),
                           QString::fromUtf8("Вариант g) ")}));

    // Removing a variant renumbers the later ones.
    docState.setCurrentCase(4);
    test::casesInProject(document.project(), 4);
    EXPECT_EQ(shownLabels(panel).last(), QString::fromUtf8("Вариант c) "));

    // The interface language shows at the next drawing.
    settings::setString("language", "uk");
    docState.setCurrentCase(docState.currentCase());
    EXPECT_EQ(panel.box()->title(), QString::fromUtf8("Варіанти розрахунку"));
    EXPECT_EQ(shownLabels(panel).first(), QString::fromUtf8("Базовий варіант "));
}

TEST_F(CaseSelector, ChoosingACaseSavesTheSelections)
{
    test::casesInProject(document.project(), 5);
    panel.show();
    const struct {
        std::optional<int> zone;
        std::optional<int> line;
        int segment;
    } steps[] = {
        {3, 1, 2},
        {std::nullopt, 0, 4},
        {1, std::nullopt, 0},
    };
    for (const auto& s : steps) {
        docState.setZoneSelection(s.zone);
        docState.setLineSelection(s.line);
        QTest::mouseClick(panel.segments()[s.segment], Qt::LeftButton);
        EXPECT_EQ(docState.currentCase(), s.segment);
        EXPECT_EQ(checkedSegment(panel), s.segment);
        EXPECT_EQ(docState.zoneSelectionTemp(), s.zone); // absent stays absent, not -1
        EXPECT_EQ(docState.lineSelectionTemp(), s.line);
    }

    // The segment already selected changes nothing and saves nothing.
    docState.setZoneSelectionTemp(-1);
    docState.setLineSelectionTemp(-1);
    docState.setZoneSelection(2);
    QTest::mouseClick(panel.segments()[0], Qt::LeftButton);
    EXPECT_EQ(docState.currentCase(), 0);
    EXPECT_EQ(checkedSegment(panel), 0);
    EXPECT_EQ(docState.zoneSelectionTemp(), -1);
    EXPECT_EQ(docState.lineSelectionTemp(), -1);
}

TEST(CaseSelectorOfAProject, FollowsTheProjectsCasesAndTheShownCase)
{
    test::clearSettings();
    settings::setString("language", "ru");
    DocumentController document;
    LpsProject& project = document.project();
    const CaseAccessor shown = document.shownCaseAccessor();
    CasePanelView panel(document);
    panel.show();
    ASSERT_EQ(panel.segments().size(), 1);
    EXPECT_EQ(shown(), project.rsk().front().get());

    auto variant = std::make_shared<RiskObject>();
    project.setRsk({project.rsk().front(), variant});
    ASSERT_EQ(panel.segments().size(), 2);
    EXPECT_EQ(panel.segments()[1]->text(), QString::fromUtf8("Вариант a) "));
    QTest::mouseClick(panel.segments()[1], Qt::LeftButton);
    EXPECT_EQ(shown(), variant.get());

    // A list that lost the case shown yields its last case rather than a stale one.
    project.setRsk({project.rsk().front()});
    EXPECT_EQ(shown(), project.rsk().front().get());
    test::clearSettings();
}
