// The autopilot's choice of lane and pedal in the situations it meets, from what its ray lines
// report: for each car, the free road to its tail and how fast the rider closes on it. The
// rider rides the highway's lanes between its barriers and brakes at 12 units/s per second.

#include "game/autopilot/LaneChoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AutopilotRoad.h"
#include "game/autopilot/RoadScan.h"

namespace game {
namespace {

constexpr float kCarHalfWidth = 0.9f;
constexpr float kLevel = -3.0f;  ///< free road of a car level with the rider
constexpr float kBarrierX = 16.3f;

struct Car {
    float x;
    float freeRoad;         ///< from the rider's centre to its tail
    float closing = 30.0f;  ///< units/s
    float drift = 0.0f;     ///< sideways, units/s
};

/// The lines as the rays would find the cars: each line a car lies on holds it.
RoadScan ScanOf(const TrafficLanes& lanes, const std::vector<Car>& cars) {
    RoadScan scan;
    scan.SetLines(lanes.front() - RoadScan::kLineSpacing, lanes.back() + RoadScan::kLineSpacing);
    for (const Car& car : cars) {
        for (int i = 0; i < scan.lineCount(); ++i) {
            RoadScan::Line& line = scan.line(i);
            if (std::abs(line.x - car.x) > kCarHalfWidth || line.freeRoad < car.freeRoad) continue;
            // The decision only tells bodies apart; any address does for one.
            line.body = reinterpret_cast<const engine::Collider*>(&car);
            line.freeRoad = car.freeRoad;
            line.closing = car.closing;
            line.bodyX = car.x;
            line.bodyHalfWidth = kCarHalfWidth;
            line.drift = car.drift;
        }
    }
    return scan;
}

TEST(LaneChoiceTest, PicksTheReachableLaneWithTheMostFreeRoad) {
    const TrafficLanes lanes = HighwayLanes();
    const float l0 = lanes[0], l1 = lanes[1], l2 = lanes[2], l3 = lanes[3];
    struct Case {
        const char* situation;
        float riderX;
        int riderLane;
        std::vector<Car> cars;
        int lane;
        Pedal pedal;
        float barrierX = kBarrierX;
    };
    // clang-format off
    const Case cases[] = {
        {"open road: stays", l1, 1, {}, 1, Pedal::Throttle},
        {"car ahead: the freer middle lane", l1, 1, {{l1, 100}}, 2, Pedal::Throttle},
        {"a car level on the left closes that side",
         l1, 1, {{l1, 100}, {l2, kLevel, 0}}, 0, Pedal::Throttle},
        {"a far lane while the way across is open",
         l1, 1, {{l1, 100}, {l2, 150}, {l0, 120}}, 3, Pedal::Throttle},
        {"a near car on the way closes the far lanes: coasts",
         l1, 1, {{l1, 60}, {l2, 8}, {l0, 30}}, 1, Pedal::Coast},
        {"boxed in, closing fast: brakes",
         l1, 1, {{l0, 60, 40}, {l1, 60, 40}, {l2, 60, 40}, {l3, 60, 40}}, 1, Pedal::Brake},
        {"boxed in by cars nearly at its speed: keeps pulling",
         l1, 1, {{l0, 60, 10}, {l1, 60, 10}, {l2, 60, 10}, {l3, 60, 10}}, 1, Pedal::Throttle},
        {"lanes by the walls are never taken", l1, 1, {{l1, 30}, {l2, 30}}, 1, Pedal::Brake, 9.0f},
        {"a car ahead at its own speed: stays", l1, 1, {{l1, 240, 0}}, 1, Pedal::Throttle},
        {"a car drawing away beats a standing one",
         l1, 1, {{l0, 150, 60}, {l1, 100}, {l2, 100, -20}, {l3, 150, 60}}, 2, Pedal::Throttle},
        {"a slow car on the way leaves it open",
         l1, 1, {{l0, 50}, {l1, 100}, {l2, 12, 10}}, 3, Pedal::Throttle},
        {"a fast closing car on the way closes it",
         l1, 1, {{l0, 50}, {l1, 100}, {l2, 12, 60}}, 1, Pedal::Throttle},
        {"a car drifting into the free lane spoils it",
         l1, 1, {{l1, 100}, {8.0f, 60, 30, -1.5f}}, 0, Pedal::Throttle},
        {"the same car going straight leaves it free",
         l1, 1, {{l1, 100}, {8.0f, 60, 30, 0}}, 2, Pedal::Throttle},
        {"half way across, keeps to its lane while the way is open",
         0.0f, 2, {{l2, 150}}, 2, Pedal::Throttle},
        {"half way across, a car level in the lane ahead: back",
         0.0f, 2, {{l2, kLevel, 0}}, 1, Pedal::Throttle},
        {"cars level on both sides: holds its line between them",
         -0.12f, 2, {{-2.6f, kLevel, 0}, {2.4f, kLevel, 0}}, -1, Pedal::Throttle},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        const RoadScan scan = ScanOf(lanes, c.cars);
        const LaneChoice choice =
            ChooseLane(scan, lanes, {c.riderX, c.riderLane, -c.barrierX, c.barrierX});
        EXPECT_EQ(choice.lane, c.lane);
        EXPECT_EQ(choice.pedal, c.pedal);
        const float expectedX = c.lane >= 0 ? lanes[static_cast<size_t>(c.lane)] : c.riderX;
        EXPECT_FLOAT_EQ(choice.targetX, expectedX);
    }
}

TEST(LaneChoiceTest, HoldingItsLineNextToAWallItKeepsClearOfIt) {
    const TrafficLanes lanes = HighwayLanes();
    // Every lane closed by cars level with the rider, which has been pushed towards a wall.
    std::vector<Car> cars;
    for (float x = -12.0f; x <= 12.0f; x += 1.5f) cars.push_back({x, kLevel, 0});
    const RoadScan scan = ScanOf(lanes, cars);
    for (const float x : {-kBarrierX + 0.5f, kBarrierX - 0.5f}) {
        const LaneChoice choice = ChooseLane(scan, lanes, {x, -1, -kBarrierX, kBarrierX});
        EXPECT_EQ(choice.lane, -1) << x;
        EXPECT_NEAR(std::abs(choice.targetX), kBarrierX - 2.0f, 0.01f) << x;
    }
}

}  // namespace
}  // namespace game
