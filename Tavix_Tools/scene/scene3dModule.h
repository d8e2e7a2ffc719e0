#pragma once
// The 3D module (scene3dParts.h) as the application finds it, and what a scene view says where
// 3D cannot be shown.
//
// An installed program looks for its module only beside itself, in ../lib/tavix-tools/. A
// program run from the build folder (the application there, the tests, the benchmarks) is linked
// with the place where this build made the module (scene3dBuildPlace.cpp); the installed program
// is linked without it and carries no path of the build.

#include <QString>

namespace tavix {

class Scene3DParts;

// The file the module is loaded from.
QString scene3DModulePlace();
// Names another file; only before the first scene view is made.
void setScene3DModulePlace(const QString& path);

// The module's parts, loaded on first use. Null where the module is missing, cannot be loaded or
// serves another interface: the reason is printed once and the views say that 3D cannot be shown.
const Scene3DParts* scene3DParts();

// Notes that OpenGL could not start for a view (the reason is printed the first time): the views
// say so from then on.
void noteNoOpenGL(const QString& reason);
// Whether OpenGL was found missing.
bool openGLMissing();

// One sentence in the interface language saying that 3D cannot be shown and why: the module
// missing or unusable (naming its file), or no OpenGL. Empty while 3D can be shown.
QString scene3DUnavailableText();

} // namespace tavix
