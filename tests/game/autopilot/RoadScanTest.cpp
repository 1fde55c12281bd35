// What the autopilot's lines report of standing cars around a rider at z 0 facing -z: the
// free road to the nearest tail ahead, a negative one for a car level with the rider (a truck
// whose tail lies far behind the rider too), the road beyond a car the rider has already
// passed, and nothing of a car switched off.

#include "game/autopilot/RoadScan.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AutopilotRoad.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {
namespace {

const glm::vec3 kRider{0.0f, 0.5f, 0.0f};
const glm::vec3 kFacing{0.0f, 0.0f, -1.0f};

struct Spot {
    float tailAhead;
    float length;
    bool switchedOff = false;
};

TEST(RoadScanTest, LinesReportTheRoadAheadOfTheRider) {
    struct Case {
        const char* situation;
        std::vector<Spot> cars;  ///< all in one lane
        float freeRoad;
    };
    const Case cases[] = {
        {"clear lane", {}, RoadScan::kReachAhead},
        {"car ahead", {{60.0f, 4.5f}}, 60.0f},
        {"car beyond the rays' reach",
         {{RoadScan::kReachAhead + 5.0f, 4.5f}},
         RoadScan::kReachAhead},
        {"car level with the rider", {{-2.0f, 4.5f}}, -2.0f},
        {"truck level with the rider, its tail far back", {{-9.0f, 11.0f}}, -9.0f},
        {"car just passed, another ahead", {{-8.0f, 4.5f}, {60.0f, 4.5f}}, 60.0f},
        {"car level and another ahead", {{-2.0f, 4.5f}, {60.0f, 4.5f}}, -2.0f},
        {"car ahead switched off, another beyond", {{30.0f, 4.5f, true}, {60.0f, 4.5f}}, 60.0f},
        {"car ahead, a nearer one behind it in the list", {{90.0f, 4.5f}, {40.0f, 4.5f}}, 40.0f},
    };
    const TrafficLanes lanes = HighwayLanes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        engine::Engine runtime;
        runtime.SetPhysics(std::make_unique<engine::PhysicsWorld>());
        std::vector<const engine::Collider*> bodies;
        for (const Spot& car : c.cars) {
            engine::GameObject* object = AddStandingCar(lanes[1], car.tailAhead, car.length);
            if (car.switchedOff) object->SetActive(false);
            bodies.push_back(object->GetComponent<engine::BoxCollider>());
        }
        // A car in the next lane is no car of this one.
        bodies.push_back(AddStandingCar(lanes[2], 20.0f)->GetComponent<engine::BoxCollider>());
        RoadScan scan;
        scan.SetLines(lanes.front() - RoadScan::kLineSpacing,
                      lanes.back() + RoadScan::kLineSpacing);
        scan.Look(kRider, kFacing, bodies, 0.0f, 0.0f);
        EXPECT_NEAR(scan.FreeRoadAt(lanes[1]), c.freeRoad, 0.01f);
        EXPECT_NEAR(scan.FreeRoadAt(lanes[2]), 20.0f, 0.01f);
    }
}

}  // namespace
}  // namespace game
