#include "engine/audio/synth/Sequencer.h"

#include <cmath>

namespace engine::synth {

float MidiToHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

void Track::AddPattern(std::string_view steps, double stepSeconds, float frequency, double start) {
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == 'x')
            notes.push_back({start + static_cast<double>(i) * stepSeconds, stepSeconds, frequency});
    }
}

void Track::AddMelody(std::span<const int> midiNotes, double stepSeconds, double start) {
    for (size_t i = 0; i < midiNotes.size(); ++i) {
        if (midiNotes[i] >= 0) {
            notes.push_back({start + static_cast<double>(i) * stepSeconds, stepSeconds,
                             MidiToHz(midiNotes[i])});
        }
    }
}

Track& Sequencer::AddTrack(Instrument instrument, float gain) {
    return tracks_.emplace_back(Track{std::move(instrument), gain, {}});
}

Samples Sequencer::Render(double seconds, bool loop, int sampleRate) const {
    const auto length = static_cast<size_t>(SampleCount(seconds, sampleRate));
    Samples mix(length, 0.0f);
    if (length == 0)
        return mix;
    for (const Track& track : tracks_) {
        for (const Note& note : track.notes) {
            const Samples sound = track.instrument(note, sampleRate);
            const auto first = static_cast<size_t>(SampleCount(note.start, sampleRate));
            for (size_t i = 0; i < sound.size(); ++i) {
                size_t at = first + i;
                if (at >= length) {
                    if (!loop)
                        break;
                    at %= length;
                }
                mix[at] += sound[i] * track.gain * note.velocity;
            }
        }
    }
    return mix;
}

}  // namespace engine::synth
