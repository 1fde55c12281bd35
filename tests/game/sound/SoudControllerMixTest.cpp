// The engine mix at set revs, load, throttle and wheelie, once the high-load fade has
// settled (fully in under throttle, fully out without), and the two fades on their way.

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "EngineSoundFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/ride/PlayerControls.h"
#include "game/sound/SoudController.h"

namespace game {
namespace {

class SoudControllerMixTest : public testing::Test {
  protected:
    EngineSoundScene scene;
    PlayerControls& rider = *scene.rider;
    SoudController& sound = *scene.sound;
};

struct MixCase {
    float revs, load;
    bool throttle, wheelie;
    float lowPitch, pushPitch, highPitch, lowVolume;
    friend void PrintTo(const MixCase& c, std::ostream* os) {
        *os << "revs " << c.revs << " load " << c.load << (c.throttle ? " throttle" : "")
            << (c.wheelie ? " wheelie" : "");
    }
};

class SoudControllerMixTableTest : public SoudControllerMixTest,
                                   public testing::WithParamInterface<MixCase> {};

TEST_P(SoudControllerMixTableTest, MixesTheThreeLoops) {
    const MixCase& c = GetParam();
    scene.Ride(60, c.revs, c.load, c.throttle, c.wheelie);
    EXPECT_NEAR(sound.m_LowAccel->pitch, c.lowPitch, 1e-5f);
    EXPECT_NEAR(sound.m_LowDecel->pitch, c.pushPitch, 1e-5f);
    EXPECT_EQ(sound.m_LowDecel->mute, !c.throttle);
    EXPECT_NEAR(sound.m_HighAccel->pitch, c.highPitch, 1e-5f);
    EXPECT_NEAR(sound.m_LowAccel->volume, c.lowVolume, 1e-5f);
}

// Off the throttle the high-load loop is out (volume 0) and keeps the pitch it had, 1 here.
INSTANTIATE_TEST_SUITE_P(
    RevsAndThrottle, SoudControllerMixTableTest,
    testing::Values(MixCase{0.0f, 0.0f, false, false, 0.1f, 0.0f, 1.0f, 0.24f},
                    MixCase{0.5f, 0.5f, false, false, 0.95f, 0.0f, 1.0f, 0.72f},
                    MixCase{1.0f, 1.0f, false, true, 1.98f, 0.0f, 1.0f, 1.0f},  // 1.32, capped
                    MixCase{0.25f, 0.8f, true, false, 0.525f, 1.25f, 1.25f, 0.168f},
                    MixCase{1.0f, 1.0f, true, false, 1.8f, 2.0f, 2.0f, 0.2f},
                    MixCase{0.5f, 0.5f, true, true, 1.045f, 1.65f, 1.5f, 0.132f}));

struct PushCase {
    int framesOnThrottle;
    float fade;  ///< the fade whose log10 the push loop is heard at
    friend void PrintTo(const PushCase& c, std::ostream* os) {
        *os << c.framesOnThrottle << " frames on the throttle";
    }
};

class SoudControllerPushTest : public SoudControllerMixTest,
                               public testing::WithParamInterface<PushCase> {};

TEST_P(SoudControllerPushTest, PushLoopDiesDownWhileTheThrottleIsHeld) {
    scene.Ride(3, 0.5f, 0.5f, false);
    scene.Ride(GetParam().framesOnThrottle, 0.5f, 0.5f, true);
    EXPECT_NEAR(sound.m_LowDecel->volume, std::log10(GetParam().fade), 1e-5f);
    EXPECT_FALSE(sound.m_LowDecel->mute);
}

INSTANTIATE_TEST_SUITE_P(Frames, SoudControllerPushTest,
                         testing::Values(PushCase{1, 9.0f}, PushCase{2, 8.925f},
                                         PushCase{50, 5.325f}, PushCase{84, 2.8f},
                                         PushCase{200, 2.8f}));

TEST_F(SoudControllerMixTest, PushLoopIsMutedAndReadyAgainOffTheThrottle) {
    scene.Ride(100, 0.5f, 0.5f, true);
    scene.Ride(1, 0.5f, 0.5f, false);
    EXPECT_TRUE(sound.m_LowDecel->mute);
    EXPECT_EQ(sound.m_LowDecel->pitch, 0.0f);
    scene.Ride(1, 0.5f, 0.5f, true);
    EXPECT_FLOAT_EQ(sound.m_LowDecel->volume, std::log10(9.0f));
}

struct FadeCase {
    int stepsOn, stepsOff;
    float fadeVal;
    friend void PrintTo(const FadeCase& c, std::ostream* os) {
        *os << c.stepsOn << " steps on, " << c.stepsOff << " off";
    }
};

class SoudControllerHighFadeTest : public SoudControllerMixTest,
                                   public testing::WithParamInterface<FadeCase> {};

TEST_P(SoudControllerHighFadeTest, HighLoadFadesInUnderThrottleAndOutWithout) {
    const FadeCase& c = GetParam();
    scene.Ride(1, 0.5f, 0.5f, false);  // the fade comes to rest at 1: silence
    scene.Ride(c.stepsOn, 0.5f, 0.5f, true);
    scene.Ride(c.stepsOff, 0.5f, 0.5f, false);
    EXPECT_NEAR(sound.fadeVal, c.fadeVal, 1e-4f);
    EXPECT_NEAR(sound.m_HighAccel->volume, std::log10(c.fadeVal), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Steps, SoudControllerHighFadeTest,
                         testing::Values(FadeCase{1, 0, 1.35f}, FadeCase{10, 0, 4.5f},
                                         FadeCase{26, 0, 10.0f}, FadeCase{40, 5, 7.25f},
                                         FadeCase{40, 17, 1.0f}));

TEST_F(SoudControllerMixTest, FirstThrottleStepOfTheRideLeavesTheHighLoadSilent) {
    // From its start at 0 the fade reaches only 0.35 in one step: below 1, so silence,
    // and the low-load loop is not turned up past full for it.
    scene.Ride(1, 0.5f, 0.5f, true);
    EXPECT_FLOAT_EQ(sound.fadeVal, 0.35f);
    EXPECT_EQ(sound.m_HighAccel->volume, 0.0f);
    EXPECT_FLOAT_EQ(sound.m_LowAccel->volume, 0.72f);
}

}  // namespace
}  // namespace game
