/*
 * Backs the case selector: one label per case, a pick forwarded to the document state's current
 * case, and on a case switch the current zone and line selections copied into the temporary slots
 * before changed() is announced.
 */
#include "forms/casePanelModel.h"

#include "document/caseNames.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "platform/localization.h"

namespace tavix {

CasePanelModel::CasePanelModel(DocumentController& document, QObject* parent)
    : QObject(parent)
    , document_(document)
    , lastCase_(document.docState().currentCase())
{
    connect(&document_, &DocumentController::projectChanged, this, &CasePanelModel::changed);
    connect(&document_, &DocumentController::docStateChanged, this, &CasePanelModel::docStateChanged);
}

QString CasePanelModel::title() const
{
    return localizedString("riskForm.settingCases");
}

QStringList CasePanelModel::labels() const
{
    QStringList out;
    const int n = int(document_.project().rsk().size());
    for (int i = 0; i < n; ++i)
        out << caseLabel(i);
    return out;
}

int CasePanelModel::currentCase() const
{
    return document_.docState().currentCase();
}

void CasePanelModel::choose(int index)
{
    const int n = int(document_.project().rsk().size());
    // Out-of-range picks and a pick of the case already shown write nothing, so no needless
    // publish reaches docStateChanged.
    if (index < 0 || index >= n || index == currentCase())
        return;
    document_.docState().setCurrentCase(index);
}

void CasePanelModel::docStateChanged()
{
    UADocState& state = document_.docState();
    const int now = state.currentCase();
    // Only a real switch saves selections; lastCase_ starts at the current case, so construction
    // counts as no switch.
    if (now != lastCase_) {
        lastCase_ = now; // first, since the writes below publish again
        const std::optional<int> zone = state.zoneSelection();
        const std::optional<int> line = state.lineSelection();
        state.setZoneSelectionTemp(zone);
        state.setLineSelectionTemp(line);
    }
    emit changed();
}

} // namespace tavix
