// Close overtakes: which cars count, the bonus and its floating label on the side the car
// passed, and the time trial's "0.1s". Cars enter the rider's zone through the physics.
#include "game/modes/MultiplierScoreTrigger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScoreScene.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

class CloseOvertakeTest : public testing::Test {
  protected:
    /// Starts the ride in the mode at the speed, with no regular points to come.
    void Start(std::string_view modeName, float speed) {
        scene.Begin(modeName);
        scene.rider->curSpeedMetric = speed;
        scene.RunSteps(1);
        score.scoreCountNextIteration = 1e9f;
    }
    const std::vector<engine::Transform*>& Labels() const {
        return scene.hud->centerAnchor->transform().children();
    }
    std::string LabelText(size_t index) const {
        return Labels().at(index)->gameObject().GetComponent<engine::ui::Label>()->text;
    }

    ScoreScene scene;
    PlayerScoreUGUI& score = *scene.parts.score;
};

TEST(CloseOvertakeCountTest, OnlyTrafficCarsPassedFastInKilometresCount) {
    struct Case {
        const char* what;
        bool metric;
        float speed;
        const char* name;
        const char* tag;
        int counted;
    };
    const Case cases[] = {
        {"a car at 100", true, 100.0f, "Car", "Car", 1},
        {"just below 100", true, 99.9f, "Car", "Car", 0},
        {"in miles per hour", false, 150.0f, "Car", "Car", 0},
        {"the police car", true, 150.0f, "Car_Police", "Car", 0},
        {"not a car", true, 150.0f, "Car", "Untagged", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreScene scene;
        keys::CloseOvertakes.Set(3);
        scene.Begin(mode::OneWayMode);
        scene.rider->isMetricSystem = c.metric;
        scene.rider->curSpeedMetric = c.speed;
        scene.RunSteps(1);
        const int before = scene.parts.score->playerScore();
        scene.parts.score->scoreCountNextIteration = 1e9f;
        scene.AddCar(c.name, c.tag, 2.0f);
        scene.RunSteps(3);
        EXPECT_EQ(keys::CloseOvertakes.Get(), 3 + c.counted);
        EXPECT_EQ(scene.parts.score->playerScore(), before + c.counted * 100);
        EXPECT_EQ(scene.hud->centerAnchor->transform().children().size(),
                  static_cast<size_t>(c.counted));
    }
}

TEST_F(CloseOvertakeTest, ACarCountsOnceWhileItStaysInTheZone) {
    Start(mode::OneWayMode, 120.0f);
    scene.AddCar("Car", "Car", -2.0f);
    scene.RunSteps(10);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 1);
    EXPECT_EQ(Labels().size(), 1u);
}

TEST_F(CloseOvertakeTest, APauseOrAStopPlaysNoPart) {
    Start(mode::OneWayMode, 120.0f);
    scene.rider->SetGameState(GameState::Pause);
    scene.AddCar("Car", "Car", 2.0f);
    scene.RunSteps(2);
    scene.rider->SetGameState(GameState::Stopped);
    scene.AddCar("Car", "Car", -2.0f);
    scene.RunSteps(2);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 2);
}

/// Ends the ride in its frame's updates once the car is level with the rider, as the front
/// ray does when the rider runs into a car.
class RunsIntoTheCar : public engine::Component {
  public:
    PlayerControls* rider = nullptr;
    const engine::GameObject* car = nullptr;
    void Update() override {
        if (std::abs(car->transform().position().z - rider->transform().position().z) < 3.0f)
            rider->SetGameState(GameState::Dead);
    }
};

TEST_F(CloseOvertakeTest, APassThatEndsInTheCarIsNoOvertake) {
    Start(mode::OneWayMode, 150.0f);
    const int before = score.CurrentPlayerScore;
    auto* crash = engine::GameObject::Create("FrontRay")->AddComponent<RunsIntoTheCar>();
    crash->rider = scene.rider;
    crash->car = scene.AddCar("Car", "Car", 0.0f);
    scene.RunSteps(3);
    ASSERT_EQ(scene.rider->CurrentGameState, GameState::Dead);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 0);
    EXPECT_EQ(score.CurrentPlayerScore, before);
    EXPECT_TRUE(Labels().empty());

    // Nor does a crashed rider overtake the cars that come by later.
    scene.AddCar("Car", "Car", 2.5f);
    scene.RunSteps(3);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 0);
}

TEST_F(CloseOvertakeTest, TheBonusRisesOnTheSideTheCarPassed) {
    Start(mode::OneWayMode, 120.0f);
    // The rider faces -z, so a car at greater x passes on its left.
    scene.AddCar("Car", "Car", 2.5f);
    scene.RunSteps(2);
    scene.AddCar("Car", "Car", -2.5f, 1.0f);
    scene.RunSteps(2);
    ASSERT_EQ(Labels().size(), 2u);
    EXPECT_EQ(Labels()[0]->gameObject().name, "CloseOvertakeAddScoreLabel_L");
    EXPECT_EQ(Labels()[1]->gameObject().name, "CloseOvertakeAddScoreLabel_R");
    EXPECT_EQ(LabelText(0), "100");
    EXPECT_EQ(keys::CloseOvertakes.Get(), 2);
}

TEST_F(CloseOvertakeTest, InAPursuitAtSpeedTheBonusIsEightTimesFifty) {
    Start(mode::PolicePursuitMode, 100.0f);
    scene.rider->pursuitActive = true;
    scene.RunSteps(1);
    const int before = score.CurrentPlayerScore;
    scene.AddCar("Car", "Car", 2.0f);
    scene.RunSteps(2);
    EXPECT_EQ(score.CurrentPlayerScore, before + 400);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(LabelText(0), "400");
}

TEST_F(CloseOvertakeTest, InTheTimeTrialItIsWorthTimeNotPoints) {
    Start(mode::TimeTrialMode, 120.0f);
    const int before = score.CurrentPlayerScore;
    scene.AddCar("Car", "Car", 2.0f);
    scene.RunSteps(2);
    EXPECT_EQ(score.CurrentPlayerScore, before);
    EXPECT_EQ(keys::CloseOvertakes.Get(), 1);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(LabelText(0), "0.1s");
}

}  // namespace
}  // namespace game
