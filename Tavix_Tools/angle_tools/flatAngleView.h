#pragma once
// The page of the protection-angle tool for a rod on the edge of a flat roof: the tool's 3D scene
// with three translucent panels over it (top bar with class, rod height and both protection
// angles; the protected radii of both cones at the right; the boxes, the building and the distance
// at the left). Values of the cone measured from the roof are cyan, of the cone measured from the
// ground purple. Every edit is followed by the model's setBoxDistance(). Pictures are written as
// JPEG.

#include "angle_tools/angleFlatSceneObjects.h"
#include "angle_tools/angleToolPageBase.h"

class QLabel;

namespace tavix {

class FlatAngleView : public AngleToolPageBase {
    Q_OBJECT
public:
    // Takes the model over; without one the page makes a model of its own.
    explicit FlatAngleView(AngleFlatSceneObjects* model = nullptr, QWidget* parent = nullptr);

    AngleFlatSceneObjects& model() const { return *model_; }
    // Row "angle.0": cone 1, cone 2; row "angle.H": cone 1, cone 2; then the needed radius.
    const std::vector<QLabel*>& radiusLabels() const { return radii_; }
    // steppers(): box length, width, height; building length, width, height; distance.

    // Asks the model to recompute: setBoxDistance().
    void updateModel() override;

protected:
    void refresh() override;

private:
    AngleFlatSceneObjects* model_;
    std::vector<QLabel*> radii_;
};

// The page of sidebar tag 52, with a new model.
QWidget* makeFlatAngleView(QWidget* parent = nullptr);

} // namespace tavix
