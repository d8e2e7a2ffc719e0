#pragma once
// What the mesh tool reads of the LPS class, in one place.
#include "tool_parts/lpsLevel.h"

#include <QString>
#include <vector>

namespace tavix::meshClass {
inline std::vector<LpsLevel> all()
{
    return {LpsLevel::allCases().begin(), LpsLevel::allCases().end()};
}
inline int meshSizeOf(LpsLevel l)
{
    return l.meshSize();
}
inline int downDistanceOf(LpsLevel l)
{
    return l.downDistance();
}
inline QString nameOf(LpsLevel l)
{
    return l.className();
}
} // namespace tavix::meshClass
