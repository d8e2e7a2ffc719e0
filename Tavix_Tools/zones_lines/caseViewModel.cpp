/*
 * Passes the document controller's shown case, its accessor, the project and the document state
 * straight through. It turns the controller's project, document-state and case-edit signals into
 * one changed() signal, which sourceChanged() emits and subclasses may override.
 */
#include "zones_lines/caseViewModel.h"

#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "risk_model/riskObject.h"

namespace tavix {

CaseViewModel::CaseViewModel(DocumentController& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    connect(&document_, &DocumentController::projectChanged, this, [this] { sourceChanged(); });
    connect(&document_, &DocumentController::docStateChanged, this, [this] { sourceChanged(); });
    connect(&document_, &DocumentController::caseEdited, this, [this](RiskObject* rsk) {
        // The edited case is compared with the case shown when the signal arrives, so edits to any
        // other case emit nothing.
        if (rsk == currentCase())
            sourceChanged();
    });
}

RiskObject* CaseViewModel::currentCase() const
{
    return document_.shownCase();
}

CaseAccessor CaseViewModel::caseAccessor() const
{
    return document_.shownCaseAccessor();
}

LpsProject& CaseViewModel::project() const
{
    return document_.project();
}

UADocState& CaseViewModel::docState() const
{
    return document_.docState();
}

void CaseViewModel::sourceChanged()
{
    emit changed();
}

} // namespace tavix
