/*
 * Connects the dimension panel either to a case's building fields or to a line's
 * adjacent-structure fields, through bindings that ask for their owner at each use. From them it
 * drives the configuration buttons and page title, the dimensions, the typed areas and the model
 * computation of Ad and Am from the project's building. A computation takes two calls:
 * beginComputation marks it in progress, and finishComputation computes at the slider's precision
 * and writes both areas in one edit or neither.
 */
#include "forms/dimensionPanelModel.h"

#include "building_model/buildingObject.h"
#include "forms/formRules.h"
#include "platform/localization.h"
#include "platform/console.h"
#include "risk_model/riskObject.h"

#include <algorithm>

namespace tavix {

// Every accessor asks rsk() anew, so the bindings follow the case shown now; with no case, reads
// give BuildingConfig::none, a null key or area 0, and writes do nothing.
DimensionBindings caseDimensionBindings(CaseAccessor rsk)
{
    using R = RiskObject;
    DimensionBindings b;
    b.selected = ConfigBinding{[rsk] {
                                   const R* c = rsk();
                                   return c ? c->building() : BuildingConfig::none;
                               },
                               [rsk](BuildingConfig config) {
                                   if (R* c = rsk())
                                       c->setBuilding(config);
                               },
                               [rsk]() -> FieldKey {
                                   const R* c = rsk();
                                   return c ? fieldKey(c->building()) : nullptr;
                               }};
    // Each key is taken from the parameter object the getter returns at that moment.
    b.L = ParamBinding::to<R>(rsk, &R::dimensionL, &R::setDimensionL);
    b.W = ParamBinding::to<R>(rsk, &R::dimensionW, &R::setDimensionW);
    b.H = ParamBinding::to<R>(rsk, &R::dimensionH, &R::setDimensionH);
    b.Ad = ParamBinding::to<R>(rsk, &R::customAd, &R::setCustomAd);
    b.Am = ParamBinding::to<R>(rsk, &R::customAm, &R::setCustomAm);
    // usedAd reads the case's Ad(), not the customAd parameter the panel edits; the result lines
    // show it.
    b.usedAd = [rsk] {
        const R* c = rsk();
        return c ? c->Ad() : 0.0;
    };
    b.usedAm = [rsk] {
        const R* c = rsk();
        return c ? c->Am() : 0.0;
    };
    return b;
}

// A line's adjacent structure gets only Ad: Am and usedAm stay unset, which shows() checks before
// reading Am's key.
DimensionBindings lineDimensionBindings(std::function<RiskLine*()> line)
{
    using L = RiskLine;
    DimensionBindings b;
    b.selected = ConfigBinding{[line] {
                                   const L* l = line();
                                   return l ? l->djBuilding() : BuildingConfig::none;
                               },
                               [line](BuildingConfig config) {
                                   if (L* l = line())
                                       l->setDjBuilding(config);
                               },
                               [line]() -> FieldKey {
                                   const L* l = line();
                                   return l ? fieldKey(l->djBuilding()) : nullptr;
                               }};
    b.L = ParamBinding::to<L>(line, &L::dimensionLdj, &L::setDimensionLdj);
    b.W = ParamBinding::to<L>(line, &L::dimensionWdj, &L::setDimensionWdj);
    b.H = ParamBinding::to<L>(line, &L::dimensionHdj, &L::setDimensionHdj);
    b.Ad = ParamBinding::to<L>(line, &L::customAdj, &L::setCustomAdj);
    b.usedAd = [line] {
        const L* l = line();
        return l ? l->Adj() : 0.0;
    };
    return b;
}

// ---- DimensionPanelModel ----

DimensionPanelModel::DimensionPanelModel(DocumentController& document, QString labelKey, bool noBuildingChoice,
                                         CaseAccessor rsk, BuildingAccessor building, DimensionBindings bindings,
                                         QObject* parent)
    : FormControlModel(document, std::move(rsk), parent)
    , labelKey_(std::move(labelKey))
    , noBuildingChoice_(noBuildingChoice)
    , building_(std::move(building))
    , bindings_(std::move(bindings))
{
    noteShownField(shownField());
}

// Each key is read afresh, so a switch of case or line changes which edits count.
bool DimensionPanelModel::shows(const EditedFields& fields) const
{
    // The buttons and the page follow the configuration; the result lines follow the areas and the
    // dimensions they may be taken from.
    return fields.names(shownField()) || fields.names(bindings_.Ad.field())
           || (bindings_.Am && fields.names(bindings_.Am->field())) || fields.names(bindings_.L.field())
           || fields.names(bindings_.W.field()) || fields.names(bindings_.H.field());
}

FieldKey DimensionPanelModel::shownField() const
{
    return bindings_.selected.key ? bindings_.selected.key() : nullptr;
}

QString DimensionPanelModel::title() const
{
    return localizedString(labelKey_);
}

BuildingConfig DimensionPanelModel::selected() const
{
    // With no getter the panel reads as having no building.
    return bindings_.selected.get ? bindings_.selected.get() : BuildingConfig::none;
}

// Cases offer flat, complex and model; panels with the no-building choice offer none instead of
// model. BuildingConfig::gabled gets no button, though pageTitle still names it.
std::vector<DimensionPanelModel::ConfigButton> DimensionPanelModel::buttons() const
{
    std::vector<ConfigButton> out;
    if (noBuildingChoice_)
        out.push_back({BuildingConfig::none, QStringLiteral("building.nobuilding")});
    out.push_back({BuildingConfig::simpleFlat, QStringLiteral("building.flat_roof_building")});
    out.push_back({BuildingConfig::complex, QStringLiteral("building.complex_building")});
    if (!noBuildingChoice_)
        out.push_back({BuildingConfig::model, QStringLiteral("building.gabled_building")});
    // Marks at most one button, the one matching the current configuration; none when that
    // configuration has no button.
    const BuildingConfig now = selected();
    for (ConfigButton& b : out)
        b.selected = b.config == now;
    return out;
}

QString DimensionPanelModel::pageTitle() const
{
    switch (selected()) {
    case BuildingConfig::none: return localizedString("riskForm.noBuilding");
    case BuildingConfig::gabled: return localizedString("riskForm.gabledBuilding");
    case BuildingConfig::simpleFlat: return localizedString("riskForm.flatBuilding");
    case BuildingConfig::complex: return localizedString("riskForm.complexBuilding");
    case BuildingConfig::model: return localizedString("riskForm.modelBuilding");
    }
    return QString();
}

void DimensionPanelModel::choose(BuildingConfig config)
{
    // Re-choosing the current configuration records no edit.
    if (config == selected())
        return;
    applyEdit([&] {
        if (bindings_.selected.set)
            bindings_.selected.set(config);
    });
}

void DimensionPanelModel::setModelPrecision(int setting)
{
    // Clamped like areaPrecisions, so 14 becomes 10; changed() fires only when the stored setting
    // moves, since no owner field is touched.
    const int s = std::clamp(setting, modelPrecisionMin, modelPrecisionMax);
    if (s == modelPrecision_)
        return;
    modelPrecision_ = s;
    emit changed();
}

bool DimensionPanelModel::offersComputation() const
{
    // Panels that offer the no-building choice never compute.
    return !noBuildingChoice_;
}

bool DimensionPanelModel::beginComputation()
{
    // The adjacent structure of a line has no building model of its own: its panel never computes,
    // whatever configuration a file gave it.
    if (progressCalc_ || !offersComputation())
        return false;
    // The flag stays set until finishComputation, so a second begin before then is refused.
    progressCalc_ = true;
    return true;
}

DimensionPanelModel::Outcome DimensionPanelModel::finishComputation()
{
    // Without a matching beginComputation nothing is computed or written.
    if (!progressCalc_)
        return Outcome::NotStarted;
    const AreaPrecisions precision = areaPrecisions(modelPrecision_);
    BuildingObject* building = building_ ? building_() : nullptr;
    std::optional<double> ad;
    std::optional<double> am;
    // A building without blocks has no area to compute: its 0 would replace the typed areas and
    // make the case look safe.
    if (building && !building->blocks().empty()) {
        ad = building->calcArea(AreaType::Ad, precision.ad);
        // Am is computed only when Ad succeeded and the panel has Am, at half Ad's precision;
        // setting 4 rasters Ad at 8 and Am at 4 pixels per metre.
        if (ad && hasAm())
            am = building->calcArea(AreaType::Am, precision.am);
    }
    // Cleared before either outcome, so a failed computation can be started again.
    progressCalc_ = false;
    if (!ad || (hasAm() && !am)) {
        // Keep both areas as they were: half a result would pair a new Ad with an old Am.
        printError(systemLocalizedString("console.areasNotComputed"));
        // Emitted because no edit is applied, so nothing else announces that the computation
        // ended.
        emit changed();
        return Outcome::Failed;
    }
    // Both areas go into one applyEdit, each passed through roundToHundredths; Am's binding is
    // dereferenced only when hasAm().
    applyEdit([&] {
        const double adValue = roundToHundredths(*ad);
        bindings_.Ad.write([adValue](RiskParam& p) { p.setRawDouble(adValue); });
        if (hasAm()) {
            const double amValue = roundToHundredths(*am);
            bindings_.Am->write([amValue](RiskParam& p) { p.setRawDouble(amValue); });
        }
    });
    return Outcome::Computed;
}

namespace {
// Builds one result line from the localized label, an approximately-equal sign and the area; a
// missing area function shows 0.
QString resultLine(const char* key, const std::function<double()>& area)
{
    const double value = area ? roundToHundredths(area()) : 0;
    return localizedString(QString::fromLatin1(key)) + QStringLiteral(" \u2248 ") + areaResultText(value);
}
} // namespace

QString DimensionPanelModel::resultAdText() const
{
    return resultLine(textKey("riskForm.modelResultAd"), bindings_.usedAd);
}

QString DimensionPanelModel::resultAmText() const
{
    // Empty when the panel has no Am.
    return hasAm() ? resultLine(textKey("riskForm.modelResultAm"), bindings_.usedAm) : QString();
}

} // namespace tavix
