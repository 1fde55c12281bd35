#include <cmath>

#include <gtest/gtest.h>

#include "TrafficScene.h"
#include "game/traffic/WheelRotationSemiTruck.h"

namespace game::test {
namespace {

class WheelRotationTest : public TrafficTest {
  protected:
    /// A car cruising steadily at 20, so each physics step turns a spinning wheel by 24°.
    CarsObstaclesMovement& Cruising(const CarLook& look) {
        engine::GameObject* object = engine::Instantiate(CarBuilder::Template(look, kLanes, false),
                                                         {kLanes[1], 0.0f, -50.0f}, RiderFacing());
        auto& car = *object->GetComponent<CarsObstaclesMovement>();
        car.maxSpeed = car.targetSpeed = car.curSpeed = 20.0f;
        return car;
    }

    /// Runs frames and gives the number of physics steps they made.
    int RunCountingSteps(int frames) {
        const float before = engine::Time::fixedTime();
        RunFrames(frames);
        return static_cast<int>(
            std::lround((engine::Time::fixedTime() - before) / engine::Time::fixedDeltaTime()));
    }

    static float DegreesBetween(const glm::quat& a, const glm::quat& b) {
        return engine::math::Angle(a, b);
    }
};

TEST_F(WheelRotationTest, SpinsWithTheCarsSpeedAboutTheChosenAxis) {
    struct Case {
        RotDuration axis;
        glm::vec3 ownAxis;
        bool spins;
    };
    for (const Case& c :
         {Case{RotDuration::X, {1, 0, 0}, true}, Case{RotDuration::Y, {0, 1, 0}, true},
          Case{RotDuration::Z, {0, 0, 1}, true},
          Case{static_cast<RotDuration>(3), {1, 0, 0}, false}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        CarsObstaclesMovement& car = Cruising(TrafficCarLooks()[1]);
        auto& spin = *car.GetComponent<WheelRotation>();
        spin.rotDuration = c.axis;
        RunFrame();  // started
        const glm::quat before = spin.frontLeftWheel->localRotation();
        const int steps = RunCountingSteps(3);
        ASSERT_GT(steps, 0);
        const glm::quat expected =
            c.spins ? before * engine::math::AngleAxis(24.0f * static_cast<float>(steps), c.ownAxis)
                    : before;
        for (engine::Transform* wheel :
             {spin.frontLeftWheel, spin.frontRightWheel, spin.rearLeftWheel, spin.rearRightWheel})
            EXPECT_LT(DegreesBetween(wheel->localRotation(), expected), 0.01f);
        EXPECT_EQ(spin.speed, 1200.0f);
        engine::Destroy(&car.gameObject());
    }
}

TEST_F(WheelRotationTest, WheelsStandStillAtTheLowestQualityOrOutsidePlay) {
    struct Case {
        int graphics;  ///< -1: the key is missing
        GameState state;
        bool spins;
    };
    for (const Case& c : {Case{-1, GameState::Playing, true}, Case{0, GameState::Playing, false},
                          Case{1, GameState::Playing, true}, Case{2, GameState::Playing, true},
                          Case{2, GameState::Dead, false}, Case{2, GameState::Pause, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "graphics " << c.graphics << " state " << static_cast<int>(c.state));
        if (c.graphics >= 0) keys::GraphicsSettings.Set(c.graphics);
        CarsObstaclesMovement& car = Cruising(TrafficCarLooks()[0]);
        auto& spin = *car.GetComponent<WheelRotation>();
        RunFrame();
        controls->SetGameState(c.state);
        const glm::quat before = spin.rearRightWheel->localRotation();
        RunCountingSteps(3);
        EXPECT_EQ(DegreesBetween(spin.rearRightWheel->localRotation(), before) > 1.0f, c.spins);
        controls->SetGameState(GameState::Playing);
        engine::Destroy(&car.gameObject());
    }
}

TEST_F(WheelRotationTest, TheTruckSpinsAllTenWheelsAboutTheirLeftAtEveryQuality) {
    keys::GraphicsSettings.Set(0);
    CarsObstaclesMovement& truck = Cruising(TrafficCarLooks()[5]);
    auto* spin = truck.GetComponent<WheelRotationSemiTruck>();
    ASSERT_NE(spin, nullptr);
    RunFrame();
    const std::vector<engine::Transform*> wheels{spin->frontLeftWheel,    spin->frontRightWheel,
                                                 spin->rearLeftWheel,     spin->rearRightWheel,
                                                 spin->rearLeftWheel_1,   spin->rearRightWheel_1,
                                                 spin->mediumLeftWheel_1, spin->mediumRightWheel_1,
                                                 spin->mediumLeftWheel_2, spin->mediumRightWheel_2};
    std::vector<glm::quat> before;
    for (engine::Transform* wheel : wheels) before.push_back(wheel->localRotation());
    const int steps = RunCountingSteps(3);
    for (size_t i = 0; i < wheels.size(); ++i) {
        const glm::quat expected =
            before[i] * engine::math::AngleAxis(24.0f * static_cast<float>(steps), {-1, 0, 0});
        EXPECT_LT(DegreesBetween(wheels[i]->localRotation(), expected), 0.01f) << i;
    }
}

}  // namespace
}  // namespace game::test
