#pragma once
// The reference page of the four LPS classes: the class data, the protection angle of a rod and
// the minimum earth-electrode lengths for typed values, and the two charts beside them. A thin
// widget over LpsClassTableModel.

#include "forms/numberLineEdit.h"
#include "lps_classes/lpsClassTableModel.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tavix {

class LpsChartView;

class LpsClassTableView : public QWidget {
    Q_OBJECT
public:
    explicit LpsClassTableView(QWidget* parent = nullptr);

    LpsClassTableModel* model() const { return model_; }
    void refresh();

    QLabel* titleLabel() const { return title_; }
    QGroupBox* classBox() const { return classBox_; }
    QGroupBox* calcBox() const { return calcBox_; }
    QComboBox* classPicker() const { return classPicker_; }
    QLabel* classNameLabel() const { return className_; }
    QLabel* sphereLabel() const { return sphere_; }
    QLabel* maxRodLabel() const { return maxRod_; }
    QLabel* meshLabel() const { return mesh_; }
    QLabel* distanceLabel() const { return distance_; }
    QLabel* currentLabel() const { return current_; }
    QLineEdit* rodHeightField() const { return rodHeight_; }
    QLabel* angleLabel() const { return angle_; }
    QLineEdit* roField() const { return ro_; }
    QLabel* deepHLabel() const { return deepH_; }
    QLabel* deepVLabel() const { return deepV_; }
    LpsChartView* angleChart() const { return angleChart_; }
    LpsChartView* earthChart() const { return earthChart_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    LpsClassTableModel* model_;
    QLabel* title_;
    QGroupBox* classBox_;
    QGroupBox* calcBox_;
    QLabel* classCaption_;
    QComboBox* classPicker_;
    QLabel* className_;
    QLabel* sphereCaption_;
    QLabel* sphere_;
    QLabel* maxRodCaption_;
    QLabel* maxRod_;
    QLabel* meshCaption_;
    QLabel* mesh_;
    QLabel* distanceCaption_;
    QLabel* distance_;
    QLabel* currentCaption_;
    QLabel* current_;
    QLabel* rodHeightCaption_;
    NumberLineEdit* rodHeight_;
    QLabel* angle_;
    QLabel* roCaption_;
    NumberLineEdit* ro_;
    QLabel* deepHCaption_;
    QLabel* deepH_;
    QLabel* deepVCaption_;
    QLabel* deepV_;
    LpsChartView* angleChart_;
    LpsChartView* earthChart_;
};

// The page of sidebar tag 100: a new class page with a fresh model.
QWidget* makeLpsClassTablePage(QWidget* parent);

} // namespace tavix
