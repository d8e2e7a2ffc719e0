#include "platform/keepFrameMemory.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace tavix {

namespace {

// Whether GLIBC_TUNABLES ("name=value:name=value...") names the tunable.
bool namesTunable(std::string_view tunables, std::string_view name)
{
    while (!tunables.empty()) {
        const std::size_t end = tunables.find(':');
        const std::string_view entry = tunables.substr(0, end);
        if (entry.substr(0, entry.find('=')) == name)
            return true;
        if (end == std::string_view::npos)
            break;
        tunables.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

bool thresholdLeftToProgram(std::string_view threshold, const std::function<const char*(const char*)>& environment)
{
    const char* tunables = environment("GLIBC_TUNABLES");
    if (tunables && namesTunable(tunables, "glibc.malloc." + std::string(threshold)))
        return false;
    std::string variable = "MALLOC_";
    for (const char c : threshold)
        variable += char(std::toupper(static_cast<unsigned char>(c)));
    return !environment((variable + '_').c_str());
}

void keepFrameMemory()
{
    const auto environment = [](const char* name) { return std::getenv(name); };
    if (thresholdLeftToProgram("mmap_threshold", environment))
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    if (thresholdLeftToProgram("trim_threshold", environment))
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
    if (thresholdLeftToProgram("top_pad", environment) && thresholdLeftToProgram("hugetlb", environment))
        growHeapInHugePages();
}

void growHeapInHugePages()
{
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
