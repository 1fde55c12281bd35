#include "game/ride/sounds/WheelieSounds.h"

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

class WheelieSoundTest : public testing::TestWithParam<SoundCase> {};

TEST_P(WheelieSoundTest, LoudButUnclippedAndAsLongAsItsEvent) {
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
    EXPECT_LE(peak, 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Sounds, WheelieSoundTest,
                         testing::Values(SoundCase{"RearUp", &RearUp, 0.8f, 1.6f},
                                         SoundCase{"RearDown", &RearDown, 0.4f, 1.0f},
                                         SoundCase{"RearUpLoop", &RearUpLoop, 0.5f, 2.0f}),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                             return info.param.name;
                         });

TEST(WheelieSoundTest, TheHeldNoteLoopsWithoutAClick) {
    const auto samples = RearUpLoop()->samples();
    float largestStep = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

TEST(WheelieSoundTest, TheOneShotsFadeOutRatherThanStop) {
    for (const auto& clip : {RearUp(), RearDown()}) {
        const auto samples = clip->samples();
        const size_t tail = samples.size() - samples.size() / 100;
        for (size_t i = tail; i < samples.size(); ++i)
            ASSERT_LT(std::abs(samples[i]), 0.05f) << clip->name() << " at " << i;
    }
}

}  // namespace
}  // namespace game::sounds
