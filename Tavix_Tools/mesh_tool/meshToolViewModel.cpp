/*
 * Turns the tool's model into the page's texts and routes the page's controls back into it.
 * Captions come from string tables, and values are read from the model on each call, so nothing
 * here is cached. Every write goes through one of the model's setters and then one
 * setBuildingSize(), so the scene is rebuilt after the new input is published. The model's changed
 * signal is forwarded as this object's own.
 */
#include "mesh_tool/meshToolViewModel.h"

#include "platform/localization.h"
#include "platform/numbers.h"

#include <algorithm>

namespace tavix {

namespace {

struct StepperRange {
    double minimum, maximum, step;
};

// The limits and step of each stepper, with the minimum first; stepUp and stepDown clamp to these,
// and a direct write through setValue does not.
StepperRange rangeOf(MeshToolViewModel::Dimension d)
{
    switch (d) {
    case MeshToolViewModel::Dimension::length: return {5, 100, 1};
    case MeshToolViewModel::Dimension::width: return {5, 50, 1};
    case MeshToolViewModel::Dimension::height: return {5, 20, 0.5};
    }
    // Reached only for a value outside the three enumerators; a zero step there leaves the value
    // where it is.
    return {5, 5, 0};
}

// A product line: the key is the article code with an integer placeholder, so that a string
// table may word it; without an entry the code and the count are shown as they are.
QString productLine(const char* literal, std::int64_t count)
{
    // For example "HXR35 - " becomes the key "HXR35 - %lld", and the placeholder is later replaced
    // by the count.
    const QString key = QString::fromLatin1(literal) + QStringLiteral("%lld");
    const QString number = QString::number(count);
    const QString text = systemLocalizedString(key);
    // A text equal to the key is taken to mean the table has no entry, so the line falls back to
    // the literal and the number, as in "HXR35 - 216".
    if (text != key)
        return QString(text).replace(QStringLiteral("%lld"), number);
    return QString::fromLatin1(literal) + number;
}

} // namespace

MeshToolViewModel::MeshToolViewModel(std::shared_ptr<MeshFlatSceneObjects> model, QObject* parent)
    : QObject(parent)
    , model_(model ? std::move(model) : std::make_shared<MeshFlatSceneObjects>(nullptr, 1))
{
    // The model publishes every input change, so the page hears of it whether the change came
    // through this object or another one.
    connect(model_.get(), &Observable::changed, this, &MeshToolViewModel::changed);
}

QString MeshToolViewModel::meter() const
{
    return localizedString("text.meterSymbol");
}

QStringList MeshToolViewModel::classNames() const
{
    QStringList names;
    for (LpsLevel l : meshClass::all())
        names << meshClass::nameOf(l);
    return names;
}

int MeshToolViewModel::classIndex() const
{
    const auto all = meshClass::all();
    // The position of the current class in the same list classNames() uses; a class missing from
    // that list gives the list's size.
    return int(std::find(all.begin(), all.end(), model_->lpsClass()) - all.begin());
}

void MeshToolViewModel::chooseClass(int index)
{
    const auto all = meshClass::all();
    // An index out of range or equal to the current class returns early, so neither a publish nor
    // a scene rebuild happens.
    if (index < 0 || index >= int(all.size()) || all[std::size_t(index)] == model_->lpsClass())
        return;
    model_->setLpsClass(all[std::size_t(index)]);
    // The class sets the mesh and down-conductor spacings, so the scene must be rebuilt after the
    // class is published.
    model_->setBuildingSize();
}

QString MeshToolViewModel::maxSizeCaption() const
{
    return systemLocalizedString("meshModel.maxsize");
}

QString MeshToolViewModel::maxSizeText() const
{
    const QString m = QString::number(meshClass::meshSizeOf(model_->lpsClass()));
    // One blank before the unit, as the distance beside it writes it.
    return m + QLatin1Char('x') + m + QLatin1Char(' ') + meter();
}

QString MeshToolViewModel::betweenDownConductorsCaption() const
{
    return systemLocalizedString("meshModel.betweenDC");
}

QString MeshToolViewModel::betweenDownConductorsText() const
{
    return QString::number(meshClass::downDistanceOf(model_->lpsClass())) + QLatin1Char(' ') + meter();
}

QString MeshToolViewModel::cellSizeCaption() const
{
    return systemLocalizedString("meshModel.size");
}

QString MeshToolViewModel::cellSizeText() const
{
    // No blank before the unit here, unlike the class panel's texts.
    return plainNumberText(model_->wmSizeLength()) + QLatin1Char('x') + plainNumberText(model_->wmSizeWidth())
           + meter();
}

QString MeshToolViewModel::downConductorSpacingCaption() const
{
    return systemLocalizedString("meshModel.DCsize");
}

QString MeshToolViewModel::downConductorSpacingText() const
{
    return plainNumberText(model_->dcSizeLength()) + meter() + QStringLiteral(" /  ")
           + plainNumberText(model_->dcSizeWidth()) + meter();
}

QStringList MeshToolViewModel::productLines() const
{
    return {productLine("HXR35 - ", model_->hxr35Count()), productLine("HXR37 - ", model_->hxr37Count()),
            productLine("HXR31 - ", model_->hxr31Count()), productLine("YTEK - ", model_->ytekCount()),
            productLine("WELMO - ", model_->welmoCount())};
}

QString MeshToolViewModel::buildingCaption() const
{
    return systemLocalizedString("text.building");
}

QString MeshToolViewModel::stepperCaption(Dimension d) const
{
    switch (d) {
    case Dimension::length: return localizedString("angle.objectL");
    case Dimension::width: return localizedString("angle.objectW");
    case Dimension::height: return localizedString("angle.objectH");
    }
    return {};
}

QString MeshToolViewModel::stepperValueText(Dimension d) const
{
    return formatG(value(d));
}

double MeshToolViewModel::value(Dimension d) const
{
    switch (d) {
    case Dimension::length: return model_->buildingLength();
    case Dimension::width: return model_->buildingWidth();
    case Dimension::height: return model_->buildingHeight();
    }
    return 0;
}

double MeshToolViewModel::minimum(Dimension d) const
{
    return rangeOf(d).minimum;
}

double MeshToolViewModel::maximum(Dimension d) const
{
    return rangeOf(d).maximum;
}

double MeshToolViewModel::step(Dimension d) const
{
    return rangeOf(d).step;
}

void MeshToolViewModel::stepUp(Dimension d)
{
    // With length at 100 this gives min(101, 100) = 100, which equals the current value, so
    // setValue does nothing.
    setValue(d, std::min(value(d) + step(d), maximum(d)));
}

void MeshToolViewModel::stepDown(Dimension d)
{
    setValue(d, std::max(value(d) - step(d), minimum(d)));
}

void MeshToolViewModel::setValue(Dimension d, double v)
{
    // Exact comparison: a clamped step at either end of the range gives back the same double and
    // returns here.
    if (v == value(d))
        return;
    switch (d) {
    case Dimension::length: model_->setBuildingLength(v); break;
    case Dimension::width: model_->setBuildingWidth(v); break;
    case Dimension::height: model_->setBuildingHeight(v); break;
    }
    // One rebuild for each changed input, after the setter has published it.
    model_->setBuildingSize();
}

} // namespace tavix
