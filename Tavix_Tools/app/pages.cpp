// Every page of the application, by tag. A page that its subsystem has not built yet is an empty
// page named after its tag; the subsystem replaces that factory here with its own.
#include "app/catalogueView.h"
#include "app/pageNavigation.h"
#include "app/utils.h"
#include "lps_classes/lpsClassTableView.h"
#include "building_editor/buildingEditorView.h"
#include "app/lpsDoc.h"
#include "lps_editor/lpsEditor.h"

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

} // namespace

void registerPages()
{
    for (const PageRoute& route : navigationTable())
        setPageFactory(route.tag, placeholder(route.tag));
    setCaseSelectorFactory([](const PageContext&) {
        QWidget* selector = makeEmptyPage();
        selector->setObjectName(QStringLiteral("caseSelector"));
        return selector;
    });
    setPageFactory(100, named("lpsClassTablePage", [](const PageContext&) { return makeLpsClassTablePage(nullptr); }));
    // The building editor of the project's building; every page made brings a new editor state.
    setPageFactory(15, [](const PageContext& context) -> QWidget* {
        return new BuildingEditorView(context.doc.project().building());
    });
    // The LPS layout editor over the project's building; no sidebar entry leads here.
    setPageFactory(16, named("lpsEditor", [](const PageContext& context) -> QWidget* {
        return new LpsEditorView(context.doc.project(), context.doc.project().building());
    }));
    setPageFactory(150, catalogue(QStringLiteral("veltrano2020-ru-ua")));
    setPageFactory(151, catalogue(QStringLiteral("veltrano2021-ru-tech")));
}

} // namespace tavix
