// Every benchmark program runs with the process-wide settings that the program's main makes first
// (app/main.cpp), made here before main: a figure measured here is one the program gives.
#include "platform/growHeapInHugePages.h"
#include "platform/keepFrameMemory.h"

namespace {
[[maybe_unused]] const bool madeAsTheProgramDoes = (tavix::keepFrameMemory(), tavix::growHeapInHugePages(), true);
} // namespace
