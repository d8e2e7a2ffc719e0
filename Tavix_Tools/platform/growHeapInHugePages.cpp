#include "platform/growHeapInHugePages.h"
#include "platform/keepFrameMemory.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tavix {

void growHeapInHugePages()
{
    const auto environment = [](const char* name) { return std::getenv(name); };
    if (!thresholdLeftToProgram("top_pad", environment) || !thresholdLeftToProgram("hugetlb", environment))
        return;
    constexpr std::uintptr_t hugePage = 2 << 20;
    constexpr std::size_t pad = 64 << 20;
    mallopt(M_TOP_PAD, int(pad));
    // A block that the heap's free top cannot hold makes the heap grow now, by the pad, rather than
    // later in the middle of an open; freed, it leaves the pad in the heap (the trim threshold is
    // the pad), where the advice below finds it.
    void* block = std::malloc(1 << 20);
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = (start + hugePage - 1) & ~(hugePage - 1);
    if (start && end > from)
        madvise(reinterpret_cast<void*>(from), end - from, MADV_HUGEPAGE);
}

} // namespace tavix
