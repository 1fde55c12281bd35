// The rider's sounds made by code: the crash, bump and scrape, and the wheelie's lift, drop and
// held note. Each peaks at its level in the mix, is as long as its event and made once; loops
// meet their start without a click, and one-shots die away rather than stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/ride/sounds/CrashSounds.h"
#include "game/ride/sounds/SoundLevels.h"
#include "game/ride/sounds/WheelieSounds.h"

namespace game::sounds {
namespace {

using MakeClip = std::shared_ptr<engine::AudioClip> (*)();

struct SoundCase {
    std::string name;
    MakeClip make;
    float minSeconds, maxSeconds;
    float peak;  ///< its level in the mix
};

class RideSoundTest : public testing::TestWithParam<SoundCase> {};

TEST_P(RideSoundTest, PeaksAtItsLevelInTheMixAndIsAsLongAsItsEvent) {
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
    EXPECT_NEAR(peak, c.peak, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, RideSoundTest,
    testing::Values(SoundCase{"Crash", &Crash, 1.0f, 2.5f, level::Crash},
                    SoundCase{"Bump", &Bump, 0.15f, 0.5f, level::Bump},
                    SoundCase{"WallScrape", &WallScrapeLoop, 0.5f, 2.0f, level::WallScrape},
                    SoundCase{"RearUp", &RearUp, 0.8f, 1.6f, level::WheelieLift},
                    SoundCase{"RearDown", &RearDown, 0.4f, 1.0f, level::WheelieDrop},
                    SoundCase{"RearUpLoop", &RearUpLoop, 0.5f, 2.0f, level::WheelieHold}),
    [](const testing::TestParamInfo<SoundCase>& info) { return info.param.name; });

TEST(RideSoundTest, LoopsMeetTheirStartWithoutAClick) {
    for (MakeClip make : {&WallScrapeLoop, &RearUpLoop}) {
        const auto clip = make();
        const auto samples = clip->samples();
        // Across the seam the wave moves no more than between any two neighbours inside it.
        float largestStep = 0.0f;
        for (size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << clip->name();
    }
}

TEST(RideSoundTest, OneShotsDieAwayRatherThanStop) {
    // A sound that ends abruptly clicks: its last part must have faded.
    struct Tail {
        MakeClip make;
        size_t fraction;  ///< the last 1/fraction of the clip
        float ceiling;
    };
    for (const Tail& t :
         {Tail{&Crash, 150, 0.02f}, Tail{&RearUp, 100, 0.05f}, Tail{&RearDown, 100, 0.05f}}) {
        const auto clip = t.make();
        const auto samples = clip->samples();
        for (size_t i = samples.size() - samples.size() / t.fraction; i < samples.size(); ++i)
            ASSERT_LT(std::abs(samples[i]), t.ceiling) << clip->name() << " at " << i;
    }
}

}  // namespace
}  // namespace game::sounds
