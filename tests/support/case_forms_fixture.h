#pragma once
// What the tests of the general structure form share: a project and the window's document state,
// with the settings cleared and the Russian texts chosen around each test.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "risk_model/riskObject.h"
#include "support/risk_cases.h"
#include "support/test_support.h"

namespace tavix::test {

class CaseFormsTest : public RussianInterfaceTest {
protected:
    DocumentController document;
    LpsProject& project = document.project();
    UADocState& docState = document.docState();
};

} // namespace tavix::test
