/*
 * Draws the comparison blocks the model gives into one column aligned top-left: for each variant a
 * sunken line, the title beside its coloured badge, the general rows, then the line groups and the
 * zone groups. The model's changed() goes to the request() of a ShownRefresh that was handed
 * refresh(), and refresh() clears the column and builds it anew from model_->blocks(). After each
 * rebuild and each resize, fitRows() gives every word-wrapping label its height at the view's
 * current width.
 */
#include "case_analysis/caseComparisonView.h"

#include "case_analysis/textRows.h"
#include "forms/clearLayout.h"
#include "forms/plainLabel.h"
#include "forms/separator.h"
#include "forms/shownRefresh.h"
#include "forms/wrappingLabel.h"
#include "platform/imageutil.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tavix {

namespace {

// Works on a copy of the font. The point size is multiplied only when scale is not 1, so the
// default call changes the styles alone.
QFont styled(QFont f, bool bold, bool italic, bool underline, double scale = 1)
{
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    if (scale != 1)
        f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

} // namespace

CaseComparisonView::CaseComparisonView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
    , model_(new CaseComparisonModel(document, this))
{
    setObjectName(QStringLiteral("caseComparisonView"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Later refreshes go through the ShownRefresh; the constructor still builds once directly, so
    // the view has content from the start.
    auto* refreshWhenShown = new ShownRefresh(this, [this] { refresh(); });
    connect(model_, &CaseComparisonModel::changed, refreshWhenShown, &ShownRefresh::request);
    refresh();
}

QList<QLabel*> CaseComparisonView::badges() const
{
    // The badges are found by the object name "badge" that refresh() gives each one.
    return findChildren<QLabel*>(QStringLiteral("badge"));
}

QStringList CaseComparisonView::shownLines() const
{
    // Every row built here comes from the textRows helpers, which name it "line"; the title row
    // reads as the title followed by the badge text.
    return linesOf(this);
}

void CaseComparisonView::refresh()
{
    // The old blocks go before the new ones are added; a model with no blocks leaves the column
    // empty.
    clearLayout(column_);
    constexpr int gap = 8;
    for (const ComparisonBlock& block : model_->blocks()) {
        column_->addSpacing(gap);
        column_->addWidget(sunkenLine());

        QLabel* title = plainLabel(block.title);
        title->setFont(styled(title->font(), false, false, true, 1.7));
        QLabel* badge = plainLabel(block.badge.text);
        badge->setObjectName(QStringLiteral("badge"));
        // The acceptable flag stays readable from the label itself, next to its text.
        badge->setProperty("acceptable", block.badge.acceptable);
        // The white text reads on both colours: the red is the warning red, dark enough for it.
        const QColor background = block.badge.acceptable ? QColor(0, 128, 0)
                                                         : readableShade(QColor(255, 59, 48), Qt::white);
        // The #badge selector keeps the colours on the badge alone, and name() gives the colour as
        // a "#rrggbb" string.
        badge->setStyleSheet(QStringLiteral("QLabel#badge { background: %1; color: white; }").arg(background.name()));
        auto* badgeBox = new QWidget;
        auto* badgePad = new QHBoxLayout(badgeBox);
        // The padding lives in the box around the badge, so the coloured label stands 5 pixels
        // clear of the title row's edges.
        badgePad->setContentsMargins(5, 5, 5, 5);
        badgePad->addWidget(badge);
        // Title and badge box form one "line" row, 6 pixels apart, so shownLines() reads them as a
        // single line.
        column_->addWidget(piecesRow({title, badgeBox}, 6));

        column_->addSpacing(gap);
        for (const auto& [name, value] : block.generalRows)
            column_->addWidget(valueRow(name, value, false));
        column_->addSpacing(gap);
        const auto addGroups = [&](const std::vector<ComparisonGroup>& groups) {
            for (const ComparisonGroup& group : groups) {
                QLabel* heading = wrappingLabel(group.heading);
                heading->setFont(styled(heading->font(), true, false, true));
                // The top margin sets each group heading off from the rows of the group before it.
                heading->setContentsMargins(0, 5, 0, 0);
                column_->addWidget(paragraphRow(heading));
                for (const auto& [name, value] : group.rows)
                    column_->addWidget(valueRow(name, value, true));
            }
        };
        addGroups(block.lineGroups);
        // This gap is added even when a block has no line groups or no zone groups.
        column_->addSpacing(gap);
        addGroups(block.zoneGroups);
    }
    // The rows are fitted right away, because no resize follows a rebuild at an unchanged width.
    fitRows();
}

void CaseComparisonView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width changes how many lines each wrapping text takes, so the heights are worked out
    // again.
    fitRows();
}

void CaseComparisonView::fitRows()
{
    // The page lays the view out by its size hint, which knows nothing of the lines a text wraps
    // into at the width it is given; every paragraph row spans the view.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->wordWrap())
            keepHeightForWidth(label, width());
}

} // namespace tavix
