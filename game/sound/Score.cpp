#include "game/sound/Score.h"

#include <algorithm>
#include <utility>

#include "engine/audio/synth/Mixing.h"

namespace game::sound {
namespace {

constexpr int kStepsPerBar = 16;
constexpr float kSoftHit = 0.5f;

}  // namespace

engine::synth::Track& Score::Part(engine::synth::Instrument instrument, float gain,
                                  int rateDivisor) {
    return band_.emplace_back(BandPart{{std::move(instrument), gain, {}}, rateDivisor}).track;
}

void Score::Hits(engine::synth::Track& part, std::string_view pattern, float swing) const {
    Pattern(part, pattern, {{69}}, {.swing = swing});
}

void Score::Pattern(engine::synth::Track& part, std::string_view pattern,
                    std::initializer_list<Chord> chordPerBar, const PatternPlay& play) const {
    const std::vector<Chord> chords(chordPerBar);
    const int end = std::min(play.toBar, bars_) * kStepsPerBar;
    const auto mark = [&](int step) { return pattern[static_cast<size_t>(step) % pattern.size()]; };
    for (int step = 0; step < end; ++step) {
        const char c = mark(step);
        const bool wholeChord = c == 'X' || c == 'x';
        if (!wholeChord && (c < '0' || c > '9')) continue;
        int length = 1;
        while (step + length < end && mark(step + length) == '-') ++length;
        const double start = (step + (step % 2 == 1 ? play.swing : 0.0f)) * stepSeconds();
        const double held = length * stepSeconds();
        const Chord& chord = chords[static_cast<size_t>(step / kStepsPerBar) % chords.size()];
        const auto add = [&](int midi, float velocity) {
            part.notes.push_back(
                {start, held, engine::synth::MidiToHz(midi + play.transpose), velocity});
        };
        if (wholeChord) {
            for (int midi : chord) add(midi, c == 'X' ? 1.0f : kSoftHit);
        } else {
            const auto size = static_cast<int>(chord.size());
            const int tone = c - '0';
            add(chord[static_cast<size_t>(tone % size)] + 12 * (tone / size), 1.0f);
        }
    }
}

void Score::Line(engine::synth::Track& part, std::initializer_list<Held> notes,
                 int startBar) const {
    int step = startBar * kStepsPerBar;
    for (const Held& note : notes) {
        if (note.midi >= 0) {
            part.notes.push_back({step * stepSeconds(), note.steps * stepSeconds(),
                                  engine::synth::MidiToHz(note.midi), 1.0f});
        }
        step += note.steps;
    }
}

engine::synth::Samples Score::Render(float peak) const {
    engine::synth::Samples loop = MixBand(band_, bars_, 16 * stepSeconds());
    engine::synth::Normalize(loop, peak);
    return loop;
}

}  // namespace game::sound
