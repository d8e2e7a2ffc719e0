#pragma once
// How wide the risk panel beside a page is: its usual width, and the narrow width it gives way to
// where the page beside it would otherwise be narrower than its controls need (a small screen); its
// bars are then shorter, its figures still whole.

namespace tavix {

inline constexpr int narrowRiskPanelWidth = 110;

// The width of a risk panel whose usual width is `usual`, beside a page of `pageWidth` whose
// controls need `pageNeeds`.
constexpr int riskPanelWidth(int usual, int pageWidth, int pageNeeds)
{
    return usual + pageNeeds <= pageWidth ? usual : narrowRiskPanelWidth;
}

} // namespace tavix
