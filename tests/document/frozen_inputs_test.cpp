// What a project holds frozen while more than the basic case exists.
#include "document/frozenInputs.h"

#include <gtest/gtest.h>

using namespace tavix;

TEST(FrozenInputs, DimensionPanelOnlyWhileTheBasicCaseIsAlone)
{
    const struct {
        int cases;
        bool frozen;
    } cases[] = {{1, false}, {2, true}, {5, true}};
    for (const auto& c : cases)
        EXPECT_EQ(frozenInputs::dimensionPanelFrozen(c.cases), c.frozen) << c.cases;
}
