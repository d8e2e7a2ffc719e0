/*
 * Builds the zone editor's parameter panel from a ZonePanelModel and keeps it in step with that
 * model. ZoneParamPanel waits for the first selected zone, then builds its boxes, pickers, line
 * tabs and a ZoneLossTabs once. On each change of the model it hides or shows them, refreshes the
 * name, the LPZ 0 switch and the line tabs, and applies the lock rules through enableAsAllowed.
 * Each control reaches the zone through the model's bindings, so the widgets outlive switches of
 * zone and case. Both classes map the lock rules' Control to the widget it governs.
 */
#include "zones_lines/zoneParamPanel.h"

#include "forms/formDoubleParam.h"
#include "forms/formPickerView.h"
#include "forms/lockedLook.h"
#include "forms/nameLineEdit.h"
#include "platform/localization.h"
#include "risk_model/riskZone.h"
#include "risk_model/valueUnit.h"
#include "zones_lines/listEditorFrame.h"

#include <QCheckBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavix {

using Control = ZonePanelModel::Control;

namespace {

// Makes a titled box with a vertical layout; addRow and the callers rely on that layout being a
// QVBoxLayout.
QGroupBox* groupBox(const char* titleKey, QWidget* parent)
{
    auto* box = new QGroupBox(localizedString(titleKey), parent);
    new QVBoxLayout(box);
    return box;
}

void addRow(QGroupBox* box, QLayout* row)
{
    static_cast<QVBoxLayout*>(box->layout())->addLayout(row);
}

} // namespace

// ---- ZoneLossTabs ----

ZoneLossTabs::ZoneLossTabs(ZonePanelModel* model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
{
    // The four loss pages are built once, in the order L1, L2, L3, L4; refresh maps tab index i to
    // that order, so pages may be hidden but never reordered or removed.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);
    const CaseAccessor rsk = model_->caseAccessor();
    // Each helper registers the new control under its Control in controls_ so control() and the
    // lock rules can find it; the binding goes through zoneParam, so it reaches whichever zone is
    // selected.
    auto field = [&](Control which, const RiskParamPtr& (RiskZone::*get)() const, void (RiskZone::*set)(RiskParamPtr),
                     int digits) {
        auto* f = new FormDoubleParam(model_->document(), QString(), model_->zoneParam(get, set), rsk, digits);
        controls_[which] = f;
        return f;
    };
    auto picker = [&](Control which, const RiskParamPtr& (RiskZone::*get)() const,
                      void (RiskZone::*set)(RiskParamPtr)) {
        auto* p = new FormPickerView(model_->document(), model_->zoneParam(get, set), rsk);
        controls_[which] = p;
        return p;
    };

    auto* l1 = new QWidget();
    auto* l1Layout = new QVBoxLayout(l1);
    auto* persons = new QHBoxLayout();
    persons->addWidget(field(Control::nz, &RiskZone::nz, &RiskZone::setNz, 6));
    persons->addWidget(field(Control::tz, &RiskZone::tz, &RiskZone::setTz, 6));
    l1Layout->addLayout(persons);
    l1Layout->addWidget(picker(Control::LoL1, &RiskZone::LoL1, &RiskZone::setLoL1));
    l1Layout->addStretch();

    auto* l2 = new QWidget();
    auto* l2Layout = new QVBoxLayout(l2);
    l2Layout->addWidget(field(Control::nzL2, &RiskZone::nzL2, &RiskZone::setNzL2, 0));
    l2Layout->addWidget(picker(Control::LfL2, &RiskZone::LfL2, &RiskZone::setLfL2));
    l2Layout->addWidget(picker(Control::LoL2, &RiskZone::LoL2, &RiskZone::setLoL2));
    l2Layout->addStretch();

    auto* l3 = new QWidget();
    auto* l3Layout = new QVBoxLayout(l3);
    l3Layout->addWidget(field(Control::cz, &RiskZone::cz, &RiskZone::setCz, 3));
    l3Layout->addStretch();

    auto* l4 = new QWidget();
    // The L4 page itself is registered under L4Values, so control(L4Values) returns the page, and
    // the four value fields below have no entry of their own.
    controls_[Control::L4Values] = l4;
    auto* l4Layout = new QVBoxLayout(l4);
    using Getter = const RiskParamPtr& (RiskZone::*)() const;
    using Setter = void (RiskZone::*)(RiskParamPtr);
    // Each of ca, cb, cc and cs gets a row of its field, a unit label and a currency label, so
    // units_ and currencies_ hold four labels each, filled by refresh.
    const std::pair<Getter, Setter> values[] = {{&RiskZone::ca, &RiskZone::setCa},
                                                {&RiskZone::cb, &RiskZone::setCb},
                                                {&RiskZone::cc, &RiskZone::setCc},
                                                {&RiskZone::cs, &RiskZone::setCs}};
    for (const auto& [get, set] : values) {
        auto* row = new QHBoxLayout();
        auto* f = new FormDoubleParam(model_->document(), QString(), model_->zoneParam(get, set), rsk, 3);
        auto* unit = new QLabel();
        auto* currency = new QLabel();
        units_ << unit;
        currencies_ << currency;
        row->addWidget(f, 1);
        row->addWidget(unit, 0, Qt::AlignBottom);
        row->addWidget(currency, 0, Qt::AlignBottom);
        l4Layout->addLayout(row);
    }
    l4Layout->addStretch();

    tabs_->addTab(l1, ZonePanelModel::lossTabLabel(RiskLoses::L1));
    tabs_->addTab(l2, ZonePanelModel::lossTabLabel(RiskLoses::L2));
    tabs_->addTab(l3, ZonePanelModel::lossTabLabel(RiskLoses::L3));
    tabs_->addTab(l4, ZonePanelModel::lossTabLabel(RiskLoses::L4));
    refresh();
}

// Hidden tabs keep their index and are skipped here; with L1 and L3 shown the list holds just
// those two labels.
QStringList ZoneLossTabs::shownTabs() const
{
    QStringList out;
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->isTabVisible(i))
            out << tabs_->tabText(i);
    return out;
}

QWidget* ZoneLossTabs::control(Control which) const
{
    return controlIn(controls_, which);
}

void ZoneLossTabs::refresh()
{
    const std::vector<RiskLoses> shown = model_->lossTabs();
    const RiskLoses order[] = {RiskLoses::L1, RiskLoses::L2, RiskLoses::L3, RiskLoses::L4};
    // Tab i holds order[i], as added in the constructor. With lossTabs() giving {L1, L3}, tabs 0
    // and 2 are shown and tabs 1 and 3 hidden; only tabs whose state differs are touched.
    for (int i = 0; i < 4; ++i) {
        const bool visible = std::find(shown.begin(), shown.end(), order[i]) != shown.end();
        if (tabs_->isTabVisible(i) != visible)
            tabs_->setTabVisible(i, visible);
    }
    enableAsAllowed(controls_, *model_);
    // Read at every refresh, as the system's locale may have changed.
    const ValueUnit unit = valueUnit();
    for (QLabel* label : units_)
        label->setText(unit.scale);
    for (QLabel* label : currencies_)
        label->setText(unit.currency);
}

// ---- ZoneParamPanel ----

ZoneParamPanel::ZoneParamPanel(ZonePanelModel* model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
{
    // The title label and the column come from makeTitledColumn; the content below them is made
    // later, in build(), once a zone exists.
    const TitledColumn column = makeTitledColumn(this, QStringLiteral("zoneTitleBox"), 2);
    column.page->setContentsMargins(5, 5, 5, 5);
    column_ = column.column;
    title_ = column.title;
    showLockedValuesReadable(this);
    // Every change the model reports runs refresh, which also builds the content on the first
    // selected zone.
    connect(model_, &ZonePanelModel::changed, this, &ZoneParamPanel::refresh);
    refresh();
}

// A picker made here binds through zoneParam, which looks up the selected zone on each read or
// write.
FormPickerView* ZoneParamPanel::picker(const RiskParamPtr& (RiskZone::*getter)() const,
                                       void (RiskZone::*setter)(RiskParamPtr), const QString& label)
{
    auto* p = new FormPickerView(model_->document(), model_->zoneParam(getter, setter), model_->caseAccessor(), false,
                                 label);
    return p;
}

void ZoneParamPanel::build()
{
    // Runs once, from refresh; content_ being set here is what keeps refresh from building again.
    content_ = new QWidget(this);
    auto* layout = new QVBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);

    // Box 1: the name.
    QGroupBox* box1 = groupBox(textKey("riskForm.buildingZone"), content_);
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(new QLabel(localizedString("text.name")));
    name_ = nameLineEdit();
    name_->setPlaceholderText(localizedString("text.name"));
    nameRow->addWidget(name_, 1);
    addRow(box1, nameRow);
    controls_[Control::Name] = name_;
    // textEdited fires only on the user's edits, not on setText, so showName in refresh does not
    // write the name back into the zone.
    connect(name_, &QLineEdit::textEdited, model_, &ZonePanelModel::setName);

    // Box 2: the kind of zone and LPZ 0.
    QGroupBox* box2 = groupBox(textKey("riskForm.buildingZone"), content_);
    auto* kindRow = new QHBoxLayout();
    FormPickerView* lf = picker(&RiskZone::LfL1, &RiskZone::setLfL1);
    lpz0_ = new QCheckBox(localizedString("riskForm.zoneLPZ0"));
    kindRow->addWidget(lf, 1);
    kindRow->addWidget(lpz0_, 0, Qt::AlignBottom);
    addRow(box2, kindRow);
    controls_[Control::LfL1] = lf;
    controls_[Control::LPZ0] = lpz0_;
    // clicked, unlike toggled, is not emitted by setChecked, so refresh can set the switch without
    // making an edit of it.
    connect(lpz0_, &QCheckBox::clicked, model_, &ZonePanelModel::setLPZ0);

    QGroupBox* box3 = groupBox(textKey("riskForm.resistivity"), content_);
    controls_[Control::rt] = picker(&RiskZone::rt, &RiskZone::setRt);
    box3->layout()->addWidget(controls_[Control::rt]);

    QGroupBox* box4 = groupBox(textKey("riskForm.fireDangerous"), content_);
    controls_[Control::rf] = picker(&RiskZone::rf, &RiskZone::setRf, localizedString("riskForm.fireRisk"));
    controls_[Control::rp] = picker(&RiskZone::rp, &RiskZone::setRp, localizedString("riskForm.fireProtection"));
    box4->layout()->addWidget(controls_[Control::rf]);
    box4->layout()->addWidget(controls_[Control::rp]);

    QGroupBox* box5 = groupBox(textKey("riskForm.shockRisk"), content_);
    controls_[Control::Pta] = picker(&RiskZone::Pta, &RiskZone::setPta, localizedString("riskForm.shockRisk1"));
    controls_[Control::Ptu] = picker(&RiskZone::Ptu, &RiskZone::setPtu, localizedString("riskForm.shockRisk2"));
    box5->layout()->addWidget(controls_[Control::Pta]);
    box5->layout()->addWidget(controls_[Control::Ptu]);

    QGroupBox* box6 = groupBox(textKey("riskForm.specialRisk"), content_);
    controls_[Control::hz] = picker(&RiskZone::hz, &RiskZone::setHz, localizedString("riskForm.hz"));
    box6->layout()->addWidget(controls_[Control::hz]);

    shielding_ = groupBox(textKey("riskForm.zoneShielding"), content_);
    controls_[Control::Ks2] = picker(&RiskZone::Ks2, &RiskZone::setKs2);
    shielding_->layout()->addWidget(controls_[Control::Ks2]);

    internalLines_ = groupBox(textKey("riskForm.internalLines"), content_);
    lineTabs_ = new QTabWidget();
    internalLines_->layout()->addWidget(lineTabs_);
    // The whole tab view is governed by the InternalLines rule; the PSPD and KS3 pickers on its
    // pages are not registered separately.
    controls_[Control::InternalLines] = lineTabs_;

    loss_ = new ZoneLossTabs(model_, content_);

    // The boxes go first, then the shielding and internal-lines groups that refresh hides for an
    // LPZ 0 zone, then the loss tabs.
    for (QWidget* box : {static_cast<QWidget*>(box1), static_cast<QWidget*>(box2), static_cast<QWidget*>(box3),
                         static_cast<QWidget*>(box4), static_cast<QWidget*>(box5), static_cast<QWidget*>(box6)})
        layout->addWidget(box);
    layout->addWidget(shielding_);
    layout->addWidget(internalLines_);
    layout->addWidget(loss_);
    column_->addWidget(content_);
}

// Grows the line tabs to `count` and never deletes any: the pickers of tab i bind to entry i of
// whichever zone is selected, so they stay usable across zones and cases. With five tabs and count
// 3, tabs 3 and 4 are hidden; with count 6, one tab is added and all six are shown. Tab texts are
// left to refresh.
void ZoneParamPanel::fitLineTabs(int count)
{
    while (lineTabs_->count() < count) {
        const int line = lineTabs_->count();
        auto* page = new QWidget();
        auto* layout = new QVBoxLayout(page);
        auto* pspd = new FormPickerView(model_->document(), model_->pspd(line), model_->caseAccessor());
        auto* ks3 = new FormPickerView(model_->document(), model_->ks3(line), model_->caseAccessor());
        pspd->setContentsMargins(5, 5, 5, 5);
        ks3->setContentsMargins(5, 5, 5, 5);
        layout->addWidget(pspd);
        layout->addWidget(ks3);
        layout->addStretch();
        pspd_ << pspd;
        ks3_ << ks3;
        lineTabs_->addTab(page, QString());
    }
    for (int i = 0; i < lineTabs_->count(); ++i)
        if (lineTabs_->isTabVisible(i) != (i < count))
            lineTabs_->setTabVisible(i, i < count);
}

QWidget* ZoneParamPanel::control(Control which) const
{
    // Looks in the panel's own map first, then in the loss tabs; before build() runs the map is
    // empty and loss_ is null, so every control gives nullptr.
    const auto it = controls_.find(which);
    if (it != controls_.end())
        return it->second;
    return loss_ ? loss_->control(which) : nullptr;
}

FormPickerView* ZoneParamPanel::pspdPicker(int line) const
{
    // Pickers of hidden tabs are still returned; only indexes outside the tabs ever made give
    // nullptr.
    return line >= 0 && line < pspd_.size() ? pspd_[line] : nullptr;
}

FormPickerView* ZoneParamPanel::ks3Picker(int line) const
{
    return line >= 0 && line < ks3_.size() ? ks3_[line] : nullptr;
}

void ZoneParamPanel::refresh()
{
    const bool hasZone = model_->zone() != nullptr;
    title_->setText(model_->title());
    // The pickers take their symbols from the zone's values when they are made, so the controls
    // are made once a zone is there.
    if (hasZone && !content_)
        build();
    // Until a zone has first been selected there is nothing to show or hide.
    if (!content_)
        return;
    content_->setVisible(hasZone);
    if (!hasZone)
        return;
    showName(name_, model_->title());
    {
        // Blocks the switch's signals while it is set, so nothing listening takes the model's own
        // value for an edit.
        const QSignalBlocker block(lpz0_);
        lpz0_->setChecked(model_->isLPZ0());
    }
    shielding_->setVisible(model_->showsShielding());
    // Both groups follow one rule: shown only for a selected zone outside LPZ 0.
    internalLines_->setVisible(model_->showsShielding());
    const QStringList lines = model_->lineTabs();
    // Runs before the texts are set, so tabs 0 to size-1 exist; a tab's text is written only where
    // the line's name differs from it.
    fitLineTabs(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        if (lineTabs_->tabText(i) != lines[i])
            lineTabs_->setTabText(i, lines[i]);
    // The controls follow their own fields, and the zone they show, by themselves.
    enableAsAllowed(controls_, *model_);
    // The loss tabs do not listen to the model themselves, so the panel refreshes them last.
    loss_->refresh();
}

} // namespace tavix
