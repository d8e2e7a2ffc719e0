#pragma once
// The mesh-method tool's page: the tool's 3D scene under four translucent panels (the class, the
// spacings the building gets, the product counts, the building's dimensions). The page holds no
// rule of its own: texts and actions come from MeshToolViewModel.

#include "mesh_tool/meshToolViewModel.h"

#include <QByteArray>
#include <QWidget>

#include <memory>

class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace tavix {

class MeshSceneView;

class FlatMeshView : public QWidget {
    Q_OBJECT
public:
    // Works on the given model, or on a new one (no scene given, rodNumber 1).
    explicit FlatMeshView(std::shared_ptr<MeshFlatSceneObjects> model = nullptr, QWidget* parent = nullptr);

    MeshToolViewModel& viewModel() { return *viewModel_; }
    MeshSceneView* sceneView() const { return view_; }

    // Fills every control from the view model (signals blocked).
    void refresh();

    // The image export: the scene as shown, as JPEG data, and the operation that asks for a file
    // and writes it there. Nothing in the application calls it.
    QByteArray modelImageJpeg() const;
    void saveModelImage();
    // Writes the data whole or not at all; false (and a line on stderr) when it could not.
    static bool writeModelImage(const QString& path, const QByteArray& jpeg);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Stepper {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
    };
    QFrame* makePanel();
    QLabel* makeValueLabel(QWidget* parent);
    void placePanels();

    std::unique_ptr<MeshToolViewModel> viewModel_;
    MeshSceneView* view_ = nullptr;
    QFrame* classPanel_ = nullptr;
    QBoxLayout* classValues_ = nullptr;
    QFrame* spacingPanel_ = nullptr;
    QFrame* productPanel_ = nullptr;
    QFrame* dimensionPanel_ = nullptr;
    QComboBox* classChoice_ = nullptr;
    QLabel* maxSizeCaption_ = nullptr;
    QLabel* maxSize_ = nullptr;
    QLabel* betweenCaption_ = nullptr;
    QLabel* between_ = nullptr;
    QLabel* cellSizeCaption_ = nullptr;
    QLabel* cellSize_ = nullptr;
    QLabel* dcSpacingCaption_ = nullptr;
    QLabel* dcSpacing_ = nullptr;
    QLabel* products_[5] = {};
    QLabel* buildingCaption_ = nullptr;
    Stepper steppers_[3];
};

// The page of sidebar tag 53, with a new model.
QWidget* makeMeshToolPage(QWidget* parent);

} // namespace tavix
