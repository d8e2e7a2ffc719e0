#include "angle_tools/angleToolPageBase.h"

#include "platform/fileAccess.h"
#include "platform/imageutil.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "scene/sceneView.h"
#include "platform/carefulWriting.h"

#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace tavix {

namespace {

// Writes an image to a file in a format ("tiff", "jpg"); false, with a line on stderr, when it
// cannot be made or written.
bool writeImageFile(const QImage& image, const QString& path, const char* format)
{
    QByteArray data;
    if (qstrcmp(format, "jpg") == 0) {
        data = jpegDataFrom(image);
    } else if (!image.isNull()) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(image))
            data.clear();
    }
    if (data.isEmpty()) {
        printError(systemLocalizedString("console.imageNotMade").arg(QLatin1String(format)));
        return false;
    }
    if (const FileWriting written = writeFileSafely(path, data); !written.ok()) {
        printError(
            systemLocalizedString("console.imageNotWritten").arg(path, written.reason(TextLookup::systemLanguage)));
        return false;
    }
    return true;
}

} // namespace

AngleToolPageBase::AngleToolPageBase(AngleToolSceneObjects* model, int angleCount, ImageFormat imageFormat,
                                     QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , imageFormat_(std::move(imageFormat))
{
    model_->setParent(this);
    view_ = new SceneView(this);
    view_->setScene(model_->scene());

    topBar_ = new AngleTopBar(angleCount, view_);

    results_ = new AnglePanel(view_);
    rows_ = new QVBoxLayout(results_);
    rows_->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel(localizedString("angle.protectedRadius"), results_);
    title->setAlignment(Qt::AlignCenter);
    rows_->addWidget(title);

    object_ = new AnglePanel(view_);
    lines_ = new QVBoxLayout(object_);
    lines_->setContentsMargins(4, 4, 4, 4);

    connect(topBar_, &AngleTopBar::classChosen, this, [this](LpsLevel level) {
        if (level == model_->lpsClass())
            return;
        model_->writeLpsClass(level);
        updateModel();
    });
    connect(topBar_, &AngleTopBar::rodHeightMoved, this, [this](double h) {
        if (h == model_->rodHeight())
            return;
        model_->writeRodHeight(h);
        updateModel();
    });
    // A longer value widens its panel: the panels are laid out again after every refresh, not
    // only when the page is resized or shown.
    connect(model_, &Observable::changed, this, [this] {
        refresh();
        layOut();
    });
}

std::vector<QLabel*> AngleToolPageBase::addResultRow(const QString& caption, const QStringList& colours)
{
    std::vector<QLabel*> values;
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, results_));
    for (const QString& colour : colours) {
        values.push_back(boldValueLabel(colour, results_));
        row->addWidget(values.back());
    }
    rows_->addLayout(row);
    rows_->setAlignment(row, Qt::AlignHCenter);
    return values;
}

void AngleToolPageBase::addObjectTitle(const QString& text)
{
    auto* label = new QLabel(text, object_);
    label->setAlignment(Qt::AlignCenter);
    lines_->addWidget(label);
}

void AngleToolPageBase::addStepper(const QString& caption, const StepperRange& range, std::function<void(double)> write)
{
    auto* stepper = new AngleStepper(caption, range, object_);
    lines_->addWidget(stepper, 0, Qt::AlignHCenter);
    steppers_.push_back(stepper);
    connect(stepper, &AngleStepper::valueStepped, this, [this, write = std::move(write)](double v) {
        write(v);
        model_->setBoxDistance();
    });
}

void AngleToolPageBase::layOut()
{
    // The layers form a square as wide as the page, from its top-left corner.
    const int side = width();
    // A label's new text renews only its own size; the rows that hold it are measured afresh
    // when their panel's layout is activated, so the panels are sized from the values now shown.
    for (QWidget* panel :
         {static_cast<QWidget*>(topBar_), static_cast<QWidget*>(results_), static_cast<QWidget*>(object_)})
        panel->layout()->activate();
    view_->setGeometry(0, 0, side, side);
    topBar_->fitTo(side);
    topBar_->setGeometry(0, 0, side, topBar_->sizeHint().height());
    // The panels under the bar, clear of it where it takes two lines.
    const int top = std::max(60, topBar_->height() + 5);
    const QSize r = results_->sizeHint();
    results_->setGeometry(side - r.width(), top, r.width(), r.height());
    const QSize o = object_->sizeHint();
    object_->setGeometry(0, top, o.width(), o.height());
}

void AngleToolPageBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AngleToolPageBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layOut();
}

void AngleToolPageBase::saveModelImage()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Choose a file"), {}, imageFormat_.filter);
    if (!path.isEmpty())
        writeModelImage(path);
}

bool AngleToolPageBase::writeModelImage(const QString& path)
{
    // The view on screen is the one whose picture the user means.
    return writeImageFile(view_->grabFramebuffer(), path, imageFormat_.format);
}

} // namespace tavix
