/*
 * Paints the plan's zone and ridge-zone figures as one RGB32 image and keeps the last few images
 * made. paint() turns the figures into device pixels relative to the floored offset and clips
 * their bounding box to the view. It reuses a kept picture whose ratio matches, whose area
 * contains that box and whose zones agree within kSameZone. Otherwise it gets the zone depth of
 * each pixel row by row from zoneDepthRows and colours it through colourAt(), which reads a table
 * of colours measured once by filling a pixel repeatedly.
 */
#include "building_editor/planZoneImage.h"

#include "building_editor/planDrawing.h"
#include "building_model/planCoverage.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace tavix {

namespace {

// Enough for a drag that moves the plan by half pixels both ways; each is at most the view's size.
constexpr std::size_t kKeptPictures = 4;

// Zones closer than this in device pixels are the same zone: a resize shifts them by a whole pixel
// in arithmetic that may round the last bit differently.
constexpr double kSameZone = 1e-6;

// The colours that 0, 1, 2, ... whole zones leave on white, as the painter blends the translucent
// zone colour, up to the depth where one more fill changes nothing.
const std::vector<std::array<float, 3>>& layerColours()
{
    // The table comes from painting on a real one-pixel image, so it holds whatever the painter's
    // blending yields. It stops at the first fill that leaves the pixel unchanged, or after 256
    // fills.
    static const std::vector<std::array<float, 3>> colours = [] {
        std::vector<std::array<float, 3>> out;
        QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
        pixel.fill(Qt::white);
        QRgb last = pixel.pixel(0, 0);
        out.push_back({float(qRed(last)), float(qGreen(last)), float(qBlue(last))});
        for (int k = 0; k < 256; ++k) {
            {
                // The painter is scoped so that it ends before the pixel is read back.
                QPainter p(&pixel);
                p.fillRect(QRect(0, 0, 1, 1), planZoneColor());
            }
            const QRgb now = pixel.pixel(0, 0);
            if (now == last)
                break;
            out.push_back({float(qRed(now)), float(qGreen(now)), float(qBlue(now))});
            last = now;
        }
        return out;
    }();
    return colours;
}

// Zones are compared position by position, so the same zones listed in another order count as
// different.
bool sameZones(const std::vector<RoundedRectZone>& a, const std::vector<RoundedRectZone>& b)
{
    if (a.size() != b.size())
        return false;
    const auto near = [](double u, double v) { return std::abs(u - v) <= kSameZone; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!near(a[i].x0, b[i].x0) || !near(a[i].y0, b[i].y0) || !near(a[i].x1, b[i].x1) || !near(a[i].y1, b[i].y1)
            || !near(a[i].radius, b[i].radius))
            return false;
    }
    return true;
}

} // namespace

QRgb PlanZoneImage::colourAt(float depth)
{
    const auto& layers = layerColours();
    // Zero, negative and NaN depths all take the white of no zone.
    if (!(depth > 0))
        return qRgb(int(layers[0][0]), int(layers[0][1]), int(layers[0][2]));
    const float whole = std::floor(depth);
    const std::size_t deepest = layers.size() - 1;
    // Depths past the table's end clamp to its last colour. For example, depth 2.25 with at least
    // four entries gives k 2, next 3, and a blend of 25 % from entry 2 toward entry 3.
    const std::size_t k = whole < float(deepest) ? std::size_t(whole) : deepest;
    const std::size_t next = std::min(k + 1, deepest);
    const float share = k == deepest ? 0.0f : depth - whole;
    const auto channel = [&](int c) {
        return int(std::lround(layers[k][std::size_t(c)]
                               + (layers[next][std::size_t(c)] - layers[k][std::size_t(c)]) * share));
    };
    return qRgb(channel(0), channel(1), channel(2));
}

void PlanZoneImage::paint(QPainter& painter, const PlanDrawing& drawing, QSizeF viewSize)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Only the whole-pixel part of the offset is taken out of the zones. The fraction stays in
    // their coordinates, so a kept picture matches only a plan with the same sub-pixel phase.
    const double baseX = std::floor(drawing.offsetX * ratio), baseY = std::floor(drawing.offsetY * ratio);
    // Far beyond any screen: nothing of such a plan would be seen.
    constexpr double kFar = 1e9;
    // The negated test also returns on NaN offsets.
    if (!(std::abs(baseX) < kFar && std::abs(baseY) < kFar))
        return;
    std::vector<RoundedRectZone> zones;
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const PlanFigure& f : drawing.figures) {
        // Outlines are skipped, and so are zones with a zero, negative or NaN side.
        if (f.kind == PlanFigure::Kind::outline || !(f.rect.width() > 0) || !(f.rect.height() > 0))
            continue;
        const RoundedRectZone z{f.rect.left() * ratio - baseX, f.rect.top() * ratio - baseY,
                                f.rect.right() * ratio - baseX, f.rect.bottom() * ratio - baseY,
                                f.cornerRadius * ratio};
        left = std::min(left, z.x0);
        top = std::min(top, z.y0);
        right = std::max(right, z.x1);
        bottom = std::max(bottom, z.y1);
        zones.push_back(z);
    }
    if (zones.empty())
        return;
    // What the view shows of the zones, in whole pixels.
    const QRect view(-int(baseX), -int(baseY), int(std::ceil(viewSize.width() * ratio)),
                     int(std::ceil(viewSize.height() * ratio)));
    const double lo = -kFar, hi = kFar;
    // The corner form of QRect is inclusive, hence the -1 after ceiling the right and bottom
    // edges. Clamping keeps the int casts in range.
    const QRect box(QPoint(int(std::clamp(std::floor(left), lo, hi)), int(std::clamp(std::floor(top), lo, hi))),
                    QPoint(int(std::clamp(std::ceil(right), lo, hi)) - 1,
                           int(std::clamp(std::ceil(bottom), lo, hi)) - 1));
    const QRect needed = box & view;
    if (needed.isEmpty())
        return;

    auto kept = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
        return p.ratio == ratio && p.area.contains(needed) && sameZones(p.zones, zones);
    });
    if (kept != pictures_.end()) {
        // A hit moves to the front and the others keep their order, so the front is always the
        // picture painted last.
        std::rotate(pictures_.begin(), kept, kept + 1);
    } else {
        // The picture covers only the part needed now, so a later view that needs more misses and
        // makes a new one.
        Picture made{std::move(zones), ratio, needed, QImage(needed.size(), QImage::Format_RGB32)};
        std::vector<RoundedRectZone> inImage = made.zones;
        // zoneDepthRows works in image coordinates. The kept zones stay offset-relative so that
        // later calls can compare them.
        for (RoundedRectZone& z : inImage) {
            z.x0 -= needed.x();
            z.x1 -= needed.x();
            z.y0 -= needed.y();
            z.y1 -= needed.y();
        }
        QImage& image = made.image;
        zoneDepthRows(inImage, image.width(), image.height(), [&](int row, const float* depths) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int x = 0; x < image.width(); ++x)
                line[x] = colourAt(depths[x]);
        });
        // With the ratio set, drawImage sizes the picture in points.
        image.setDevicePixelRatio(ratio);
        pictures_.insert(pictures_.begin(), std::move(made));
        // Beyond four pictures, the least recently painted one is dropped.
        if (pictures_.size() > kKeptPictures)
            pictures_.pop_back();
    }
    const Picture& shown = pictures_.front();
    // The area and the base are in device pixels; dividing by the ratio gives the position in
    // points.
    painter.drawImage(QPointF((baseX + shown.area.x()) / ratio, (baseY + shown.area.y()) / ratio), shown.image);
}

} // namespace tavix
