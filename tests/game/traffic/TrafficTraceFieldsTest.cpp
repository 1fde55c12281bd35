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
        MakePool({{MarkerCar("Car_A"), {}, 3}, {MarkerCar("Car_Police"), {}, 1}});
    MakeSpawner();

    nlohmann::json snapshot = engine::TraceRegistry::Snapshot(engine);
    EXPECT_EQ(snapshot["CarPoolManager"]["activeCars"], 0);
    EXPECT_TRUE(snapshot["CarObstaclesGenerator"]["nearestCarAhead"].is_null());

    rider->transform().SetPosition({kLanes[0], 0.0f, 0.0f});
    for (float z : {-40.0f, -25.0f}) {
        engine::GameObject* car = pool.carList[z < -30.0f ? 0 : 1];
        car->transform().SetPosition({kLanes[0], 0.0f, z});
        car->SetActive(true);
    }
    snapshot = engine::TraceRegistry::Snapshot(engine);
    EXPECT_EQ(snapshot["CarPoolManager"]["activeCars"], 2);
    EXPECT_FLOAT_EQ(snapshot["CarObstaclesGenerator"]["nearestCarAhead"].get<float>(), 25.0f);
}

}  // namespace
}  // namespace game::test
