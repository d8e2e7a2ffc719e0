#pragma once
// What the tests of the general structure form share: a project and the window's document state,
// with the settings cleared and the Russian texts chosen around each test.
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "document/uaDocState.h"
#include "platform/settings.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tavix::test {

class CaseFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearSettings();
        settings::setString("language", "ru");
    }
    void TearDown() override { clearSettings(); }

    // The basic case and copies of it up to `count` cases.
    void casesInProject(int count)
    {
        std::vector<RiskObjectPtr> cases{project.rsk().front()};
        while (static_cast<int>(cases.size()) < count) {
            auto v = std::make_shared<RiskObject>();
            copyObject(*v, *cases.front());
            cases.push_back(v);
        }
        project.setRsk(cases);
    }

    DocumentController document;
    LpsProject& project = document.project();
    UADocState& docState = document.docState();
};

} // namespace tavix::test
