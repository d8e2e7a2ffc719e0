/*
 * Builds the two-cone page with a box, a building and the distance between them, on
 * AngleToolPageBase. The page shows two angle labels, and its format is JPEG. Two result rows
 * carry a cone 1 and a cone 2 value each, and the last row carries one value. Seven steppers
 * follow; refresh() depends on radii_ and the steppers keeping the order they were built in.
 */
#include "angle_tools/flatAngleView.h"

#include "angle_tools/angleTexts.h"
#include "platform/localization.h"

#include <QLabel>

#include <functional>

namespace tavix {

FlatAngleView::FlatAngleView(AngleFlatSceneObjects* model, QWidget* parent)
    : AngleToolPageBase(model ? model : new AngleFlatSceneObjects(nullptr, 1), 2,
                        {"jpg", QStringLiteral("JPEG (*.jpg)")}, parent)
    , model_(static_cast<AngleFlatSceneObjects*>(&baseModel()))
{
    // Two rows of two coloured labels, then one plain one: radii_ ends with five, bottom 1, bottom
    // 2, height 1, height 2, max.
    for (const QString& caption : {localizedString("angle.0"), localizedString("angle.H")}) {
        for (QLabel* label : addResultRow(caption, {cone1TextColour(), cone2TextColour()}))
            radii_.push_back(label);
    }
    radii_.push_back(addResultRow(localizedString("angle.needed"), {QString()}).front());

    // The box and the building use the same three captions.
    const QString lengthCaption = localizedString("angle.objectL");
    const QString widthCaption = localizedString("angle.objectW");
    const QString heightCaption = localizedString("angle.objectH");
    using M = AngleFlatSceneObjects;
    addObjectTitle(systemLocalizedString("text.object"));
    addStepper(lengthCaption, boxSizeRange, std::bind_front(&M::writeBoxLength, model_));
    addStepper(widthCaption, boxSizeRange, std::bind_front(&M::writeBoxWidth, model_));
    addStepper(heightCaption, boxSizeRange, std::bind_front(&M::writeBoxHeight, model_));
    addObjectTitle(systemLocalizedString("text.building"));
    addStepper(lengthCaption, buildingSideRange, std::bind_front(&M::writeBuildingLength, model_));
    addStepper(widthCaption, buildingSideRange, std::bind_front(&M::writeBuildingWidth, model_));
    addStepper(heightCaption, buildingHeightRange, std::bind_front(&M::writeBuildingHeight, model_));
    addObjectTitle(localizedString("angle.distance"));
    addStepper(localizedString("angle.objectS"), boxDistanceRange, std::bind_front(&M::writeBoxDistance, model_));
    refresh();
}

void FlatAngleView::updateModel()
{
    // Unlike the one-angle page, a class or height change rebuilds through setBoxDistance(), which
    // then calls setRodHeight().
    model_->setBoxDistance();
}

void FlatAngleView::refresh()
{
    const auto& m = *model_;
    topBar()->showValues(m.lpsClass(), m.rodHeight(), {m.protectionAngle1(), m.protectionAngle2()});
    // The order matches radii_ as built.
    const double radii[] = {m.bottomRadius1(), m.bottomRadius2(), m.heightRadius1(), m.heightRadius2(), m.maxRadius()};
    for (std::size_t i = 0; i < radii_.size(); ++i) {
        // The second value of a row is set off by a blank.
        const bool second = i == 1 || i == 3;
        radii_[i]->setText((second ? QStringLiteral(" ") : QString()) + lengthText(radii[i], 3));
    }
    // The order matches the seven addStepper() calls.
    const double values[] = {m.boxLength(),     m.boxWidth(),       m.boxHeight(),  m.buildingLength(),
                             m.buildingWidth(), m.buildingHeight(), m.boxDistance()};
    for (std::size_t i = 0; i < steppers().size(); ++i)
        steppers()[i]->setValue(values[i]);
}

QWidget* makeFlatAngleView(QWidget* parent)
{
    // The model is always made with rod number 1.
    return new FlatAngleView(new AngleFlatSceneObjects(nullptr, 1), parent);
}

} // namespace tavix
