#pragma once
// Which inputs a project with variants locks. Every page asks here instead of deciding itself.

namespace tavix::locks {

// The structure's dimension panel (configuration, dimensions, areas) belongs to the structure, not
// to one variant: the general form disables it while the project holds more than the basic case.
constexpr bool dimensionPanelLocked(int caseCount)
{
    return caseCount > 1;
}

} // namespace tavix::locks
