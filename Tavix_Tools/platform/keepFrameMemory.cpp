/*
 * Sets the allocator's mmap and trim thresholds unless the environment already names them.
 * thresholdLeftToProgram first looks for the tunable among the GLIBC_TUNABLES entries, then for
 * its own MALLOC_ variable.
 */
#include "platform/keepFrameMemory.h"

#include <cctype>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <string_view>

namespace tavix {

namespace {

// Whether GLIBC_TUNABLES ("name=value:name=value...") names the tunable.
bool namesTunable(std::string_view tunables, std::string_view name)
{
    while (!tunables.empty()) {
        const std::size_t end = tunables.find(':');
        const std::string_view entry = tunables.substr(0, end);
        // The name is the entry's text before '='. An entry without '=' is compared whole:
        // "glibc.malloc.trim_threshold" alone still counts as naming it.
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
    // "mmap_threshold" becomes "MALLOC_MMAP_THRESHOLD_": upper case, with a trailing underscore.
    std::string variable = "MALLOC_";
    for (const char c : threshold)
        variable += char(std::toupper(static_cast<unsigned char>(c)));
    return !environment((variable + '_').c_str());
}

void keepFrameMemory()
{
    const auto environment = [](const char* name) { return std::getenv(name); };
    // 32 << 20 bytes is 32 MiB.
    if (thresholdLeftToProgram("mmap_threshold", environment))
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // 64 << 20 bytes is 64 MiB, twice the mmap threshold.
    if (thresholdLeftToProgram("trim_threshold", environment))
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

} // namespace tavix
