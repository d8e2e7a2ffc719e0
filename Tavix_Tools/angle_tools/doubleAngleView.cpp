/*
 * Builds the one-angle page on AngleToolPageBase, which is given the model, one angle label and
 * the TIFF format. The constructor adds three result rows and four steppers. Each stepper gets a
 * model writer bound with std::bind_front. refresh() pushes the model's values into them in the
 * same order the steppers were added. The first show rebuilds the model's scene before the base
 * handles the event.
 */
#include "angle_tools/doubleAngleView.h"

#include "angle_tools/angleTexts.h"
#include "platform/localization.h"

#include <QLabel>

#include <functional>

namespace tavix {

DoubleAngleView::DoubleAngleView(AngleSceneObjects* model, QWidget* parent)
    : AngleToolPageBase(model ? model : new AngleSceneObjects(nullptr, 1), 1, {"tiff", QStringLiteral("TIFF (*.tiff)")},
                        parent)
    , model_(static_cast<AngleSceneObjects*>(&baseModel()))
{
    // One empty colour gives one plain label per row; front() takes it.
    bottom_ = addResultRow(localizedString("angle.0"), {QString()}).front();
    height_ = addResultRow(localizedString("angle.H"), {QString()}).front();
    max_ = addResultRow(localizedString("angle.needed"), {QString()}).front();

    addObjectTitle(systemLocalizedString("text.object"));
    // bind_front fixes model_ as the object, leaving a callback that takes the value.
    addStepper(localizedString("angle.objectL"), boxSizeRange,
               std::bind_front(&AngleSceneObjects::writeBoxLength, model_));
    addStepper(localizedString("angle.objectW"), boxSizeRange,
               std::bind_front(&AngleSceneObjects::writeBoxWidth, model_));
    addStepper(localizedString("angle.objectH"), boxSizeRange,
               std::bind_front(&AngleSceneObjects::writeBoxHeight, model_));
    addObjectTitle(localizedString("angle.distance"));
    addStepper(localizedString("angle.objectS"), boxDistanceRange,
               std::bind_front(&AngleSceneObjects::writeBoxDistance, model_));
    // Fills the widgets before the first show.
    refresh();
}

void DoubleAngleView::updateModel()
{
    model_->setRodHeight();
}

void DoubleAngleView::refresh()
{
    topBar()->showValues(model_->lpsClass(), model_->rodHeight(), {model_->protectionAngle()});
    bottom_->setText(lengthText(model_->bottomRadius(), 3));
    height_->setText(lengthText(model_->heightRadius(), 3));
    max_->setText(lengthText(model_->maxRadius(), 3));
    // The order matches the addStepper() calls: length, width, height, distance.
    const double values[] = {model_->boxLength(), model_->boxWidth(), model_->boxHeight(), model_->boxDistance()};
    for (std::size_t i = 0; i < steppers().size(); ++i)
        steppers()[i]->setValue(values[i]);
}

void DoubleAngleView::showEvent(QShowEvent* event)
{
    // The rods, stands and cones of a new model are provisional until the first rebuild.
    if (!shownOnce_) {
        shownOnce_ = true;
        // setRodHeight() first, then setBoxDistance(), which rebuilds the box as well.
        model_->setRodHeight();
        model_->setBoxDistance();
    }
    // The base sees the event only after the rebuild.
    AngleToolPageBase::showEvent(event);
}

QWidget* makeDoubleAngleView(int rodNumber, QWidget* parent)
{
    return new DoubleAngleView(new AngleSceneObjects(nullptr, rodNumber), parent);
}

} // namespace tavix
