#include "game/sound/BgMusicController.h"

#include <ostream>

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/core/SettingsKeys.h"
#include "game/sound/RideMusic.h"

namespace game {
namespace {

/// The game scene's music objects, started with the player's volumes.
class RideMusicScene : public testsupport::HeadlessGame {
  public:
    /// A negative volume leaves its key missing.
    RideMusicScene(float music, float sound) : HeadlessGame({.input = false, .physics = false}) {
        if (music >= 0.0f) keys::MusicSettings.Set(music);
        if (sound >= 0.0f) keys::SoundVolSettings.Set(sound);
        controller = AddRideMusic();
        engine.RunFrames(1);
    }

    BgMusicController* controller = nullptr;
};

struct VolumeCase {
    float music, sound;  ///< negative: the key is missing
    bool plays;
    friend void PrintTo(const VolumeCase& c, std::ostream* os) {
        *os << "music " << c.music << " sound " << c.sound;
    }
};

class BgMusicVolumeTest : public testing::TestWithParam<VolumeCase> {};

TEST_P(BgMusicVolumeTest, PlaysAtTheMusicVolumeOnlyWithMusicAndSoundOn) {
    const VolumeCase& c = GetParam();
    RideMusicScene scene(c.music, c.sound);
    BgMusicController& music = *scene.controller;

    EXPECT_EQ(music.myAudioSource->isPlaying(), c.plays);
    EXPECT_EQ(music.gameObject().activeSelf(), c.plays);
    EXPECT_EQ(music.pauseAudioSource->gameObject().activeSelf(), c.plays);
    if (c.plays) {
        EXPECT_EQ(music.myAudioSource->clip, music.curBgMusic);
        EXPECT_FLOAT_EQ(music.myAudioSource->volume, c.music);
        EXPECT_FLOAT_EQ(music.pauseAudioSource->volume, c.music);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BgMusicVolumeTest,
    testing::Values(VolumeCase{0.1f, 1.0f, false}, VolumeCase{0.11f, 1.0f, true},
                    VolumeCase{1.0f, 0.04f, false}, VolumeCase{1.0f, 0.05f, true},
                    VolumeCase{0.11f, 0.04f, false}, VolumeCase{-1.0f, 1.0f, false},
                    VolumeCase{1.0f, -1.0f, false}));

/// A seed whose first draw from 0 to 7 is draw.
std::uint64_t SeedDrawing(int draw) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::Seed(seed);
        if (engine::Random::Range(0, 8) == draw) return seed;
    }
}

TEST(BgMusicChoiceTest, EachDrawPicksItsTrackTheSecondTwice) {
    // Draws 0..7 give tracks 1..7, and 7 gives the second again.
    constexpr int kTrackOfDraw[8] = {1, 2, 3, 4, 5, 6, 7, 2};
    for (int draw = 0; draw < 8; ++draw) {
        engine::Random::Seed(SeedDrawing(draw));
        RideMusicScene scene(1.0f, 1.0f);
        EXPECT_EQ(scene.controller->curBgMusic, sound::RideTracks()[kTrackOfDraw[draw] - 1])
            << "draw " << draw;
    }
}

}  // namespace
}  // namespace game
