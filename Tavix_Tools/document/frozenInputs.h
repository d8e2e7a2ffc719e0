#pragma once
// Which inputs a project with variants holds frozen. Every page asks here instead of deciding itself.
//
// Two conditions decide every frozen input: the project holds several cases (the structure, its
// zones and lines and the tolerable risks then belong to every case at once and can be changed in
// none), and the basic case is shown while variants exist (the protection measures can then be
// changed only in the variants, so that a variant stays a variation of the basic case).

#include "platform/localization.h"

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

// When an input of a zone or a line is frozen: never (every case may hold a value of its own),
// while the project holds several cases, or in the basic case shown while variants exist.
enum class Freeze { never, severalCases, basicCaseWithVariants };

constexpr bool frozen(Freeze freeze, int caseCount, int currentCase)
{
    switch (freeze) {
    case Freeze::never: return false;
    case Freeze::severalCases: return severalCases(caseCount);
    case Freeze::basicCaseWithVariants: return basicCaseWithVariants(caseCount, currentCase);
    }
    return false;
}

// The inputs of a service line. The line's length stays open in every case: a variant may take
// another route for the line.
enum class LineInput { Name, LL, Ct, Ci, Cldx, Clix, LRs, Uw, AdjacentStructure };
inline constexpr LineInput lineInputs[] = {LineInput::Name, LineInput::LL,   LineInput::Ct,
                                           LineInput::Ci,   LineInput::Cldx, LineInput::Clix,
                                           LineInput::LRs,  LineInput::Uw,   LineInput::AdjacentStructure};

constexpr Freeze freezeOf(LineInput input)
{
    switch (input) {
    case LineInput::LL: return Freeze::never;
    case LineInput::Name:
    case LineInput::Ct:
    case LineInput::Uw:
    case LineInput::AdjacentStructure: return Freeze::severalCases;
    case LineInput::Ci:
    case LineInput::Cldx:
    case LineInput::Clix:
    case LineInput::LRs: return Freeze::basicCaseWithVariants;
    }
    return Freeze::severalCases;
}

// The text key of an input's title, by which the cases page names the inputs no case holds frozen.
constexpr const char* titleKeyOf(LineInput input)
{
    switch (input) {
    case LineInput::Name: return textKey("text.name");
    case LineInput::LL: return textKey("paramLineLength.shortTitle");
    case LineInput::Ct: return textKey("paramCt.title");
    case LineInput::Ci: return textKey("paramCi.title");
    case LineInput::Cldx: return textKey("paramCldx.title");
    case LineInput::Clix: return textKey("paramClix.title");
    case LineInput::LRs: return textKey("paramRs.title");
    case LineInput::Uw: return textKey("paramUw.title");
    case LineInput::AdjacentStructure: return textKey("riskForm.djBuilding");
    }
    return nullptr;
}

// The inputs of a zone (InternalLines: the zone's measures per line; L4Values: its loss tabs).
enum class ZoneInput {
    Name,
    LfL1,
    LPZ0,
    rt,
    rf,
    rp,
    Pta,
    Ptu,
    hz,
    Ks2,
    InternalLines,
    nz,
    tz,
    LoL1,
    nzL2,
    LfL2,
    LoL2,
    cz,
    L4Values
};
inline constexpr ZoneInput zoneInputs[] = {ZoneInput::Name, ZoneInput::LfL1, ZoneInput::LPZ0,          ZoneInput::rt,
                                           ZoneInput::rf,   ZoneInput::rp,   ZoneInput::Pta,           ZoneInput::Ptu,
                                           ZoneInput::hz,   ZoneInput::Ks2,  ZoneInput::InternalLines, ZoneInput::nz,
                                           ZoneInput::tz,   ZoneInput::LoL1, ZoneInput::nzL2,          ZoneInput::LfL2,
                                           ZoneInput::LoL2, ZoneInput::cz,   ZoneInput::L4Values};

constexpr Freeze freezeOf(ZoneInput input)
{
    switch (input) {
    case ZoneInput::Name:
    case ZoneInput::LfL1:
    case ZoneInput::LPZ0:
    case ZoneInput::rf:
    case ZoneInput::hz:
    case ZoneInput::nz:
    case ZoneInput::tz:
    case ZoneInput::LoL1:
    case ZoneInput::cz:
    case ZoneInput::L4Values: return Freeze::severalCases;
    case ZoneInput::rt:
    case ZoneInput::rp:
    case ZoneInput::Pta:
    case ZoneInput::Ptu:
    case ZoneInput::Ks2:
    case ZoneInput::InternalLines:
    case ZoneInput::nzL2:
    case ZoneInput::LfL2:
    case ZoneInput::LoL2: return Freeze::basicCaseWithVariants;
    }
    return Freeze::severalCases;
}

constexpr const char* titleKeyOf(ZoneInput input)
{
    switch (input) {
    case ZoneInput::Name: return textKey("text.name");
    case ZoneInput::LfL1: return textKey("paramLfL1.title");
    case ZoneInput::LPZ0: return textKey("riskForm.zoneLPZ0");
    case ZoneInput::rt: return textKey("paramLrt.title");
    case ZoneInput::rf: return textKey("paramLrf.title");
    case ZoneInput::rp: return textKey("paramLrp.title");
    case ZoneInput::Pta: return textKey("paramPta.title");
    case ZoneInput::Ptu: return textKey("paramPtu.title");
    case ZoneInput::hz: return textKey("paramLhz.title");
    case ZoneInput::Ks2: return textKey("paramKs2.title");
    case ZoneInput::InternalLines: return textKey("riskForm.internalLines");
    case ZoneInput::nz: return textKey("paramnz.title");
    case ZoneInput::tz: return textKey("paramtz.title");
    case ZoneInput::LoL1: return textKey("paramLoL1.title");
    case ZoneInput::nzL2: return textKey("paramnz2.title");
    case ZoneInput::LfL2: return textKey("paramLfL2.title");
    case ZoneInput::LoL2: return textKey("paramLoL2.title");
    case ZoneInput::cz: return textKey("paramczL3.title");
    case ZoneInput::L4Values: return textKey("paramLfL4.title");
    }
    return nullptr;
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
