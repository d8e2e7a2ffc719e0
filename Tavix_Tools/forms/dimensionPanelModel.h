#pragma once
// The view-model of the structure dimension panel: the configuration buttons, the page of the
// configuration in force and the computation of the collection areas from the building model.

#include "forms/areaPrecisions.h"
#include "forms/formControlModel.h"
#include "risk_model/riskTypes.h"

namespace tavix {

class BuildingObject;
class RiskLine;

// Two-way access to the configuration field of an owner (the case's building, a line's djBuilding),
// and its key.
struct ConfigBinding {
    std::function<BuildingConfig()> get;
    std::function<void(BuildingConfig)> set;
    std::function<FieldKey()> key;
};

using BuildingAccessor = std::function<BuildingObject*()>;

// What a page binds the dimension panel to. `Am` is absent where the structure has no Am (the
// adjacent structure of a line). `usedAd` and `usedAm` give the areas the risk takes in the
// configuration in force, which the model page shows.
struct DimensionBindings {
    ConfigBinding selected;
    ParamBinding L;
    ParamBinding W;
    ParamBinding H;
    ParamBinding Ad;
    std::optional<ParamBinding> Am;
    std::function<double()> usedAd;
    std::function<double()> usedAm;
};

// The bindings of the general form of a case: its building configuration, dimensions and areas.
DimensionBindings caseDimensionBindings(CaseAccessor rsk);
// The bindings of the line dialog: the adjacent structure at the line's far end, which has no Am.
DimensionBindings lineDimensionBindings(std::function<RiskLine*()> line);

// The structure dimension panel: the configuration buttons, the page of the configuration in force
// and the computation of the collection areas from the building model.
class DimensionPanelModel : public FormControlModel {
    Q_OBJECT
public:
    struct ConfigButton {
        BuildingConfig config;
        QString image;
        bool selected = false;
    };
    enum class Outcome { Computed, Failed, NotStarted };

    // `labelKey` is the text key of the group's title. `noBuildingChoice` offers the no-structure
    // button in place of the model button (the adjacent structure of a line).
    DimensionPanelModel(DocumentController& document, QString labelKey, bool noBuildingChoice, CaseAccessor rsk,
                        BuildingAccessor building, DimensionBindings bindings, QObject* parent = nullptr);

    QString title() const;
    std::vector<ConfigButton> buttons() const;
    BuildingConfig selected() const;
    // The title of the page of the configuration in force.
    QString pageTitle() const;
    const DimensionBindings& bindings() const { return bindings_; }
    bool hasAm() const { return bindings_.Am.has_value(); }

    // A configuration button: writes the configuration and asks the case for an update.
    void choose(BuildingConfig config);

    int modelPrecision() const { return modelPrecision_; }
    void setModelPrecision(int setting);

    // Whether the model page has its compute button: never for a panel without the model choice.
    bool offersComputation() const;
    // The compute button: starts one computation; false (nothing starts) while one is running or
    // where the panel offers no computation.
    bool beginComputation();
    bool computing() const { return progressCalc_; }
    // Computes Ad (and Am where the structure has one) from the building model at the slider's
    // precision and writes them, rounded to two decimals, into the areas this panel is bound to and
    // nowhere else, as one edit of the case (one renewal, one announcement). When the building
    // model yields no area (or holds no block), nothing is written and the outcome says so, for
    // the user to be told.
    Outcome finishComputation();

    // The result lines of the model page: the text, " ≈ " and the area the risk takes, to the
    // hundredth: the computed area written into the case; for the adjacent structure of a line
    // (which a file may give the model configuration, though it has no model) the area of its
    // dimensions.
    QString resultAdText() const;
    QString resultAmText() const;

protected:
    bool shows(const EditedFields& fields) const override;
    FieldKey shownField() const override;

private:
    QString labelKey_;
    bool noBuildingChoice_;
    BuildingAccessor building_;
    DimensionBindings bindings_;
    int modelPrecision_ = modelPrecisionMin;
    bool progressCalc_ = false;
};

} // namespace tavix
