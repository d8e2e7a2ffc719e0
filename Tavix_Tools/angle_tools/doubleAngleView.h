#pragma once
// The page of the protection-angle tool for one or two free-standing rods beside a box: the tool's
// 3D scene with three translucent panels over it (top bar with class, rod height and protection
// angle; the protected radii at the right; the box and its distance at the left). The page keeps
// no values: it shows the model and sends every edit to it. Pictures are written as TIFF.

#include "angle_tools/angleSceneObjects.h"
#include "angle_tools/angleToolPageBase.h"

class QLabel;

namespace tavix {

class DoubleAngleView : public AngleToolPageBase {
    Q_OBJECT
public:
    // Takes the model over; without one the page makes a one-rod model of its own.
    explicit DoubleAngleView(AngleSceneObjects* model = nullptr, QWidget* parent = nullptr);

    AngleSceneObjects& model() const { return *model_; }
    QLabel* bottomRadiusLabel() const { return bottom_; }
    QLabel* heightRadiusLabel() const { return height_; }
    QLabel* maxRadiusLabel() const { return max_; }
    // steppers(): box length, width, height and distance.

    // Asks the model to recompute after a change of class or rod height: setRodHeight().
    void updateModel() override;

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    AngleSceneObjects* model_;
    QLabel* bottom_;
    QLabel* height_;
    QLabel* max_;
    bool shownOnce_ = false;
};

// The page of sidebar tags 50 (one rod) and 51 (two rods), with a new model.
QWidget* makeDoubleAngleView(int rodNumber, QWidget* parent = nullptr);

} // namespace tavix
