#include "game/ride/RiderTraceFields.h"

#include <gtest/gtest.h>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/TraceRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

TEST(RiderTraceFieldsTest, TheTraceShowsTheRidersState) {
    RiderScene scene;
    RegisterRiderTraceFields();
    scene.SetInputs({}, 0.5f);
    scene.RunFrames(5);
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(scene.engine);
    engine::TraceRegistry::Clear();

    ASSERT_TRUE(trace.contains("PlayerControls")) << trace.dump();
    const nlohmann::json& rider = trace["PlayerControls"];
    const PlayerControls& p = *scene.rider;
    EXPECT_EQ(rider["CurrentGameState"], 1);
    EXPECT_EQ(rider["speed"], p.speed);
    EXPECT_EQ(rider["TargetSpeed"], p.TargetSpeed);
    EXPECT_EQ(rider["curSpeedMetric"], p.curSpeedMetric);
    EXPECT_EQ(rider["tempMaxSpeed"], p.tempMaxSpeed);
    EXPECT_EQ(rider["cur_GearNum"], p.cur_GearNum);
    EXPECT_EQ(rider["Revs"], p.Revs);
    EXPECT_EQ(rider["Distance"], p.Distance);
    EXPECT_EQ(rider["x"], p.transform().position().x);
    EXPECT_EQ(rider["y"], p.transform().position().y);
    EXPECT_EQ(rider["z"], p.transform().position().z);
    EXPECT_EQ(rider["HorizontalMoveValue"], p.HorizontalMoveValue);
    EXPECT_NE(p.HorizontalMoveValue, 0.0f);
    EXPECT_EQ(rider["leftvalue"], p.leftvalue);
    EXPECT_EQ(rider["rightvalue"], p.rightvalue);
    EXPECT_EQ(rider["isDrifted"], false);
    EXPECT_EQ(rider["brakingTime"], 0.0f);
    EXPECT_TRUE(rider["crashCause"].is_null());
    EXPECT_EQ(rider["GameOverType"], "");
    EXPECT_EQ(rider["rearUpCharge"], p.rearUpCharge);
    EXPECT_EQ(rider["isRearUpActive"], false);
    const glm::vec3 camera = p.CameraObject->transform().localPosition();
    EXPECT_EQ(rider["cameraLocalPosition"], nlohmann::json({camera.x, camera.y, camera.z}));
    EXPECT_NE(camera.x, 0.0f) << "the lean sways the camera";
    EXPECT_EQ(rider["fieldOfView"],
              p.CameraObject->GetComponent<engine::render::Camera>()->fieldOfView);
    EXPECT_EQ(rider.size(), 22u);
}

TEST(RiderTraceFieldsTest, TheTraceNamesWhatEndedTheRide) {
    RiderScene scene;
    RegisterRiderTraceFields();
    scene.RunFrames(2);
    keys::GameOverType.Set("Stone");
    scene.rider->DieOf(CrashCause::FrontRay);
    const nlohmann::json trace = engine::TraceRegistry::Snapshot(scene.engine);
    engine::TraceRegistry::Clear();

    EXPECT_EQ(trace["PlayerControls"]["crashCause"], "FrontRay");
    EXPECT_EQ(trace["PlayerControls"]["GameOverType"], "Stone");
}

}  // namespace
}  // namespace game
