#pragma once
// Where the rendering tests put their pictures: under the build folder, test-output/<folder>/, for
// people to look at after a run.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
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

} // namespace tavix::test
