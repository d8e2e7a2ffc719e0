#pragma once
// What the mesh tool reads of the LPS class, in one place.
#include "mesh_tool/lpsLevelStub.h"

#include <QString>
#include <vector>

namespace tavix::meshClass {
inline std::vector<LpsLevel> all() { return {allLpsLevels().begin(), allLpsLevels().end()}; }
inline int meshSizeOf(LpsLevel l) { return meshSize(l); }
inline int downDistanceOf(LpsLevel l) { return downDistance(l); }
inline QString nameOf(LpsLevel l) { return className(l); }
} // namespace tavix::meshClass
