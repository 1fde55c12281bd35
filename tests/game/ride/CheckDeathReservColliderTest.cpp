// The rider's contacts with traffic cars and border walls: bumps, the push out of a car,
// scrapes, and the crashes with the camera thrown.
#include "game/ride/CheckDeathReservCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "RiderScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/hud/GameUIController.h"
#include "game/ride/CrashCameraFlight.h"
#include "game/ride/HeadOnJolt.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game {
namespace {

/// A car standing this far to the side overlaps the bike's body by 0.15 (car 2 wide, bike
/// 0.9) but leaves the line straight ahead, where the front ray looks, clear.
constexpr float kBesideX = 1.3f;
/// The push puts the bike's side against the car's: half the car and half the bike.
constexpr float kClearance = 1.0f + 0.45f;

class CrashContactTest : public testing::Test {
  protected:
    CrashContactTest() : crash(scene.AddCrashParts()) { scene.RunFrames(1); }

    /// Keeps the rider at exactly this speed: throttle and brake held together hold the
    /// target, and the speed eases to a target it already has without moving.
    void HoldSpeed(float speed) {
        rider.TargetSpeed = speed;
        rider.speed = speed;
        rider.accelerBtnPressed = true;
        rider.accelerBtnReleased = true;
    }

    int Played(const std::shared_ptr<engine::AudioClip>& clip) const {
        return scene.audio->PlayCount(*clip);
    }

    bool CameraThrown() const {
        return rider.CameraObject->transform().parent() == nullptr &&
               rider.CameraObject->GetComponent<engine::Rigidbody>() != nullptr;
    }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
    CheckDeathReservCollider& crash;
};

struct CarSpeedCase {
    std::string label;
    float speed;  ///< as a multiple of the minimum speed
    bool crashes;
};

void PrintTo(const CarSpeedCase& c, std::ostream* os) {
    *os << c.label;
}

class CarSpeedTest : public CrashContactTest, public testing::WithParamInterface<CarSpeedCase> {};

TEST_P(CarSpeedTest, ACarTouchedAtUpToThreeTimesTheMinimumSpeedIsABump) {
    const CarSpeedCase& c = GetParam();
    HoldSpeed(c.speed);
    engine::GameObject* car = scene.AddCar(-kBesideX);
    scene.RunFrames(3);

    EXPECT_EQ(rider.dead, c.crashes);
    EXPECT_EQ(rider.carWasTouched, !c.crashes);
    EXPECT_EQ(Played(crash.impactToObstacleSound), c.crashes ? 0 : 1);
    EXPECT_EQ(Played(crash.deathSound), c.crashes ? 1 : 0);
    EXPECT_EQ(CameraThrown(), c.crashes);
    EXPECT_EQ(car->GetComponent<engine::BoxCollider>()->enabled(), !c.crashes);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, CarSpeedTest,
    testing::Values(CarSpeedCase{"ExactlyThreeTimes", 30.0f, false},
                    CarSpeedCase{"JustAboveThreeTimes", std::nextafter(30.0f, 31.0f), true}),
    [](const testing::TestParamInfo<CarSpeedCase>& info) { return info.param.label; });

// The bumped car counts the bump itself (the traffic tests show it); the police car is
// bumped like any other.
class BumpTest : public CrashContactTest, public testing::WithParamInterface<std::string> {};

TEST_P(BumpTest, ABumpSlowsTheRiderForASecond) {
    HoldSpeed(25.0f);
    scene.AddCar(-kBesideX, 0.0f, GetParam());
    scene.RunFrames(3);
    ASSERT_TRUE(rider.carWasTouched);
    EXPECT_LT(rider.TargetSpeed, 25.0f);
    EXPECT_FALSE(rider.dead);

    scene.RunFrames(55);
    EXPECT_TRUE(rider.carWasTouched);
    EXPECT_EQ(rider.TargetSpeed, rider.minSpeed);
    scene.RunFrames(5);
    EXPECT_FALSE(rider.carWasTouched);
}

INSTANTIATE_TEST_SUITE_P(Cars, BumpTest, testing::Values("Car", "Car_Police"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

struct PushCase {
    std::string label;
    float carX;
    bool frontTouched;
    float pushedToX;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.label;
}

class PushOutTest : public CrashContactTest, public testing::WithParamInterface<PushCase> {};

TEST_P(PushOutTest, ABumpedCarPushesTheBikeOutSidewaysAndTheSteeringKeepsItOut) {
    const PushCase& c = GetParam();
    rider.frontCarTouch = c.frontTouched;
    scene.AddCar(c.carX);
    scene.RunFrames(3);
    ASSERT_TRUE(rider.carWasTouched);
    EXPECT_NEAR(rider.transform().position().x, c.pushedToX, 1e-4f);
    EXPECT_EQ(crash.insideCar, c.frontTouched);

    // The frames after: still out, while the bike rides on past the car.
    scene.RunFrames(5);
    EXPECT_NEAR(rider.transform().position().x, c.pushedToX, 1e-4f);
    EXPECT_FALSE(rider.dead);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, PushOutTest,
    testing::Values(PushCase{"CarOnTheRight", -kBesideX, false, -kBesideX + kClearance},
                    PushCase{"CarOnTheLeft", kBesideX, false, kBesideX - kClearance},
                    PushCase{"CarAlsoAhead", -kBesideX, true, 0.0f}),
    [](const testing::TestParamInfo<PushCase>& info) { return info.param.label; });

TEST_F(CrashContactTest, AFastCarCrashThrowsTheCameraAheadAndTakesTheBikeOutOfPlay) {
    HoldSpeed(35.0f);
    engine::GameObject* car = scene.AddCar(-kBesideX);
    scene.RunFrames(2);
    ASSERT_TRUE(rider.dead);

    EXPECT_EQ(rider.CurrentGameState, GameState::Dead);
    EXPECT_EQ(rider.crashCause, CrashCause::CarContact);
    EXPECT_EQ(Played(crash.deathSound), 1);
    ASSERT_NE(crash.curBrokenScreen, nullptr);
    EXPECT_TRUE(crash.curBrokenScreen->activeSelf());
    int shown = 0;
    for (engine::GameObject* screen : scene.hud->brokenScreens)
        shown += screen->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(scene.music->enabled());
    EXPECT_FALSE(car->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(car->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(scene.riderBody->enabled());
    EXPECT_TRUE(rider.bikeRigidBody->isKinematic());
    EXPECT_FALSE(rider.bikeT->gameObject().activeSelf());
    ASSERT_TRUE(CameraThrown());
    EXPECT_EQ(rider.CameraObject->GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_FALSE(crash.headOnJolt->jolted()) << "thrown, not jolted";
}

TEST_F(CrashContactTest, TheThrownCameraTumblesAFewMetresAheadAndLooksBackAtTheCar) {
    HoldSpeed(90.0f);
    scene.RunFrames(1);  // 120 on the speedometer
    glm::vec3 heading = rider.steerWheelT->position() - rider.transform().position();
    heading.y = 0.0f;
    heading = glm::normalize(heading);
    engine::GameObject* car = scene.AddCar(-kBesideX);
    scene.RunFrames(2);
    ASSERT_EQ(rider.crashCause, CrashCause::CarContact);
    const engine::Transform& camera = rider.CameraObject->transform();
    const glm::vec3 from = camera.position();
    const float road = rider.bikeAndCam_T->position().y;

    float lowest = from.y;
    float leastUpright = 1.0f;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        scene.RunFrames(1);
        lowest = std::min(lowest, camera.position().y);
        leastUpright = std::min(leastUpright, glm::dot(camera.up(), glm::vec3(0, 1, 0)));
    }
    // Ahead along the handlebar's heading, a few metres at most, and lying on the road.
    const glm::vec3 flown = camera.position() - from;
    EXPECT_GT(glm::dot(flown, heading), 2.0f);
    EXPECT_LE(glm::length(glm::vec3(flown.x, 0.0f, flown.z)), CrashCameraFlight::kMaxDistance);
    EXPECT_GE(lowest, road + CrashCameraFlight::kRestHeight - 1e-3f);
    EXPECT_NEAR(camera.position().y, road + CrashCameraFlight::kRestHeight, 1e-3f);
    EXPECT_LT(leastUpright, -0.5f) << "it rolls over on the way";
    // Clear of the car's side (the car is 2 wide), so that it shows as a car.
    EXPECT_GE(std::abs(camera.position().x - car->transform().position().x),
              1.0f + CrashCameraFlight::kWreckClearance - 1e-3f);
    // At rest it looks at the car, from the side a little, not at the sky or the ground.
    const glm::vec3 toCar = glm::normalize(car->transform().position() - camera.position());
    EXPECT_GT(glm::dot(camera.forward(), toCar), 0.95f);
    EXPECT_GT(glm::dot(camera.up(), glm::vec3(0, 1, 0)), 0.9f);
    EXPECT_EQ(rider.curSpeedMetric, 0.0f) << "the speedometer shows the bike has stopped";
}

TEST_F(CrashContactTest, RunningIntoTheCarAheadLooksLikeACrashAndTheBikeBouncesBack) {
    rider.Deathdist = 3.0f;
    HoldSpeed(60.0f);
    // Straight ahead: the front ray finds it before the bike's body touches it.
    scene.AddCar(0.0f, -8.0f);
    for (int frame = 0; frame < 30 && !rider.dead; ++frame) scene.RunFrames(1);
    ASSERT_EQ(rider.crashCause, CrashCause::FrontRay);
    const glm::vec3 hitAt = rider.transform().position();
    engine::Transform& camera = rider.CameraObject->transform();
    const glm::quat restRotation = camera.localRotation();
    const glm::vec3 restPosition = camera.localPosition();

    scene.RunFrames(1);
    EXPECT_EQ(Played(crash.deathSound), 1);
    EXPECT_TRUE(crash.curBrokenScreen->activeSelf());
    EXPECT_FALSE(scene.music->enabled());
    // The camera stays on the bike, which stays in the picture.
    EXPECT_FALSE(CameraThrown());
    EXPECT_TRUE(rider.bikeT->gameObject().activeSelf());

    float largestNod = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        scene.RunFrames(1);
        largestNod =
            std::max(largestNod, engine::math::Angle(camera.localRotation(), restRotation));
    }
    EXPECT_GT(largestNod, HeadOnJolt::kNodDegrees * 0.5f);
    EXPECT_NEAR(rider.transform().position().z - hitAt.z, HeadOnJolt::kReboundDistance, 0.01f);
    EXPECT_EQ(rider.curSpeedMetric, 0.0f);

    // Then the view is still, where it was, behind the cracked glass.
    scene.RunFrames(60);
    EXPECT_LT(engine::math::Angle(camera.localRotation(), restRotation), 0.01f);
    EXPECT_LT(glm::length(camera.localPosition() - restPosition), 1e-4f);
    EXPECT_EQ(Played(crash.deathSound), 1);
}

struct WallCase {
    std::string label;
    float speed;
    bool crashes;
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.label;
}

class WallContactTest : public CrashContactTest {
  protected:
    /// Against the right-hand wall: the bike's side 0.25 into it.
    void RideAlongTheRightWall() {
        rider.useMobileInputs = false;
        rider.transform().SetPosition({-RiderScene::kBorderX + 0.2f, 0.5f, 0.0f});
    }
};

class WallScrapeTest : public WallContactTest, public testing::WithParamInterface<WallCase> {};

TEST_P(WallScrapeTest, AWallScrapedAtUpToTwiceTheMinimumSpeedThrowsSparksOnItsSide) {
    const WallCase& c = GetParam();
    HoldSpeed(c.speed);
    RideAlongTheRightWall();
    scene.RunFrames(4);

    EXPECT_EQ(Played(crash.impactToObstacleSound), 1);
    EXPECT_EQ(rider.dead, c.crashes);
    EXPECT_EQ(Played(crash.deathSound), c.crashes ? 1 : 0);
    EXPECT_EQ(CameraThrown(), c.crashes);
    EXPECT_EQ(crash.sideBoardsScrapeAudio->activeSelf(), !c.crashes);
    EXPECT_EQ(crash.collisionSparksRight->activeSelf(), !c.crashes);
    EXPECT_FALSE(crash.collisionSparksLeft->activeSelf());
    if (c.crashes) {
        EXPECT_EQ(rider.crashCause, CrashCause::WallScrape);
        EXPECT_TRUE(crash.curBrokenScreen->activeSelf());
        EXPECT_FALSE(scene.music->enabled());
        return;
    }
    EXPECT_TRUE(rider.rightCarTouch);
    // Away from the wall the screech and the sparks stop.
    rider.transform().SetPosition({0.0f, 0.5f, rider.transform().position().z});
    scene.RunFrames(3);
    EXPECT_FALSE(crash.sideBoardsScrapeAudio->activeSelf());
    EXPECT_FALSE(crash.collisionSparksRight->activeSelf());
    EXPECT_FALSE(rider.rightCarTouch);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, WallScrapeTest,
    testing::Values(WallCase{"ExactlyTwiceTheMinimum", 20.0f, false},
                    WallCase{"JustAboveTwiceTheMinimum", std::nextafter(20.0f, 21.0f), true}),
    [](const testing::TestParamInfo<WallCase>& info) { return info.param.label; });

TEST_F(WallContactTest, RepeatedFastWallContactCrashesOnceAndThrowsTheCameraOnce) {
    HoldSpeed(25.0f);
    RideAlongTheRightWall();
    scene.RunFrames(4);
    ASSERT_TRUE(rider.dead);
    ASSERT_TRUE(CameraThrown());
    const auto* flight = rider.CameraObject->GetComponent<CrashCameraFlight>();
    const glm::vec3 landing = flight->restPosition();
    const float flown = flight->elapsed();

    // The same wall reported again, as a wall still touching the bike would be.
    engine::GameObject* wall = engine::GameObject::Find("RightBorder");
    engine::Collision touch;
    touch.collider = wall->GetComponent<engine::BoxCollider>();
    touch.gameObject = wall;
    for (int i = 0; i < 3; ++i) crash.OnCollisionStay(touch);

    EXPECT_EQ(Played(crash.deathSound), 1);
    EXPECT_EQ(rider.CameraObject->GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_EQ(flight->restPosition(), landing) << "it flies on as it was thrown";
    EXPECT_EQ(flight->elapsed(), flown);
    EXPECT_FALSE(crash.sideBoardsScrapeAudio->activeSelf());
    EXPECT_EQ(rider.CurrentGameState, GameState::Dead);
}

}  // namespace
}  // namespace game
