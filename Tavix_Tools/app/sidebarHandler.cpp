#include "app/sidebarHandler.h"

#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/shownCaseModel.h"
#include "risk_model/riskObject.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tavix {

std::optional<PageRoute> routeFor(int tag)
{
    const auto& table = navigationTable();
    const auto it = std::find_if(table.begin(), table.end(), [tag](const PageRoute& r) { return r.tag == tag; });
    if (it == table.end())
        return std::nullopt;
    return *it;
}

QWidget* makeEmptyPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("emptyPage"));
    return page;
}

namespace {

// A tag no route serves: an empty page.
PageRoute emptyRoute(int tag)
{
    PageRoute route;
    route.tag = tag;
    return route;
}

} // namespace

SidebarHandler::SidebarHandler(DocumentController& document, int tag, QWidget* parent)
    : SidebarHandler(document, routeFor(tag).value_or(emptyRoute(tag)), makeCaseSelector, parent)
{
}

SidebarHandler::SidebarHandler(DocumentController& document, PageRoute route, PageFactory caseSelector, QWidget* parent)
    : QWidget(parent)
    , document_(document)
    , route_(std::move(route))
    , selectorFactory_(std::move(caseSelector))
{
    setObjectName(QStringLiteral("sidebarHandler"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only a page of the current case is built again, and only when the shown case changes:
    // another index, or another case object at the index (a case list replaced). Pages follow
    // every other change themselves; building them again would throw away what the user is doing
    // there (the selection in the case list, the inputs of a tool).
    connect(&document_, &DocumentController::shownCaseChanged, this, [this] {
        if (route_.needsCase && shownCase() != builtForCase_.lock())
            rebuild();
    });
    // A new project object: every page shows the new one.
    connect(&document_, &DocumentController::projectReplaced, this, &SidebarHandler::rebuild);
    rebuild();
}

RiskObjectPtr SidebarHandler::shownCase() const
{
    const std::optional<int> index = document_.shownCaseIndex();
    return index ? document_.project().rsk()[std::size_t(*index)] : nullptr;
}

void SidebarHandler::rebuild()
{
    // A case chosen from the keyboard on the case selector keeps the keyboard there: the new
    // page's selector takes the focus its old one had.
    QWidget* focus = QApplication::focusWidget();
    const bool selectorHadFocus = caseSelector_ && focus && caseSelector_->isAncestorOf(focus);
    // The old page may be the sender of the change that rebuilds it (the case selector sets the
    // current case): it goes once control has left it.
    if (content_) {
        content_->hide();
        layout()->removeWidget(content_);
        content_->deleteLater();
    }
    content_ = nullptr;
    page_ = nullptr;
    caseSelector_ = nullptr;

    const RiskObjectPtr shownPtr = shownCase();
    builtForCase_ = shownPtr;
    RiskObject* shown = shownPtr.get();
    const PageContext context{document_, shown};

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("pageContent"));
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    layout()->addWidget(content_);

    const PageRoute* route = &route_;
    const PageFactory& factory = route_.factory;
    if (!factory || (route->needsCase && !shown)) {
        page_ = makeEmptyPage();
        column->addWidget(page_);
        return;
    }
    if (route->recomputeCases) {
        // The result page shows freshly computed tables of every case (the comparison of cases
        // reads the others too).
        for (const RiskObjectPtr& c : document_.project().rsk())
            c->makeUpdate();
    }
    if (route->caseSelector && selectorFactory_) {
        caseSelector_ = selectorFactory_(context);
        if (caseSelector_) {
            column->addWidget(caseSelector_);
            // Once the new page shows, and once the key that chose the case has handed the focus
            // to the old page's button.
            if (selectorHadFocus)
                QTimer::singleShot(0, caseSelector_,
                                   [selector = caseSelector_] { selector->setFocus(Qt::OtherFocusReason); });
        }
    }
    page_ = factory(context);
    if (!page_)
        page_ = makeEmptyPage();
    if (route->scroll) {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("pageScroll"));
        scroll->setWidgetResizable(true);
        scroll->setWidget(page_);
        column->addWidget(scroll, 1);
    } else {
        column->addWidget(page_, 1);
    }
}

} // namespace tavix
