#include "risk_forms/riskSidePanel.h"

#include "forms/shownRefresh.h"

#include "platform/imageutil.h"
#include "platform/localization.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>

namespace tavix {

namespace {

// The rows of the column overlap by one pixel, as do the label column and the bar area.
constexpr int overlap = 1;

// The note under the bars keeps to their right edge.
int noteWidth(int panelWidth)
{
    return std::max(1, panelWidth - 20);
}

QColor riskColour(RiskBarColour c)
{
    switch (c) {
    case RiskBarColour::Green: return QColor(0, 128, 0);
    case RiskBarColour::Red: return QColor(255, 0, 0);
    case RiskBarColour::Faint: break;
    }
    QColor gray(Qt::gray);
    gray.setAlphaF(0.1f);
    return gray;
}

QColor tolerableColour(TolerableBarColour c, const QPalette& palette)
{
    if (c == TolerableBarColour::Accent)
        return palette.color(QPalette::Highlight);
    QColor gray(Qt::gray);
    gray.setAlphaF(0.1f);
    return gray;
}

QFont pixelFont(const QFont& base, int pixels)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(false);
    return f;
}

} // namespace

RiskSidePanel::RiskSidePanel(DocumentController& document, QWidget* parent)
    : QWidget(parent)
    , model_(new RiskSidePanelModel(document, this))
    , animation_(new QVariantAnimation(this))
    , note_(new QLabel(this))
{
    setObjectName(QStringLiteral("riskSidePanel"));
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(250);
    animation_->setEasingCurve(QEasingCurve::Linear);
    connect(animation_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    auto* refreshWhenShown = new ShownRefresh(this, [this] { refresh(); });
    connect(model_, &RiskSidePanelModel::changed, refreshWhenShown, &ShownRefresh::request);
    note_->setObjectName(QStringLiteral("emptiedInputsNote"));
    note_->setTextFormat(Qt::RichText);
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    groups_ = model_->groups();
    fillNote();
}

void RiskSidePanel::fillNote()
{
    const QString text = model_->emptiedInputsNote();
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
    placeNote();
}

int RiskSidePanel::noteHeight(int panelWidth) const
{
    return note_->text().isEmpty() ? 0 : note_->heightForWidth(noteWidth(panelWidth));
}

void RiskSidePanel::placeNote()
{
    note_->setGeometry(0, contentHeight(), noteWidth(width()), noteHeight(width()));
}

void RiskSidePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeNote();
    // The note wraps to the width: its height follows a new width.
    if (event->oldSize().width() != width() && !note_->text().isEmpty())
        updateGeometry();
}

QString RiskSidePanel::key(int group, int bar, bool tolerableRow) const
{
    if (group < 0 || group >= int(groups_.size()) || bar < 0 || bar >= int(groups_[group].bars.size()))
        return {};
    return groups_[group].bars[bar].caseId.toString() + QString::number(group) + (tolerableRow ? u't' : u'r');
}

double RiskSidePanel::target(int group, int bar, bool tolerableRow) const
{
    if (group < 0 || group >= int(groups_.size()) || bar < 0 || bar >= int(groups_[group].bars.size()))
        return 0;
    const RiskBarValues& v = groups_[group].bars[bar].values;
    return tolerableRow ? v.tolerableFraction : v.riskFraction;
}

double RiskSidePanel::shownFraction(int group, int bar, bool tolerableRow) const
{
    const double to = target(group, bar, tolerableRow);
    if (!animating())
        return to;
    const double from = from_.value(key(group, bar, tolerableRow), to);
    const double t = animation_->currentValue().toDouble();
    return from + (to - from) * t;
}

bool RiskSidePanel::animating() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

void RiskSidePanel::refresh()
{
    // Every bar moves on from where it is drawn now; a new bar starts at its width.
    QHash<QString, double> shown;
    for (int g = 0; g < int(groups_.size()); ++g) {
        for (int b = 0; b < int(groups_[g].bars.size()); ++b) {
            for (bool tol : {false, true})
                shown.insert(key(g, b, tol), shownFraction(g, b, tol));
        }
    }
    animation_->stop();
    groups_ = model_->groups();
    from_ = std::move(shown);
    fillNote();
    updateGeometry();
    animation_->start();
    update();
}

std::vector<RiskSidePanel::Row> RiskSidePanel::rows() const
{
    std::vector<Row> rows;
    int y = 0;
    for (int g = 0; g < int(groups_.size()); ++g) {
        for (int b = 0; b < int(groups_[g].bars.size()); ++b) {
            if (groups_[g].bars[b].basic) {
                rows.push_back({g, b, true, y});
                y += riskBarHeight - overlap;
            }
            rows.push_back({g, b, false, y});
            y += riskBarHeight - overlap;
        }
        y += riskGroupGap - overlap;
    }
    return rows;
}

int RiskSidePanel::contentHeight() const
{
    int y = 0;
    for (const RiskBarGroup& g : groups_) {
        for (const RiskBarRow& b : g.bars)
            y += (b.basic ? 2 : 1) * (riskBarHeight - overlap);
        y += riskGroupGap - overlap;
    }
    return y;
}

int RiskSidePanel::hintWidth() const
{
    // A panel of fixed width has it from the start; any other its width once a layout has placed
    // it. Before that its width is no width it will have (a page built anew on a change of case
    // holds a panel of 100 px at first): the note, wrapped there, would ask for a height the
    // window grows to and keeps.
    if (minimumWidth() == maximumWidth())
        return std::max(minimumWidth(), riskLabelWidth + 20);
    if (!testAttribute(Qt::WA_Resized))
        return 180;
    return std::max(width(), riskLabelWidth + 20);
}

QSize RiskSidePanel::sizeHint() const
{
    return QSize(180, contentHeight() + noteHeight(hintWidth()));
}

QSize RiskSidePanel::minimumSizeHint() const
{
    return QSize(riskLabelWidth + 20, contentHeight() + noteHeight(hintWidth()));
}

QRect RiskSidePanel::barArea(int group, int bar, bool tolerableRow) const
{
    for (const Row& r : rows()) {
        if (r.group == group && r.bar == bar && r.tolerable == tolerableRow)
            return QRect(riskLabelWidth - overlap, r.y, riskBarWidth(width()), riskBarHeight);
    }
    return {};
}

void RiskSidePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int barWidth = riskBarWidth(width());
    const QFont nameFont = pixelFont(font(), 14);
    const QFont letterFont = pixelFont(font(), 10);
    const QFont percentFont = pixelFont(font(), 12);
    // The label of the tolerable row follows the system language, as the platform's own texts do.
    const QString rtLabel = systemLocalizedString("Rt ");

    for (const Row& r : rows()) {
        const RiskBarGroup& group = groups_[r.group];
        const RiskBarRow& bar = group.bars[r.bar];
        p.setOpacity(group.opacity);

        // Label column, centred.
        const QRect label(0, r.y, riskLabelWidth, riskBarHeight);
        p.setPen(palette().color(QPalette::WindowText));
        if (r.tolerable) {
            p.setFont(nameFont);
            p.drawText(label, Qt::AlignCenter, rtLabel);
        } else {
            const QFontMetrics nameMetrics(nameFont);
            const QFontMetrics letterMetrics(letterFont);
            const int nameWidth = nameMetrics.horizontalAdvance(bar.rText);
            const int total = nameWidth + letterMetrics.horizontalAdvance(bar.symbol);
            const int x = label.left() + (label.width() - total) / 2;
            const int baseline = label.top() + (label.height() + nameMetrics.ascent() - nameMetrics.descent()) / 2;
            p.setFont(nameFont);
            p.drawText(x, baseline, bar.rText);
            p.setFont(letterFont);
            p.drawText(x + nameWidth, baseline + 5, bar.symbol);
        }

        // Bar area: the faint background, the filled part, the percentage, the outline.
        const QRect area(riskLabelWidth - overlap, r.y, barWidth, riskBarHeight);
        if (area.width() <= 0)
            continue;
        const QColor colour = r.tolerable ? tolerableColour(bar.values.tolerableColour, palette())
                                          : riskColour(bar.values.riskColour);
        p.save();
        p.setClipRect(area);
        QColor background = colour;
        background.setAlphaF(colour.alphaF() * 0.1f);
        p.fillRect(area, background);
        const double fraction = std::clamp(shownFraction(r.group, r.bar, r.tolerable), 0.0, 1.0);
        p.fillRect(QRectF(area.left(), area.top(), fraction * area.width(), area.height()), colour);
        if (!r.tolerable) {
            // The percentage lies across the filled part and the faint rest: each part of it takes
            // the text colour that reads on what lies under that part.
            const QColor under = palette().color(QPalette::Window);
            const QRectF fill(area.left(), area.top(), fraction * area.width(), area.height());
            const QRectF rest(fill.right(), area.top(), area.width() - fill.width(), area.height());
            p.setFont(percentFont);
            for (const auto& [part, shade] :
                 {std::pair{fill, composited(colour, under)}, std::pair{rest, composited(background, under)}}) {
                p.save();
                p.setClipRect(part, Qt::IntersectClip);
                p.setPen(readableTextColour(shade));
                p.drawText(area, Qt::AlignCenter, bar.values.percentText);
                p.restore();
            }
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area.adjusted(0, 0, -1, -1));
        p.restore();
    }
}

} // namespace tavix
