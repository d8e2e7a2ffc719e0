/*
 * Builds the check panel of the shown case from the CaseCheckModel's content(), inside a scroll
 * area with no frame and no horizontal scrolling. The content widget sits at the top of a row that
 * ends in a stretch, so it keeps its own width instead of filling the panel. The model's changed()
 * requests a refresh through a ShownRefresh, and refresh() clears the column and adds a header
 * row, an improve row and one row per parameter.
 */
#include "case_analysis/checkRiskComponentView.h"

#include "case_analysis/textRows.h"
#include "forms/clearLayout.h"
#include "forms/formattedSymbolView.h"
#include "forms/helpText.h"
#include "forms/plainLabel.h"
#include "forms/shownRefresh.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavix {

CheckRiskComponentView::CheckRiskComponentView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
    , model_(new CaseCheckModel(document, this))
{
    setObjectName(QStringLiteral("caseCheckPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // A resizable scroll widget follows the viewport's width, which keeps the rows from running
    // past it while horizontal scrolling is off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(5, 5, 5, 5);
    content_ = new QWidget;
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(0, 0, 0, 10);
    // With no spacing the rows stand directly under each other, and the bottom margin of 10 is the
    // only space the column adds.
    column_->setSpacing(0);
    // Top alignment together with the stretch after it pins the content to the top-left corner.
    row->addWidget(content_, 0, Qt::AlignTop);
    row->addStretch();
    scroll->setWidget(inner);
    auto* refreshWhenShown = new ShownRefresh(this, [this] { refresh(); });
    connect(model_, &CaseCheckModel::changed, refreshWhenShown, &ShownRefresh::request);
    refresh();
}

QStringList CheckRiskComponentView::shownLines() const
{
    return linesOf(content_);
}

void CheckRiskComponentView::refresh()
{
    clearLayout(column_);
    const CaseCheckContent c = model_->content();
    // An empty content leaves the column cleared, so the panel shows nothing.
    if (c.empty)
        return;
    // The help has an empty title and carries the description.
    auto* help = new HelpText(QString(), c.description);
    help->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // it would take the row's room
    // The header pieces follow one another with no spacing, so the texts from the model carry
    // their own blanks.
    column_->addWidget(piecesRow({plainLabel(c.lead), new FormattedSymbolView(c.symbol, 1), help, plainLabel(c.dash),
                                  plainLabel(c.share), plainLabel(c.of), new FormattedSymbolView(c.r1Symbol, 2)}));
    column_->addWidget(piecesRow({plainLabel(c.improve)}));
    for (const CaseCheckParamRow& p : c.params) {
        std::vector<QWidget*> pieces{plainLabel(p.title), new FormattedSymbolView(p.symbol, p.symbolStyle)};
        // A parameter with no form text gets no third piece, so no empty label is added to its
        // row.
        if (!p.formText.isEmpty())
            pieces.push_back(plainLabel(p.formText));
        column_->addWidget(piecesRow(pieces));
    }
}

} // namespace tavix
