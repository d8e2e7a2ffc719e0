#include "scene/sceneView.h"
#include "app/Tavix2App.h"

int main(int argc, char** argv)
{
    tavix::SceneView::prepareApplication();
    QApplication app(argc, argv);
    tavix::setApplicationIdentity();
    return tavix::runApplication(app);
}
