#pragma once
// What the protection-angle pages have in common: the tool's 3D scene filling a square as wide as
// the page, the top bar (class, rod height, protection angles) across its top, the panel of
// protected radii at the right and the panel of the object's steppers at the left. The page keeps
// no values: it shows the model and sends every edit to it. Each page fills the two panels and
// decides what a change of class or rod height asks of the model (updateModel()).

#include "angle_tools/angleToolSceneObjects.h"
#include "angle_tools/anglePanel.h"
#include "angle_tools/angleStepper.h"
#include "angle_tools/angleTopBar.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace tavix {

class SceneView;

class AngleToolPageBase : public QWidget {
    Q_OBJECT
public:
    SceneView* sceneView() const { return view_; }
    AngleTopBar* topBar() const { return topBar_; }
    AnglePanel* resultsPanel() const { return results_; }
    AnglePanel* objectPanel() const { return object_; }
    // The object panel's steppers, top to bottom.
    const std::vector<AngleStepper*>& steppers() const { return steppers_; }

    // Asks the model to recompute after a change of class or rod height.
    virtual void updateModel() = 0;
    // Asks for a file and writes the 3D view's picture to it in the page's image format. No
    // command calls it.
    void saveModelImage();
    // The 3D view's picture as a file in the page's image format; false (and a line on stderr)
    // when it fails.
    bool writeModelImage(const QString& path);

protected:
    // The picture format of writeModelImage() ("tiff", "jpg") and the file dialog's filter.
    struct ImageFormat {
        const char* format;
        QString filter;
    };

    // Takes the model over; the top bar shows `angleCount` protection angles.
    AngleToolPageBase(AngleToolSceneObjects* model, int angleCount, ImageFormat imageFormat, QWidget* parent);

    AngleToolSceneObjects& baseModel() const { return *model_; }

    // A row of the radii panel: its caption and one bold value per colour ("" keeps the text
    // colour), whose labels are returned left to right.
    std::vector<QLabel*> addResultRow(const QString& caption, const QStringList& colours);
    // A centred caption in the object panel.
    void addObjectTitle(const QString& text);
    // A stepper in the object panel: a step writes the value with `write` and rebuilds the boxes
    // (setBoxDistance()).
    void addStepper(const QString& caption, const StepperRange& range, std::function<void(double)> write);

    // Shows the model's values; called on every change of the model.
    virtual void refresh() = 0;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();

    AngleToolSceneObjects* model_;
    ImageFormat imageFormat_;
    SceneView* view_;
    AngleTopBar* topBar_;
    AnglePanel* results_;
    QVBoxLayout* rows_;
    AnglePanel* object_;
    QVBoxLayout* lines_;
    std::vector<AngleStepper*> steppers_;
};

} // namespace tavix
