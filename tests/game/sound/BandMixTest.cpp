#include "game/sound/BandMix.h"

#include <cmath>
#include <numeric>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace game::sound {
namespace {

namespace synth = engine::synth;

constexpr double kBar = 2.0;  // seconds: a whole number of samples at every rate
constexpr int kBars = 8;

/// A tone that rings on for longer than a bar, so tails cross bars and the loop's end.
synth::Samples Ringing(const synth::Note& note, int rate) {
    synth::Samples out(static_cast<size_t>(2.5 * rate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(std::sin(6.283185307 * note.frequency * t) * std::exp(-t));
    }
    return out;
}

struct MixCase {
    std::string name;
    std::vector<synth::Note> notes;
    friend void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }
};

class BandMixTest : public testing::TestWithParam<MixCase> {};

TEST_P(BandMixTest, SoundsAsTheWholeLoopMadeInOneGo) {
    std::deque<BandPart> parts(1);
    parts[0].track = {Ringing, 0.5f, GetParam().notes};
    const synth::Samples mixed = MixBand(parts, kBars, kBar);

    synth::Sequencer whole;
    whole.AddTrack(Ringing, 0.5f).notes = GetParam().notes;
    synth::Samples expected = whole.Render(kBars * kBar, true, kMusicSampleRate);
    const double offset = std::accumulate(expected.begin(), expected.end(), 0.0) /
                          static_cast<double>(expected.size());

    ASSERT_EQ(mixed.size(), expected.size());
    for (size_t i = 0; i < mixed.size(); i += 7)
        ASSERT_NEAR(mixed[i], expected[i] - offset, 1e-4) << "at sample " << i;
}

std::vector<synth::Note> EveryBar(double at, float hz) {
    std::vector<synth::Note> notes;
    for (int bar = 0; bar < kBars; ++bar) notes.push_back({bar * kBar + at, 0.25, hz, 1.0f});
    return notes;
}

std::vector<synth::Note> CyclingChords() {
    std::vector<synth::Note> notes;
    for (int bar = 0; bar < kBars; ++bar)
        notes.push_back({bar * kBar + 1.5, 0.5, 220.0f * (1 + bar % 4), 1.0f});
    return notes;
}

std::vector<synth::Note> EveryBarAndOneMore() {
    std::vector<synth::Note> notes = EveryBar(0.0, 110.0f);
    notes.push_back({7 * kBar + 1.0, 0.5, 660.0f, 0.8f});
    return notes;
}

INSTANTIATE_TEST_SUITE_P(
    Parts, BandMixTest,
    testing::Values(MixCase{"a hit every bar", EveryBar(0.0, 110.0f)},
                    MixCase{"four chords in turn, ringing past the end", CyclingChords()},
                    MixCase{"a note in the last bar only", EveryBarAndOneMore()}));

}  // namespace
}  // namespace game::sound
