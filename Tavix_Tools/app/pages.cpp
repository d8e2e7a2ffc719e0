// The navigation table: every page of the application, by tag, with the factory that composes it
// and the frame it is shown in. The one place that knows every page.
#include "angle_tools/flatAngleView.h"
#include "angle_tools/doubleAngleView.h"
#include "app/catalogueView.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "app/utils.h"
#include "building_editor/buildingEditorView.h"
#include "case_analysis/checkRiskComponentView.h"
#include "forms/casePanelView.h"
#include "lps_classes/lpsClassTableView.h"
#include "lps_editor/buildingLpsBuilder.h"
#include "mesh_tool/flatMeshView.h"
#include "results/resultsView.h"
#include "risk_forms/generalView.h"
#include "risk_forms/riskSidePanel.h"
#include "risk_forms/settingRiskView.h"
#include "zones_lines/communicationView.h"
#include "zones_lines/zonesView.h"

namespace tavix {

namespace {

PageFactory catalogue(const QString& name)
{
    return [name](const PageContext&) -> QWidget* {
        const auto location = catalogueLocation(name);
        if (!location)
            return makeEmptyPage();
        return new CatalogueView(location);
    };
}

// A subsystem's page under the object name by which the navigation's tests know it.
PageFactory named(const char* name, PageFactory factory)
{
    return [name, factory = std::move(factory)](const PageContext& ctx) {
        QWidget* page = factory(ctx);
        page->setObjectName(QString::fromLatin1(name));
        return page;
    };
}

// The side panel of risk bars and the case check that the zone and line editors show.
EditorPanels editorPanels()
{
    EditorPanels panels;
    panels.sidePanel = [](DocumentController& document) -> QWidget* { return new RiskSidePanel(document); };
    panels.analysisPanel = [](DocumentController& document) -> QWidget* {
        auto* panel = new CheckRiskComponentView(document);
        panel->setObjectName(QStringLiteral("caseAnalysisPanel"));
        return panel;
    };
    return panels;
}

} // namespace

QWidget* makeCaseSelector(const PageContext& context)
{
    auto* selector = new CasePanelView(context.document);
    selector->setObjectName(QStringLiteral("caseSelector"));
    return selector;
}

const std::vector<PageRoute>& navigationTable()
{
    static const std::vector<PageRoute> table = {
        // The general form of the current case.
        {.tag = 10,
         .factory = [](const PageContext& c) -> QWidget* { return new GeneralView(c.document); },
         .caseSelector = true,
         .needsCase = true},
        // The service lines of the current case.
        {.tag = 11,
         .factory = [](const PageContext& c) -> QWidget* {
             LpsProject& project = c.document.project();
             return new CommunicationView(
                 c.document, [&project] { return &project.building(); }, editorPanels());
         },
         .caseSelector = true,
         .needsCase = true},
        // The zones of the current case.
        {.tag = 12,
         .factory = [](const PageContext& c) -> QWidget* { return new ZonesView(c.document, editorPanels()); },
         .caseSelector = true,
         .needsCase = true},
        // The cases with their tolerable risks.
        {.tag = 13,
         .factory = [](const PageContext& c) -> QWidget* { return new SettingRiskView(c.document); },
         .scroll = true},
        // The results of the current case.
        {.tag = 14,
         .factory = [](const PageContext& c) -> QWidget* { return new ResultsView(c.document); },
         .caseSelector = true,
         .recomputeCases = true,
         .needsCase = true},
        // The building editor of the project's building; every page made brings a new editor state.
        {.tag = 15, .factory = [](const PageContext& c) -> QWidget* { return new BuildingEditorView(c.document); }},
        // The LPS layout editor over the project's building; no sidebar entry leads here.
        {.tag = 16,
         .factory = named("lpsEditor",
                          [](const PageContext& c) -> QWidget* { return new BuildingLpsBuilder(c.document); })},
        {.tag = 50,
         .factory = named("angleToolPage1", [](const PageContext&) { return makeDoubleAngleView(1); }),
         .scroll = true},
        {.tag = 51,
         .factory = named("angleToolPage2", [](const PageContext&) { return makeDoubleAngleView(2); }),
         .scroll = true},
        {.tag = 52,
         .factory = named("angleFlatToolPage", [](const PageContext&) { return makeFlatAngleView(); }),
         .scroll = true},
        {.tag = 53,
         .factory = named("meshToolPage", [](const PageContext&) { return makeMeshToolPage(nullptr); }),
         .scroll = true},
        {.tag = 100,
         .factory = named("lpsClassTablePage", [](const PageContext&) { return makeLpsClassTablePage(nullptr); })},
        // The product catalogues.
        {.tag = 150, .factory = catalogue(QStringLiteral("veltrano2020-ru-ua"))},
        {.tag = 151, .factory = catalogue(QStringLiteral("veltrano2021-ru-tech"))},
    };
    return table;
}

} // namespace tavix
