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

// The most spans that one row may hold between its scanlines (some 30 MB with what is made of
// them): a building of 10,000 blocks holds a few thousand; zones piled onto one row to make
// more are refused before anything is allocated for them.
constexpr double kMostRowSpans = 1 << 19;

// Rows that share one split of the zones into those that need their spans on every scanline and
// those that lie inside what the others surely cover. Shorter blocks of rows find more zones to
// leave out; longer ones split less often.
constexpr double kBlockRows = 24;

struct Zone {
    double x0, y0, x1, y1, r;
    double arcLow, arcHigh; // y0 + r, y1 - r: the straight part of the sides lies between
};

Zone normalised(const RoundedRectZone& z)
{
    Zone n{};
    n.x0 = std::min(z.x0, z.x1);
    n.x1 = std::max(z.x0, z.x1);
    n.y0 = std::min(z.y0, z.y1);
    n.y1 = std::max(z.y0, z.y1);
    n.r = std::clamp(z.radius, 0.0, std::min(n.x1 - n.x0, n.y1 - n.y0) / 2);
    n.arcLow = n.y0 + n.r;
    n.arcHigh = n.y1 - n.r;
    return n;
}

// The zones normalised, without those that are empty or lie wholly outside [0, width] x [0, height].
std::vector<Zone> zonesOnRaster(const std::vector<RoundedRectZone>& input, double width, double height)
{
    std::vector<Zone> zones;
    zones.reserve(input.size());
    for (const RoundedRectZone& z : input) {
        const Zone n = normalised(z);
        if (n.x1 <= n.x0 || n.y1 <= n.y0 || n.x1 <= 0 || n.y1 <= 0 || n.x0 >= width || n.y0 >= height)
            continue;
        zones.push_back(n);
    }
    return zones;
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

// Whether outer's bounding box can hold inner's: the cheap test before contains(), loose by a
// rounding error so that it never rejects what contains() would accept.
bool mayContain(const Zone& outer, const Zone& inner)
{
    const double slack = 1e-9 * (std::abs(outer.x0) + std::abs(outer.x1) + std::abs(outer.y0) + std::abs(outer.y1) + 1);
    return outer.x0 <= inner.x0 + slack && outer.x1 >= inner.x1 - slack && outer.y0 <= inner.y0 + slack
           && outer.y1 >= inner.y1 - slack;
}

// How far the zone's side lies inside x0 (and x1) at height y: 0 along the straight part.
double insetAt(const Zone& z, double y)
{
    double t = 0;
    if (y < z.arcLow)
        t = z.arcLow - y;
    else if (y > z.arcHigh)
        t = y - z.arcHigh;
    return t > 0 ? z.r - std::sqrt(std::max(0.0, z.r * z.r - t * t)) : 0.0;
}

std::int64_t quantised(double coverage)
{
    return std::lround(255.0 * std::clamp(coverage, 0.0, 1.0));
}

// std::floor without the library call, for the pixel positions of the hot loops.
double floorOf(double x)
{
    constexpr double exact = 4503599627370496.0; // 2^52: beyond, every double is whole
    if (!(std::abs(x) < exact))
        return std::floor(x);
    const double t = static_cast<double>(static_cast<std::int64_t>(x));
    return t > x ? t - 1 : t;
}

// Whether a coverage lies so near the middle between two sample values that the order of adding
// up its parts decides which one it gets.
bool nearTie(double coverage)
{
    const double samples = 255.0 * coverage;
    return std::abs(samples - floorOf(samples) - 0.5) < 1e-9;
}

// quantised() of a coverage that is no tie, without the library call.
std::int64_t quantisedApart(double coverage)
{
    return static_cast<std::int64_t>(255.0 * std::clamp(coverage, 0.0, 1.0) + 0.5);
}

struct Span {
    double l, r;
};

struct Event {
    double x;
    double weight; // height of the scanline's strip, added where a span starts, taken where it ends
};

// Counts the rows bottom up. Three things keep the work near the outline of the union rather than
// at rows x zones:
// - Between two event heights (a zone's top or bottom, the ends of its corners) a row without a
//   corner has the same spans as the one below it: such a band is counted once.
// - For a block of rows, a zone that stays inside what the zones surely cover on every scanline
//   of the block (each zone's narrowest span there) changes nothing; only the others are
//   followed scanline by scanline.
// - Where the union's ends on the scanlines of a row lie apart from one another, the pixels
//   between them are whole and each end's few pixels are summed directly.
class Sweep {
public:
    Sweep(std::vector<Zone> zones, double width, double height, std::int64_t workLimit)
        : zs_(std::move(zones))
        , width_(width)
        , height_(height)
        , workLeft_(workLimit)
    {
        for (const Zone& z : zs_) {
            heights_.insert(heights_.end(), {z.y0, z.arcLow, z.arcHigh, z.y1});
            if (z.r > 0) {
                if (z.arcLow > z.y0) {
                    cornerStarts_.push_back(z.y0);
                    cornerEnds_.push_back(z.arcLow);
                }
                if (z.y1 > z.arcHigh) {
                    cornerStarts_.push_back(z.arcHigh);
                    cornerEnds_.push_back(z.y1);
                }
            }
        }
        std::sort(heights_.begin(), heights_.end());
        heights_.erase(std::unique(heights_.begin(), heights_.end()), heights_.end());
        std::sort(cornerStarts_.begin(), cornerStarts_.end());
        std::sort(cornerEnds_.begin(), cornerEnds_.end());
    }

    std::optional<std::int64_t> count()
    {
        std::int64_t sum = 0;
        const double rows = std::ceil(height_);
        // The strip of a scanline on a whole row with a corner, as the cut strips have it.
        const double fullStrip = 1.0 / std::max(1, static_cast<int>(std::ceil(kScanlinesPerPixel - 1e-9)));
        std::size_t next = 0; // zones by their bottom
        double row = 0;
        while (row < rows) {
            const double blockLow = row;
            const double blockHigh = std::min(row + kBlockRows, height_);
            while (next < zs_.size() && zs_[next].y0 < blockHigh)
                present_.push_back(static_cast<int>(next++));
            std::erase_if(present_, [&](int i) { return zs_[static_cast<std::size_t>(i)].y1 <= blockLow; });
            if (present_.empty()) {
                if (next == zs_.size())
                    break;
                // Nothing below the next zone.
                row = std::max(row + 1, std::floor(zs_[next].y0));
                continue;
            }
            splitZones(blockLow, blockHigh);
            const double blockRows = std::ceil(blockHigh);
            while (row < blockRows) {
                const double rowLow = row;
                const double rowHigh = std::min(row + 1, height_);
                while (nextHeight_ < heights_.size() && heights_[nextHeight_] <= rowLow)
                    ++nextHeight_;
                cuts_.assign({rowLow});
                for (std::size_t k = nextHeight_; k < heights_.size() && heights_[k] < rowHigh; ++k)
                    cuts_.push_back(heights_[k]);
                cuts_.push_back(rowHigh);
                // The corner test goes up the heights in order: the whole row's, or each strip's.
                const bool uncut = cuts_.size() == 2;
                const bool corner = uncut && cornerAt((rowLow + rowHigh) / 2);
                if (uncut && !corner && rowHigh == row + 1) {
                    // A band: every row up to the next event height has these spans.
                    const double nextEvent = nextHeight_ < heights_.size() ? heights_[nextHeight_] : HUGE_VAL;
                    const double bandEnd = std::min(std::floor(nextEvent), std::floor(height_));
                    ys_.assign({rowLow + 0.5});
                    ws_.assign({1.0});
                    if (!rowFits())
                        return std::nullopt;
                    sum += countScanned() * static_cast<std::int64_t>(bandEnd - row);
                    row = bandEnd;
                } else if (uncut && corner && rowHigh == row + 1) {
                    // The common row: kScanlinesPerPixel scanlines across the whole pixel.
                    ys_.resize(kScanlinesPerPixel);
                    ws_.assign(kScanlinesPerPixel, fullStrip);
                    for (int m = 0; m < kScanlinesPerPixel; ++m)
                        ys_[static_cast<std::size_t>(m)] = rowLow + (m + 0.5) * fullStrip;
                    if (!rowFits())
                        return std::nullopt;
                    sum += countScanned();
                    ++row;
                } else {
                    ys_.clear();
                    ws_.clear();
                    for (std::size_t k = 0; k + 1 < cuts_.size(); ++k) {
                        const double s0 = cuts_[k], s1 = cuts_[k + 1];
                        const bool cornered = uncut ? corner : cornerAt((s0 + s1) / 2);
                        const int n = cornered
                                          ? std::max(1,
                                                     static_cast<int>(std::ceil((s1 - s0) * kScanlinesPerPixel - 1e-9)))
                                          : 1;
                        const double strip = (s1 - s0) / n;
                        const std::size_t at = ys_.size();
                        ys_.resize(at + static_cast<std::size_t>(n));
                        ws_.resize(at + static_cast<std::size_t>(n), strip);
                        for (int m = 0; m < n; ++m)
                            ys_[at + static_cast<std::size_t>(m)] = s0 + (m + 0.5) * strip;
                    }
                    if (!rowFits())
                        return std::nullopt;
                    sum += countScanned();
                    ++row;
                }
                if (workLeft_ < 0)
                    return std::nullopt;
            }
        }
        return sum;
    }

private:
    // How far a followed zone's ends move over the scanlines of a row.
    struct Reach {
        std::size_t zone; // in live_
        double lowL, highL, lowR, highR;
        double insetSum; // over the scanlines
    };
    struct Group {
        Reach left, right; // the zones whose ends are the group's
    };

    // One scanline's union of spans, clipped to the plan: spans_[begin, end).
    struct Line {
        std::size_t begin, end;
        double weight;
    };

    // Whether the spans of the row's scanlines stay within the limits of work and memory.
    bool rowFits() const
    {
        const double spans = static_cast<double>(ys_.size()) * static_cast<double>(live_.size() + solid_.size() + 1);
        return spans <= kMostRowSpans && spans <= static_cast<double>(workLeft_);
    }

    // Whether a zone's corner crosses height y (y never an event height).
    bool cornerAt(double y)
    {
        while (startsBelow_ < cornerStarts_.size() && cornerStarts_[startsBelow_] < y)
            ++startsBelow_;
        while (endsBelow_ < cornerEnds_.size() && cornerEnds_[endsBelow_] <= y)
            ++endsBelow_;
        return startsBelow_ > endsBelow_;
    }

    // Splits the zones present in [low, high] into the surely covered spans (solid_) and the
    // zones that may reach beyond them on some scanline of the block (live_).
    void splitZones(double low, double high)
    {
        inner_.clear();
        live_.clear();
        outer_.clear();
        for (int i : present_) {
            const Zone& z = zs_[static_cast<std::size_t>(i)];
            if (!(z.y0 <= low && z.y1 >= high)) {
                live_.push_back(i);
                continue;
            }
            // The inset grows away from the straight part, so its extremes over the block lie at
            // the block's ends, or at 0 where the block meets the straight part.
            const double a = insetAt(z, low), b = insetAt(z, high);
            const double most = std::max(a, b);
            const double least = (low <= z.arcHigh && high >= z.arcLow) ? 0.0 : std::min(a, b);
            if (z.x0 + most <= z.x1 - most)
                inner_.push_back({z.x0 + most, z.x1 - most});
            outer_.push_back({i, {z.x0 + least, z.x1 - least}});
        }
        workLeft_ -= static_cast<std::int64_t>(present_.size());
        std::sort(inner_.begin(), inner_.end(), [](const Span& a, const Span& b) { return a.l < b.l; });
        solid_.clear();
        for (const Span& s : inner_) {
            if (!solid_.empty() && s.l <= solid_.back().r)
                solid_.back().r = std::max(solid_.back().r, s.r);
            else
                solid_.push_back(s);
        }
        for (const auto& [i, o] : outer_) {
            const auto after = std::upper_bound(solid_.begin(), solid_.end(), o.l,
                                                [](double x, const Span& s) { return x < s.l; });
            if (after == solid_.begin() || o.r > std::prev(after)->r)
                live_.push_back(i);
        }
        order_.resize(live_.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
    }

    // Adds the union of the spans on each scanline of the row (heights ys_, strips ws_).
    void scanRow()
    {
        constexpr double none = HUGE_VAL;
        const std::size_t n = ys_.size(), count = live_.size();
        at_.resize(n * count);
        // Zone by zone, the spans on every scanline of the row: x0 and x1 drawn in by the inset.
        for (std::size_t j = 0; j < count; ++j) {
            const Zone& z = zs_[static_cast<std::size_t>(live_[j])];
            for (std::size_t m = 0; m < n; ++m) {
                const double y = ys_[m];
                const double t = y < z.arcLow ? z.arcLow - y : y > z.arcHigh ? y - z.arcHigh : 0.0;
                const double inset = t > 0 ? z.r - std::sqrt(std::max(0.0, z.r * z.r - t * t)) : 0.0;
                const bool on = y > z.y0 && y < z.y1;
                at_[m * count + j] = {on ? z.x0 + inset : none, z.x1 - inset};
            }
        }
        workLeft_ -= static_cast<std::int64_t>(n * (count + solid_.size()));
        const Span* solid = solid_.data();
        const std::size_t solids = solid_.size();
        std::size_t* order = order_.data();
        for (std::size_t m = 0; m < n; ++m) {
            const Span* spans = at_.data() + m * count;
            // The order by left end barely changes from one scanline to the next, so it is kept
            // and an insertion sort sets it right in about one pass.
            for (std::size_t k = 1; k < count; ++k) {
                const std::size_t v = order[k];
                const double key = spans[v].l;
                std::size_t a = k;
                while (a > 0 && spans[order[a - 1]].l > key) {
                    order[a] = order[a - 1];
                    --a;
                }
                order[a] = v;
            }
            // Merge the live spans with the solid ones, both in order of their left ends.
            const std::size_t begin = spans_.size();
            double spanStart = 0, spanEnd = 0;
            bool open = false;
            auto take = [&](double l, double r) {
                if (open && l <= spanEnd) {
                    spanEnd = std::max(spanEnd, r);
                    return;
                }
                if (open)
                    addSpan(spanStart, spanEnd);
                spanStart = l;
                spanEnd = r;
                open = true;
            };
            std::size_t s = 0;
            for (std::size_t k = 0; k < count; ++k) {
                const Span& live = spans[order[k]];
                if (live.l == none)
                    break;
                while (s < solids && solid[s].l <= live.l) {
                    take(solid[s].l, solid[s].r);
                    ++s;
                }
                take(live.l, live.r);
            }
            for (; s < solids; ++s)
                take(solid[s].l, solid[s].r);
            if (open)
                addSpan(spanStart, spanEnd);
            lines_.push_back({begin, spans_.size(), ws_[m]});
        }
    }

    void addSpan(double l, double r)
    {
        l = std::max(l, 0.0);
        r = std::min(r, width_);
        if (r <= l)
            return;
        spans_.push_back({l, r});
    }

    // Counts the row on the scanlines ys_ (strips ws_).
    std::int64_t countScanned()
    {
        if (const std::optional<std::int64_t> followed = countFollowed())
            return *followed;
        scanRow();
        return countRow();
    }

    // Counts the row from the scanlines gathered and clears them.
    std::int64_t countRow()
    {
        const std::optional<std::int64_t> apart = countApart();
        const std::int64_t sum = apart ? *apart : countMerged();
        spans_.clear();
        lines_.clear();
        return sum;
    }

    // The row where every scanline has the same number of spans and the k-th ends of all
    // scanlines lie in pixels of their own; none otherwise, and none where a pixel's coverage
    // comes out at a tie between two sample values: the sweep over the ends in order decides a
    // tie as it always has.
    std::optional<std::int64_t> countApart()
    {
        const std::size_t spans = lines_.front().end - lines_.front().begin;
        double total = 0;
        for (const Line& line : lines_) {
            if (line.end - line.begin != spans)
                return std::nullopt;
            total += line.weight;
        }
        if (nearTie(total))
            return std::nullopt;
        std::int64_t sum = 0;
        double lastPixel = -1; // the last pixel counted so far
        for (std::size_t k = 0; k < spans; ++k) {
            double lowL = HUGE_VAL, highL = -HUGE_VAL, lowR = HUGE_VAL, highR = -HUGE_VAL;
            for (const Line& line : lines_) {
                const Span& s = spans_[line.begin + k];
                lowL = std::min(lowL, s.l);
                highL = std::max(highL, s.l);
                lowR = std::min(lowR, s.r);
                highR = std::max(highR, s.r);
            }
            const double firstL = floorOf(lowL), lastL = floorOf(highL);
            const double firstR = floorOf(lowR), lastR = floorOf(highR);
            if (firstL <= lastPixel || lastL >= firstR)
                return std::nullopt;
            if (!countSide(k, true, firstL, lastL, total, sum))
                return std::nullopt;
            sum += static_cast<std::int64_t>(firstR - lastL - 1) * quantisedApart(total);
            if (!countSide(k, false, firstR, lastR, total, sum))
                return std::nullopt;
            lastPixel = lastR;
        }
        return sum;
    }

    // Adds the pixels first..last that the left (or right) ends of the scanlines' k-th spans
    // cross. False at a tie.
    bool countSide(std::size_t k, bool leftEnds, double first, double last, double total, std::int64_t& sum)
    {
        ends_.resize(lines_.size());
        for (std::size_t m = 0; m < lines_.size(); ++m) {
            const Span& s = spans_[lines_[m].begin + k];
            ends_[m] = {leftEnds ? s.l : s.r, lines_[m].weight};
        }
        return countEnds(leftEnds, first, last, total, sum);
    }

    // Adds the pixels first..last that the ends in ends_, one a scanline, cross: a scanline
    // covers a pixel right of its left end (left of its right end). False at a tie.
    bool countEnds(bool leftEnds, double first, double last, double total, std::int64_t& sum)
    {
        const std::size_t n = ends_.size();
        workLeft_ -= static_cast<std::int64_t>(n);
        // Mostly the ends fall into one pixel or two, summed in one pass.
        if (last == first) {
            double one = 0;
            if (leftEnds) {
                for (const Event& e : ends_)
                    one += e.weight * (first + 1 - e.x);
            } else {
                for (const Event& e : ends_)
                    one += e.weight * (e.x - first);
            }
            if (nearTie(one))
                return false;
            sum += quantisedApart(one);
            return true;
        }
        if (last - first < 2) {
            double one = 0, two = 0;
            for (const Event& e : ends_) {
                if (e.x < first + 1) {
                    one += e.weight * (leftEnds ? first + 1 - e.x : e.x - first);
                    two += leftEnds ? e.weight : 0;
                } else {
                    one += leftEnds ? 0 : e.weight;
                    two += e.weight * (leftEnds ? first + 2 - e.x : e.x - first - 1);
                }
            }
            if (nearTie(one) || (last > first && nearTie(two)))
                return false;
            sum += quantisedApart(one) + (last > first ? quantisedApart(two) : 0);
            return true;
        }
        // The wider fringes where a corner runs flat, in order of the ends: those along one
        // corner run one way with the scanlines.
        if (ends_.front().x > ends_.back().x)
            std::reverse(ends_.begin(), ends_.end());
        for (std::size_t a = 1; a < n; ++a) {
            const Event v = ends_[a];
            std::size_t m = a;
            while (m > 0 && ends_[m - 1].x > v.x) {
                ends_[m] = ends_[m - 1];
                --m;
            }
            ends_[m] = v;
        }
        std::size_t below = 0; // the ends at or left of the pixel's left edge
        double belowWeight = 0;
        for (double p = first; p <= last;) {
            while (below < n && ends_[below].x <= p)
                belowWeight += ends_[below++].weight;
            std::size_t inside = below;
            double partial = 0, insideWeight = 0;
            for (; inside < n && ends_[inside].x < p + 1; ++inside) {
                const Event& e = ends_[inside];
                partial += e.weight * (leftEnds ? p + 1 - e.x : e.x - p);
                insideWeight += e.weight;
            }
            // The scanlines that cover the pixel whole.
            const double whole = leftEnds ? belowWeight : total - belowWeight - insideWeight;
            if (inside == below) {
                // No end in this pixel: the same up to the pixel of the next end.
                const double until = below < n ? std::min(floorOf(ends_[below].x), last + 1) : last + 1;
                if (nearTie(whole))
                    return false;
                sum += static_cast<std::int64_t>(until - p) * quantisedApart(whole);
                p = until;
                continue;
            }
            const double covered = whole + partial;
            if (nearTie(covered))
                return false;
            sum += quantisedApart(covered);
            ++p;
        }
        return true;
    }

    // countEnds() for the ends base + sign x insets[m] of scanlines of one strip height whose
    // insets run one way: the ends need no sorting.
    bool countMonotone(bool leftEnds, double base, double sign, const double* insets, std::size_t n, double strip,
                       double first, double last, std::int64_t& sum)
    {
        workLeft_ -= static_cast<std::int64_t>(n);
        const bool rising = base + sign * insets[0] <= base + sign * insets[n - 1];
        auto end = [&](std::size_t k) { return base + sign * insets[rising ? k : n - 1 - k]; };
        std::size_t below = 0; // the ends at or left of the pixel's left edge
        for (double p = first; p <= last;) {
            while (below < n && end(below) <= p)
                ++below;
            std::size_t inside = below;
            double partial = 0;
            for (; inside < n && end(inside) < p + 1; ++inside)
                partial += leftEnds ? p + 1 - end(inside) : end(inside) - p;
            // The scanlines that cover the pixel whole.
            const double whole = static_cast<double>(leftEnds ? below : n - inside);
            if (inside == below) {
                // No end in this pixel: the same up to the pixel of the next end.
                const double until = below < n ? std::min(floorOf(end(below)), last + 1) : last + 1;
                if (nearTie(strip * whole))
                    return false;
                sum += static_cast<std::int64_t>(until - p) * quantisedApart(strip * whole);
                p = until;
                continue;
            }
            const double covered = strip * (whole + partial);
            if (nearTie(covered))
                return false;
            sum += quantisedApart(covered);
            ++p;
        }
        return true;
    }

    // Adds a span that every scanline of the row has alike (after the pixel lastPixel).
    bool countSteady(double l, double r, double total, double& lastPixel, std::int64_t& sum)
    {
        l = std::max(l, 0.0);
        r = std::min(r, width_);
        if (r <= l)
            return true;
        const double first = floorOf(l), last = floorOf(r);
        if (first <= lastPixel)
            return false;
        const double covered = first == last ? total * (r - l) : total * (first + 1 - l);
        const double end = first == last ? 0.0 : total * (r - last);
        if (nearTie(covered) || nearTie(end))
            return false;
        sum += quantisedApart(covered);
        if (first != last)
            sum += static_cast<std::int64_t>(last - first - 1) * quantisedApart(total) + quantisedApart(end);
        lastPixel = last;
        return true;
    }

    // The row where the followed zones all cross the whole row and fall into groups that
    // overlap on every scanline and lie apart from one another on every scanline, each group's
    // left end and right end coming from one zone throughout, and the solid spans either apart
    // from the groups or inside one on every scanline. Then the ends come straight from the
    // zones' insets. None where that does not hold, or at a tie.
    std::optional<std::int64_t> countFollowed()
    {
        constexpr std::size_t kMostFollowed = 8;
        const std::size_t count = live_.size(), n = ys_.size();
        if (count > kMostFollowed)
            return std::nullopt;
        // On a row that no event height cuts, every strip is alike and the inset runs one way.
        const bool uncut = cuts_.size() == 2;
        double total = uncut ? ws_[0] * static_cast<double>(n) : 0.0;
        for (std::size_t m = 0; m < n && !uncut; ++m)
            total += ws_[m];
        if (nearTie(total))
            return std::nullopt;
        insets_.resize(count * n);
        reach_.clear();
        for (std::size_t j = 0; j < count; ++j) {
            const Zone& z = zs_[static_cast<std::size_t>(live_[j])];
            if (!(ys_.front() > z.y0 && ys_.back() < z.y1))
                return std::nullopt;
            double* insets = insets_.data() + j * n;
            double insetSum = 0;
            if (uncut && ys_.back() < z.arcLow) {
                // All of the row below the straight part, as on most rows of a large corner.
                const double rr = z.r * z.r;
                for (std::size_t m = 0; m < n; ++m) {
                    const double t = z.arcLow - ys_[m];
                    insets[m] = z.r - std::sqrt(std::max(0.0, rr - t * t));
                    insetSum += insets[m];
                }
            } else if (uncut && ys_.front() > z.arcHigh) {
                const double rr = z.r * z.r;
                for (std::size_t m = 0; m < n; ++m) {
                    const double t = ys_[m] - z.arcHigh;
                    insets[m] = z.r - std::sqrt(std::max(0.0, rr - t * t));
                    insetSum += insets[m];
                }
            } else {
                for (std::size_t m = 0; m < n; ++m) {
                    const double y = ys_[m];
                    const double t = y < z.arcLow ? z.arcLow - y : y > z.arcHigh ? y - z.arcHigh : 0.0;
                    insets[m] = t > 0 ? z.r - std::sqrt(std::max(0.0, z.r * z.r - t * t)) : 0.0;
                    insetSum += insets[m];
                }
            }
            double least, most;
            if (uncut) {
                least = std::min(insets[0], insets[n - 1]);
                most = std::max(insets[0], insets[n - 1]);
            } else {
                // Where a corner ends inside the row, the inset turns there.
                const auto [low, high] = std::minmax_element(insets, insets + n);
                least = *low;
                most = *high;
            }
            reach_.push_back({j, z.x0 + least, z.x0 + most, z.x1 - most, z.x1 - least, insetSum});
        }
        workLeft_ -= static_cast<std::int64_t>(count * n + solid_.size());
        std::sort(reach_.begin(), reach_.end(), [](const Reach& a, const Reach& b) { return a.lowL < b.lowL; });
        // Group the zones: a group's left end is its first zone's, its right end the zone that
        // reaches furthest right, each clear of the others on every scanline.
        groups_.clear();
        for (const Reach& z : reach_) {
            if (!(z.highL < z.lowR) || z.lowL < 0 || z.highR > width_)
                return std::nullopt;
            if (!groups_.empty() && z.lowL <= groups_.back().right.highR) {
                Group& g = groups_.back();
                if (!(z.lowL > g.left.highL && z.highL <= g.right.lowR))
                    return std::nullopt;
                if (z.lowR > g.right.highR)
                    g.right = z;
                else if (!(z.highR < g.right.lowR))
                    return std::nullopt;
                continue;
            }
            groups_.push_back({z, z});
        }
        std::int64_t sum = 0;
        double lastPixel = -1;
        std::size_t s = 0;
        for (const Group& g : groups_) {
            for (; s < solid_.size() && solid_[s].r < g.left.lowL; ++s) {
                if (!countSteady(solid_[s].l, solid_[s].r, total, lastPixel, sum))
                    return std::nullopt;
            }
            for (; s < solid_.size() && solid_[s].l <= g.right.highR; ++s) {
                if (!(solid_[s].l >= g.left.highL && solid_[s].r <= g.right.lowR))
                    return std::nullopt;
            }
            const double firstL = floorOf(g.left.lowL), lastL = floorOf(g.left.highL);
            const double firstR = floorOf(g.right.lowR), lastR = floorOf(g.right.highR);
            if (firstL <= lastPixel || lastL >= firstR)
                return std::nullopt;
            // On scanlines of one strip height, ends within two pixels cover them by the sums of
            // their insets.
            const double x0 = zs_[static_cast<std::size_t>(live_[g.left.zone])].x0;
            const double scanlines = static_cast<double>(n);
            if (uncut && lastL - firstL < 2) {
                // The ends in the first pixel cover it in part and the second whole; those in the
                // second cover it in part.
                const double* left = insets_.data() + g.left.zone * n;
                double firstInsets = g.left.insetSum, inFirst = scanlines;
                if (lastL > firstL) {
                    firstInsets = inFirst = 0;
                    for (std::size_t m = 0; m < n; ++m) {
                        if (x0 + left[m] < firstL + 1) {
                            firstInsets += left[m];
                            ++inFirst;
                        }
                    }
                }
                const double one = ws_[0] * (inFirst * (firstL + 1 - x0) - firstInsets);
                const double two = ws_[0]
                                   * (inFirst + (scanlines - inFirst) * (firstL + 2 - x0)
                                      - (g.left.insetSum - firstInsets));
                if (nearTie(one) || (lastL > firstL && nearTie(two)))
                    return std::nullopt;
                sum += quantisedApart(one) + (lastL > firstL ? quantisedApart(two) : 0);
            } else if (uncut) {
                if (!countMonotone(true, x0, 1, insets_.data() + g.left.zone * n, n, ws_[0], firstL, lastL, sum))
                    return std::nullopt;
            } else {
                const double* left = insets_.data() + g.left.zone * n;
                ends_.resize(n);
                for (std::size_t m = 0; m < n; ++m)
                    ends_[m] = {x0 + left[m], ws_[m]};
                if (!countEnds(true, firstL, lastL, total, sum))
                    return std::nullopt;
            }
            sum += static_cast<std::int64_t>(firstR - lastL - 1) * quantisedApart(total);
            const double x1 = zs_[static_cast<std::size_t>(live_[g.right.zone])].x1;
            if (uncut && lastR - firstR < 2) {
                // The ends in the first pixel cover it in part; those in the second cover the
                // first whole and the second in part.
                const double* right = insets_.data() + g.right.zone * n;
                double firstInsets = g.right.insetSum, inFirst = scanlines;
                if (lastR > firstR) {
                    firstInsets = inFirst = 0;
                    for (std::size_t m = 0; m < n; ++m) {
                        if (x1 - right[m] < firstR + 1) {
                            firstInsets += right[m];
                            ++inFirst;
                        }
                    }
                }
                const double one = ws_[0] * (inFirst * (x1 - firstR) - firstInsets + (scanlines - inFirst));
                const double two = ws_[0]
                                   * ((scanlines - inFirst) * (x1 - firstR - 1) - (g.right.insetSum - firstInsets));
                if (nearTie(one) || (lastR > firstR && nearTie(two)))
                    return std::nullopt;
                sum += quantisedApart(one) + (lastR > firstR ? quantisedApart(two) : 0);
            } else if (uncut) {
                if (!countMonotone(false, x1, -1, insets_.data() + g.right.zone * n, n, ws_[0], firstR, lastR, sum))
                    return std::nullopt;
            } else {
                const double* right = insets_.data() + g.right.zone * n;
                ends_.resize(n);
                for (std::size_t m = 0; m < n; ++m)
                    ends_[m] = {x1 - right[m], ws_[m]};
                if (!countEnds(false, firstR, lastR, total, sum))
                    return std::nullopt;
            }
            lastPixel = lastR;
        }
        for (; s < solid_.size(); ++s) {
            if (!countSteady(solid_[s].l, solid_[s].r, total, lastPixel, sum))
                return std::nullopt;
        }
        return sum;
    }

    // The row by a sweep over the ends of all spans in order.
    std::int64_t countMerged()
    {
        events_.clear();
        for (const Line& line : lines_) {
            for (std::size_t k = line.begin; k < line.end; ++k) {
                events_.push_back({spans_[k].l, line.weight});
                events_.push_back({spans_[k].r, -line.weight});
            }
        }
        workLeft_ -= static_cast<std::int64_t>(events_.size()) * 4;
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
        return sum;
    }

    std::vector<Zone> zs_; // by bottom
    double width_, height_;
    std::int64_t workLeft_;
    std::vector<double> heights_; // every zone's bottom, corner ends and top, in order
    std::size_t nextHeight_ = 0;  // the first of them above the current row's bottom
    std::vector<double> cornerStarts_, cornerEnds_;
    std::size_t startsBelow_ = 0, endsBelow_ = 0;
    std::vector<int> present_; // zones in the current block of rows
    std::vector<int> live_;
    std::vector<Span> inner_, solid_;
    std::vector<std::pair<int, Span>> outer_;
    std::vector<double> ys_, ws_; // the scanlines of the current row: heights and strips
    std::vector<Span> at_;        // each live zone's span on each of them
    std::vector<std::size_t> order_;
    std::vector<double> cuts_;
    std::vector<Span> spans_;
    std::vector<Line> lines_;
    std::vector<Event> events_;
    std::vector<Event> ends_;
    std::vector<double> insets_; // each followed zone's inset on each scanline of the row
    std::vector<Reach> reach_;
    std::vector<Group> groups_;
};

} // namespace

std::optional<std::int64_t> coverageSampleSum(const std::vector<RoundedRectZone>& input, double width, double height,
                                              std::int64_t workLimit)
{
    if (!(width > 0) || !(height > 0))
        return 0;

    std::vector<Zone> zones = zonesOnRaster(input, width, height);
    // A zone inside another adds nothing to the union; dropping it saves its work (a ridge zone
    // for Am always lies inside its block's footprint zone). Beyond maxPruned zones the pairs are
    // not tested: where they are, a zone is dropped when any zone not yet dropped holds it, which
    // leaves the last of equal zones. The event heights of a dropped zone no longer cut rows, so
    // the rule is kept as it stands: it decides the scanlines, and with them the counts.
    constexpr std::size_t maxPruned = 4096;
    std::vector<bool> dropped(zones.size(), false);
    if (zones.size() <= maxPruned) {
        // Candidates by left edge: a zone can only be held by one whose box starts no further right.
        std::vector<std::size_t> byLeft(zones.size());
        std::iota(byLeft.begin(), byLeft.end(), std::size_t{0});
        std::sort(byLeft.begin(), byLeft.end(),
                  [&](std::size_t a, std::size_t b) { return zones[a].x0 < zones[b].x0; });
        for (std::size_t a = 0; a < zones.size(); ++a) {
            for (std::size_t b : byLeft) {
                if (zones[b].x0 > zones[a].x0 + 1e-9 * (std::abs(zones[a].x0) + 1) + 1e-9 * std::abs(zones[b].x0))
                    break;
                if (b != a && !dropped[b] && mayContain(zones[b], zones[a]) && contains(zones[b], zones[a])) {
                    dropped[a] = true;
                    break;
                }
            }
        }
    }
    std::vector<Zone> kept;
    for (std::size_t a = 0; a < zones.size(); ++a) {
        if (!dropped[a])
            kept.push_back(zones[a]);
    }
    std::sort(kept.begin(), kept.end(), [](const Zone& a, const Zone& b) { return a.y0 < b.y0; });
    return Sweep(std::move(kept), width, height, workLimit).count();
}

namespace {

// One row of depths: shares added where a span ends inside a pixel, and a running difference for
// the pixels that spans cover whole, so that a span costs the same however long it is.
class DepthRow {
public:
    explicit DepthRow(int width)
        : width_(width)
        , part_(static_cast<std::size_t>(width) + 1, 0.0f)
        , step_(static_cast<std::size_t>(width) + 1, 0.0f)
        , depths_(static_cast<std::size_t>(width), 0.0f)
    {
    }

    // The span [l, r] of a strip of the given height.
    void add(double l, double r, double weight)
    {
        l = std::max(l, 0.0);
        r = std::min(r, static_cast<double>(width_));
        if (!(r > l))
            return;
        const double first = floorOf(l), last = floorOf(r);
        const auto i = static_cast<std::size_t>(first), j = static_cast<std::size_t>(last);
        if (i == j) {
            part_[i] += static_cast<float>(weight * (r - l));
            return;
        }
        part_[i] += static_cast<float>(weight * (first + 1 - l));
        step_[i + 1] += static_cast<float>(weight);
        step_[j] -= static_cast<float>(weight);
        part_[j] += static_cast<float>(weight * (r - last));
    }

    // The row's depths, the row then emptied for the next.
    const float* finish()
    {
        float running = 0;
        for (std::size_t x = 0; x < depths_.size(); ++x) {
            running += step_[x];
            depths_[x] = running + part_[x];
            step_[x] = part_[x] = 0;
        }
        step_.back() = part_.back() = 0;
        return depths_.data();
    }

private:
    int width_;
    std::vector<float> part_, step_; // one more than the pixels: a span may end on the last edge
    std::vector<float> depths_;
};

} // namespace

void zoneDepthRows(const std::vector<RoundedRectZone>& input, int width, int height,
                   const std::function<void(int row, const float* depths)>& takeRow)
{
    if (width <= 0 || height <= 0)
        return;
    std::vector<Zone> zones = zonesOnRaster(input, width, height);
    std::sort(zones.begin(), zones.end(), [](const Zone& a, const Zone& b) { return a.y0 < b.y0; });
    DepthRow depths(width);
    std::vector<const Zone*> present;
    std::size_t next = 0;
    for (int row = 0; row < height; ++row) {
        const double low = row, high = row + 1.0;
        while (next < zones.size() && zones[next].y0 < high)
            present.push_back(&zones[next++]);
        std::erase_if(present, [&](const Zone* z) { return z->y1 <= low; });
        for (const Zone* z : present) {
            // The part of the row beside the straight sides is one span as high as that part; the
            // parts beside a corner are cut into strips of at most 1 / kScanlinesPerPixel, each
            // taken at its middle.
            const double straightLow = std::max(low, z->arcLow), straightHigh = std::min(high, z->arcHigh);
            if (straightHigh > straightLow)
                depths.add(z->x0, z->x1, straightHigh - straightLow);
            for (const auto& [s0, s1] : {std::pair{std::max(low, z->y0), std::min(high, z->arcLow)},
                                         std::pair{std::max(low, z->arcHigh), std::min(high, z->y1)}}) {
                if (!(s1 > s0))
                    continue;
                const int n = std::max(1, static_cast<int>(std::ceil((s1 - s0) * kScanlinesPerPixel - 1e-9)));
                const double strip = (s1 - s0) / n;
                for (int m = 0; m < n; ++m) {
                    const double inset = insetAt(*z, s0 + (m + 0.5) * strip);
                    depths.add(z->x0 + inset, z->x1 - inset, strip);
                }
            }
        }
        takeRow(row, depths.finish());
    }
}

} // namespace tavix
