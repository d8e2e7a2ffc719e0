// The widgets of the case analysis in one file: the check panel and the comparison build their rows
// of text alike and read them back alike (the helpers below).
#include "case_analysis/caseComparisonView.h"
#include "case_analysis/checkRiskComponentView.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "forms/clearLayout.h"
#include "forms/formattedSymbolView.h"
#include "forms/helpText.h"
#include "forms/separator.h"
#include "forms/shownRefresh.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavix {

namespace {

QLabel* textLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The text a label of mixed styles reads as, without its markup.
constexpr const char* plainTextProperty = "plainText";

// A row of pieces with no spacing: the texts carry their own blanks.
QWidget* piecesRow(const std::vector<QWidget*>& pieces, int spacing = 0)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("line"));
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    for (QWidget* piece : pieces)
        box->addWidget(piece, 0, Qt::AlignVCenter);
    box->addStretch();
    return row;
}

// The text of a row as it reads: its labels and symbols in order.
QString rowText(const QWidget* row)
{
    QString text;
    const QLayout* box = row->layout();
    for (int i = 0; box && i < box->count(); ++i) {
        const QWidget* w = box->itemAt(i)->widget();
        if (const auto* symbol = qobject_cast<const FormattedSymbolView*>(w))
            text += symbol->headText() + symbol->subscriptText();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            text += label->property(plainTextProperty).isValid() ? label->property(plainTextProperty).toString() : label->text();
    }
    return text;
}

QStringList linesOf(const QWidget* parent)
{
    QStringList lines;
    for (const QWidget* row : parent->findChildren<QWidget*>(QStringLiteral("line")))
        lines << rowText(row);
    return lines;
}

QFont styled(QFont f, bool bold, bool italic, bool underline, double scale = 1)
{
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    if (scale != 1)
        f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

// A text that wraps within the width the view has rather than running past it.
QLabel* wrappingLabel(const QString& text)
{
    QLabel* label = textLabel(text);
    label->setWordWrap(true);
    return label;
}

// A row of one wrapping text over the whole width: it breaks only where the row ends.
QWidget* paragraphRow(QLabel* label)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("line"));
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(label, 1);
    return row;
}

// "title: " and the variant's choice in bold (italic too in the line and zone groups), as one
// paragraph: a long row wraps within the view's width, the choice running on after its title.
QWidget* valueRow(const QString& name, const QString& value, bool italic)
{
    const QString open = italic ? QStringLiteral("<b><i>") : QStringLiteral("<b>");
    const QString close = italic ? QStringLiteral("</i></b>") : QStringLiteral("</b>");
    auto* label = new QLabel(name.toHtmlEscaped() + open + value.toHtmlEscaped() + close);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setProperty(plainTextProperty, name + value);
    return paragraphRow(label);
}

} // namespace

// ---- CheckRiskComponentView ----

CheckRiskComponentView::CheckRiskComponentView(DocumentController& document, QWidget* parent)
    : QWidget(parent), model_(new CaseCheckModel(document, this))
{
    setObjectName(QStringLiteral("caseCheckPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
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
    column_->setSpacing(0);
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
    if (c.empty)
        return;
    auto* help = new HelpText(QString(), c.description);
    help->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // it would take the row's room
    column_->addWidget(piecesRow({textLabel(c.lead), new FormattedSymbolView(c.symbol, 1), help,
                                  textLabel(c.dash), textLabel(c.share), textLabel(c.of), new FormattedSymbolView(c.r1Symbol, 2)}));
    column_->addWidget(piecesRow({textLabel(c.improve)}));
    for (const CaseCheckParamRow& p : c.params) {
        std::vector<QWidget*> pieces{textLabel(p.title), new FormattedSymbolView(p.symbol, p.symbolStyle)};
        if (!p.formText.isEmpty())
            pieces.push_back(textLabel(p.formText));
        column_->addWidget(piecesRow(pieces));
    }
}

// ---- CaseComparisonView ----

CaseComparisonView::CaseComparisonView(DocumentController& document, QWidget* parent)
    : QWidget(parent), model_(new CaseComparisonModel(document, this))
{
    setObjectName(QStringLiteral("caseComparisonView"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* refreshWhenShown = new ShownRefresh(this, [this] { refresh(); });
    connect(model_, &CaseComparisonModel::changed, refreshWhenShown, &ShownRefresh::request);
    refresh();
}

QList<QLabel*> CaseComparisonView::badges() const
{
    return findChildren<QLabel*>(QStringLiteral("badge"));
}

QStringList CaseComparisonView::shownLines() const
{
    return linesOf(this);
}

void CaseComparisonView::refresh()
{
    clearLayout(column_);
    constexpr int gap = 8;
    for (const ComparisonBlock& block : model_->blocks()) {
        column_->addSpacing(gap);
        column_->addWidget(sunkenLine());

        QLabel* title = textLabel(block.title);
        title->setFont(styled(title->font(), false, false, true, 1.7));
        QLabel* badge = textLabel(block.badge.text);
        badge->setObjectName(QStringLiteral("badge"));
        badge->setProperty("acceptable", block.badge.acceptable);
        const QString background = block.badge.acceptable ? QStringLiteral("rgb(0,128,0)") : QStringLiteral("rgb(255,59,48)");
        badge->setStyleSheet(QStringLiteral("QLabel#badge { background: %1; color: white; }").arg(background));
        auto* badgeBox = new QWidget;
        auto* badgePad = new QHBoxLayout(badgeBox);
        badgePad->setContentsMargins(5, 5, 5, 5);
        badgePad->addWidget(badge);
        column_->addWidget(piecesRow({title, badgeBox}, 6));

        column_->addSpacing(gap);
        for (const auto& [name, value] : block.generalRows)
            column_->addWidget(valueRow(name, value, false));
        column_->addSpacing(gap);
        const auto addGroups = [&](const std::vector<ComparisonGroup>& groups) {
            for (const ComparisonGroup& group : groups) {
                QLabel* heading = wrappingLabel(group.heading);
                heading->setFont(styled(heading->font(), true, false, true));
                heading->setContentsMargins(0, 5, 0, 0);
                column_->addWidget(paragraphRow(heading));
                for (const auto& [name, value] : group.rows)
                    column_->addWidget(valueRow(name, value, true));
            }
        };
        addGroups(block.lineGroups);
        column_->addSpacing(gap);
        addGroups(block.zoneGroups);
    }
    fitRows();
}

void CaseComparisonView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitRows();
}

void CaseComparisonView::fitRows()
{
    // The page lays the view out by its size hint, which knows nothing of the lines a text wraps
    // into at the width it is given; every paragraph row spans the view.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->wordWrap())
            label->setMinimumHeight(label->heightForWidth(width()));
}

} // namespace tavix
