#include <gtest/gtest.h>

#include "game/traffic/TrafficLanes.h"

namespace game::test {
namespace {

/// As the highway lays them out: unevenly spaced, one centre on a whole number.
constexpr TrafficLanes kLanes{-11.2f, -4.0f, 3.76f, 11.04f};

TEST(TrafficLanesTest, ALaneIsKnownByTheWholeNumberPartOfX) {
    struct Case {
        float x;
        int lane;
    };
    for (const Case& c : {Case{-11.2f, 0}, Case{-11.9f, 0}, Case{-4.0f, 1}, Case{-4.99f, 1},
                          Case{-3.99f, -1}, Case{3.76f, 2}, Case{3.01f, 2}, Case{11.04f, 3},
                          Case{-1.3f, -1}, Case{0.5f, -1}, Case{-0.5f, -1}, Case{7.4f, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(LaneIndexOf(kLanes, c.x), c.lane);
    }
}

TEST(TrafficLanesTest, TheNearestLaneOfAnyX) {
    struct Case {
        float x;
        int lane;
    };
    for (const Case& c : {Case{-30.0f, 0}, Case{-7.7f, 0}, Case{-7.5f, 1}, Case{-0.2f, 1},
                          Case{0.0f, 2}, Case{7.3f, 2}, Case{7.5f, 3}, Case{30.0f, 3}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(NearestLane(kLanes, c.x), c.lane);
    }
}

}  // namespace
}  // namespace game::test
