/*
 * Builds the page of the flat-roof angle tool: a 3D view of the model with a top bar for the class
 * and rod height, a results panel of radii and an object panel of steppers laid over it. Each
 * control writes one input into the model and calls updateModel(), which runs the model's full
 * recomputation. The model's changed signal then drives refresh(), which copies results and inputs
 * back into the labels and steppers. The page owns the model, and layOut() places the overlays on
 * every resize and show.
 */
#include "angle_tools/angleFlatView.h"

#include "platform/localization.h"
#include "scene/sceneView.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavix {

AngleFlatToolPage::AngleFlatToolPage(AngleFlatSceneObjects* model, QWidget* parent)
    : QWidget(parent)
    , model_(model ? model : new AngleFlatSceneObjects(nullptr, 1))
{
    // Reparenting makes the page own the model, whether it was passed in or created above.
    model_->setParent(this);
    view_ = new SceneView(this);
    view_->setScene(model_->scene());

    topBar_ = new AngleTopBar(2, view_);

    results_ = new AnglePanel(view_);
    auto* rows = new QVBoxLayout(results_);
    rows->setContentsMargins(4, 4, 4, 4);
    auto* title = new QLabel(localizedString(QStringLiteral("angle.protectedRadius")), results_);
    title->setAlignment(Qt::AlignCenter);
    rows->addWidget(title);
    // Labels are appended to radii_ in creation order, and refresh() relies on that order: the two
    // bottom radii, the two height radii, then the needed radius.
    auto addRow = [&](const QString& caption, const QStringList& colours) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, results_));
        for (const QString& colour : colours) {
            radii_.push_back(boldValueLabel(colour, results_));
            row->addWidget(radii_.back());
        }
        rows->addLayout(row);
        rows->setAlignment(row, Qt::AlignHCenter);
    };
    addRow(localizedString(QStringLiteral("angle.0")), {cone1TextColour(), cone2TextColour()});
    addRow(localizedString(QStringLiteral("angle.H")), {cone1TextColour(), cone2TextColour()});
    addRow(localizedString(QStringLiteral("angle.needed")), {QString()});

    object_ = new AnglePanel(view_);
    auto* lines = new QVBoxLayout(object_);
    lines->setContentsMargins(4, 4, 4, 4);
    auto addTitle = [&](const QString& text) {
        auto* label = new QLabel(text, object_);
        label->setAlignment(Qt::AlignCenter);
        lines->addWidget(label);
    };
    auto addStepper = [&](const QString& caption, const StepperRange& range,
                          void (AngleFlatSceneObjects::*write)(double)) {
        auto* stepper = new AngleStepper(caption, range, object_);
        lines->addWidget(stepper, 0, Qt::AlignHCenter);
        steppers_.push_back(stepper);
        // The setter only stores the value, so the recomputation that follows is what updates the
        // results.
        connect(stepper, &AngleStepper::valueStepped, this, [this, write](double v) {
            (model_->*write)(v);
            updateModel();
        });
    };
    const QString lengthCaption = localizedString(QStringLiteral("angle.objectL"));
    const QString widthCaption = localizedString(QStringLiteral("angle.objectW"));
    const QString heightCaption = localizedString(QStringLiteral("angle.objectH"));
    addTitle(systemLocalizedString(QStringLiteral("text.object")));
    // Steppers are created in the order in which refresh() lists its values: box length, width and
    // height, building length, width and height, then distance; a new stepper must be added in
    // both places.
    addStepper(lengthCaption, boxSizeRange, &AngleFlatSceneObjects::writeBoxLength);
    addStepper(widthCaption, boxSizeRange, &AngleFlatSceneObjects::writeBoxWidth);
    addStepper(heightCaption, boxSizeRange, &AngleFlatSceneObjects::writeBoxHeight);
    addTitle(systemLocalizedString(QStringLiteral("text.building")));
    addStepper(lengthCaption, buildingSideRange, &AngleFlatSceneObjects::writeBuildingLength);
    addStepper(widthCaption, buildingSideRange, &AngleFlatSceneObjects::writeBuildingWidth);
    addStepper(heightCaption, buildingHeightRange, &AngleFlatSceneObjects::writeBuildingHeight);
    addTitle(localizedString(QStringLiteral("angle.distance")));
    addStepper(localizedString(QStringLiteral("angle.objectS")), boxDistanceRange,
               &AngleFlatSceneObjects::writeBoxDistance);

    connect(topBar_, &AngleTopBar::classChosen, this, [this](LpsLevel level) {
        // An unchanged value is ignored, which spares a full scene rebuild when the bar reports
        // the current value again.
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
    connect(model_, &Observable::changed, this, &AngleFlatToolPage::refresh);
    // Fills the labels and steppers once at construction, because the model already holds computed
    // results.
    refresh();
}

void AngleFlatToolPage::updateModel() { model_->setBoxDistance(); }

void AngleFlatToolPage::refresh()
{
    const auto& m = *model_;
    topBar_->showValues(m.lpsClass(), m.rodHeight(), {m.protectionAngle1(), m.protectionAngle2()});
    const double radii[] = {m.bottomRadius1(), m.bottomRadius2(), m.heightRadius1(), m.heightRadius2(), m.maxRadius()};
    // Five values for five labels; indices 1 and 3 are the second values of the first two rows.
    for (std::size_t i = 0; i < radii_.size(); ++i) {
        // The second value of a row is set off by a blank.
        const bool second = i == 1 || i == 3;
        radii_[i]->setText((second ? QStringLiteral(" ") : QString()) + lengthText(radii[i], 3));
    }
    const double values[] = {m.boxLength(),      m.boxWidth(),     m.boxHeight(),  m.buildingLength(),
                             m.buildingWidth(), m.buildingHeight(), m.boxDistance()};
    for (std::size_t i = 0; i < steppers_.size(); ++i)
        steppers_[i]->setValue(values[i]);
}

void AngleFlatToolPage::layOut()
{
    // The layers form a square as wide as the page, from its top-left corner.
    const int side = width();
    // The panels and the top bar are children of the view, so their geometry is in the view's
    // coordinates; both panels sit 60 px down, the results panel flush with the right edge.
    view_->setGeometry(0, 0, side, side);
    topBar_->setGeometry(0, 0, side, topBar_->sizeHint().height());
    const QSize r = results_->sizeHint();
    results_->setGeometry(side - r.width(), 60, r.width(), r.height());
    const QSize o = object_->sizeHint();
    object_->setGeometry(0, 60, o.width(), o.height());
}

void AngleFlatToolPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void AngleFlatToolPage::showEvent(QShowEvent* event)
{
    // The model is complete from its creation: nothing to ask of it here.
    QWidget::showEvent(event);
    layOut();
}

void AngleFlatToolPage::saveModelImage()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Choose a file"), {},
                                                      QStringLiteral("JPEG (*.jpg)"));
    // An empty path means the dialog was cancelled, and nothing is written.
    if (!path.isEmpty())
        writeModelImage(path);
}

bool AngleFlatToolPage::writeModelImage(const QString& path)
{
    // The view on screen is the one whose picture the user means.
    return writeImageFile(view_->grabFramebuffer(), path, "jpg");
}

QWidget* makeAngleFlatToolPage(QWidget* parent)
{
    // Each call makes a new model, which the page then owns.
    return new AngleFlatToolPage(new AngleFlatSceneObjects(nullptr, 1), parent);
}

} // namespace tavix
