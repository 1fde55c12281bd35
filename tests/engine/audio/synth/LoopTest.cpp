#include "engine/audio/synth/Loop.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"

namespace engine::synth {
namespace {

/// The largest step between neighbouring samples, counting the wrap from end to start.
float LargestStep(const Samples& s, bool acrossTheWrap) {
    float largest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    if (acrossTheWrap)
        largest = std::max(largest, std::abs(s.front() - s.back()));
    return largest;
}

TEST(MakeSeamlessLoop, EndRunsIntoStartLikeNeighbouringSamples) {
    // 0.3 s of 333 Hz is not a whole number of periods: played as is, the wrap clicks.
    Samples tone = Tone(Waveform::Sine, 0.3, 333.0f, 333.0f);
    const float inside = LargestStep(tone, false);
    ASSERT_GT(std::abs(tone.front() - tone.back()), 5.0f * inside) << "the seam is audible";

    MakeSeamlessLoop(tone, 0.05);
    EXPECT_EQ(tone.size(), static_cast<size_t>(SampleCount(0.25)));
    EXPECT_LE(LargestStep(tone, true), inside * 1.01f);
}

TEST(MakeSeamlessLoop, NoiseKeepsItsLoudnessThroughTheFade) {
    Samples noise = Noise(NoiseColor::White, 1.0, 5);
    MakeSeamlessLoop(noise, 0.2);
    const auto rms = [&](size_t from, size_t count) {
        double sum = 0.0;
        for (size_t i = from; i < from + count; ++i)
            sum += static_cast<double>(noise[i]) * noise[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    const auto fade = static_cast<size_t>(SampleCount(0.2));
    const double middleOfFade = rms(fade / 2 - 500, 1000);
    const double afterFade = rms(fade + 1000, 1000);
    EXPECT_NEAR(middleOfFade / afterFade, 1.0, 0.15) << "no dip where the two halves meet";
}

TEST(LoopFrequency, FitsWholePeriodsInTheLength) {
    for (const float hz : {55.0f, 333.0f, 1234.5f}) {
        const float fitted = LoopFrequency(hz, 0.3);
        const double periods = fitted * 0.3;
        EXPECT_NEAR(periods, std::round(periods), 1e-4);
        EXPECT_NEAR(fitted, hz, 0.5f / 0.3f + 1e-3f);
    }
    const Samples tone =
        Tone(Waveform::Sine, 0.3, LoopFrequency(333.0f, 0.3), LoopFrequency(333.0f, 0.3));
    // The sample after the last would be the first again.
    EXPECT_LE(std::abs(tone.front() - tone.back()), LargestStep(tone, false) * 1.01f);
}

}  // namespace
}  // namespace engine::synth
