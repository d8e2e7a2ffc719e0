#pragma once
// The page of the protection-angle tool for a rod on the edge of a flat roof: the tool's 3D scene
// with three translucent panels over it (top bar with class, rod height and both protection
// angles; the protected radii of both cones at the right; the boxes, the building and the distance
// at the left). Values of the cone measured from the roof are cyan, of the cone measured from the
// ground purple. Every edit is followed by the model's setBoxDistance().

#include "angle_tools/angleFlatSceneModel.h"
#include "angle_tools/angleToolWidgets.h"

#include <QWidget>

class QLabel;

namespace tavix {

class SceneView;

class AngleFlatToolPage : public QWidget {
    Q_OBJECT
public:
    // Takes the model over; without one the page makes a model of its own.
    explicit AngleFlatToolPage(AngleFlatSceneObjects* model = nullptr, QWidget* parent = nullptr);

    AngleFlatSceneObjects& model() const { return *model_; }
    SceneView* sceneView() const { return view_; }
    AngleTopBar* topBar() const { return topBar_; }
    AnglePanel* resultsPanel() const { return results_; }
    AnglePanel* objectPanel() const { return object_; }
    // Row "angle.0": cone 1, cone 2; row "angle.H": cone 1, cone 2; then the needed radius.
    const std::vector<QLabel*>& radiusLabels() const { return radii_; }
    // Box length, width, height; building length, width, height; distance.
    const std::vector<AngleStepper*>& steppers() const { return steppers_; }

    // Asks the model to recompute: setBoxDistance().
    void updateModel();
    // Asks for a file and writes the 3D view's picture to it as JPEG. No command calls it.
    void saveModelImage();
    // The 3D view's picture as a JPEG file; false (and a line on stderr) when it fails.
    bool writeModelImage(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void layOut();

    AngleFlatSceneObjects* model_;
    SceneView* view_;
    AngleTopBar* topBar_;
    AnglePanel* results_;
    AnglePanel* object_;
    std::vector<QLabel*> radii_;
    std::vector<AngleStepper*> steppers_;
};

// The page of sidebar tag 52, with a new model.
QWidget* makeAngleFlatToolPage(QWidget* parent = nullptr);

} // namespace tavix
