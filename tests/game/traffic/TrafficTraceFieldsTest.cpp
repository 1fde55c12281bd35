#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "engine/core/TraceRegistry.h"
#include "game/traffic/TrafficTraceFields.h"

namespace game::test {
namespace {

class TrafficTraceFieldsTest : public TrafficTest {
  protected:
    ~TrafficTraceFieldsTest() override { engine::TraceRegistry::Clear(); }
};

TEST_F(TrafficTraceFieldsTest, TracesActiveCarsAndTheNearestCarAhead) {
    RegisterTrafficTraceFields();
    SetMode("OneWayMode");
    CarPoolManager& pool =
        MakePool({{MarkerCar("Car_A"), {}, 5}, {MarkerCar("Car_Police"), {}, 1}});
    MakeSpawner();

    nlohmann::json snapshot = engine::TraceRegistry::Snapshot(engine);
    EXPECT_EQ(snapshot["CarPoolManager"]["activeCars"], 0);
    EXPECT_TRUE(snapshot["CarObstaclesGenerator"]["nearestCarAhead"].is_null());
    EXPECT_EQ(snapshot["CarObstaclesGenerator"]["carsAhead"], 0);

    rider->transform().SetPosition({kLanes[0], 0.0f, 0.0f});
    // Two ahead in the rider's lane, one ahead in another, one behind, one beyond where new
    // cars appear.
    const float zoneZ = -kSpawnZoneCenter.z;
    const glm::vec2 cars[] = {{kLanes[0], -40.0f},
                              {kLanes[0], -25.0f},
                              {kLanes[2], -10.0f},
                              {kLanes[1], 5.0f},
                              {kLanes[1], zoneZ - 1.0f}};
    for (size_t i = 0; i < std::size(cars); ++i) {
        engine::GameObject* car = pool.carList[i];
        car->transform().SetPosition({cars[i].x, 0.0f, cars[i].y});
        car->SetActive(true);
    }
    snapshot = engine::TraceRegistry::Snapshot(engine);
    EXPECT_EQ(snapshot["CarPoolManager"]["activeCars"], 5);
    EXPECT_FLOAT_EQ(snapshot["CarObstaclesGenerator"]["nearestCarAhead"].get<float>(), 25.0f);
    EXPECT_EQ(snapshot["CarObstaclesGenerator"]["carsAhead"], 3);
}

}  // namespace
}  // namespace game::test
