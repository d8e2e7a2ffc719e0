// What the document locks while more than the basic case exists.
#include "document/lockPolicy.h"

#include <gtest/gtest.h>

using namespace tavix;

TEST(Locks, DimensionPanelOnlyWhileTheBasicCaseIsAlone)
{
    const struct {
        int cases;
        bool locked;
    } cases[] = {{1, false}, {2, true}, {5, true}};
    for (const auto& c : cases)
        EXPECT_EQ(locks::dimensionPanelLocked(c.cases), c.locked) << c.cases;
}
