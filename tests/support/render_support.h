#pragma once
// What the tests of drawn pictures share: where they put their pictures (under the build folder,
// test-output/<folder>/, for people to look at after a run), the first frame of a 3D view, and
// counts of the pixels of a colour.

#include "platform/imageutil.h"
#include "scene/sceneView.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace tavix::test {

class RenderOutput {
public:
    explicit RenderOutput(QString folder)
        : folder_(std::move(folder))
    {
    }

    // The path of a picture of that name; the folder is made on first use.
    QString path(const QString& name) const
    {
        const QString dir = QStringLiteral(TAVIX_BUILD_DIR "/test-output/") + folder_;
        QDir().mkpath(dir);
        return dir + '/' + name;
    }

    // The widget as drawn now, saved under that name.
    QImage grabbed(QWidget& w, const QString& name) const
    {
        QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        img.save(path(name));
        return img;
    }

private:
    QString folder_;
};

// The contrast of a text drawn inside `area` of a picture against what lies under it there, as a
// reader sees it: the colour under the text is the one most pixels of the area have, the text's is
// the pixel that differs most from it (the core of the glyphs).
inline double textContrast(const QImage& picture, const QRect& area)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect r = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 0;
    const QColor under(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    double best = 1;
    for (const auto& [rgb, n] : counts)
        best = std::max(best, contrastRatio(QColor(rgb), under));
    return best;
}

// Shows a widget (a page holding the view, or the view itself) and waits for the view's first frame.
inline void showAndWaitForFrame(QWidget& shown, SceneView& view)
{
    QSignalSpy frames(&view, &SceneView::frameDrawn);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    if (frames.isEmpty()) {
        ASSERT_TRUE(frames.wait(10000)) << "a first frame after showing";
    }
}

// The pixels of a picture (of `area` in it, when one is given) that pass the test.
inline int countPixels(const QImage& picture, const std::function<bool(QColor)>& test, QRect area = {})
{
    const QRect r = area.isNull() ? picture.rect() : area.intersected(picture.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(picture.pixelColor(x, y));
    return n;
}

// The pixels where two pictures of one size differ so that an eye sees it: by more than `tolerance`
// on some channel (antialiasing and gradients change by a few steps only).
inline int visiblyDifferentPixels(const QImage& a, const QImage& b, int tolerance = 40)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage other = b.convertToFormat(a.format());
    return countPixels(a, [&, x = 0, y = 0](QColor p) mutable {
        const QColor q = other.pixelColor(x, y);
        if (++x == a.width()) {
            x = 0;
            ++y;
        }
        return std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance
               || std::abs(p.blue() - q.blue()) > tolerance;
    });
}

// The share of a picture's pixels within `tolerance` of a colour on every channel.
inline double shareNear(const QImage& picture, QColor c, int tolerance = 12)
{
    const int n = countPixels(picture, [&](QColor p) {
        return std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance
               && std::abs(p.blue() - c.blue()) <= tolerance;
    });
    return double(n) / double(picture.width() * picture.height());
}

// Counts the paint events a widget receives while the counter lives.
struct PaintCounter : QObject {
    int paints = 0;
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A clear red, as the scenes draw a conductor or a box outside the protection.
inline bool isStrongRed(QColor p)
{
    return p.red() > 120 && p.red() > 2 * p.green() && p.red() > 2 * p.blue();
}

// Pixels of the maker's red (the logo, the band on the catalogues' covers), every second pixel of
// every second row.
inline int redPixels(const QImage& picture)
{
    int n = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor c = picture.pixelColor(x, y);
            n += (c.red() > 170 && c.green() < 70 && c.blue() < 70);
        }
    return n;
}

} // namespace tavix::test
