/*
 * Holds the shared base of the angle tools' models and maps a requested rod number onto a count to
 * draw.
 */
#include "angle_tools/angleToolSceneObjects.h"

namespace tavix {

AngleToolSceneObjects::AngleToolSceneObjects(std::shared_ptr<Scene> scene, QObject* parent)
    : Observable(parent)
    , scene_(std::move(scene))
{
}

int AngleToolSceneObjects::rodCount(int rodNumber)
{
    int n = rodNumber;
    if (n > 4)
        n = 2;
    if (n < 1)
        n = 1;
    if (n == 3)
        n = 2;
    // Only 1, 2 or 4 come out: 0 gives 1, 5 gives 2.
    return n;
}

} // namespace tavix
