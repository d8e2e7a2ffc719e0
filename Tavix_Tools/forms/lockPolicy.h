#pragma once
// Which inputs a project with variants locks. Every page asks here instead of deciding itself.

namespace tavix::locks {

// The structure's dimension panel (configuration, dimensions, areas) belongs to the structure, not
// to one variant: the general form disables it while the project holds more than the basic case.
constexpr bool dimensionPanelLocked(int caseCount)
{
    return caseCount > 1;
}

// Inputs of the structure, its zones and its lines are the same in every case once variants
// exist: locked in every case while the project holds more than the basic case.
constexpr bool severalCases(int caseCount)
{
    return caseCount > 1;
}

// Protection measures may differ between the cases: once variants exist they are set in the
// variants, and locked while the basic case is shown.
constexpr bool basicCaseWithVariants(int caseCount, int currentCase)
{
    return caseCount > 1 && currentCase == 0;
}

} // namespace tavix::locks
