// The edit protocol without widgets: in-place writes assigned back to the owner, the renewal of the
// case, and the change watch that tells an edit from a switch to another parameter.
#include "forms/editProtocol.h"
#include "forms_test_util.h"
#include "risk_model/riskObject.h"

#include <gtest/gtest.h>

using namespace tavix;

TEST(EditProtocol, WritesInPlaceAssignsBackAndRenews)
{
    RiskObject rsk;
    RiskObject* shown = &rsk;
    int published = 0;
    QObject::connect(&rsk, &Observable::changed, [&] { ++published; });
    const RiskParamPtr held = rsk.Cd();
    const QUuid before = rsk.someId();
    const ParamBinding cd = ParamBinding::to<RiskObject>([&] { return shown; }, &RiskObject::Cd, &RiskObject::setCd);

    EXPECT_TRUE(edit::editParam(cd, shown, [](RiskParam& p) { p.setIndex(2); }));
    EXPECT_EQ(rsk.Cd(), held);
    EXPECT_EQ(held->index(), 2);
    EXPECT_NE(rsk.someId(), before);
    EXPECT_EQ(published, 2); // the assignment back, then the fresh someId

    // No case shown: nothing is written and nothing fails.
    shown = nullptr;
    EXPECT_FALSE(edit::editParam(cd, shown, [](RiskParam& p) { p.setIndex(0); }));
    EXPECT_EQ(held->index(), 2);
    EXPECT_EQ(published, 2);
}

TEST(EditProtocol, ChangeWatchTellsAnEditFromASwitch)
{
    int a = 0;
    int b = 0;
    const struct { const void* object; std::optional<int> value; bool changed; } steps[] = {
        {&a, 1, false}, // first look
        {&a, 1, false},
        {&a, 2, true},
        {&b, 5, false}, // another parameter object: taken in, not an edit
        {&b, 5, false},
        {&b, std::nullopt, true},
        {&a, 2, false},
    };
    ChangeWatch<int> watch;
    for (const auto& s : steps)
        EXPECT_EQ(watch.changed(s.object, s.value), s.changed);
}
