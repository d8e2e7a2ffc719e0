/*
 * Links the root node back to its scene and counts each change, also telling the change hub.
 */
#include "scene/scene.h"
#include "scene/sceneChangeHub.h"

namespace tavix {

Scene::Scene()
    : root_(SceneNode::make())
{
    root_->scene_ = this;
}

Scene::~Scene()
{
    root_->scene_ = nullptr;
}

void Scene::noteChange()
{
    ++revision_;
    SceneChangeHub::note();
}

} // namespace tavix
