// Every page of the application, by tag. A page that its subsystem has not built yet is an empty
// page named after its tag; the subsystem replaces that factory here with its own.
#include "angle_tools/angleFlatView.h"
#include "angle_tools/angleView.h"
#include "app/catalogueView.h"
#include "document/lpsDoc.h"
#include "app/pageNavigation.h"
#include "app/utils.h"
#include "building_editor/buildingEditorView.h"
#include "case_analysis/caseAnalysisViews.h"
#include "forms/formElements.h"
#include "lps_classes/lpsClassTableView.h"
#include "lps_editor/lpsEditor.h"
#include "mesh_tool/meshView.h"
#include "results/resultsView.h"
#include "risk_forms/generalView.h"
#include "risk_forms/riskSidePanel.h"
#include "risk_forms/settingRiskView.h"
#include "zones_lines/comView.h"
#include "zones_lines/zonesView.h"

namespace tavix {

namespace {

PageFactory placeholder(int tag)
{
    return [tag](const PageContext&) {
        QWidget* page = makeEmptyPage();
        page->setObjectName(QStringLiteral("page%1").arg(tag));
        return page;
    };
}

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
    panels.sidePanel = [](LpsProject& project, UADocState&) -> QWidget* { return new RiskSidePanel(project); };
    panels.analysisPanel = [](LpsProject& project, UADocState& state) -> QWidget* {
        auto* panel = new CaseCheckPanel(project, state);
        panel->setObjectName(QStringLiteral("caseAnalysisPanel"));
        return panel;
    };
    return panels;
}

} // namespace

void registerPages()
{
    for (const PageRoute& route : navigationTable())
        setPageFactory(route.tag, placeholder(route.tag));
    setCaseSelectorFactory([](const PageContext& c) -> QWidget* {
        auto* selector = new CasePanelView(c.doc.project(), c.doc.docState());
        selector->setObjectName(QStringLiteral("caseSelector"));
        return selector;
    });

    setPageFactory(10, [](const PageContext& c) -> QWidget* {
        return new GeneralView(c.doc.project(), c.doc.docState());
    });
    setPageFactory(11, [](const PageContext& context) -> QWidget* {
        LpsProject& project = context.doc.project();
        return new CommunicationView(project, context.doc.docState(), [&project] { return &project.building(); },
                                     editorPanels());
    });
    setPageFactory(12, [](const PageContext& context) -> QWidget* {
        return new ZonesView(context.doc.project(), context.doc.docState(), editorPanels());
    });
    setPageFactory(13, [](const PageContext& c) -> QWidget* {
        return new SettingRiskView(c.doc.project(), c.doc.docState());
    });
    setPageFactory(14, [](const PageContext& context) -> QWidget* {
        return new ResultsView(context.doc.project(), context.doc.docState());
    });
    // The building editor of the project's building; every page made brings a new editor state.
    setPageFactory(15, [](const PageContext& context) -> QWidget* {
        return new BuildingEditorView(context.doc.project().building());
    });
    // The LPS layout editor over the project's building; no sidebar entry leads here.
    setPageFactory(16, named("lpsEditor", [](const PageContext& context) -> QWidget* {
        return new LpsEditorView(context.doc.project(), context.doc.project().building());
    }));
    setPageFactory(50, named("angleToolPage1", [](const PageContext&) { return makeAngleToolPage(1); }));
    setPageFactory(51, named("angleToolPage2", [](const PageContext&) { return makeAngleToolPage(2); }));
    setPageFactory(52, named("angleFlatToolPage", [](const PageContext&) { return makeAngleFlatToolPage(); }));
    setPageFactory(53, named("meshToolPage", [](const PageContext&) { return makeMeshToolPage(nullptr); }));
    setPageFactory(100, named("lpsClassTablePage", [](const PageContext&) { return makeLpsClassTablePage(nullptr); }));
    setPageFactory(150, catalogue(QStringLiteral("veltrano2020-ru-ua")));
    setPageFactory(151, catalogue(QStringLiteral("veltrano2021-ru-tech")));
}

} // namespace tavix
