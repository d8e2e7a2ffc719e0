#pragma once
// Which inputs a project with variants holds frozen. Every page asks here instead of deciding itself.
//
// Two conditions decide every frozen input: the project holds several cases (the structure, its
// zones and lines and the tolerable risks then belong to every case at once and can be changed in
// none), and the basic case is shown while variants exist (the protection measures can then be
// changed only in the variants, so that a variant stays a variation of the basic case).

namespace tavix::frozenInputs {

constexpr bool severalCases(int caseCount)
{
    return caseCount > 1;
}

constexpr bool basicCaseWithVariants(int caseCount, int currentCase)
{
    return caseCount > 1 && currentCase == 0;
}

// The structure's dimension panel (configuration, dimensions, areas) belongs to the structure, not
// to one variant: the general form disables it while the project holds more than the basic case.
constexpr bool dimensionPanelFrozen(int caseCount)
{
    return severalCases(caseCount);
}

// The environment of the structure (Ng, Td, the doubled flash density, Cd, Ce).
constexpr bool environmentFrozen(int caseCount)
{
    return severalCases(caseCount);
}

// The protection measures of the structure itself (Pb, Peb, Ks1).
constexpr bool structureMeasuresFrozen(int caseCount, int currentCase)
{
    return basicCaseWithVariants(caseCount, currentCase);
}

// The tolerable risks and their switches: every variant takes them over from the basic case.
constexpr bool tolerableRisksFrozen(int caseCount)
{
    return severalCases(caseCount);
}

// Why a page of a case's inputs takes no input, for the one line that says so: nothing is locked
// in a project of one case; the basic case shown while variants exist has its protection measures
// locked too; any other case only what every case shares.
enum class PageLock { none, basicCase, sharedInputs };

constexpr PageLock pageLock(int caseCount, int currentCase)
{
    return !severalCases(caseCount)                        ? PageLock::none
           : basicCaseWithVariants(caseCount, currentCase) ? PageLock::basicCase
                                                           : PageLock::sharedInputs;
}

} // namespace tavix::frozenInputs
