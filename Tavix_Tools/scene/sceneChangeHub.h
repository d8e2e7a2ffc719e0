#pragma once
// The one place that hears every change of the scene graph (scene.h) made outside a scene, so that
// a view can follow materials and geometries shared between scenes.

#include <QObject>

#include <cstdint>

namespace tavix {

// Bumps the revision of every graph change that is not tied to one scene (materials, geometries,
// nodes outside a scene) and tells listeners once per turn of the event loop.
class SceneChangeHub : public QObject {
    Q_OBJECT
public:
    static SceneChangeHub& instance();
    static std::uint64_t revision();
    // Records a change; changed() follows from the event loop, once for any number of changes.
    static void note();

signals:
    void changed();

private:
    SceneChangeHub() = default;
    bool pending_ = false;
};

} // namespace tavix
