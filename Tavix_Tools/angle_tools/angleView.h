#pragma once
// The page of the protection-angle tool for one or two free-standing rods beside a box: the tool's
// 3D scene with three translucent panels over it (top bar with class, rod height and protection
// angle; the protected radii at the right; the box and its distance at the left). The page keeps
// no values: it shows the model and sends every edit to it.

#include "angle_tools/angleSceneModel.h"
#include "angle_tools/angleToolWidgets.h"

#include <QWidget>

class QLabel;

namespace tavix {

class SceneView;

class AngleToolPage : public QWidget {
    Q_OBJECT
public:
    // Takes the model over; without one the page makes a one-rod model of its own.
    explicit AngleToolPage(AngleSceneObjects* model = nullptr, QWidget* parent = nullptr);

    AngleSceneObjects& model() const { return *model_; }
    SceneView* sceneView() const { return view_; }
    AngleTopBar* topBar() const { return topBar_; }
    AnglePanel* resultsPanel() const { return results_; }
    AnglePanel* objectPanel() const { return object_; }
    QLabel* bottomRadiusLabel() const { return bottom_; }
    QLabel* heightRadiusLabel() const { return height_; }
    QLabel* maxRadiusLabel() const { return max_; }
    // Box length, width, height and distance.
    const std::vector<AngleStepper*>& steppers() const { return steppers_; }

    // Asks the model to recompute after a change of class: setRodHeight().
    void updateModel();
    // Asks for a file and writes the 3D view's picture to it as TIFF. No command calls it.
    void saveModelImage();
    // The 3D view's picture as a TIFF file; false (and a line on stderr) when it fails.
    bool writeModelImage(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void layOut();

    AngleSceneObjects* model_;
    SceneView* view_;
    AngleTopBar* topBar_;
    AnglePanel* results_;
    AnglePanel* object_;
    QLabel* bottom_;
    QLabel* height_;
    QLabel* max_;
    std::vector<AngleStepper*> steppers_;
    bool shownOnce_ = false;
};

// The page of sidebar tags 50 (one rod) and 51 (two rods), with a new model.
QWidget* makeAngleToolPage(int rodNumber, QWidget* parent = nullptr);

} // namespace tavix
