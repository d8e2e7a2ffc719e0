#pragma once
// The page of cases and tolerable risks: four groups with the switch and the tolerable value of
// each loss type, the list of cases with the buttons that add and remove a variant, and a short
// description. A thin widget over SettingRiskModel.

#include "risk_forms/settingRiskModel.h"

#include <QWidget>
#include <array>

class QBoxLayout;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace tavix {

class FormDoubleParam;
class FormGroupBox;
class HelpText;

class SettingRiskView : public QWidget {
    Q_OBJECT
public:
    explicit SettingRiskView(DocumentController& document, QWidget* parent = nullptr);

    SettingRiskModel* model() const { return model_; }
    // By loss type, L1 .. L4.
    QGroupBox* riskGroup(int i) const;
    QCheckBox* riskSwitch(int i) const { return switches_[i]; }
    HelpText* riskSwitchLabel(int i) const { return switchLabels_[i]; }
    FormDoubleParam* riskField(int i) const { return fields_[i]; }
    QGroupBox* casesGroup() const;
    QListWidget* caseList() const { return list_; }
    QToolButton* plusButton() const { return plus_; }
    QToolButton* minusButton() const { return minus_; }
    QLabel* descriptionLabel() const { return description_; }
    void refresh();
    // As narrow as the wider of the two columns: the case list goes under the risks where the
    // page is too narrow for both side by side.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void listSelectionChanged();

    SettingRiskModel* model_;
    std::array<FormGroupBox*, 4> groups_{};
    std::array<QCheckBox*, 4> switches_{};
    std::array<HelpText*, 4> switchLabels_{};
    std::array<FormDoubleParam*, 4> fields_{};
    FormGroupBox* cases_;
    QListWidget* list_;
    QToolButton* plus_;
    QToolButton* minus_;
    QLabel* description_;
    QBoxLayout* top_;
    QBoxLayout* risks_;
    QBoxLayout* casesFrame_;
    QFrame* divider_;
};

} // namespace tavix
