#include "engine/audio/synth/Sequencer.h"

#include <gtest/gtest.h>

namespace engine::synth {
namespace {

/// An instrument that marks its notes: the note's frequency for its duration, then a
/// tail of `ring` seconds at half that.
Instrument Marker(double ring = 0.0) {
    return [ring](const Note& note, int sampleRate) {
        const auto held = static_cast<size_t>(SampleCount(note.duration, sampleRate));
        const auto tail = static_cast<size_t>(SampleCount(ring, sampleRate));
        Samples s(held + tail, note.frequency);
        std::fill(s.begin() + static_cast<long>(held), s.end(), note.frequency / 2);
        return s;
    };
}

constexpr int kRate = 1000;  // one sample a millisecond keeps the positions readable

TEST(Sequencer, PatternPlacesAHitOnEveryX) {
    Sequencer sequencer;
    sequencer.AddTrack(Marker()).AddPattern("x..x", 0.1, 1.0f);
    const Samples s = sequencer.Render(0.4, false, kRate);
    ASSERT_EQ(s.size(), 400u);
    EXPECT_EQ(s[0], 1.0f);
    EXPECT_EQ(s[99], 1.0f);
    EXPECT_EQ(s[100], 0.0f);
    EXPECT_EQ(s[299], 0.0f);
    EXPECT_EQ(s[300], 1.0f);
}

TEST(Sequencer, MelodyPlaysMidiNotesAndRests) {
    Sequencer sequencer;
    const int notes[] = {69, -1, 81};
    sequencer.AddTrack(Marker(), 0.5f).AddMelody(notes, 0.1);
    const Samples s = sequencer.Render(0.3, false, kRate);
    EXPECT_FLOAT_EQ(s[50], 220.0f) << "A4 at half the track's gain";
    EXPECT_FLOAT_EQ(s[150], 0.0f);
    EXPECT_FLOAT_EQ(s[250], 440.0f) << "A5";
}

TEST(Sequencer, TracksAndVelocitiesMix) {
    Sequencer sequencer;
    sequencer.AddTrack(Marker()).notes.push_back({0.0, 0.1, 2.0f, 0.5f});
    sequencer.AddTrack(Marker(), 2.0f).notes.push_back({0.05, 0.1, 1.0f});
    const Samples s = sequencer.Render(0.2, false, kRate);
    EXPECT_FLOAT_EQ(s[10], 1.0f);
    EXPECT_FLOAT_EQ(s[60], 3.0f);
    EXPECT_FLOAT_EQ(s[120], 2.0f);
}

TEST(Sequencer, LoopBringsTheRingingTailBackAtTheStart) {
    Sequencer sequencer;
    sequencer.AddTrack(Marker(0.2)).notes.push_back({0.9, 0.1, 1.0f});
    const Samples once = sequencer.Render(1.0, false, kRate);
    const Samples looped = sequencer.Render(1.0, true, kRate);
    EXPECT_FLOAT_EQ(once[100], 0.0f);
    EXPECT_FLOAT_EQ(looped[100], 0.5f) << "tail carried round";
    EXPECT_FLOAT_EQ(looped[250], 0.0f);
    EXPECT_FLOAT_EQ(looped[950], 1.0f);
}

TEST(Sequencer, MidiToHzIsEqualTemperedFromA440) {
    EXPECT_FLOAT_EQ(MidiToHz(69), 440.0f);
    EXPECT_FLOAT_EQ(MidiToHz(57), 220.0f);
    EXPECT_NEAR(MidiToHz(60), 261.626f, 1e-3f);
}

}  // namespace
}  // namespace engine::synth
