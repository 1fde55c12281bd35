// The autopilot riding the road by itself among standing cars: it goes round cars in its
// lane into the free lane, brakes in short strokes (never long enough to drift) when every
// lane is closed, and keeps clear of the crash barriers from wherever it starts.

#include "game/autopilot/Autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AutopilotRoad.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/content/art/Tuning.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

/// The road with the autopilot on the rider.
struct AutopilotRide : AutopilotRoad {
    AutopilotRide() { rider->gameObject().AddComponent<Autopilot>(); }
};

const TrafficLanes lanes = HighwayLanes();

TEST(AutopilotRideTest, GoesRoundCarsInItsLaneIntoTheFreeLane) {
    struct Case {
        std::vector<int> carLanes;
        int passingLane;
    };
    // The rider starts at x 0, nearest to lane 2.
    const Case cases[] = {{{2}, 1}, {{2, 3}, 1}, {{1, 2, 3}, 0}, {{0, 1, 2}, 3}};
    for (const Case& c : cases) {
        AutopilotRide ride;
        constexpr float kTail = 150.0f;
        for (int lane : c.carLanes) AddStandingCar(lanes[static_cast<size_t>(lane)], kTail);
        SCOPED_TRACE(testing::Message()
                     << "cars in " << c.carLanes.size() << " lanes, first " << c.carLanes.front());
        while (ride.riderAhead() < kTail + 2.0f && !ride.rider->dead) ride.RunFrames(1);
        EXPECT_NEAR(ride.riderX(), lanes[static_cast<size_t>(c.passingLane)], 0.5f);
        while (ride.riderAhead() < kTail + 30.0f && !ride.rider->dead) ride.RunFrames(1);
        EXPECT_FALSE(ride.rider->dead);
    }
}

TEST(AutopilotRideTest, BrakesInShortStrokesWhenBoxedIn) {
    AutopilotRide road;
    road.RunSeconds(8.0f);
    ASSERT_TRUE(engine::Input::GetKey("Up"));
    const float startSpeed = road.rider->speed;
    ASSERT_GT(road.rider->curSpeedMetric, 80.0f) << "fast enough for a hard braking to drift";
    const float tail = road.riderAhead() + 200.0f;
    for (float x : lanes) AddStandingCar(x, tail);

    int brakingFrames = 0, bothKeysFrames = 0;
    bool drifted = false;
    while (road.riderAhead() < tail - 6.0f && !road.rider->dead) {
        road.RunFrames(1);
        brakingFrames += engine::Input::GetKey("Down");
        bothKeysFrames += engine::Input::GetKey("Down") && engine::Input::GetKey("Up");
        drifted = drifted || road.rider->isDrifted;
    }
    EXPECT_GT(brakingFrames * AutopilotRoad::kFrame, 1.0f);
    EXPECT_EQ(bothKeysFrames, 0);
    EXPECT_FALSE(drifted);
    EXPECT_LT(road.rider->speed, 0.75f * startSpeed);
}

TEST(AutopilotRideTest, KeepsClearOfTheBarriersFromWhereverItStarts) {
    const auto faces = content::Tuning::Game().highway.BarrierFaceXs();
    // Starting a bike's width from either barrier, with a car ahead in the lane beside it.
    for (const float startX : {faces[0] + 0.8f, faces[1] - 0.8f}) {
        AutopilotRide ride;
        ride.rider->PartialDist = ride.rider->HorizontalMoveValue = -startX;
        AddStandingCar(lanes[static_cast<size_t>(NearestLane(lanes, startX))], 120.0f);
        ride.RunSeconds(1.0f);
        float nearest = 1e9f;
        for (int frame = 0; frame < 600; ++frame) {
            ride.RunFrames(1);
            nearest = std::min({nearest, ride.riderX() - faces[0], faces[1] - ride.riderX()});
        }
        EXPECT_FALSE(ride.rider->dead) << startX;
        EXPECT_GT(nearest, 4.0f) << startX;
    }
}

}  // namespace
}  // namespace game
