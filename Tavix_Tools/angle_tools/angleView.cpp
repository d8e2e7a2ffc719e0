/*
 * Puts together the one-angle page: a SceneView of the model's scene with three panels as its
 * children, drawn over it. Each stepper edit writes its value into the model and then calls
 * setBoxDistance(). A class or height edit writes the value and calls setRodHeight(). The model's
 * changed() signal drives refresh(), which copies every value back into the widgets. Those widgets
 * do not signal back, so there is no loop. The first show rebuilds the scene once, and every
 * resize or show places the panels again.
 */
#include "angle_tools/angleView.h"

#include "platform/localization.h"
#include "scene/sceneView.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace tavix {

AngleToolPage::AngleToolPage(AngleSceneObjects* model, QWidget* parent)
    : QWidget(parent)
    , model_(model ? model : new AngleSceneObjects(nullptr, 1))
{
    // As the model's QObject parent, the page deletes it along with itself.
    model_->setParent(this);
    view_ = new SceneView(this);
    view_->setScene(model_->scene());

    // Children of the view are drawn over it; the 1 gives a single angle label.
    topBar_ = new AngleTopBar(1, view_);

    results_ = new AnglePanel(view_);
    auto* rows = new QVBoxLayout(results_);
    rows->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel(localizedString(QStringLiteral("angle.protectedRadius")), results_);
    title->setAlignment(Qt::AlignCenter);
    rows->addWidget(title);
    // Adds one centred caption-and-value row and returns the value label for refresh().
    auto addRow = [&](const QString& caption) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, results_));
        QLabel* value = boldValueLabel({}, results_);
        row->addWidget(value);
        rows->addLayout(row);
        rows->setAlignment(row, Qt::AlignHCenter);
        return value;
    };
    bottom_ = addRow(localizedString(QStringLiteral("angle.0")));
    height_ = addRow(localizedString(QStringLiteral("angle.H")));
    max_ = addRow(localizedString(QStringLiteral("angle.needed")));

    object_ = new AnglePanel(view_);
    auto* lines = new QVBoxLayout(object_);
    lines->setContentsMargins(4, 4, 4, 4);
    auto* objectTitle = new QLabel(systemLocalizedString(QStringLiteral("text.object")), object_);
    objectTitle->setAlignment(Qt::AlignCenter);
    lines->addWidget(objectTitle);
    struct StepperSpec {
        QString caption;
        StepperRange range;
        void (AngleSceneObjects::*write)(double);
    };
    const StepperSpec specs[] = {
        {localizedString(QStringLiteral("angle.objectL")), boxSizeRange, &AngleSceneObjects::writeBoxLength},
        {localizedString(QStringLiteral("angle.objectW")), boxSizeRange, &AngleSceneObjects::writeBoxWidth},
        {localizedString(QStringLiteral("angle.objectH")), boxSizeRange, &AngleSceneObjects::writeBoxHeight},
        {localizedString(QStringLiteral("angle.objectS")), boxDistanceRange, &AngleSceneObjects::writeBoxDistance},
    };
    for (const StepperSpec& spec : specs) {
        // The distance stepper gets a centred heading of its own above it.
        if (spec.write == &AngleSceneObjects::writeBoxDistance) {
            auto* caption = new QLabel(localizedString(QStringLiteral("angle.distance")), object_);
            caption->setAlignment(Qt::AlignCenter);
            lines->addWidget(caption);
        }
        auto* stepper = new AngleStepper(spec.caption, spec.range, object_);
        lines->addWidget(stepper, 0, Qt::AlignHCenter);
        steppers_.push_back(stepper);
        // The write comes first, so the rebuild in setBoxDistance() sees the new value.
        const auto write = spec.write;
        connect(stepper, &AngleStepper::valueStepped, this, [this, write](double v) {
            (model_->*write)(v);
            model_->setBoxDistance();
        });
    }

    connect(topBar_, &AngleTopBar::classChosen, this, [this](LpsLevel level) {
        // Choosing the class already set causes no recompute.
        if (level == model_->lpsClass())
            return;
        model_->writeLpsClass(level);
        updateModel();
    });
    connect(topBar_, &AngleTopBar::rodHeightMoved, this, [this](double h) {
        // A release after a drag can repeat the current height; an equal value is ignored.
        if (h == model_->rodHeight())
            return;
        model_->writeRodHeight(h);
        model_->setRodHeight();
    });
    connect(model_, &Observable::changed, this, &AngleToolPage::refresh);
    // Fills the widgets before the first show.
    refresh();
}

void AngleToolPage::updateModel() { model_->setRodHeight(); }

void AngleToolPage::refresh()
{
    topBar_->showValues(model_->lpsClass(), model_->rodHeight(), {model_->protectionAngle()});
    bottom_->setText(lengthText(model_->bottomRadius(), 3));
    height_->setText(lengthText(model_->heightRadius(), 3));
    max_->setText(lengthText(model_->maxRadius(), 3));
    // The order matches the specs, so stepper i gets value i.
    const double values[] = {model_->boxLength(), model_->boxWidth(), model_->boxHeight(), model_->boxDistance()};
    for (std::size_t i = 0; i < steppers_.size(); ++i)
        steppers_[i]->setValue(values[i]);
}

void AngleToolPage::layOut()
{
    // The layers form a square as wide as the page, from its top-left corner.
    const int side = width();
    // The view is square: a page 800 wide gets an 800×800 view whatever its height.
    view_->setGeometry(0, 0, side, side);
    topBar_->setGeometry(0, 0, side, topBar_->sizeHint().height());
    const QSize r = results_->sizeHint();
    // The results hug the right edge and the object panel the left, both 60 px from the top, under
    // the bar.
    results_->setGeometry(side - r.width(), 60, r.width(), r.height());
    const QSize o = object_->sizeHint();
    object_->setGeometry(0, 60, o.width(), o.height());
}

void AngleToolPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AngleToolPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show rebuilds: setRodHeight(), then setBoxDistance().
    if (!shownOnce_) {
        shownOnce_ = true;
        model_->setRodHeight();
        model_->setBoxDistance();
    }
    // Placement runs on each show as well as on each resize.
    layOut();
}

void AngleToolPage::saveModelImage()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Choose a file"), {},
                                                      QStringLiteral("TIFF (*.tiff)"));
    // A cancelled dialog returns an empty path, and nothing is written.
    if (!path.isEmpty())
        writeModelImage(path);
}

bool AngleToolPage::writeModelImage(const QString& path)
{
    // The view on screen is the one whose picture the user means.
    return writeImageFile(view_->grabFramebuffer(), path, "tiff");
}

QWidget* makeAngleToolPage(int rodNumber, QWidget* parent)
{
    // The rod number goes to the new model unchanged.
    return new AngleToolPage(new AngleSceneObjects(nullptr, rodNumber), parent);
}

} // namespace tavix
