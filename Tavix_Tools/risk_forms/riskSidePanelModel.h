#pragma once
// The risk side panel without its widget: for each loss type one bar per case that compares the
// risk of the case, computed from its inputs at every look, with the case's tolerable risk.

#include "document/caseNames.h"
#include "risk_model/riskTypes.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <vector>

namespace tavix {

class DocumentController;
class LpsProject;

// How a risk bar is coloured: within the tolerable risk, above it, or not assessed.
enum class RiskBarColour { Green, Red, Faint };
// How the tolerable bar is coloured: assessed (the accent colour) or not.
enum class TolerableBarColour { Accent, Faint };

// What one bar shows, from the risk and the tolerable risk as absolute numbers.
struct RiskBarValues {
    double risk = 0;      // absolute; 0 when the risk is not assessed
    double tolerable = 0; // absolute
    bool assessed = false;
    RiskBarColour riskColour = RiskBarColour::Faint;
    TolerableBarColour tolerableColour = TolerableBarColour::Faint;
    // Parts of the bar width filled, from 0 to 1: the larger of risk and tolerable risk fills it.
    double riskFraction = 0;
    double tolerableFraction = 1;
    // The risk in percent of the tolerable risk ("250%", "0.16%", "0.016%"; "1.6e-03%" for a risk
    // smaller still, which must not read as none); "—" where no percentage exists.
    QString percentText;
};

// `riskUnits` is the case's risk in units of rtDivider; `tolerable` the tolerable risk as an
// absolute number. A risk equal to the tolerable one is within it.
//
// Where the ratio does not exist the bar still has to speak plainly: a tolerable risk of 0 or below
// (or not a number) leaves the tolerable bar empty, turns any risk above it red at full width and
// gives no percentage; a risk that is not a finite number is shown red at full width, without a
// percentage, since an undefined risk must never read as acceptable.
RiskBarValues riskBarValues(double riskUnits, double tolerable, bool assessed);

// Geometry of the panel (in pixels).
inline constexpr int riskLabelWidth = 35;
inline constexpr int riskBarHeight = 18;
inline constexpr int riskGroupGap = 15;
// The width of a bar area in a panel of `panelWidth`: what the label column and a margin of 20
// leave; never below 0.
int riskBarWidth(int panelWidth);

struct RiskBarRow {
    QUuid caseId;      // the case of the bar
    int position = 0;  // index of the case in the project's list
    QString rText;     // "R1" .. "R4"
    QString symbol;    // the case subscript
    bool basic = true; // the basic case also shows its tolerable risk
    RiskBarValues values;
};

struct RiskBarGroup {
    RiskLoses loss = RiskLoses::L1;
    // 1 while the basic case assesses the risk of this loss type, else 0.3.
    double opacity = 1;
    std::vector<RiskBarRow> bars;
};

// The bars of a project: always four groups, L1 to L4, with one bar per case in list order; none
// without cases. Computed afresh at every call.
std::vector<RiskBarGroup> riskBarGroups(const LpsProject& project);

// An input whose field holds no number (the user emptied it) and that the risks of the bars read:
// the computation takes its fallback in its place.
struct EmptiedInput {
    int casePosition = 0; // index of the case in the project's list
    // The zone or line it belongs to (its name set apart by isolatedName()), or the risk of a
    // tolerable value; empty for an input of the case itself.
    QString owner;
    QString symbol; // as the catalogue gives it, with the split of symbolStyle
    int symbolStyle = 1;
    double value = 0; // the fallback taken
    QString valueText;

    bool operator==(const EmptiedInput&) const = default;
};

// The emptied inputs that the bars of the project read, case by case in list order: Ng; the
// dimensions or the given areas, as the case's configuration takes them; the tolerable risk of each
// risk the case assesses; per zone the persons and hours, and the numbers of the losses the case
// assesses (persons for L2, the value for L3, the values for L4); per line its length and the
// dimensions or area of its adjacent structure. Td is not listed: no risk reads it.
std::vector<EmptiedInput> emptiedInputs(const LpsProject& project);
// The line under the bars naming them, as rich text (each symbol with its subscript as the forms
// draw it, "= " and its value); the inputs of each case follow its title when the project holds
// several cases. Empty when there are none.
QString emptiedInputsNote(const std::vector<EmptiedInput>& inputs, int caseCount);

class RiskSidePanelModel : public QObject {
    Q_OBJECT
public:
    explicit RiskSidePanelModel(DocumentController& document, QObject* parent = nullptr);

    // The bars of the document's project now.
    std::vector<RiskBarGroup> groups() const;
    // The emptied inputs the bars read now, and the line that names them (empty when none).
    std::vector<EmptiedInput> emptiedInputs() const;
    QString emptiedInputsNote() const;

signals:
    // A case was added or removed, or a case was edited: once per edit.
    void changed();

private:
    DocumentController& document_;
};

} // namespace tavix
