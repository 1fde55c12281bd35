// The highway's tunnel: a segment the road world can place like any other, whose inside
// switches the rider's tunnel lights and echo, lit along its length.
#include "game/content/highway/TunnelSegment.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "RiderScene.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "game/content/art/Tuning.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/TonnelTriggerController.h"
#include "game/world/TrackObject.h"
#include "tests/support/HeadlessGame.h"

namespace game::content {
namespace {

const HighwayTuning& Highway() {
    return Tuning::Game().highway;
}

class TunnelSegmentTest : public testing::Test {
  protected:
    void SetUp() override {
        scene.AddCrashParts();
        segment = engine::Instantiate(TunnelSegment(Highway()));
    }
    engine::GameObject& Inside() const {
        return segment->transform().Find("TonnelTrigger")->gameObject();
    }

    engine::LogCapture log;  ///< the segment looks for a road world the scene does not have
    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    engine::GameObject* segment = nullptr;
};

TEST_F(TunnelSegmentTest, IsAHighwaySegmentOfTheUsualLength) {
    auto* track = segment->GetComponent<TrackObject>();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(segment->name, kTunnelSegmentName);
    ASSERT_NE(track->EnterTrigger, nullptr);
    ASSERT_NE(track->ExitTrigger, nullptr);
    EXPECT_EQ(track->NextTrackRefPoint->transform().localPosition(),
              glm::vec3(0.0f, 0.0f, -Highway().segmentLength));
    EXPECT_NE(segment->transform().Find("RightBorder"), nullptr);
    EXPECT_NE(segment->transform().Find("LeftBorder"), nullptr);
}

TEST_F(TunnelSegmentTest, ItsInsideSpansTheRoadBetweenThePortals) {
    engine::GameObject& inside = Inside();
    EXPECT_EQ(inside.layer, 2) << "the rider's rays pass through it";
    const auto* volume = inside.GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(volume->isTrigger());
    const std::array<float, 2> faces = Highway().BarrierFaceXs();
    const engine::Bounds box = volume->bounds();
    EXPECT_LT(box.min.x, faces[0]);
    EXPECT_GT(box.max.x, faces[1]);
    EXPECT_LT(box.max.z, 0.0f);
    EXPECT_GT(box.min.z, -Highway().segmentLength);
    EXPECT_LT(box.max.z - box.min.z, Highway().segmentLength);
    EXPECT_GT(box.max.z - box.min.z, Highway().segmentLength - 4.0f);

    auto* controller = inside.GetComponent<TonnelTriggerController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->revervZone, nullptr);
    EXPECT_EQ(controller->revervZone->reverbPreset, engine::ReverbPreset::Tunnel);
    EXPECT_GE(controller->revervZone->minDistance, Highway().segmentLength * 0.5f);

    int lights = 0;
    for (const auto* light : segment->GetComponentsInChildren<engine::render::Light>())
        if (light->type == engine::render::LightType::Point) ++lights;
    EXPECT_EQ(lights, static_cast<int>(Highway().segmentLength / kTunnelLightSpacing));
}

TEST_F(TunnelSegmentTest, RidingThroughSwitchesTheLightsOnAndOffAgain) {
    scene.RideAt(100.0f);
    bool litInside = false;
    while (rider.transform().position().z > -Highway().segmentLength - 5.0f) {
        scene.RunFrames(1);
        const float z = rider.transform().position().z;
        if (z < -10.0f && z > -Highway().segmentLength + 10.0f) {
            ASSERT_TRUE(rider.isBikeInTonnel) << "at " << z;
            litInside = rider.frontLight->enabled();
        }
    }
    EXPECT_TRUE(litInside);
    EXPECT_FALSE(rider.isBikeInTonnel);
    EXPECT_FALSE(rider.frontLight->enabled());
}

TEST(TunnelTrackTest, NeverFollowsItself) {
    testsupport::HeadlessGame game;  // the road's markings follow the stored mode
    const Tracks entry = TunnelTrack(Highway(), 2, 0.35f);
    EXPECT_EQ(entry.track.name, kTunnelSegmentName);
    EXPECT_EQ(entry.probability, 0.35f);
    engine::GameObject* tunnel = engine::Instantiate(entry.track);
    EXPECT_EQ(tunnel->GetComponent<TrackObject>()->NextTrackException, std::vector<int>{2});
}

}  // namespace
}  // namespace game::content
