#pragma once
// The page of a sidebar tag. Each row of the navigation table carries the factory of its page and
// says how the page is framed: under the case selector, inside a vertical scroll area, and whether
// every case recomputes its result tables before the page is built. A tag without a row gives an
// empty page. The table lives in pages.cpp, the one place that knows every page; nothing is
// registered at run time.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

class DocumentController;
class RiskObject;

struct PageContext {
    DocumentController& document;
    // The case at the document state's currentCase, clamped into the project's cases; null only
    // when the project holds no case.
    RiskObject* currentCase = nullptr;
};

using PageFactory = std::function<QWidget*(const PageContext&)>;

struct PageRoute {
    int tag = 0;
    PageFactory factory;         // none: an empty page
    bool caseSelector = false;   // the case selector above the page
    bool scroll = false;         // the page inside a vertical scroll area
    bool recomputeCases = false; // every case runs makeUpdate() before the page is built
    bool needsCase = false;      // the page shows the current case
};

// The rows of the navigation table, in tag order.
const std::vector<PageRoute>& navigationTable();
std::optional<PageRoute> routeFor(int tag);

// The case selector shown above the risk pages of a document, named "caseSelector".
QWidget* makeCaseSelector(const PageContext& context);

// An empty page: nothing on it. Named "emptyPage".
QWidget* makeEmptyPage();

// The page of one tag for one document window. It is built when made, and built again when the
// case it shows changes (index or object; pages that show no case stay), or the document's project
// object is replaced.
class SidebarHandler : public QWidget {
    Q_OBJECT
public:
    SidebarHandler(DocumentController& document, int tag, QWidget* parent = nullptr);
    // The page of a row given here (its factory and frame) with the given case selector.
    SidebarHandler(DocumentController& document, PageRoute route, PageFactory caseSelector = makeCaseSelector,
                   QWidget* parent = nullptr);

    int tag() const { return route_.tag; }
    // The page itself (inside the scroll area where there is one) and the case selector, if any.
    QWidget* page() const { return page_; }
    QWidget* caseSelector() const { return caseSelector_; }
    // Builds the page anew.
    void rebuild();

private:
    std::shared_ptr<RiskObject> shownCase() const;

    DocumentController& document_;
    PageRoute route_;
    PageFactory selectorFactory_;
    std::weak_ptr<RiskObject> builtForCase_;
    QWidget* content_ = nullptr;
    QWidget* page_ = nullptr;
    QWidget* caseSelector_ = nullptr;
};

} // namespace tavix
