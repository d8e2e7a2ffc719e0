#pragma once
// The 3D building view: a scene view showing the scene of a BuildingViewController, which the
// view makes and registers in the editor state (the latest made wins). An edit that changes how a
// block is drawn rebuilds that block's node alone (a name rebuilds nothing); an edit of the
// building's list, or a change of the state that changes the drawing (the selection, the block
// filter), rebuilds the blocks: every view of a state follows it, the registered one or not. The
// user turns, moves and zooms with the scene view's own camera control.

#include <QWidget>

namespace tavix {

class BuildingBlockControlData;
class DocumentController;
class BuildingViewController;
class SceneView;

class BuildingView : public QWidget {
    Q_OBJECT
public:
    // `controller`: the controller to show (the LPS layout editor passes its own); by default a
    // BuildingViewController of the document's building and the state. The view owns it.
    BuildingView(DocumentController& document, BuildingBlockControlData& controlData, QWidget* parent = nullptr,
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
