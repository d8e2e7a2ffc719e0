#pragma once
// The 3D building view: a scene view showing the scene of a BuildingViewController, which the
// view makes and registers in the editor state (the latest made wins). Whenever the building or
// the state announces a change, the view's own controller rebuilds its block nodes, once per
// change: every view of a state follows it, the registered one or not. The user turns, moves and
// zooms with the scene view's own camera control.

#include <QPointer>
#include <QWidget>

namespace tavix {

class BuildingObject;
class BuildingBlockControlData;
class BuildingViewController;
class SceneView;

class BuildingView : public QWidget {
    Q_OBJECT
public:
    // `controller`: the controller to show (the LPS layout editor passes its own); by default a
    // BuildingViewController of the building and state. The view owns it.
    BuildingView(BuildingObject& building, BuildingBlockControlData& controlData, QWidget* parent = nullptr,
                 BuildingViewController* controller = nullptr);

    BuildingViewController* controller() const { return controller_; }
    SceneView* sceneView() const { return sceneView_; }

    QSize sizeHint() const override { return {400, 300}; }
    QSize minimumSizeHint() const override { return {100, 100}; }

private:
    BuildingViewController* controller_;
    SceneView* sceneView_;
};

} // namespace tavix
