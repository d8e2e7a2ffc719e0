#pragma once
// The kinds of quantity a number field holds, each with the largest value that a building, a
// service line or a place on the earth can have. A number beyond it is a slip of the keyboard (a
// key held down, a paste into the wrong field), and no page could draw or print it: a 301-digit
// block length collapses the plan, Ng = 1e300 fills the result tables with hundreds of digits.
// The bounds are generous: no real value comes near them.

namespace tavix {

enum class Quantity {
    length,       // lengths, heights, positions and offsets of structures, lines and rods, m
    area,         // collection areas, m²
    count,        // persons in a zone, users of a service
    value,        // values in money of a zone, its contents and its systems
    density,      // ground flash density, 1/(km²·year)
    hoursPerYear, // time of presence, h/year
    daysPerYear,  // thunderstorm days, days/year
    risk,         // tolerable risks, a probability per year
    resistivity,  // soil resistivity, Ω·m
};

// The largest value of the kind, in the unit of its fields. Negative quantities (positions and
// offsets) take the same bound below zero. An area is also what the building model computes and
// a case stores: the bound lies beyond the largest area the model makes of blocks within the
// bounds of their fields (their zones stay within 170 km x 170 km: a ridge 30 km out, grown by
// three times 20 km of wall and roof), so that a computed area opens as the panel stored it.
constexpr double largestValue(Quantity quantity)
{
    switch (quantity) {
    case Quantity::length: return 10'000;         // 10 km: longer than any building or line section
    case Quantity::area: return 1e11;             // 100,000 km², see below
    case Quantity::count: return 1e10;            // more people than live on the earth
    case Quantity::value: return 1e15;            // in any currency, beyond any single structure
    case Quantity::density: return 1000;          // ten times the densest thunderstorm regions
    case Quantity::hoursPerYear: return 365 * 24; // a whole year
    case Quantity::daysPerYear: return 365;       // every day of the year
    case Quantity::risk: return 1;                // a probability
    case Quantity::resistivity: return 1e6;       // beyond dry rock and ice
    }
    return 0;
}

} // namespace tavix
