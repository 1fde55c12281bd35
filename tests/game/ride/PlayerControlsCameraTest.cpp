// The rider's camera: depth with the acceleration, the tremble, the sway and roll with the
// lean, the road-width clamp and the field of view.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

/// The engine's vector slerp turns two nearly parallel positions about a made-up axis, which
/// moves the camera by up to half a thousandth where the tremble turns.
constexpr float kSlerpSlack = 1e-3f;

class RiderCameraTest : public testing::Test {
  protected:
    engine::Transform& Camera() const { return rider.CameraObject->transform(); }
    float FieldOfView() const {
        return rider.CameraObject->GetComponent<engine::render::Camera>()->fieldOfView;
    }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

TEST_F(RiderCameraTest, AtASteadySpeedTheCameraRestsWhereTheTemplatePutIt) {
    scene.RideAt(30.0f);
    scene.RunFrames(120);
    const glm::vec3 at = Camera().localPosition();
    EXPECT_NEAR(at.x, 0.0f, kSlerpSlack);
    EXPECT_NEAR(at.z, 0.3f, kSlerpSlack);
    EXPECT_NEAR(at.y, 2.29f, 0.0011f);
}

TEST_F(RiderCameraTest, PullingAwayItFallsBackBySpeedGapAndClosesInWhenBraking) {
    scene.RideAt(20.0f);
    scene.RunFrames(2);
    rider.accelerBtnPressed = true;
    scene.RunFrames(60);
    const float gap = rider.TargetSpeed - rider.speed;
    ASSERT_GT(gap, 1.0f);
    EXPECT_NEAR(0.3f - Camera().localPosition().z, 0.04f * gap, 0.04f * gap * 0.05f);

    rider.accelerBtnPressed = false;
    rider.accelerBtnReleased = true;
    scene.RunFrames(20);
    const float slowing = rider.speed - rider.TargetSpeed;
    ASSERT_GT(slowing, 1.0f);
    EXPECT_NEAR(Camera().localPosition().z - 0.3f, 0.016f * slowing, 0.016f * slowing * 0.05f);
}

TEST_F(RiderCameraTest, TremblesAThousandthEitherSideOfTheRestHeight) {
    scene.RunFrames(2);
    float lowest = 10.0f, highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        scene.RunFrames(1);
        lowest = std::min(lowest, Camera().localPosition().y);
        highest = std::max(highest, Camera().localPosition().y);
    }
    EXPECT_GT(lowest, 2.2889f);
    EXPECT_LT(highest, 2.2911f);
    EXPECT_GT(highest - lowest, 0.0015f);
}

TEST_F(RiderCameraTest, ACameraRestingElsewhereTremblesOnceAndStays) {
    Camera().SetLocalPosition({0.0f, 1.5f, 0.3f});
    scene.RunFrames(30);
    const float settled = Camera().localPosition().y;
    EXPECT_NEAR(settled, 1.501f, 1e-5f);
    scene.RunFrames(60);
    EXPECT_EQ(Camera().localPosition().y, settled);
}

TEST_F(RiderCameraTest, SwaysYawsAndRollsWithTheLean) {
    scene.SetInputs({}, 0.5f);
    scene.RunFrames(120);
    ASSERT_EQ(rider.curSpin, rider.maxWheelSpin);
    EXPECT_NEAR(Camera().localPosition().x, rider.curSpin * 0.05f, kSlerpSlack);
    const glm::vec3 angles = Camera().localEulerAngles();
    EXPECT_NEAR(angles.y, 360.0f + rider.curSpin * -0.06f, 1e-3f);
    EXPECT_NEAR(angles.z, rider.curSpin * 0.3f, 1e-3f);
}

struct EdgeCase {
    std::string label;
    float riderX;
    float cameraX;  ///< after one frame
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.label;
}

class CameraEdgeTest : public RiderCameraTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(CameraEdgeTest, EasesBackInsideTheRoadsWidth) {
    rider.useMobileInputs = false;
    rider.transform().SetPosition({GetParam().riderX, 0.5f, 0.0f});
    scene.RunFrames(1);
    EXPECT_NEAR(Camera().position().x, GetParam().cameraX, 1e-4f);
}

// Beyond 14 either side the camera moves 15 % of the way back to it each frame.
INSTANTIATE_TEST_SUITE_P(Sides, CameraEdgeTest,
                         testing::Values(EdgeCase{"Inside", 13.0f, 13.0f},
                                         EdgeCase{"BeyondTheLeft", 20.0f, 19.1f},
                                         EdgeCase{"BeyondTheRight", -20.0f, -19.1f}),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             return info.param.label;
                         });

struct ViewCase {
    std::string label;
    float speed;  ///< with the minimum at 20 and the top at 50
    float fieldOfView;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.label;
}

class FieldOfViewTest : public RiderCameraTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(FieldOfViewTest, WidensWithTheSpeedFrom57To77) {
    rider.minSpeed = 20.0f;
    rider.m_Topspeed = 50.0f;
    scene.RunFrames(1);
    rider.TargetSpeed = rider.speed = GetParam().speed;
    scene.RunFrames(1);
    // Coasting takes a few thousandths off the speed within the frame.
    EXPECT_NEAR(FieldOfView(), GetParam().fieldOfView, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, FieldOfViewTest,
    testing::Values(ViewCase{"BelowTheMinimumAfterAWheelie", 15.0f, 57.0f},
                    ViewCase{"AtTheMinimum", 20.0f, 57.0f},
                    ViewCase{"AThirdOfTheWay", 30.0f, 57.0f + 20.0f / 3.0f},
                    ViewCase{"NearTheTop", 49.0f, 57.0f + 20.0f * 29.0f / 30.0f},
                    ViewCase{"AboveTheTopInAWheelie", 56.0f, 77.0f}),
    [](const testing::TestParamInfo<ViewCase>& info) { return info.param.label; });

}  // namespace
}  // namespace game
