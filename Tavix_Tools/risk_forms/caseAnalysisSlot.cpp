/*
 * Keeps one process-wide panel factory; makeCaseAnalysisPanel uses it when set, falls back to an
 * empty widget when it is unset or returns null, and names either panel.
 */
#include "risk_forms/caseAnalysisSlot.h"

namespace tavix {

namespace {

CaseAnalysisFactory& factory()
{
    static CaseAnalysisFactory f;
    return f;
}

} // namespace

void setCaseAnalysisFactory(CaseAnalysisFactory f)
{
    factory() = std::move(f);
}

QWidget* makeCaseAnalysisPanel(LpsProject& project, UADocState& docState)
{
    QWidget* panel = factory() ? factory()(project, docState) : nullptr;
    if (!panel)
        panel = new QWidget;
    panel->setObjectName(QStringLiteral("caseAnalysisPanel"));
    return panel;
}

} // namespace tavix
