/*
 * Splits the symbol once, in the constructor, with splitSymbol and lays out the optional prefix,
 * the head, the subscript and the optional suffix in one row without gaps. When the split yields
 * nothing, no labels are created, so head_ and tail_ stay null and the text getters return empty
 * strings.
 */
#include "forms/formattedSymbolView.h"

#include "forms/plainLabel.h"
#include "forms/symbolParts.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tavix {

FormattedSymbolView::FormattedSymbolView(const QString& symbol, int symbolStyle, const QString& prefix,
                                         const QString& suffix, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // No spacing, so the subscript sits right against the head, as in a typeset symbol.
    row->setSpacing(0);
    const std::optional<SymbolParts> parts = splitSymbol(symbol, symbolStyle);
    hasContent_ = parts.has_value();
    if (!parts) {
        // Hidden and given Ignored size policies, the empty view claims no room in its parent
        // layout.
        setVisible(false);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        return;
    }
    if (!prefix.isEmpty())
        row->addWidget(plainLabel(prefix, this), 0, Qt::AlignVCenter);
    head_ = plainLabel(parts->head, this);
    row->addWidget(head_, 0, Qt::AlignVCenter);
    // The subscript: 8 points, lowered, in a frame at least 20 points high; present even when
    // empty, so the row always has that height.
    tail_ = plainLabel(parts->tail, this);
    QFont small = tail_->font();
    small.setPointSizeF(8);
    tail_->setFont(small);
    tail_->setMinimumHeight(20);
    // The top margin of 10 pushes the small text down inside its frame of at least 20, which
    // lowers it against the vertically centred head.
    tail_->setContentsMargins(0, 10, 0, 0);
    tail_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(tail_, 0, Qt::AlignVCenter);
    if (!suffix.isEmpty())
        row->addWidget(plainLabel(suffix, this), 0, Qt::AlignVCenter);
}

QString FormattedSymbolView::headText() const
{
    return head_ ? head_->text() : QString();
}

QString FormattedSymbolView::subscriptText() const
{
    return tail_ ? tail_->text() : QString();
}

} // namespace tavix
