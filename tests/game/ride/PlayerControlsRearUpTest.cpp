// The wheelie: the gauge, the button, the controller's steps and what a ride hears and sees
// of a wheelie from its start to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "RiderScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/hud/GameUIController.h"
#include "game/ride/PlayerControls.h"

namespace game {
namespace {

constexpr float kKmhPerUnit = 1.3333f;

class RearUpTest : public testing::Test {
  protected:
    /// The displayed speed, in km/h, of the ride's steady speed.
    void RideShowing(float shownSpeed) { scene.RideAt(shownSpeed / kKmhPerUnit); }
    int Heard(const std::shared_ptr<engine::AudioClip>& clip) const {
        return scene.audio->PlayCount(*clip);
    }
    bool LoopOn() const { return rider.rearUpLoopAudioSource->activeSelf(); }
    /// Runs frames until the front wheel's lift is heard; false when it never is.
    bool RunUntilTheWheelLifts() {
        for (int i = 0; i < 10 && Heard(rider.rearUpSound) == 0; ++i) scene.RunFrames(1);
        return Heard(rider.rearUpSound) == 1;
    }
    /// A full gauge and the button pressed at a displayed 80.
    void StartAWheelie() {
        RideShowing(80.0f);
        scene.RunFrames(2);
        rider.rearUpCharge = 1.0f;
        scene.wheelieButton->OnPress(true);
        scene.wheelieButton->OnPress(false);
        ASSERT_TRUE(rider.isRearUpActive);
        ASSERT_TRUE(RunUntilTheWheelLifts());
    }

    RiderScene scene;
    PlayerControls& rider = *scene.rider;
};

struct ChargeCase {
    std::string label;
    float shownSpeed;
    float before;
    float after;
};

void PrintTo(const ChargeCase& c, std::ostream* os) {
    *os << c.label;
}

class GaugeChargeTest : public RearUpTest, public testing::WithParamInterface<ChargeCase> {};

TEST_P(GaugeChargeTest, ChargesEachPhysicsStepAboveADisplayed60) {
    const ChargeCase& c = GetParam();
    scene.RunFrames(1);
    rider.curSpeedMetric = c.shownSpeed;
    rider.rearUpCharge = c.before;
    rider.tempMaxSpeed = 99.0f;
    rider.RearUpController();
    EXPECT_FLOAT_EQ(rider.rearUpCharge, c.after);
    EXPECT_EQ(rider.rearUpScaleSprite->fillAmount, rider.rearUpCharge);
    EXPECT_EQ(rider.tempMaxSpeed, rider.m_Topspeed);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, GaugeChargeTest,
    testing::Values(ChargeCase{"NotBelow60", 59.0f, 0.5f, 0.5f},
                    ChargeCase{"NotAt60", 60.0f, 0.5f, 0.5f},
                    ChargeCase{"SlowlyAbove60", 61.0f, 0.5f, 0.5f + 61.0f * 0.00045f / 60.0f},
                    ChargeCase{"FasterWhenFaster", 120.0f, 0.5f, 0.5f + 120.0f * 0.00045f / 60.0f},
                    ChargeCase{"TopsOutAtOne", 120.0f, 0.9995f, 1.0f}),
    [](const testing::TestParamInfo<ChargeCase>& info) { return info.param.label; });

TEST_F(RearUpTest, RidingFastFillsTheGaugeOnTheButton) {
    RideShowing(100.0f);
    scene.RunFrames(60);
    // 50 physics steps in a second, each adding the displayed speed x 0.00045 / 60.
    EXPECT_NEAR(rider.rearUpCharge, 50.0f * rider.curSpeedMetric * 0.00045f / 60.0f, 1e-4f);
    EXPECT_EQ(scene.hud->rearUpBtn_Sprite->fillAmount, rider.rearUpCharge);
}

struct PressCase {
    std::string label;
    float charge;
    bool starts;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.label;
}

class WheelieButtonTest : public RearUpTest, public testing::WithParamInterface<PressCase> {};

TEST_P(WheelieButtonTest, LiftsTheFrontWheelOnlyWithAFullGauge) {
    scene.RunFrames(1);
    rider.rearUpCharge = GetParam().charge;
    scene.wheelieButton->OnPress(true);
    EXPECT_EQ(rider.isRearUpActive, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(Charges, WheelieButtonTest,
                         testing::Values(PressCase{"AlmostFull", 0.99f, false},
                                         PressCase{"Full", 1.0f, true}),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             return info.param.label;
                         });

struct StepCase {
    std::string label;
    float shownSpeed;
    float chargeBefore;
    bool stillUp;
    float chargeAfter;
    int liftsHeard;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.label;
}

class WheelieStepTest : public RearUpTest, public testing::WithParamInterface<StepCase> {};

// The first physics step after the button, with the gauge as given.
TEST_P(WheelieStepTest, FirstStepOfAWheelie) {
    const StepCase& c = GetParam();
    scene.RunFrames(3);
    rider.curSpeedMetric = c.shownSpeed;
    rider.rearUpCharge = c.chargeBefore;
    rider.isRearUpActive = true;
    const float speed = rider.speed;
    rider.RearUpController();

    EXPECT_EQ(rider.isRearUpActive, c.stillUp);
    EXPECT_FLOAT_EQ(rider.rearUpCharge, c.chargeAfter);
    EXPECT_FLOAT_EQ(rider.tempMaxSpeed, 1.2f * rider.m_Topspeed);
    EXPECT_EQ(Heard(rider.rearUpSound), c.liftsHeard);
    EXPECT_EQ(rider.IsInvoking(&PlayerControls::PlayeRearUpLoop), c.liftsHeard == 1);
    // A wheelie that never got the wheel up does not come down with a thump.
    EXPECT_EQ(Heard(rider.rearDownSound), 0);
    EXPECT_EQ(rider.speed, speed);
}

INSTANTIATE_TEST_SUITE_P(
    Gauges, WheelieStepTest,
    testing::Values(StepCase{"DrainsAtSpeed", 80.0f, 0.5f, true, 0.4995f, 1},
                    StepCase{"EmptyGaugeNeverLifts", 80.0f, 0.0f, false, 0.0f, 0},
                    StepCase{"TooSlowAt45", 45.0f, 1.0f, false, 0.0f, 0},
                    StepCase{"TooSlowBelow45", 30.0f, 1.0f, false, 0.0f, 0}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.label; });

TEST_F(RearUpTest, TheGaugeRunningOutDropsTheFrontWheel) {
    scene.RunFrames(3);
    rider.curSpeedMetric = 80.0f;
    rider.isRearUpActive = true;
    rider.rearUpCharge = 0.0005f;
    rider.RearUpController();
    ASSERT_TRUE(rider.isRearUpActive);
    ASSERT_EQ(rider.rearUpCharge, 0.0f);

    const float speed = rider.speed;
    rider.RearUpController();
    EXPECT_FALSE(rider.isRearUpActive);
    EXPECT_EQ(Heard(rider.rearDownSound), 1);
    EXPECT_FLOAT_EQ(rider.speed, speed - 8.0f);
    EXPECT_FALSE(rider.IsInvoking(&PlayerControls::PlayeRearUpLoop));
    // The raised cap lasts this step; the next one without a wheelie restores it.
    EXPECT_FLOAT_EQ(rider.tempMaxSpeed, 1.2f * rider.m_Topspeed);
    rider.RearUpController();
    EXPECT_EQ(rider.tempMaxSpeed, rider.m_Topspeed);
    EXPECT_EQ(Heard(rider.rearDownSound), 1);
}

TEST_F(RearUpTest, BrakingEndsTheWheelieWithAThumpAndEightUnitsOfSpeed) {
    StartAWheelie();
    scene.RunFrames(30);
    rider.accelerBtnReleased = true;
    scene.RunFrames(1);
    rider.accelerBtnReleased = false;
    EXPECT_FALSE(rider.isRearUpActive);
    ASSERT_EQ(Heard(rider.rearDownSound), 0) << "the next physics step brings it down";

    const float speed = rider.speed;
    rider.RearUpController();
    EXPECT_EQ(Heard(rider.rearDownSound), 1);
    EXPECT_FLOAT_EQ(rider.speed, speed - 8.0f);
    EXPECT_EQ(rider.rearUpCharge, 0.0f);
    EXPECT_EQ(scene.hud->rearUpBtn_Sprite->fillAmount, 0.0f);
}

TEST_F(RearUpTest, TheHeldNoteStarts1Point9SecondsAfterTheWheelLifts) {
    StartAWheelie();
    double lifted = 0.0;
    for (const auto& record : scene.audio->history())
        if (record.clip == rider.rearUpSound) lifted = record.time;
    while (engine::Time::time() + RiderScene::kFrame < lifted + 1.9) {
        ASSERT_FALSE(LoopOn()) << "at " << engine::Time::time() - lifted << " s";
        scene.RunFrames(1);
    }
    scene.RunFrames(2);
    EXPECT_TRUE(LoopOn());
    EXPECT_TRUE(rider.rearUpLoopAudioSource->GetComponent<engine::AudioSource>()->isPlaying());
}

struct EarlyEndCase {
    std::string label;
    std::function<void(PlayerControls&)> end;
};

void PrintTo(const EarlyEndCase& c, std::ostream* os) {
    *os << c.label;
}

class EarlyEndTest : public RearUpTest, public testing::WithParamInterface<EarlyEndCase> {};

TEST_P(EarlyEndTest, AWheelieEndedEarlyNeverStartsTheHeldNote) {
    StartAWheelie();
    scene.RunFrames(60);
    GetParam().end(rider);
    for (int frame = 0; frame < 180; ++frame) {
        scene.RunFrames(1);
        ASSERT_FALSE(LoopOn()) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EarlyEndTest,
    testing::Values(EarlyEndCase{"Brake", [](PlayerControls& p) { p.accelerBtnReleased = true; }},
                    EarlyEndCase{"EmptyGauge", [](PlayerControls& p) { p.rearUpCharge = 0.0f; }},
                    EarlyEndCase{"TimeTrialEnd",
                                 [](PlayerControls& p) {
                                     p.TimeTrialWin();
                                     p.SetGameState(GameState::Stopped);
                                 }},
                    EarlyEndCase{"Crash", [](PlayerControls& p) { p.Die(); }}),
    [](const testing::TestParamInfo<EarlyEndCase>& info) { return info.param.label; });

TEST_F(RearUpTest, TheBikeTipsBackWithTheCameraAndSettlesAfterwards) {
    StartAWheelie();
    scene.RunFrames(180);
    const engine::Transform& camera = rider.CameraObject->transform();
    EXPECT_NEAR(engine::math::DeltaAngle(rider.bikeAndCam_T->localEulerAngles().x, -25.0f), 0.0f,
                0.5f);
    EXPECT_NEAR(engine::math::DeltaAngle(camera.localEulerAngles().x, 12.0f), 0.0f, 0.5f);
    EXPECT_NEAR(camera.localPosition().y, 2.6f, 0.01f);
    EXPECT_GT(rider.tempMaxSpeed, rider.m_Topspeed);

    rider.rearUpCharge = 0.0f;
    scene.RunFrames(180);
    EXPECT_LT(engine::math::Angle(rider.bikeAndCam_T->localRotation(), glm::quat(1, 0, 0, 0)),
              0.1f);
    // It eases down towards its resting pitch and never quite gets there.
    EXPECT_NEAR(camera.localEulerAngles().x, 9.307922f, 0.01f);
    EXPECT_GE(camera.localEulerAngles().x, 9.307922f);
    EXPECT_NEAR(camera.localPosition().y, 2.29f, 0.002f);
}

}  // namespace
}  // namespace game
