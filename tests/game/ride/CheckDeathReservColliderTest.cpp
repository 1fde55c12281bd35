// The rider's contacts with traffic cars and border walls: bumps, the push out of a car,
// scrapes, and the crashes with the camera thrown.
#include "game/ride/CheckDeathReservCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "RiderScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/hud/GameUIController.h"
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
    const glm::vec3 toBar = rider.steerWheelT->position() - rider.transform().position();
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

    engine::GameObject& camera = *rider.CameraObject;
    ASSERT_TRUE(CameraThrown());
    const auto* body = camera.GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_EQ(body->centerOfMass(), glm::vec3(0.0f, -0.1f, 0.0f));
    // Flung level along the handlebar's heading at the displayed speed.
    glm::vec3 heading = glm::normalize(toBar);
    heading.y = 0.0f;
    const glm::vec3 thrown = heading * rider.curSpeedMetric;
    const glm::vec3 velocity = body->velocity();
    EXPECT_NEAR(velocity.x, thrown.x, 1e-3f);
    EXPECT_NEAR(velocity.z, thrown.z, 1e-3f);
    EXPECT_LT(velocity.z, 0.0f);

    // It falls and tumbles while the dead rider stands.
    const glm::vec3 from = camera.transform().position();
    const glm::quat turned = camera.transform().rotation();
    const glm::vec3 riderAt = rider.transform().position();
    scene.RunFrames(20);
    EXPECT_LT(camera.transform().position().y, from.y - 0.5f);
    EXPECT_LT(camera.transform().position().z, from.z - 2.0f);
    EXPECT_LT(std::abs(glm::dot(camera.transform().rotation(), turned)), 0.99f);
    EXPECT_EQ(rider.transform().position(), riderAt);
    EXPECT_EQ(camera.GetComponents<engine::Rigidbody>().size(), 1u);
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
    const auto* camera = rider.CameraObject->GetComponent<engine::Rigidbody>();
    const glm::vec3 flying = camera->velocity();

    // The same wall reported again, as a wall still touching the bike would be.
    engine::GameObject* wall = engine::GameObject::Find("RightBorder");
    engine::Collision touch;
    touch.collider = wall->GetComponent<engine::BoxCollider>();
    touch.gameObject = wall;
    for (int i = 0; i < 3; ++i) crash.OnCollisionStay(touch);

    EXPECT_EQ(Played(crash.deathSound), 1);
    EXPECT_EQ(rider.CameraObject->GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_EQ(camera->velocity(), flying);
    EXPECT_FALSE(crash.sideBoardsScrapeAudio->activeSelf());
    EXPECT_EQ(rider.CurrentGameState, GameState::Dead);
}

}  // namespace
}  // namespace game
