/*
 * Builds the page's widgets over a SettingRiskModel it owns and keeps them in step with it. The
 * constructor lays out four loss-type groups (a switch plus a number field each), a divider, the
 * case list with its plus and minus buttons, and the description beneath. Switch toggles, list
 * selection and the model's changed signal all end in refresh(), which rewrites titles, switch
 * states, list labels, selection and button states from the model. resizeEvent stacks the two
 * columns when the page is too narrow to hold them side by side.
 */
#include "risk_forms/settingRiskView.h"

#include "document/lpsDoc.h"
#include "forms/formDoubleParam.h"
#include "forms/helpText.h"
#include "forms/lockedLook.h"
#include "forms/separator.h"
#include "risk_forms/formGroupBox.h"
#include "risk_forms/riskFormRules.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavix {

namespace {

// A button that shows only a symbol: a plus or a minus drawn as text, which every font has.
QToolButton* symbolButton(const QString& name, const QString& symbol, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(symbol);
    QFont f = b->font();
    f.setBold(true);
    // Scaled from the button's own font, so a 9-point font becomes 11.7 points; the fixed size
    // keeps plus and minus equally wide whatever the glyphs measure.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    b->setFont(f);
    b->setFixedSize(28, 24);
    return b;
}

} // namespace

SettingRiskView::SettingRiskView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
    , model_(new SettingRiskModel(document, this))
{
    setObjectName(QStringLiteral("settingRiskView"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    top_ = new QBoxLayout(QBoxLayout::LeftToRight);
    top_->setSpacing(0);
    top_->setAlignment(Qt::AlignTop);
    page->addLayout(top_);

    // The tolerable risks.
    risks_ = new QVBoxLayout();
    risks_->setContentsMargins(10, 10, 10, 10);
    risks_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Groups follow allRiskLosses in order, so index i of groups_, switches_, switchLabels_ and
    // fields_ belongs to one loss type, as riskGroup(i) and the other accessors assume.
    for (int i = 0; i < 4; ++i) {
        const RiskLoses loss = allRiskLosses[i];
        auto* group = new FormGroupBox(QString(), this);
        group->setObjectName(QStringLiteral("riskGroup%1").arg(i + 1));
        auto* row = new QHBoxLayout();
        switches_[i] = new QCheckBox(group->content());
        switchLabels_[i] = new HelpText(QString(), QString(), group->content());
        row->addWidget(switches_[i]);
        row->addWidget(switchLabels_[i]);
        row->addStretch();
        group->column()->addLayout(row);
        // The field is bound to the basic case's parameter through the model's accessor, so it
        // edits the basic case whichever row the list selects.
        fields_[i] = new FormDoubleParam(document, QString(), model_->tolerableRisk(loss), model_->basicCase(),
                                         SettingRiskModel::tolerableDigits, false, Qt::Vertical, group->content());
        group->column()->addWidget(fields_[i]);
        risks_->addWidget(group);
        groups_[i] = group;
        showLockedValuesReadable(group);
        connect(switches_[i], &QCheckBox::toggled, this, [this, loss](bool on) {
            model_->setAssessed(loss, on);
            // The model may keep the switch as it was (the risk to life stays assessed).
            refresh();
        });
    }
    risks_->addStretch();
    top_->addLayout(risks_);
    divider_ = sunkenLine(QFrame::VLine, this);
    top_->addWidget(divider_);

    // The case list.
    casesFrame_ = new QVBoxLayout();
    casesFrame_->setContentsMargins(10, 10, 10, 10);
    cases_ = new FormGroupBox(model_->casesTitle(), this);
    cases_->setObjectName(QStringLiteral("casesGroup"));
    list_ = new QListWidget(cases_->content());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMinimumWidth(220);
    cases_->column()->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    plus_ = symbolButton(QStringLiteral("plus"), QStringLiteral("+"), cases_->content());
    minus_ = symbolButton(QStringLiteral("minus"), QStringLiteral("−"), cases_->content());
    buttons->addWidget(plus_);
    buttons->addWidget(minus_);
    cases_->column()->addLayout(buttons);
    casesFrame_->addWidget(cases_);
    // Stretch factor 1 gives any spare width to the case column; the risk column keeps its
    // minimum.
    top_->addLayout(casesFrame_, 1);

    page->addWidget(sunkenLine(QFrame::HLine, this));
    description_ = new QLabel(model_->description(), this);
    description_->setTextFormat(Qt::PlainText);
    description_->setAlignment(Qt::AlignCenter);
    description_->setWordWrap(true);
    description_->setContentsMargins(10, 10, 10, 10);
    page->addWidget(description_);
    page->addStretch();

    connect(list_, &QListWidget::itemSelectionChanged, this, &SettingRiskView::listSelectionChanged);
    connect(plus_, &QToolButton::clicked, model_, &SettingRiskModel::add);
    connect(minus_, &QToolButton::clicked, model_, &SettingRiskModel::remove);
    connect(model_, &SettingRiskModel::changed, this, &SettingRiskView::refresh);
    // Fills the list, switches and buttons before the page is first shown.
    refresh();
}

QSize SettingRiskView::minimumSizeHint() const
{
    // For example, with a 300-pixel risk column and a 240-pixel case column this returns a width
    // of 300, because narrower pages stack the columns.
    const int width = std::max(risks_->minimumSize().width(), casesFrame_->minimumSize().width());
    return QSize(width, QWidget::minimumSizeHint().height());
}

void SettingRiskView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // For example, widths of 300 + 2 + 240 give 542, so a width of 541 stacks the case list under
    // the risks.
    const int sideBySide = risks_->minimumSize().width() + divider_->sizeHint().width()
                           + casesFrame_->minimumSize().width();
    const auto direction = width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Only a change of direction relays the page; the divider turns horizontal so it still
    // separates the stacked columns.
    if (top_->direction() != direction) {
        top_->setDirection(direction);
        divider_->setFrameShape(direction == QBoxLayout::LeftToRight ? QFrame::VLine : QFrame::HLine);
        updateGeometry();
    }
}

QGroupBox* SettingRiskView::riskGroup(int i) const
{
    return groups_[i];
}

QGroupBox* SettingRiskView::casesGroup() const
{
    return cases_;
}

void SettingRiskView::listSelectionChanged()
{
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    // The list allows single selection only, so at most one item is chosen and its row is the case
    // position.
    model_->select(chosen.isEmpty() ? std::nullopt : std::optional<int>(list_->row(chosen.front())));
    // An empty selection goes back to the basic case at once.
    refresh();
}

void SettingRiskView::refresh()
{
    const bool locked = model_->tolerableRisksLocked();
    for (int i = 0; i < 4; ++i) {
        const RiskLoses loss = allRiskLosses[i];
        groups_[i]->setTitle(model_->riskGroupTitle(loss));
        groups_[i]->setEnabled(!locked);
        switchLabels_[i]->setTexts(model_->riskSwitchText(loss), model_->riskHelpText(loss));
        // Without the blocker, setChecked would emit toggled and call setAssessed again for a
        // value that only mirrors the model.
        const QSignalBlocker block(switches_[i]);
        switches_[i]->setChecked(model_->assessed(loss));
    }

    // Keeps the rebuild and reselection below from emitting itemSelectionChanged, which would call
    // select() and refresh() again partway through.
    const QSignalBlocker block(list_);
    const QStringList labels = model_->caseLabels();
    // Surplus rows are deleted from the end and existing items are relabelled, so a list of
    // unchanged length keeps its items.
    while (list_->count() > labels.size())
        delete list_->takeItem(list_->count() - 1);
    for (int i = 0; i < labels.size(); ++i) {
        if (i < list_->count())
            list_->item(i)->setText(labels[i]);
        else
            list_->addItem(labels[i]);
    }
    // A selection that is empty or past the list's end leaves no row selected.
    list_->clearSelection();
    if (const auto selected = model_->selectedCase(); selected && *selected < list_->count()) {
        list_->setCurrentRow(*selected, QItemSelectionModel::ClearAndSelect);
    }
    // The model decides both buttons, for instance whether the case count is below maxCases.
    plus_->setEnabled(model_->canAdd());
    minus_->setEnabled(model_->canRemove());
}

} // namespace tavix
