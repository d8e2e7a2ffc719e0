/*
 * Lays out a caption and a painted question-mark label in a row ending in a stretch. Both texts
 * pass through setTexts, so construction and later updates behave alike. The mark's pixmap is
 * drawn once, at construction, from the widget's palette, font and pixel ratio, and is not redrawn
 * afterwards.
 */
#include "forms/helpText.h"

#include "forms/plainLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tavix {

namespace {

// The question-mark symbol: a circle with "?" in the text colour.
QPixmap questionMark(const QWidget* w)
{
    // Drawing at side × ratio and then tagging the pixmap with that ratio keeps the mark sharp on
    // dense screens: at ratio 2 the pixmap holds 28×28 pixels but lays out as 14×14.
    const qreal dpr = w->devicePixelRatioF();
    const int side = 14;
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = w->palette().color(QPalette::WindowText);
    p.setPen(QPen(c, 1.2));
    // The 0.8 inset keeps the 1.2-wide pen inside the 14-unit square, so the circle's edge is not
    // clipped.
    p.drawEllipse(QRectF(0.8, 0.8, side - 1.6, side - 1.6));
    QFont f = w->font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace

HelpText::HelpText(const QString& text, const QString& helpText, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    caption_ = plainLabel(text, this);
    mark_ = new QLabel(this);
    mark_->setPixmap(questionMark(this));
    row->addWidget(caption_, 0, Qt::AlignVCenter);
    row->addWidget(mark_, 0, Qt::AlignVCenter);
    // The stretch keeps the mark right after the caption instead of letting the row spread them
    // apart.
    row->addStretch();
    setTexts(text, helpText);
}

void HelpText::setTexts(const QString& text, const QString& helpText)
{
    caption_->setText(text);
    // An empty caption is hidden, so only the mark remains in the row.
    caption_->setVisible(!text.isEmpty());
    mark_->setToolTip(helpText); // only the mark explains; the caption carries no tooltip
}

} // namespace tavix
