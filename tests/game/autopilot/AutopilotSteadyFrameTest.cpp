// Once the autopilot rides, its frames allocate nothing: looking down the road, choosing
// lanes round a string of standing cars, steering and working the keys. Counted with a
// replaced global operator new.

#include <gtest/gtest.h>

#include "AutopilotRoad.h"
#include "engine/core/GameObject.h"
#include "game/autopilot/Autopilot.h"
#include "game/ride/PlayerControls.h"
#include "tests/support/AllocationCounting.h"

namespace game {
namespace {

TEST(AutopilotSteadyFrameTest, RidingRoundCarsAllocatesNothing) {
    if (!testsupport::CountsAllocations())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    AutopilotRoad road;
    road.rider->gameObject().AddComponent<Autopilot>();
    const TrafficLanes lanes = HighwayLanes();
    constexpr int kLaneOrder[] = {2, 1, 3, 0, 1, 2};
    for (int car = 0; car < 24; ++car)
        AddStandingCar(lanes[static_cast<size_t>(kLaneOrder[car % 6])], 100.0f + 120.0f * car);
    // Long enough for the HUD to have shown all a ride shows (the wheelie gauge fills in the
    // first seconds at speed), so that the interface's lists have grown to their size.
    road.RunSeconds(10.0f);
    const float aheadBefore = road.riderAhead();

    testsupport::StartCountingAllocations();
    road.RunSeconds(10.0f);
    EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
    EXPECT_FALSE(road.rider->dead);
    // The counted stretch went past several cars, each in another lane than the one before.
    EXPECT_GT(road.riderAhead() - aheadBefore, 500.0f);
}

}  // namespace
}  // namespace game
