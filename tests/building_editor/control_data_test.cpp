/*
 * Tests for BuildingBlockControlData, the shared state between the building editor's views and
 * controller. It holds the selected block index, the Ad switch, a block filter, a registered view
 * and controller, and a someId token. The tests check the initial values, that every setter emits
 * changed exactly once even when the value does not change, and that the first registered view is
 * kept while the latest controller replaces earlier ones. They also check that both slots clear
 * when their objects are destroyed.
 */
#include "building_editor/buildingBlockControlData.h"
#include "building_editor/buildingViewController.h"
#include "building_model/buildingObject.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavix;

TEST(BuildingControlData, StartsWithNothingSelectedOrRegistered)
{
    BuildingBlockControlData a, b;
    EXPECT_FALSE(a.selector());
    EXPECT_EQ(a.view(), nullptr);
    EXPECT_EQ(a.controller(), nullptr);
    EXPECT_FALSE(a.showAd());
    EXPECT_FALSE(a.blockFilter());
    // Every new instance starts with its own non-null someId, so two instances never share one.
    EXPECT_FALSE(a.someId().isNull());
    EXPECT_NE(a.someId(), b.someId());
}

TEST(BuildingControlData, EveryAssignmentAnnouncesItselfAlsoWithTheSameValue)
{
    BuildingBlockControlData state;
    BuildingObject building;
    BuildingViewController controller(building, state);
    QObject view;
    // Each entry runs one assignment, and a fresh spy for each entry expects exactly one changed
    // emission, even for repeats such as the second setSelector(1) and setShowAd(false).
    const std::vector<std::pair<const char*, std::function<void()>>> assignments = {
        {"selector", [&] { state.setSelector(1); }},
        {"selector again", [&] { state.setSelector(1); }},
        {"selector cleared", [&] { state.setSelector(std::nullopt); }},
        {"showAd same", [&] { state.setShowAd(false); }},
        {"showAd on", [&] { state.setShowAd(true); }},
        {"someId", [&] { state.renewSomeId(); }},
        {"view", [&] { state.setView(&view); }},
        {"controller", [&] { state.setController(&controller); }},
        {"blockFilter", [&] { state.setBlockFilter(2); }},
    };
    for (const auto& [what, assign] : assignments) {
        SCOPED_TRACE(what);
        QSignalSpy spy(&state, &BuildingBlockControlData::changed);
        assign();
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST(BuildingControlData, RenewingSomeIdGivesANewValue)
{
    BuildingBlockControlData state;
    const QUuid before = state.someId();
    state.renewSomeId();
    EXPECT_NE(state.someId(), before);
}

TEST(BuildingControlData, TheFirstViewStaysRegisteredAndTheLatestControllerWins)
{
    BuildingBlockControlData state;
    BuildingObject building;
    QObject first, second;
    // registerView succeeds only while the slot is empty, so the second view is refused and the
    // first stays.
    EXPECT_TRUE(state.registerView(&first));
    EXPECT_FALSE(state.registerView(&second));
    EXPECT_EQ(state.view(), &first);

    BuildingViewController c1(building, state), c2(building, state);
    // setController, unlike registerView, always replaces the stored controller.
    state.setController(&c1);
    state.setController(&c2);
    EXPECT_EQ(state.controller(), &c2);
}

TEST(BuildingControlData, ASurfaceThatGoesAwayLeavesItsSlotEmpty)
{
    BuildingBlockControlData state;
    BuildingObject building;
    {
        QObject view;
        BuildingViewController controller(building, state);
        state.registerView(&view);
        state.setController(&controller);
    }
    // Once the view and the controller go out of scope, both slots read null and a new view can
    // register.
    EXPECT_EQ(state.view(), nullptr);
    EXPECT_EQ(state.controller(), nullptr);
    QObject next;
    EXPECT_TRUE(state.registerView(&next));
}
