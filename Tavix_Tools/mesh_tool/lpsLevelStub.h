/*
 * Four LPS classes numbered 1 to 4, each with a mesh size, a downDistance value and a display name
 * read from tables at index class number minus one (LPS1 gives 5, 10, "LPS I").
 */
#pragma once
// TEMPORARY until the LPS class type is merged.
#include <QString>
#include <array>
namespace tavix {
enum class LpsLevel { LPS1 = 1, LPS2 = 2, LPS3 = 3, LPS4 = 4 };
inline const std::array<LpsLevel, 4>& allLpsLevels()
{
    static const std::array<LpsLevel, 4> all{LpsLevel::LPS1, LpsLevel::LPS2, LpsLevel::LPS3, LpsLevel::LPS4};
    return all;
}
inline int meshSize(LpsLevel l) { static const int v[] = {5, 10, 15, 20}; return v[int(l) - 1]; }
inline int downDistance(LpsLevel l) { static const int v[] = {10, 10, 15, 20}; return v[int(l) - 1]; }
inline QString className(LpsLevel l) { static const char* v[] = {"LPS I", "LPS II", "LPS III", "LPS IV"}; return QString::fromLatin1(v[int(l) - 1]); }
}
