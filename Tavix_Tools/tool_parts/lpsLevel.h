#pragma once
// The class of a lightning protection system after IEC 62305-3, class I to IV: its fixed design
// values and the two computations that depend on the class. A plain value held in memory by the
// tools and pages; nothing stores it.

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace tavix {

class LpsLevel {
public:
    enum Case : int { LPS1 = 1, LPS2 = 2, LPS3 = 3, LPS4 = 4 };

    constexpr LpsLevel(Case level)
        : case_(level)
    {
    }

    // 1..4 give the four classes; every other integer gives none.
    static std::optional<LpsLevel> fromRawValue(int rawValue);
    // The four classes in the order every choice of class lists them.
    static const std::array<LpsLevel, 4>& allCases();

    constexpr int rawValue() const { return case_; }
    constexpr Case id() const { return case_; }

    // "LPS I" .. "LPS IV", shown as it is (not a text key).
    QString className() const;
    // Rolling-sphere radius, m.
    int sphereSize() const;
    // Side of the square mesh of the air-termination network, m.
    int meshSize() const;
    // Typical distance between down-conductors, m.
    int downDistance() const;
    // Minimum lightning peak current of the class, kA.
    double minPeakCurrent() const;

    // Protection angle (degrees, five decimals) of a vertical rod of `height` metres: the area
    // between the ground, the rod and the arc of the rolling sphere that touches the rod tip is
    // replaced by a right triangle of the same area with the rod as its vertical side. Heights
    // below 2 m count as 2 m. Above the sphere radius the geometry goes on formally; above twice
    // the radius the result is NaN.
    double angle(double height) const;

    // Minimum length (m) of a horizontal earth electrode for a soil resistivity in ohm metres:
    // never less than 5 m; classes I and II grow with the resistivity.
    double earthMinLength(double resistivity) const;

    constexpr bool operator==(const LpsLevel&) const = default;

private:
    Case case_;
};

} // namespace tavix

template <>
struct std::hash<tavix::LpsLevel> {
    std::size_t operator()(const tavix::LpsLevel& level) const noexcept { return std::hash<int>()(level.rawValue()); }
};

namespace tavix {
inline std::size_t qHash(const LpsLevel& level, std::size_t seed = 0) noexcept
{
    return std::hash<int>()(level.rawValue()) ^ seed;
}
} // namespace tavix
