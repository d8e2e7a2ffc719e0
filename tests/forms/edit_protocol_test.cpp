// The edit protocol without widgets: in-place writes assigned back to the owner, the renewal of the
// case, and the change watch that tells an edit from a switch to another parameter.
#include "document/editProtocol.h"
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
    EXPECT_EQ(published, 1); // the assignment back and the fresh someId, announced as one edit

    // No case shown: nothing is written and nothing fails.
    shown = nullptr;
    EXPECT_FALSE(edit::editParam(cd, shown, [](RiskParam& p) { p.setIndex(0); }));
    EXPECT_EQ(held->index(), 2);
    EXPECT_EQ(published, 1);
}

TEST(EditProtocol, TheFunnelKeepsThePerLineListsInStepBeforeItAnnounces)
{
    RiskObject rsk;
    const std::size_t lines = rsk.lines().size();
    std::vector<std::size_t> seen;
    QObject::connect(&rsk, &Observable::changed, [&] {
        for (const RiskZonePtr& zone : rsk.zones())
            seen.push_back(zone->Pspd().size() * 10 + zone->Ks3().size());
    });
    // A write that adds a line and one that removes two: every zone holds one entry per line
    // when the case speaks.
    edit::commit(&rsk, [&] {
        auto list = rsk.lines();
        list.push_back(std::make_shared<RiskLine>(QStringLiteral("new")));
        rsk.setLines(list);
    });
    for (std::size_t s : seen)
        EXPECT_EQ(s, (lines + 1) * 11);
    seen.clear();
    edit::commit(&rsk, [&] { rsk.setLines({rsk.lines().front()}); });
    ASSERT_FALSE(seen.empty());
    for (std::size_t s : seen)
        EXPECT_EQ(s, 11u);
}

TEST(EditProtocol, AChangeSeenWhileAnEditIsAnnouncedRenewsNothing)
{
    // A control's watch that sees its value change while it hears an edit (Td follows Ng) belongs
    // to that edit: one edit, one renewal, one announcement.
    RiskObject rsk;
    int heard = 0;
    QList<QUuid> ids;
    QObject::connect(&rsk, &Observable::changed, [&] {
        ++heard;
        ids << rsk.someId();
        edit::caseChanged(&rsk);
    });
    const QUuid before = rsk.someId();
    edit::commit(&rsk, [&] { rsk.Ng()->setRawDouble(2.5); });
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(ids.size(), 1);
    EXPECT_NE(ids.front(), before);
    EXPECT_EQ(rsk.someId(), ids.front());
    // A name is announced without a renewal.
    edit::commit(&rsk, [&] { rsk.setName("x"); }, false);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(rsk.someId(), ids.front());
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
