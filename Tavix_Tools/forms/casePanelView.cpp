/*
 * Builds the selector once, then on each model change reconciles its exclusive tool buttons with
 * the model's labels, growing or shrinking the row, checking the current case with group signals
 * blocked and pointing focus at its button. A click reaches the model through the button's group
 * id, which equals its index.
 */
#include "forms/casePanelView.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QToolButton>

namespace tavix {

CasePanelView::CasePanelView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
{
    model_ = new CasePanelModel(document, this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(this);
    row->addWidget(box_);
    segmentRow_ = new QHBoxLayout(box_);
    segmentRow_->setSpacing(0);
    segmentRow_->addStretch(); // the segments lie side by side, the box's spare width after them
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idClicked, model_, &CasePanelModel::choose);
    connect(model_, &CasePanelModel::changed, this, &CasePanelView::refresh);
    refresh();
}

QList<QAbstractButton*> CasePanelView::segments() const
{
    return group_->buttons();
}

void CasePanelView::refresh()
{
    box_->setTitle(model_->title());
    const QStringList labels = model_->labels();
    QList<QAbstractButton*> buttons = group_->buttons();
    // Surplus buttons go from the end, so every remaining button keeps an id equal to its index.
    while (buttons.size() > labels.size()) {
        QAbstractButton* b = buttons.takeLast();
        group_->removeButton(b);
        delete b;
    }
    while (buttons.size() < labels.size()) {
        auto* b = new QToolButton(box_);
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        group_->addButton(b, int(buttons.size()));
        // Inserting at the current count keeps each new segment before the trailing stretch.
        segmentRow_->insertWidget(int(buttons.size()), b);
        buttons << b;
    }
    const QSignalBlocker block(group_);
    for (int i = 0; i < labels.size(); ++i) {
        buttons[i]->setText(labels[i]);
        buttons[i]->setChecked(i == model_->currentCase());
    }
    // The focus given to the selector goes to the chosen case's button.
    const int current = model_->currentCase();
    // An out-of-range current case clears the focus proxy rather than indexing past the list.
    setFocusProxy(current >= 0 && current < buttons.size() ? buttons[current] : nullptr);
}

} // namespace tavix
