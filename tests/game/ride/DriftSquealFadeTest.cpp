// The drift's squeal fades in as the bike starts to drift and dies away after it, in real
// time, so a pause does not leave it hanging.
#include "game/ride/DriftSquealFade.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class DriftSquealFadeTest : public testing::Test {
  protected:
    DriftSquealFadeTest() {
        game.engine.BeginConstruction();
        drifting = engine::GameObject::Create("BrakesDriftSound");
        drifting->SetActive(false);
        engine::GameObject* squealObject = engine::GameObject::Create("BrakesDriftSqueal");
        fade = squealObject->AddComponent<DriftSquealFade>();
        fade->drifting = drifting;
        fade->squeal = squealObject->AddComponent<engine::AudioSource>();
        fade->squeal->clip =
            engine::AudioClip::Create("squeal", std::vector<float>(4410, 0.3f), 44100);
        fade->squeal->loop = true;
        fade->squeal->playOnAwake = false;
        game.engine.EndConstruction();
    }
    void RunSeconds(float seconds) {
        game.engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }
    engine::AudioSource& squeal() const { return *fade->squeal; }

    testsupport::HeadlessGame game;
    engine::GameObject* drifting = nullptr;
    DriftSquealFade* fade = nullptr;
};

TEST_F(DriftSquealFadeTest, RisesOverTheFadeInAndDiesAwayOverTheFadeOut) {
    RunSeconds(0.5f);
    EXPECT_FALSE(squeal().isPlaying());

    drifting->SetActive(true);
    RunSeconds(DriftSquealFade::kFadeIn / 2.0f);
    EXPECT_TRUE(squeal().isPlaying());
    EXPECT_NEAR(squeal().volume, 0.5f, 0.1f);
    RunSeconds(DriftSquealFade::kFadeIn / 2.0f + 2.0f * kFrame);
    EXPECT_EQ(squeal().volume, 1.0f);

    drifting->SetActive(false);
    RunSeconds(DriftSquealFade::kFadeOut / 2.0f);
    EXPECT_TRUE(squeal().isPlaying()) << "still dying away";
    EXPECT_NEAR(squeal().volume, 0.5f, 0.1f);
    RunSeconds(DriftSquealFade::kFadeOut / 2.0f + 2.0f * kFrame);
    EXPECT_EQ(squeal().volume, 0.0f);
    EXPECT_FALSE(squeal().isPlaying());
}

TEST_F(DriftSquealFadeTest, DiesAwayWhileTheGameIsPaused) {
    drifting->SetActive(true);
    RunSeconds(0.5f);
    // The pause ends the drift and stops the clock.
    engine::Time::SetTimeScale(0.0f);
    drifting->SetActive(false);
    RunSeconds(DriftSquealFade::kFadeOut + 2.0f * kFrame);
    EXPECT_FALSE(squeal().isPlaying());
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace game
