/*
 * Shows the dialog of the selected line and builds its form lazily. The constructor makes only the
 * titled column and an empty content widget. refresh() runs on every changed() of the model; it
 * builds the form the first time the model has a line, then only updates the title, the name and
 * the enabled states. Each control is kept in controls_ under its Control key for control() and
 * enableAsAllowed(). The AdjacentStructure key holds the wrapper widget around both the dimension
 * panel and the CDJ picker.
 */
#include "zones_lines/comDialogView.h"

#include "document/uaDocState.h"
#include "forms/dimensionView.h"
#include "forms/formDoubleParam.h"
#include "forms/formPickerView.h"
#include "forms/lockedLook.h"
#include "forms/nameLineEdit.h"
#include "platform/localization.h"
#include "risk_model/riskLine.h"
#include "zones_lines/listEditorFrame.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavix {

using Control = LineDialogModel::Control;

ComDialogView::ComDialogView(LineDialogModel* model, BuildingAccessor building, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , building_(std::move(building))
{
    const TitledColumn column = makeTitledColumn(this, QStringLiteral("lineTitleBox"), 1.6);
    title_ = column.title;
    content_ = new QWidget(column.box);
    column.column->addWidget(content_);
    showLockedValuesReadable(this);
    // The connection is made before the first refresh(), so a line that is already selected builds
    // the form at once.
    connect(model_, &LineDialogModel::changed, this, &ComDialogView::refresh);
    refresh();
}

void ComDialogView::build()
{
    const CaseAccessor rsk = model_->caseAccessor();
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(localizedString("text.name")));
    name_ = nameLineEdit();
    name_->setPlaceholderText(localizedString("text.name"));
    layout->addWidget(name_);
    // From here on name_ is non-null, which is how refresh() knows the form exists and never
    // builds it twice.
    controls_[Control::Name] = name_;
    // textEdited fires only on user typing, not on setText, so refresh() setting the shown name
    // does not write it back to the model.
    connect(name_, &QLineEdit::textEdited, model_, &LineDialogModel::setName);

    const RiskLine* line = model_->line();
    // The title is read once, from the line present at build time; build() runs only when a line
    // exists, and the empty-title branch merely guards the call.
    length_ = new FormDoubleParam(model_->document(), line ? line->LL()->title() : QString(),
                                  model_->lineParam(&RiskLine::LL, &RiskLine::setLL), rsk, 0);
    controls_[Control::LL] = length_;
    layout->addWidget(length_);

    auto* divider = new QFrame();
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);

    auto* detail = new QGroupBox(localizedString("riskForm.lineDetail"));
    auto* detailLayout = new QVBoxLayout(detail);
    using Getter = const RiskParamPtr& (RiskLine::*)() const;
    using Setter = void (RiskLine::*)(RiskParamPtr);
    // Each row pairs a Control key with the line's getter and setter; the pickers are made in this
    // order and keyed by it.
    const std::tuple<Control, Getter, Setter> rows[] = {{Control::Ct, &RiskLine::Ct, &RiskLine::setCt},
                                                        {Control::Ci, &RiskLine::Ci, &RiskLine::setCi},
                                                        {Control::Cldx, &RiskLine::Cldx, &RiskLine::setCldx},
                                                        {Control::Clix, &RiskLine::Clix, &RiskLine::setClix},
                                                        {Control::LRs, &RiskLine::LRs, &RiskLine::setLRs},
                                                        {Control::Uw, &RiskLine::Uw, &RiskLine::setUw}};
    for (const auto& [which, get, set] : rows) {
        auto* p = new FormPickerView(model_->document(), model_->lineParam(get, set), rsk);
        controls_[which] = p;
        detailLayout->addWidget(p);
    }
    layout->addWidget(detail);

    // The adjacent structure and its location factor are one locked group.
    auto* adjacent = new QWidget();
    auto* adjacentLayout = new QVBoxLayout(adjacent);
    // The margin of 3 lies around the panel; the panel's own margins keep room for its title.
    adjacentLayout->setContentsMargins(3, 3, 3, 3);
    // adjacent_ and cdj_ live inside the adjacent wrapper, so whatever the lock rules do to the
    // wrapper's enabled state reaches both through Qt's parent-child propagation.
    adjacent_ = new DimensionView(model_->document(), textKey("riskForm.djBuilding"), true, rsk, building_,
                                  model_->adjacentStructure());
    cdj_ = new FormPickerView(model_->document(), model_->cdj(), rsk);
    adjacentLayout->addWidget(adjacent_);
    adjacentLayout->addWidget(cdj_);
    controls_[Control::AdjacentStructure] = adjacent;
    layout->addWidget(adjacent);
}

QWidget* ComDialogView::control(Control which) const
{
    return controlIn(controls_, which);
}

void ComDialogView::refresh()
{
    const bool hasLine = model_->line() != nullptr;
    title_->setText(model_->title());
    // The controls take their symbols from the line's values when they are made, so they are made
    // once a line is there.
    if (hasLine && !name_)
        build();
    // Without a line the form is hidden and the method stops here, so showName() and
    // enableAsAllowed() only ever see built controls.
    content_->setVisible(hasLine);
    if (!hasLine)
        return;
    showName(name_, model_->title());
    // The controls follow their own fields, and the line they show, by themselves.
    enableAsAllowed(controls_, *model_);
}

} // namespace tavix
