#include "building_model/planCoverage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavix {

namespace {

// Scanlines per pixel row where a rounded corner crosses it. Straight edges need none: a row is cut
// at every zone's top and bottom and at the ends of its corners, and a strip without a corner is
// counted exactly from one scanline. Along the scanline the coverage is exact.
constexpr int kScanlinesPerPixel = 16;

struct Zone {
    double x0, y0, x1, y1, r;
    double arcLow, arcHigh; // y0 + r, y1 - r: the straight part of the sides lies between
};

Zone normalised(const RoundedRectZone& z)
{
    Zone n {};
    n.x0 = std::min(z.x0, z.x1);
    n.x1 = std::max(z.x0, z.x1);
    n.y0 = std::min(z.y0, z.y1);
    n.y1 = std::max(z.y0, z.y1);
    n.r = std::clamp(z.radius, 0.0, std::min(n.x1 - n.x0, n.y1 - n.y0) / 2);
    n.arcLow = n.y0 + n.r;
    n.arcHigh = n.y1 - n.r;
    return n;
}

// Whether outer holds all of inner. A rounded rectangle is its core rectangle grown by its radius,
// so inner lies in outer when its radius is no larger and its core lies in outer's core grown by
// the difference of the radii (four corner tests, the core being convex).
bool contains(const Zone& outer, const Zone& inner)
{
    if (inner.r > outer.r)
        return false;
    const double grow = outer.r - inner.r;
    const double ox0 = outer.x0 + outer.r, ox1 = outer.x1 - outer.r;
    const double oy0 = outer.arcLow, oy1 = outer.arcHigh;
    for (double px : {inner.x0 + inner.r, inner.x1 - inner.r}) {
        for (double py : {inner.arcLow, inner.arcHigh}) {
            const double dx = std::max({ox0 - px, 0.0, px - ox1});
            const double dy = std::max({oy0 - py, 0.0, py - oy1});
            if (dx * dx + dy * dy > grow * grow)
                return false;
        }
    }
    return true;
}

struct Event {
    double x;
    double weight; // height of the scanline's strip, added where a span starts, taken where it ends
};

std::int64_t quantised(double coverage)
{
    return std::lround(255.0 * std::clamp(coverage, 0.0, 1.0));
}

class RowCounter {
public:
    RowCounter(std::vector<Zone> zones, double width)
        : zones_(std::move(zones))
        , width_(width)
        , left_(zones_.size())
        , right_(zones_.size())
    {
    }

    // Adds the spans of one scanline at height y, standing for a strip of the given height.
    void scanline(double y, double strip, std::vector<int>& active)
    {
        constexpr double none = HUGE_VAL;
        for (int i : active) {
            const Zone& z = zones_[static_cast<std::size_t>(i)];
            if (!(y > z.y0 && y < z.y1)) {
                left_[static_cast<std::size_t>(i)] = none;
                continue;
            }
            double t = 0;
            if (y < z.arcLow)
                t = z.arcLow - y;
            else if (y > z.arcHigh)
                t = y - z.arcHigh;
            const double inset = t > 0 ? z.r - std::sqrt(std::max(0.0, z.r * z.r - t * t)) : 0.0;
            left_[static_cast<std::size_t>(i)] = z.x0 + inset;
            right_[static_cast<std::size_t>(i)] = z.x1 - inset;
        }
        // The order by left end barely changes from one scanline to the next, so the list is kept
        // in the last order and an insertion sort sets it right in about one pass.
        for (std::size_t k = 1; k < active.size(); ++k) {
            const int v = active[k];
            const double key = left_[static_cast<std::size_t>(v)];
            std::size_t m = k;
            while (m > 0 && left_[static_cast<std::size_t>(active[m - 1])] > key) {
                active[m] = active[m - 1];
                --m;
            }
            active[m] = v;
        }
        double spanStart = 0, spanEnd = 0;
        bool open = false;
        for (int i : active) {
            const double l = left_[static_cast<std::size_t>(i)];
            if (l == none)
                break;
            const double r = right_[static_cast<std::size_t>(i)];
            if (open && l <= spanEnd) {
                spanEnd = std::max(spanEnd, r);
                continue;
            }
            if (open)
                addSpan(spanStart, spanEnd, strip);
            spanStart = l;
            spanEnd = r;
            open = true;
        }
        if (open)
            addSpan(spanStart, spanEnd, strip);
    }

    // Counts the row from the spans gathered and clears them.
    std::int64_t finishRow()
    {
        std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.x < b.x; });
        std::int64_t sum = 0;
        double depth = 0;   // covered height at the sweep's position
        double x = 0;       // sweep position
        double pixel = 0;   // the pixel under x (its left edge)
        double partial = 0; // covered area of that pixel left of x
        for (const Event& e : events_) {
            while (x < e.x) {
                const double pixelEnd = pixel + 1;
                if (e.x < pixelEnd) {
                    partial += depth * (e.x - x);
                    x = e.x;
                    break;
                }
                sum += quantised(partial + depth * (pixelEnd - x));
                pixel = pixelEnd;
                x = pixelEnd;
                partial = 0;
                const double whole = std::floor(e.x) - pixel;
                if (whole > 0) {
                    sum += static_cast<std::int64_t>(whole) * quantised(depth);
                    pixel += whole;
                    x = pixel;
                }
            }
            depth += e.weight;
        }
        sum += quantised(partial);
        events_.clear();
        return sum;
    }

    const std::vector<Zone>& zones() const { return zones_; }

private:
    void addSpan(double l, double r, double strip)
    {
        l = std::max(l, 0.0);
        r = std::min(r, width_);
        if (r <= l)
            return;
        events_.push_back({l, strip});
        events_.push_back({r, -strip});
    }

    std::vector<Zone> zones_;
    double width_;
    std::vector<double> left_, right_;
    std::vector<Event> events_;
};

} // namespace

std::optional<std::int64_t> coverageSampleSum(const std::vector<RoundedRectZone>& input, double width, double height)
{
    if (!(width > 0) || !(height > 0))
        return 0;

    std::vector<Zone> zones;
    zones.reserve(input.size());
    for (const RoundedRectZone& z : input) {
        const Zone n = normalised(z);
        if (n.x1 <= n.x0 || n.y1 <= n.y0 || n.x1 <= 0 || n.y1 <= 0 || n.x0 >= width || n.y0 >= height)
            continue;
        zones.push_back(n);
    }
    // A zone inside another adds nothing to the union; dropping it saves its work on every row
    // (a ridge zone for Am always lies inside its block's footprint zone). The test of every pair
    // is left out where it would cost more than it saves.
    constexpr std::size_t maxPruned = 4096;
    std::vector<bool> dropped(zones.size(), false);
    for (std::size_t a = 0; a < zones.size() && zones.size() <= maxPruned; ++a) {
        for (std::size_t b = 0; b < zones.size() && !dropped[a]; ++b) {
            if (b != a && !dropped[b] && contains(zones[b], zones[a]))
                dropped[a] = true;
        }
    }
    std::vector<Zone> kept;
    for (std::size_t a = 0; a < zones.size(); ++a) {
        if (!dropped[a])
            kept.push_back(zones[a]);
    }
    std::sort(kept.begin(), kept.end(), [](const Zone& a, const Zone& b) { return a.y0 < b.y0; });
    double zoneRows = 0;
    for (const Zone& z : kept)
        zoneRows += std::min(z.y1, height) - std::max(z.y0, 0.0) + 1;
    if (zoneRows > maxZoneRows)
        return std::nullopt;

    RowCounter counter(std::move(kept), width);
    const std::vector<Zone>& zs = counter.zones();
    std::vector<int> active;
    std::vector<double> cuts;
    std::size_t next = 0;
    std::int64_t sum = 0;
    const double rows = std::ceil(height);
    for (double row = 0; row < rows; ++row) {
        const double rowLow = row;
        const double rowHigh = std::min(row + 1, height);
        while (next < zs.size() && zs[next].y0 < rowHigh)
            active.push_back(static_cast<int>(next++));
        std::erase_if(active, [&](int i) { return zs[static_cast<std::size_t>(i)].y1 <= rowLow; });
        if (active.empty()) {
            if (next == zs.size())
                break;
            // Skip the empty rows up to the next zone.
            row = std::max(row, std::floor(zs[next].y0) - 1);
            continue;
        }
        // Cut the row where any zone starts, ends or changes from corner to straight side: within
        // a strip every zone is there throughout or not at all, with straight sides or a corner.
        cuts.assign({rowLow, rowHigh});
        for (int i : active) {
            const Zone& z = zs[static_cast<std::size_t>(i)];
            for (double c : {z.y0, z.arcLow, z.arcHigh, z.y1}) {
                if (c > rowLow && c < rowHigh)
                    cuts.push_back(c);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double s0 = cuts[k], s1 = cuts[k + 1];
            const double mid = (s0 + s1) / 2;
            bool corner = false;
            for (int i : active) {
                const Zone& z = zs[static_cast<std::size_t>(i)];
                if (z.r > 0 && mid > z.y0 && mid < z.y1 && (mid < z.arcLow || mid > z.arcHigh)) {
                    corner = true;
                    break;
                }
            }
            const int n = corner ? std::max(1, static_cast<int>(std::ceil((s1 - s0) * kScanlinesPerPixel - 1e-9))) : 1;
            const double strip = (s1 - s0) / n;
            for (int m = 0; m < n; ++m)
                counter.scanline(s0 + (m + 0.5) * strip, strip, active);
        }
        sum += counter.finishRow();
    }
    return sum;
}

} // namespace tavix
