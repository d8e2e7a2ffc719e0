/*
 * Counts scene graph changes in one file-level revision and merges the changed() signals. The
 * first note() queues a single emission; notes made before it runs only raise the revision.
 */
#include "scene/sceneChangeHub.h"

#include <QMetaObject>

namespace tavix {

namespace {
std::uint64_t g_revision = 0;
} // namespace

SceneChangeHub& SceneChangeHub::instance()
{
    static SceneChangeHub* hub = new SceneChangeHub; // lives as long as the process
    return *hub;
}

std::uint64_t SceneChangeHub::revision()
{
    return g_revision;
}

void SceneChangeHub::note()
{
    ++g_revision;
    SceneChangeHub& hub = instance();
    if (hub.pending_)
        return;
    hub.pending_ = true;
    QMetaObject::invokeMethod(
        &hub,
        [&hub] {
            hub.pending_ = false;
            emit hub.changed();
        },
        Qt::QueuedConnection);
}

} // namespace tavix
