// The police pursuit: started only by the rider passing through the police car's zone at 100
// or more, once; ended only by getting more than 300 away, which takes the police car off the
// road; the five wanted stars over the 30 s at full strength and the distance bar; the roof
// lights and the screen's edges flashing together every 0.25 s.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "game/content/hud/PursuitPanel.h"
#include "game/content/modes/PoliceCar.h"
#include "game/modes/PoliceCarController.h"
#include "game/modes/PolicePursuitMenuController.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"
#include "tests/game/traffic/TrafficScene.h"
#include "tests/support/AllocationCounting.h"

namespace game::test {
namespace {

class PolicePursuitTest : public TrafficTest {
  protected:
    PolicePursuitTest() {
        engine::GameObject* hudObject = engine::GameObject::Create("GUI_CONTROLLER");
        hudObject->AddComponent<engine::ui::UiRoot>();
        content::BuildPursuitPanel(hudObject->transform());
        menu = hudObject->GetComponent<PolicePursuitMenuController>();
        car = engine::Instantiate(content::PoliceCarTemplate(kLanes), {0.0f, 0.0f, -20.0f},
                                  RiderFacing());
        police = car->GetComponent<CarsObstaclesMovementPolice>();
        pursuit = car->GetComponentInChildren<PoliceCarController>();
        controls->m_Topspeed = 50.0f;
        controls->speed = 40.0f;
        RunFrame();
    }

    /// The rider passes through the police car's zone at this speed.
    void PassThroughTheZone(float speedMetric) {
        controls->curSpeedMetric = speedMetric;
        pursuit->OnTriggerEnter(*rider->GetComponent<engine::BoxCollider>());
    }

    /// A pursuit under way with the police car's distance held where the test puts it: with
    /// the rider stopped the car no longer measures it.
    void HoldTheDistance(float distance) {
        controls->SetGameState(GameState::Stopped);
        police->pursuiteDistance = distance;
    }

    int StarsShown() const {
        int shown = 0;
        for (const engine::GameObject* star :
             {menu->star_1_GO, menu->star_2_GO, menu->star_3_GO, menu->star_4_GO, menu->star_5_GO})
            shown += star->activeSelf() ? 1 : 0;
        return shown;
    }

    PolicePursuitMenuController* menu = nullptr;
    engine::GameObject* car = nullptr;
    CarsObstaclesMovementPolice* police = nullptr;
    PoliceCarController* pursuit = nullptr;
};

TEST_F(PolicePursuitTest, OnlyAHundredOrMoreThroughTheZoneStartsItAndOnlyOnce) {
    for (float slow : {0.0f, 99.0f, 99.99f}) {
        PassThroughTheZone(slow);
        EXPECT_FALSE(controls->pursuitActive) << slow;
    }
    // Another car through the zone is no rider.
    engine::GameObject* other = engine::GameObject::Create("Car");
    other->tag = "Car";
    pursuit->OnTriggerEnter(*other->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(controls->pursuitActive);

    PassThroughTheZone(100.0f);
    ASSERT_TRUE(controls->pursuitActive);
    const float startedAt = controls->pursuitStartTime;
    EXPECT_FLOAT_EQ(startedAt, engine::Time::time());
    EXPECT_FLOAT_EQ(police->maxSpeed, 100.0f) << "twice the rider's top speed";
    EXPECT_FLOAT_EQ(police->curSpeed, 80.0f);

    RunFrames(60);
    PassThroughTheZone(180.0f);
    EXPECT_FLOAT_EQ(controls->pursuitStartTime, startedAt) << "no new pursuit during one";
}

TEST_F(PolicePursuitTest, OnlyMoreThan300AwayEndsItAndTakesTheCarOffTheRoad) {
    PassThroughTheZone(120.0f);
    HoldTheDistance(300.0f);
    RunSeconds(45.0f);
    EXPECT_TRUE(controls->pursuitActive) << "never by time alone, nor at exactly 300";
    EXPECT_TRUE(car->activeSelf());

    pursuit->PlayPoliceRadioVoices_2();  // its reply is due in 5 s
    police->pursuiteDistance = 300.01f;
    RunFrame();
    EXPECT_FALSE(car->activeSelf());
    EXPECT_FALSE(pursuit->IsInvoking(&PoliceCarController::_PlayPoliceRadioVoices_2))
        << "no radio voice from a car that has left the road";
    EXPECT_FALSE(controls->pursuitActive);
    EXPECT_FALSE(menu->policeSireneLightsUI_Left->activeSelf());
    EXPECT_FALSE(menu->policeSireneLightsUI_Right->activeSelf());
}

TEST_F(PolicePursuitTest, TheStarsCountDownTheThirtySecondsAtFullStrength) {
    struct Case {
        float secondsLeft;
        int stars;
    };
    for (const Case& c : {Case{30, 5}, Case{24.01f, 5}, Case{24, 4}, Case{20, 4}, Case{18, 3},
                          Case{12.5f, 3}, Case{12, 2}, Case{6, 1}, Case{0.01f, 1}, Case{0, 0}}) {
        EXPECT_EQ(PolicePursuitMenuController::StarsFor(c.secondsLeft), c.stars) << c.secondsLeft;
    }

    PassThroughTheZone(120.0f);
    HoldTheDistance(0.0f);
    RunSeconds(10.0f);
    EXPECT_EQ(StarsShown(), 4) << "ten seconds in";
    EXPECT_FLOAT_EQ(menu->pursuitLine_Sprite->fillAmount, 1.0f) << "the police car at the rider";
    police->pursuiteDistance = 147.5f;
    RunFrames(2);
    EXPECT_FLOAT_EQ(menu->pursuitLine_Sprite->fillAmount, 0.5f);
    police->pursuiteDistance = 296.0f;
    RunSeconds(21.0f);
    EXPECT_FLOAT_EQ(menu->pursuitLine_Sprite->fillAmount, 0.0f);
    EXPECT_EQ(StarsShown(), 0) << "thirty seconds in";
    EXPECT_TRUE(controls->pursuitActive);
}

TEST_F(PolicePursuitTest, TheRoofLightsAndTheScreensEdgesFlashTogetherEveryQuarterSecond) {
    PassThroughTheZone(120.0f);
    HoldTheDistance(50.0f);
    float lastChange = -1.0f;
    bool red = pursuit->sireneLightsRed->activeSelf();
    int changes = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrame();
        EXPECT_TRUE(pursuit->sireneLightsGO->activeSelf());
        EXPECT_EQ(menu->policeSireneLightsUI_Right->activeSelf(),
                  pursuit->sireneLightsRed->activeSelf());
        EXPECT_EQ(menu->policeSireneLightsUI_Left->activeSelf(),
                  pursuit->sireneLightsBlue->activeSelf());
        EXPECT_NE(pursuit->sireneLightsRed->activeSelf(), pursuit->sireneLightsBlue->activeSelf());
        if (pursuit->sireneLightsRed->activeSelf() == red) continue;
        red = !red;
        const float now = engine::Time::time();
        // A flash falls on a physics step: a quarter second, give or take one.
        if (lastChange >= 0.0f) EXPECT_NEAR(now - lastChange, 0.25f, 0.021f);
        lastChange = now;
        ++changes;
    }
    EXPECT_GE(changes, 9);
}

TEST_F(PolicePursuitTest, AChaseAddsNoAllocationToAFrame) {
    if (!testsupport::CountsAllocations())
        GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    PassThroughTheZone(120.0f);
    RunSeconds(1.0f);  // the panel slides in, the car is found, the lights start flashing
    testsupport::StartCountingAllocations();
    RunSeconds(3.0f);
    EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
    EXPECT_TRUE(controls->pursuitActive);
    EXPECT_GT(police->pursuiteDistance, 0.0f) << "the chase ran, measuring the rider";
}

}  // namespace
}  // namespace game::test
