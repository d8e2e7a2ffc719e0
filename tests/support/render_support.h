#pragma once
// Where the rendering tests put their pictures: under the build folder, test-output/<folder>/, for
// people to look at after a run.

#include "platform/imageutil.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

namespace tavix::test {

class RenderOutput {
public:
    explicit RenderOutput(QString folder) : folder_(std::move(folder)) {}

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
    const QColor under(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    double best = 1;
    for (const auto& [rgb, n] : counts)
        best = std::max(best, contrastRatio(QColor(rgb), under));
    return best;
}

} // namespace tavix::test
