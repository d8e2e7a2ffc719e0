#pragma once
// The C library's allocator thresholds for the whole process, set by the program's main before
// anything else runs.
//
// Software OpenGL takes tens of MiB for every frame's triangles and frees them at the frame's end.
// With the C library's first thresholds (blocks from 128 KiB on mapped and unmapped one by one, the
// heap given back above 128 KiB free) the next frame takes them anew from the system page by page:
// on this kind of machine a frame of the mesh tool at LPS I then took 90-250 ms instead of 12-20 ms,
// until some large block happened to be freed and the library moved its thresholds up itself. They
// are set where it moves them at most (32 MiB, and twice that). A threshold the user chose for the
// process (GLIBC_TUNABLES glibc.malloc.mmap_threshold or trim_threshold, MALLOC_MMAP_THRESHOLD_,
// MALLOC_TRIM_THRESHOLD_) is left as the user set it.

#include <functional>
#include <string_view>

namespace tavix {

// Whether the environment (a variable's value, or none when it is not set) leaves the threshold
// ("mmap_threshold", "trim_threshold") to the program: neither GLIBC_TUNABLES names it
// (glibc.malloc.<threshold>) nor its own variable (MALLOC_<THRESHOLD>_) is set.
bool thresholdLeftToProgram(std::string_view threshold, const std::function<const char*(const char*)>& environment);

// Sets the thresholds the environment leaves to the program.
void keepFrameMemory();

} // namespace tavix
