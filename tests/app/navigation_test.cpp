// The page of every sidebar tag, the frame around it (case selector, scroll area), the current
// case it is built for, and the recomputation before the result page.
#include "document/documentController.h"
#include "app/catalogueView.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "app/utils.h"
#include "risk_model/riskObject.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.project().setRsk(
            {std::make_shared<RiskObject>(), std::make_shared<RiskObject>(), std::make_shared<RiskObject>()});
    }
    void TearDown() override { setCatalogueFolderForTesting(std::nullopt); }

    DocumentController doc;
};

// Result rows without values show whether a case was recomputed since.
void clearResults(RiskObject& c)
{
    auto rows = c.riskR1();
    for (auto& row : rows)
        row.values.clear();
    c.setRiskR1(rows);
}

bool hasResults(const RiskObject& c)
{
    for (const auto& row : c.riskR1())
        if (row.values.empty())
            return false;
    return !c.riskR1().empty();
}

bool inScrollArea(QWidget* page)
{
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QScrollArea*>(w))
            return true;
    return false;
}

} // namespace

TEST_F(Navigation, EveryTagShowsItsPageInItsFrame)
{
    struct Case {
        int tag;
        QString page; // object name of the page
        bool caseSelector;
        bool scroll;
    };
    const std::vector<Case> cases = {
        {10, "generalView", true, false},     {11, "communicationView", true, false},
        {12, "zonesView", true, false},       {13, "settingRiskView", false, true},
        {14, "resultsView", true, false},     {15, "buildingEditor", false, false},
        {16, "lpsEditor", false, false},      {50, "angleToolPage1", false, true},
        {51, "angleToolPage2", false, true},  {52, "angleFlatToolPage", false, true},
        {53, "meshToolPage", false, true},    {100, "lpsClassTablePage", false, false},
        {150, "catalogueView", false, false}, {151, "catalogueView", false, false},
        {0, "emptyPage", false, false},       {17, "emptyPage", false, false},
        {54, "emptyPage", false, false},      {101, "emptyPage", false, false},
        {152, "emptyPage", false, false},     {200, "emptyPage", false, false},
        {250, "emptyPage", false, false},     {-1, "emptyPage", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SidebarHandler handler(doc, c.tag);
        ASSERT_NE(handler.page(), nullptr);
        EXPECT_EQ(handler.page()->objectName(), c.page);
        EXPECT_EQ(handler.caseSelector() != nullptr, c.caseSelector);
        EXPECT_EQ(inScrollArea(handler.page()), c.scroll);
        EXPECT_EQ(routeFor(c.tag).has_value(), c.page != "emptyPage");
    }
}

TEST_F(Navigation, CataloguePagesShowTheirOwnFile)
{
    const std::vector<std::pair<int, QString>> cases = {{150, "veltrano2020-ru-ua"}, {151, "veltrano2021-ru-tech"}};
    for (const auto& [tag, name] : cases) {
        SidebarHandler handler(doc, tag);
        auto* page = qobject_cast<CatalogueView*>(handler.page());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->filePath(), catalogueLocation(name));
    }
}

TEST_F(Navigation, AMissingCatalogueGivesAnEmptyPageAndLeavesTheOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(*catalogueLocation("veltrano2020-ru-ua"), dir.filePath("veltrano2020-ru-ua.pdf")));
    setCatalogueFolderForTesting(dir.path());
    SidebarHandler designer(doc, 151);
    EXPECT_EQ(designer.page()->objectName(), "emptyPage");
    SidebarHandler product(doc, 150);
    EXPECT_EQ(product.page()->objectName(), "catalogueView");
}

TEST_F(Navigation, PagesAreBuiltForTheCurrentCaseClampedIntoTheCases)
{
    std::vector<RiskObject*> builtFor;
    PageRoute general = *routeFor(10);
    general.factory = [&](const PageContext& ctx) {
        builtFor.push_back(ctx.currentCase);
        return new QWidget;
    };
    const auto& rsk = doc.project().rsk();
    doc.docState().setCurrentCase(2);
    SidebarHandler handler(doc, general);
    ASSERT_EQ(builtFor.size(), 1u);
    EXPECT_EQ(builtFor.back(), rsk[2].get());

    // Choosing another case builds the same page again for it; other changes of the state do not.
    doc.docState().setCurrentCase(0);
    ASSERT_EQ(builtFor.size(), 2u);
    EXPECT_EQ(builtFor.back(), rsk[0].get());
    doc.docState().setZoneSelection(1);
    EXPECT_EQ(builtFor.size(), 2u);

    // An index past the cases (a file or a removed case left it behind) shows the last case.
    doc.docState().setCurrentCase(7);
    ASSERT_EQ(builtFor.size(), 3u);
    EXPECT_EQ(builtFor.back(), rsk[2].get());
    doc.docState().setCurrentCase(-3);
    EXPECT_EQ(builtFor.back(), rsk[0].get());

    // Another case object at the shown index (the list replaced) builds the page again; a change
    // of the project that leaves the shown case in place does not.
    const auto before = builtFor.size();
    doc.project().setName("renamed");
    EXPECT_EQ(builtFor.size(), before);
    auto replacement = std::make_shared<RiskObject>();
    doc.project().setRsk({replacement});
    ASSERT_EQ(builtFor.size(), before + 1);
    EXPECT_EQ(builtFor.back(), replacement.get());
}

TEST_F(Navigation, APageMayChooseAnotherCaseFromItsOwnControl)
{
    // The case selector sets the current case from its own signal; the page it belongs to is
    // rebuilt meanwhile and must outlive the signal.
    const PageFactory selector = [this](const PageContext&) {
        auto* button = new QPushButton;
        button->setObjectName("caseSelector");
        QObject::connect(button, &QPushButton::clicked, button,
                         [this] { doc.docState().setCurrentCase(doc.docState().currentCase() == 0 ? 1 : 0); });
        return button;
    };
    SidebarHandler handler(doc, *routeFor(10), selector);
    for (int i = 0; i < 3; ++i) {
        auto* button = qobject_cast<QPushButton*>(handler.caseSelector());
        ASSERT_NE(button, nullptr);
        button->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(doc.docState().currentCase(), 1);
}

TEST_F(Navigation, PagesThatShowNoCaseStayWhenTheCaseChanges)
{
    for (int tag : {13, 15, 50, 53, 100, 150}) {
        SCOPED_TRACE(tag);
        doc.docState().setCurrentCase(0);
        SidebarHandler handler(doc, tag);
        QWidget* page = handler.page();
        doc.docState().setCurrentCase(2);
        EXPECT_EQ(handler.page(), page);
    }
}

TEST_F(Navigation, AProjectWithoutCasesShowsEmptyRiskPages)
{
    doc.project().setRsk({});
    for (int tag : {10, 11, 12, 14}) {
        SidebarHandler handler(doc, tag);
        EXPECT_EQ(handler.page()->objectName(), "emptyPage") << tag;
    }
    SidebarHandler tool(doc, 50);
    EXPECT_EQ(tool.page()->objectName(), "angleToolPage1");
}

TEST_F(Navigation, ResultPageRecomputesEveryCaseAtEachBuild)
{
    const auto& rsk = doc.project().rsk();
    for (const auto& c : rsk)
        clearResults(*c);
    SidebarHandler general(doc, 10);
    for (const auto& c : rsk)
        EXPECT_FALSE(hasResults(*c));

    doc.docState().setCurrentCase(1);
    SidebarHandler results(doc, 14);
    for (const auto& c : rsk)
        EXPECT_TRUE(hasResults(*c));

    // Choosing another case builds the page again, and every case is recomputed again.
    for (const auto& c : rsk)
        clearResults(*c);
    doc.docState().setCurrentCase(2);
    for (const auto& c : rsk)
        EXPECT_TRUE(hasResults(*c));
}
