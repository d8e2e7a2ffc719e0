#pragma once
// The parameter panel of the zone selected on the zone editor: the zone's name, its kind, its risk
// factors, its shielding and internal lines, and the tabs of its losses.

#include "zones_lines/zonePanelModel.h"

#include <QWidget>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;

namespace tavix {

class FormDoubleParam;
class FormPickerView;

// The loss tabs of the selected zone: L1 always, L2 to L4 while the case assesses R2 to R4.
class ZoneLossTabs : public QWidget {
    Q_OBJECT
public:
    ZoneLossTabs(ZonePanelModel* model, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    // The labels of the tabs shown, in order.
    QStringList shownTabs() const;
    // The control of a value of the zone (nz, tz, LoL1, ...), by the lock rules' name.
    QWidget* control(ZonePanelModel::Control which) const;
    QList<QLabel*> unitLabels() const { return units_; }
    QList<QLabel*> currencyLabels() const { return currencies_; }
    void refresh();

private:
    ZonePanelModel* model_;
    QTabWidget* tabs_;
    std::map<ZonePanelModel::Control, QWidget*> controls_;
    QList<QLabel*> units_;
    QList<QLabel*> currencies_;
};

// The parameter panel of the selected zone.
class ZoneParamPanel : public QWidget {
    Q_OBJECT
public:
    ZoneParamPanel(ZonePanelModel* model, QWidget* parent = nullptr);

    ZonePanelModel* model() const { return model_; }
    QLabel* titleLabel() const { return title_; }
    // The content under the title; hidden while no zone is selected.
    QWidget* content() const { return content_; }
    QLineEdit* nameField() const { return name_; }
    QCheckBox* lpz0Switch() const { return lpz0_; }
    QGroupBox* shieldingBox() const { return shielding_; }
    QGroupBox* internalLinesBox() const { return internalLines_; }
    QTabWidget* lineTabs() const { return lineTabs_; }
    // The controls of the zone's values by the lock rules' name (the name field, the pickers, the
    // switch; for InternalLines the tab view).
    QWidget* control(ZonePanelModel::Control which) const;
    // The PSPD and KS3 pickers on the tab of line `line`.
    FormPickerView* pspdPicker(int line) const;
    FormPickerView* ks3Picker(int line) const;
    ZoneLossTabs* lossTabs() const { return loss_; }
    void refresh();

private:
    void build();
    FormPickerView* picker(const RiskParamPtr& (RiskZone::*getter)() const, void (RiskZone::*setter)(RiskParamPtr),
                           const QString& label = {});
    void fitLineTabs(int count);

    ZonePanelModel* model_;
    QLabel* title_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    QLineEdit* name_ = nullptr;
    QCheckBox* lpz0_ = nullptr;
    QGroupBox* shielding_ = nullptr;
    QGroupBox* internalLines_ = nullptr;
    QTabWidget* lineTabs_ = nullptr;
    QList<FormPickerView*> pspd_;
    QList<FormPickerView*> ks3_;
    std::map<ZonePanelModel::Control, QWidget*> controls_;
    ZoneLossTabs* loss_ = nullptr;
};

} // namespace tavix
