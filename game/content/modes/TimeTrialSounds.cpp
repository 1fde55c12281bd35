#include "game/content/modes/TimeTrialSounds.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/BiquadFilter.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Sequencer.h"
#include "game/sound/Drums.h"
#include "game/sound/MusicInstruments.h"
#include "game/sound/Score.h"

namespace game::content::sounds {
namespace {

namespace synth = engine::synth;
using namespace game::sound::instruments;
using game::sound::Score;
using synth::Waveform;

/// The music's loudest moment: the engine and the screen's ticks stay heard over it.
constexpr float kMusicPeak = 0.55f;

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, synth::Samples samples) {
    return engine::AudioClip::Create(name, std::move(samples), synth::kSampleRate);
}

/// One beep of a timing clock: a square with its edge softened.
synth::Samples Beep(double seconds, float hz) {
    synth::Samples beep = synth::Tone(Waveform::Square, seconds, hz, hz);
    synth::BiquadFilter(synth::FilterType::LowPass, 3000.0f).Process(beep);
    synth::Envelope{0.004f, 0.05f, 0.8f, 0.05f}.Apply(beep, seconds - 0.05);
    return beep;
}

SynthVoice Brass() {
    return {.waveform = Waveform::Saw,
            .detuneCents = 8.0f,
            .cutoffHz = 2200.0f,
            .resonance = 0.9f,
            .cutoffSweepHz = 1800.0f,
            .envelope = {0.025f, 0.2f, 0.8f, 0.2f},
            .vibratoHz = 5.0f,
            .vibratoCents = 8.0f};
}

SynthVoice Bass() {
    return {.waveform = Waveform::Saw,
            .subLevel = 0.35f,
            .cutoffHz = 500.0f,
            .cutoffSweepHz = 700.0f,
            .envelope = {0.004f, 0.15f, 0.6f, 0.08f}};
}

/// A bright march in C: the brass climbs to the top note each bar, over a driving bass.
synth::Samples Fanfare() {
    Score s(124, 4);
    s.Hits(s.Part(Kick(), 0.9f, 4), "X...X...X...X...");
    s.Hits(s.Part(Snare(), 0.45f), "....X.......X.xx");
    s.Hits(s.Part(HiHat(0.05f), 0.15f), "XxXxXxXxXxXxXxXx");
    s.Pattern(s.Part(Synth(Bass()), 0.5f, 4), "0-0.0-1.0-0.0-1.",
              {{36, 43}, {33, 40}, {29, 36}, {31, 38}});
    s.Pattern(s.Part(Synth({.waveform = Waveform::Saw,
                            .detuneCents = 14.0f,
                            .cutoffHz = 1500.0f,
                            .envelope = {0.08f, 0.3f, 0.8f, 0.3f}}),
                     0.2f, 4),
              "X-------X-------", {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}});
    auto& brass = s.Part(Synth(Brass()), 0.32f, 2);
    s.Line(brass, {{72, 2}, {76, 2}, {79, 4}, {84, 8}}, 0);
    s.Line(brass, {{81, 2}, {79, 2}, {76, 4}, {79, 8}}, 1);
    s.Line(brass, {{77, 2}, {81, 2}, {84, 4}, {81, 8}}, 2);
    s.Line(brass, {{79, 3}, {77, 1}, {74, 4}, {79, 8}}, 3);
    return s.Render(kMusicPeak);
}

/// A quicker, lighter winner's theme in G: bells over a bouncing bass.
synth::Samples Podium() {
    Score s(136, 4);
    s.Hits(s.Part(Kick(), 0.9f, 4), "X.......X.X.....");
    s.Hits(s.Part(Clap(), 0.4f), "....X.......X...");
    s.Hits(s.Part(HiHat(0.2f), 0.14f), "..X...X...X...X.");
    s.Pattern(s.Part(Synth(Bass()), 0.5f, 4), "0.1.0.1.0.1.0.1.",
              {{43, 55}, {40, 52}, {36, 48}, {38, 50}});
    s.Pattern(s.Part(Bell(1.0f), 0.24f, 2), "0.1.2.1.0.1.2.3.",
              {{67, 71, 74, 79}, {64, 67, 71, 76}, {60, 64, 67, 72}, {62, 66, 69, 74}});
    auto& brass = s.Part(Synth(Brass()), 0.28f, 2);
    s.Line(brass, {{79, 4}, {83, 4}, {86, 8}}, 0);
    s.Line(brass, {{84, 4}, {83, 4}, {79, 8}}, 1);
    s.Line(brass, {{76, 4}, {79, 4}, {84, 8}}, 2);
    s.Line(brass, {{83, 4}, {81, 4}, {79, 8}}, 3);
    return s.Render(kMusicPeak);
}

}  // namespace

std::shared_ptr<engine::AudioClip> StartSignal() {
    static const auto clip = [] {
        // Two short beeps and a long high one, as a race clock counts out its start.
        synth::Samples signal;
        synth::MixInto(signal, Beep(0.12, 880.0f), 0, 0.7f);
        synth::MixInto(signal, Beep(0.12, 880.0f), static_cast<size_t>(synth::SampleCount(0.2)),
                       0.7f);
        synth::MixInto(signal, Beep(0.45, 1760.0f), static_cast<size_t>(synth::SampleCount(0.4)),
                       0.8f);
        synth::Normalize(signal, 0.7f);
        return Clip("StartSignal", std::move(signal));
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> CheckpointWhoosh() {
    static const auto clip = [] {
        // A jet's rush sweeping up and away, with a bright chime on top.
        constexpr double kSeconds = 1.3;
        synth::Samples rush = synth::Noise(synth::NoiseColor::Pink, kSeconds, 41);
        synth::BiquadFilter band(synth::FilterType::BandPass, 500.0f, 1.4f);
        for (size_t i = 0; i < rush.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rush.size());
            band.Set(500.0f + 3500.0f * t * (2.0f - t), 1.4f);
            rush[i] = band.Process(rush[i]);
        }
        synth::Envelope{0.25f, 0.3f, 0.6f, 0.5f}.Apply(rush, kSeconds - 0.5);
        synth::Normalize(rush, 0.6f);
        for (auto [note, at] : {std::pair{84, 0.0}, std::pair{88, 0.08}, std::pair{91, 0.16}}) {
            synth::Samples chime =
                Bell(0.9f)({0.0, 0.2, synth::MidiToHz(note), 0.8f}, synth::kSampleRate);
            synth::MixInto(rush, chime, static_cast<size_t>(synth::SampleCount(at)), 0.25f);
        }
        synth::Normalize(rush, 0.75f);
        return Clip("CheckpointWhoosh", std::move(rush));
    }();
    return clip;
}

std::vector<std::shared_ptr<engine::AudioClip>> VictoryMusic() {
    static const auto clips = [] {
        return std::vector<std::shared_ptr<engine::AudioClip>>{Clip("WinFanfare", Fanfare()),
                                                               Clip("WinPodium", Podium())};
    }();
    return clips;
}

std::shared_ptr<engine::AudioClip> LossMusic() {
    static const auto clip = [] {
        // Four falling notes on a muted horn, the last held and wobbling: too late.
        Score s(84, 2);
        auto& horn = s.Part(Synth({.waveform = Waveform::Saw,
                                   .cutoffHz = 1100.0f,
                                   .resonance = 1.3f,
                                   .envelope = {0.03f, 0.2f, 0.8f, 0.25f},
                                   .vibratoHz = 6.0f,
                                   .vibratoCents = 30.0f}),
                            0.4f, 2);
        s.Line(horn, {{67, 3}, {66, 3}, {65, 3}, {64, 12}, {-1, 11}}, 0);
        s.Pattern(s.Part(Synth(Bass()), 0.35f, 4), "X--.X--.X--.X---", {{43}, {43}}, {.toBar = 1});
        return Clip("LossTune", s.Render(kMusicPeak));
    }();
    return clip;
}

}  // namespace game::content::sounds
