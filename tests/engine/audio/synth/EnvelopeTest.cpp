#include "engine/audio/synth/Envelope.h"

#include <gtest/gtest.h>

namespace engine::synth {
namespace {

struct LevelCase {
    double t;
    double gate;
    float level;
};
class EnvelopeLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(EnvelopeLevel, FollowsAttackDecaySustainRelease) {
    const Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    const LevelCase c = GetParam();
    EXPECT_NEAR(e.Level(c.t, c.gate), c.level, 1e-4f) << "t " << c.t << " gate " << c.gate;
}

INSTANTIATE_TEST_SUITE_P(
    Phases, EnvelopeLevel,
    testing::Values(LevelCase{-0.1, 1.0, 0.0f},  // not yet started
                    LevelCase{0.05, 1.0, 0.5f},  // half way up
                    LevelCase{0.1, 1.0, 1.0f},   // top
                    LevelCase{0.2, 1.0, 0.75f},  // half way down to sustain
                    LevelCase{0.8, 1.0, 0.5f},   // held
                    LevelCase{1.2, 1.0, 0.25f},  // half released
                    LevelCase{1.4, 1.0, 0.0f},   // gone
                    // Let go during the attack: the release starts from where it got to.
                    LevelCase{0.05, 0.05, 0.5f}, LevelCase{0.25, 0.05, 0.25f}));

TEST(Envelope, ApplyShapesSamplesFromTheNoteStart) {
    const Envelope hit{.attack = 0.0f, .decay = 0.01f, .sustain = 0.0f, .release = 0.0f};
    Samples s(static_cast<size_t>(SampleCount(0.02)), 1.0f);
    hit.Apply(s, 0.02);
    EXPECT_FLOAT_EQ(s.front(), 1.0f);
    EXPECT_NEAR(s[static_cast<size_t>(SampleCount(0.005))], 0.5f, 2e-3f);
    EXPECT_FLOAT_EQ(s.back(), 0.0f);
}

}  // namespace
}  // namespace engine::synth
