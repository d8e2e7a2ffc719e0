// Linked only into the programs that run from the build folder (the application there, the tests
// and the benchmarks): they load the 3D module this build made. The installed program is linked
// without this file, so it looks for its module only beside itself and names no place of the build.
#include "scene/scene3dModule.h"

namespace {

const bool placed = [] {
    tavix::setScene3DModulePlace(QStringLiteral(TAVIX_SCENE3D_BUILT));
    return true;
}();

} // namespace
