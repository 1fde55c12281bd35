#include "game/ride/sounds/CrashSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game::sounds {
namespace {

struct SoundCase {
    std::string name;
    std::shared_ptr<engine::AudioClip> (*make)();
    float minSeconds, maxSeconds;
};

class CrashSoundTest : public testing::TestWithParam<SoundCase> {};

TEST_P(CrashSoundTest, LoudButUnclippedAndAsLongAsItsEvent) {
    const SoundCase& c = GetParam();
    const std::shared_ptr<engine::AudioClip> clip = c.make();
    EXPECT_EQ(clip, c.make()) << "made once and shared";
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    float peak = 0.0f;
    for (float sample : clip->samples()) {
        ASSERT_TRUE(std::isfinite(sample));
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Sounds, CrashSoundTest,
                         testing::Values(SoundCase{"Crash", &Crash, 1.0f, 2.5f},
                                         SoundCase{"Bump", &Bump, 0.15f, 0.5f},
                                         SoundCase{"WallScrape", &WallScrapeLoop, 0.5f, 2.0f}),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                             return info.param.name;
                         });

TEST(CrashSoundTest, TheScrapeLoopsWithoutAClick) {
    const auto samples = WallScrapeLoop()->samples();
    // Across the seam the wave moves no more than between any two neighbours inside it.
    float largestStep = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST(CrashSoundTest, TheCrashEndsInSilence) {
    // A hit that ends abruptly clicks; its last hundredth of a second must have died away.
    const auto samples = Crash()->samples();
    const size_t tail = samples.size() - samples.size() / 150;
    for (size_t i = tail; i < samples.size(); ++i) ASSERT_LT(std::abs(samples[i]), 0.02f) << i;
}

}  // namespace
}  // namespace game::sounds
