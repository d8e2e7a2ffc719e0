/*
 * Builds the title, the two blanks, the symbol view and, when asked for, "=" and a value label
 * once. Their texts and visibility are left to fill(), which the owning control calls from its
 * refresh(). shownText() reads the line back in layout order and skips the hidden parts.
 */
#include "forms/paramLabelLine.h"

#include "forms/plainLabel.h"
#include "forms/wrappingLabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tavix {

ParamLabelLine::ParamLabelLine(const QString& symbol, int symbolStyle, bool withValue, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // A long title wraps where the form is narrow, rather than pushing the form past its page.
    title_ = new WrappingLabel(QString(), this);
    blanks_ = plainLabel(QStringLiteral("  "), this);
    symbol_ = new FormattedSymbolView(symbol, symbolStyle, {}, {}, this);
    row->addWidget(title_, 0, Qt::AlignVCenter);
    row->addWidget(blanks_, 0, Qt::AlignVCenter);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    if (withValue) {
        equals_ = plainLabel(QStringLiteral("="), this);
        value_ = plainLabel(QString(), this);
        row->addWidget(equals_, 0, Qt::AlignVCenter);
        row->addWidget(value_, 0, Qt::AlignVCenter);
    }
    // The trailing stretch packs the parts to the left, so the symbol follows the title closely.
    row->addStretch();
}

void ParamLabelLine::fill(const QString& title, bool showsSymbol, const QString& value)
{
    title_->setText(title);
    blanks_->setVisible(showsSymbol);
    // A symbol whose split gave nothing stays hidden even when the symbol is to be shown, since
    // its view holds no labels.
    symbol_->setVisible(showsSymbol && symbol_->hasContent());
    // equals_ and value_ exist only for lines built withValue; on other lines the value argument
    // is ignored.
    if (equals_) {
        equals_->setVisible(showsSymbol);
        value_->setVisible(showsSymbol);
        value_->setText(value);
    }
}

QString ParamLabelLine::shownText() const
{
    QString out = title_->text();
    // isHidden rather than isVisible, so the text reads the same before the line is on screen. The
    // blanks follow showsSymbol from the last fill, so the symbol and value parts are read only
    // while it is set.
    if (!blanks_->isHidden()) {
        out += blanks_->text();
        if (!symbol_->isHidden())
            out += symbol_->headText() + symbol_->subscriptText();
        if (equals_ && !equals_->isHidden())
            out += equals_->text() + value_->text();
    }
    return out;
}

} // namespace tavix
