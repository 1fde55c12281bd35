#include "game/sound/RideMusic.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <future>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Samples.h"
#include "engine/core/BackgroundWork.h"
#include "game/ride/sounds/SoundLevels.h"
#include "game/sound/Drums.h"
#include "game/sound/MusicInstruments.h"
#include "game/sound/Score.h"

namespace game::sound {
namespace {

namespace synth = engine::synth;
using namespace instruments;
using synth::Waveform;

/// Parts made at a quarter of the rate (nothing much above 2 kHz: basses, pads, kicks,
/// keys) and at half of it (nothing much above 5 kHz: bells, plucks, clean leads).
constexpr int kLow = 4;
constexpr int kMid = 2;

SynthVoice PluckedBass(float cutoffHz) {
    return {.waveform = Waveform::Saw,
            .subLevel = 0.3f,
            .cutoffHz = cutoffHz,
            .resonance = 1.1f,
            .cutoffSweepHz = 900.0f,
            .envelope = {0.003f, 0.18f, 0.5f, 0.06f}};
}

SynthVoice Pad(float cutoffHz, synth::Envelope envelope) {
    return {.waveform = Waveform::Saw,
            .detuneCents = 12.0f,
            .cutoffHz = cutoffHz,
            .resonance = 0.7f,
            .envelope = envelope};
}

SynthVoice Lead(Waveform waveform, float vibratoCents) {
    return {.waveform = waveform,
            .pulseWidth = 0.35f,
            .cutoffHz = 2600.0f,
            .resonance = 1.0f,
            .cutoffSweepHz = 1500.0f,
            .envelope = {0.01f, 0.25f, 0.75f, 0.15f},
            .vibratoHz = 5.5f,
            .vibratoCents = vibratoCents};
}

synth::Samples Highway() {
    Score s(126, 8);
    s.Hits(s.Part(Kick(), 1.0f, kLow), "X...X...X...X...");
    s.Hits(s.Part(Clap(), 0.45f), "....X.......X...");
    s.Hits(s.Part(HiHat(0.22f), 0.2f), "..X...X...X...X.");
    s.Hits(s.Part(HiHat(0.05f), 0.12f), "XxXxXxXxXxXxXxXx");
    s.Pattern(s.Part(Synth(PluckedBass(420.0f)), 0.5f, kLow), "X-x-X-x-X-x-X-x-",
              {{45}, {41}, {48}, {43}});
    s.Pattern(s.Part(Pluck(0.55f, 0.9f), 0.32f, kMid), "0123210121232101",
              {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}, {.transpose = 12});
    auto& lead = s.Part(Synth(Lead(Waveform::Square, 12.0f)), 0.3f, kMid);
    s.Line(lead, {{69, 4}, {72, 4}, {76, 6}, {74, 2}}, 4);
    s.Line(lead, {{72, 6}, {69, 2}, {65, 8}}, 5);
    s.Line(lead, {{67, 4}, {72, 4}, {76, 4}, {79, 4}}, 6);
    s.Line(lead, {{74, 6}, {71, 2}, {67, 8}}, 7);
    return s.Render(sounds::level::RideMusic);
}

synth::Samples NightCruise() {
    Score s(104, 8);
    s.Hits(s.Part(Kick(), 1.0f, kLow), "X.......X.X.....");
    s.Hits(s.Part(Snare(180.0f, 0.3f), 0.55f), "....X.......X...");
    s.Hits(s.Part(HiHat(0.06f), 0.15f), "X.X.X.X.X.X.X.X.");
    s.Pattern(s.Part(Synth(PluckedBass(380.0f)), 0.5f, kLow), "0-1-0-1-0-1-0-1-",
              {{38, 50}, {34, 46}, {41, 53}, {36, 48}});
    const std::initializer_list<Score::Chord> chords = {
        {62, 65, 69}, {58, 62, 65}, {60, 65, 69}, {60, 64, 67}};
    s.Pattern(s.Part(Synth(Pad(1300.0f, {0.35f, 0.5f, 0.8f, 0.6f})), 0.22f, kLow),
              "X---------------", chords);
    s.Pattern(s.Part(Pluck(0.5f, 0.8f), 0.25f, kMid), "0120120120120121", chords,
              {.transpose = 12, .toBar = 4});
    auto& lead = s.Part(Synth(Lead(Waveform::Saw, 18.0f)), 0.28f, kMid);
    s.Line(lead, {{69, 4}, {74, 4}, {77, 6}, {76, 2}}, 4);
    s.Line(lead, {{74, 6}, {72, 2}, {70, 8}}, 5);
    s.Line(lead, {{72, 4}, {77, 4}, {81, 6}, {79, 2}}, 6);
    s.Line(lead, {{76, 12}}, 7);
    return s.Render(sounds::level::RideMusic);
}

synth::Samples Desert() {
    Score s(96, 8);
    s.Hits(s.Part(Kick(120.0f, 62.0f, 0.4f), 0.9f, kLow), "X.....X.X.......");
    s.Hits(s.Part(Snare(330.0f, 0.12f), 0.3f), "...X..X....X.X..");
    s.Hits(s.Part(HiHat(0.09f, 4500.0f), 0.12f), "Xxxx");
    s.Pattern(s.Part(Synth({.waveform = Waveform::Triangle,
                            .cutoffHz = 600.0f,
                            .envelope = {0.05f, 0.3f, 0.9f, 0.4f}}),
                     0.5f, kLow),
              "X---------------", {{40}, {41}, {40}, {38}});
    s.Pattern(s.Part(Pluck(0.5f, 1.5f), 0.4f, kMid), "0-1-2-3-2-1-0---",
              {{64, 65, 68, 69}, {65, 68, 69, 72}, {64, 65, 68, 71}, {62, 65, 69, 72}});
    auto& reed = s.Part(Synth({.waveform = Waveform::Square,
                               .pulseWidth = 0.25f,
                               .cutoffHz = 1800.0f,
                               .resonance = 1.2f,
                               .envelope = {0.04f, 0.2f, 0.8f, 0.2f},
                               .vibratoHz = 5.0f,
                               .vibratoCents = 25.0f}),
                        0.3f, kMid);
    s.Line(reed, {{71, 6}, {72, 2}, {71, 4}, {68, 4}}, 4);
    s.Line(reed, {{69, 6}, {68, 2}, {65, 8}}, 5);
    s.Line(reed, {{68, 4}, {69, 4}, {71, 4}, {72, 2}, {74, 2}}, 6);
    s.Line(reed, {{72, 6}, {71, 2}, {69, 4}, {68, 4}}, 7);
    return s.Render(sounds::level::RideMusic);
}

synth::Samples CityLights() {
    Score s(118, 8);
    s.Hits(s.Part(Kick(), 1.0f, kLow), "X...X...X...X...");
    s.Hits(s.Part(Clap(), 0.4f), "....X.......X...");
    s.Hits(s.Part(HiHat(0.25f), 0.16f), "..X...X...X...X.");
    s.Hits(s.Part(HiHat(0.04f), 0.1f), "xXxx");
    s.Pattern(s.Part(Keys(), 0.35f, kLow), "X--.X-.X--.X-...",
              {{57, 60, 64}, {55, 59, 62}, {53, 57, 60}, {52, 55, 59}});
    s.Pattern(s.Part(Synth({.waveform = Waveform::Square,
                            .pulseWidth = 0.3f,
                            .cutoffHz = 700.0f,
                            .cutoffSweepHz = 600.0f,
                            .envelope = {0.003f, 0.12f, 0.6f, 0.05f}}),
                     0.45f, kLow),
              "0..1..0...1.0...", {{41, 53}, {40, 52}, {38, 50}, {36, 48}});
    auto& bell = s.Part(Bell(1.2f), 0.22f, kMid);
    s.Line(bell, {{76, 6}, {77, 2}, {79, 8}}, 4);
    s.Line(bell, {{74, 8}, {72, 8}}, 5);
    s.Line(bell, {{72, 6}, {74, 2}, {76, 8}}, 6);
    s.Line(bell, {{71, 16}}, 7);
    return s.Render(sounds::level::RideMusic);
}

synth::Samples Turbo() {
    Score s(164, 8);
    s.Hits(s.Part(Kick(), 1.0f, kLow), "X.........X.....");
    s.Hits(s.Part(Snare(), 0.55f), "....X.......X..x");
    s.Hits(s.Part(HiHat(0.05f), 0.18f), "X.x.X.x.X.x.X.x.");
    s.Pattern(s.Part(Synth({.waveform = Waveform::Saw,
                            .detuneCents = 25.0f,
                            .subLevel = 0.4f,
                            .cutoffHz = 320.0f,
                            .resonance = 0.9f,
                            .envelope = {0.01f, 0.3f, 0.9f, 0.1f}}),
                     0.5f, kLow),
              "X---------------", {{43}, {39}, {46}, {41}});
    s.Pattern(s.Part(Synth({.waveform = Waveform::Saw,
                            .detuneCents = 15.0f,
                            .cutoffHz = 900.0f,
                            .cutoffSweepHz = 3000.0f,
                            .envelope = {0.002f, 0.15f, 0.3f, 0.1f}}),
                     0.28f, kMid),
              "X.....X.........", {{55, 58, 62}, {55, 58, 63}, {53, 58, 62}, {53, 57, 60}});
    auto& lead = s.Part(Synth(Lead(Waveform::Square, 10.0f)), 0.26f, kMid);
    s.Line(lead, {{74, 3}, {77, 3}, {79, 2}, {82, 4}, {79, 4}}, 4);
    s.Line(lead, {{75, 6}, {74, 2}, {70, 8}}, 5);
    s.Line(lead, {{74, 3}, {77, 3}, {79, 2}, {77, 4}, {74, 4}}, 6);
    s.Line(lead, {{72, 6}, {74, 2}, {69, 8}}, 7);
    return s.Render(sounds::level::RideMusic);
}

synth::Samples Sunset() {
    constexpr float kSwing = 0.33f;
    Score s(84, 4);
    s.Hits(s.Part(Kick(110.0f, 50.0f, 0.3f), 0.8f, kLow), "X......X..X.....", kSwing);
    s.Hits(s.Part(Snare(400.0f, 0.08f), 0.35f), "....X.......X...", kSwing);
    s.Hits(s.Part(HiHat(0.07f, 6000.0f), 0.14f), "X.x.X.x.X.x.X.xx", kSwing);
    s.Pattern(s.Part(Keys(), 0.45f, kLow), "X-----.X--------",
              {{55, 59, 64}, {55, 60, 64}, {57, 60, 65}, {53, 59, 62}}, {.swing = kSwing});
    auto& bass = s.Part(Synth({.waveform = Waveform::Triangle,
                               .cutoffHz = 900.0f,
                               .envelope = {0.01f, 0.3f, 0.7f, 0.1f}}),
                        0.6f, kLow);
    s.Line(bass, {{36, 4}, {40, 4}, {43, 4}, {45, 4}}, 0);
    s.Line(bass, {{45, 4}, {43, 4}, {40, 4}, {43, 4}}, 1);
    s.Line(bass, {{38, 4}, {41, 4}, {45, 4}, {48, 4}}, 2);
    s.Line(bass, {{43, 4}, {41, 4}, {40, 4}, {38, 4}}, 3);
    auto& bell = s.Part(Bell(1.4f), 0.2f, kMid);
    s.Line(bell, {{76, 6}, {74, 2}, {72, 8}}, 0);
    s.Line(bell, {{72, 4}, {76, 4}, {79, 8}}, 1);
    s.Line(bell, {{77, 6}, {76, 2}, {74, 8}}, 2);
    s.Line(bell, {{71, 4}, {74, 4}, {79, 8}}, 3);
    return s.Render(sounds::level::RideMusic);
}

synth::Samples RushHour() {
    Score s(140, 8);
    s.Hits(s.Part(Kick(), 1.0f, kLow), "X.....X.X.....X.");
    s.Hits(s.Part(Snare(200.0f, 0.25f), 0.6f), "....X.......X...");
    s.Hits(s.Part(HiHat(0.06f), 0.18f), "X.x.X.x.X.x.X.x.");
    s.Pattern(s.Part(PowerChord(), 0.4f), "X-x.x.x.X-x.x.x.", {{52}, {48}, {55}, {50}});
    s.Pattern(s.Part(Synth(PluckedBass(600.0f)), 0.45f, kLow), "X.x.X.x.X.x.X.x.",
              {{40}, {36}, {43}, {38}});
    auto& lead = s.Part(Synth({.waveform = Waveform::Saw,
                               .cutoffHz = 3000.0f,
                               .envelope = {0.01f, 0.2f, 0.8f, 0.15f},
                               .vibratoHz = 6.0f,
                               .vibratoCents = 20.0f,
                               .drive = 2.0f}),
                        0.26f, kMid);
    s.Line(lead, {{71, 4}, {74, 4}, {76, 6}, {74, 2}}, 4);
    s.Line(lead, {{72, 6}, {71, 2}, {67, 8}}, 5);
    s.Line(lead, {{67, 4}, {71, 4}, {74, 4}, {79, 4}}, 6);
    s.Line(lead, {{78, 8}, {74, 4}, {76, 4}}, 7);
    return s.Render(sounds::level::RideMusic);
}

synth::Samples Pause() {
    Score s(70, 4);
    const std::initializer_list<Score::Chord> chords = {
        {53, 57, 60, 64}, {52, 55, 59, 64}, {50, 57, 60, 65}, {46, 53, 57, 62}};
    s.Pattern(s.Part(Synth(Pad(900.0f, {0.8f, 0.5f, 0.8f, 1.2f})), 0.5f, kLow), "X---------------",
              chords);
    s.Pattern(s.Part(Bell(1.6f), 0.2f, kMid), "0...2...1...3...", chords, {.transpose = 12});
    return s.Render(sounds::level::PauseMusic);
}

std::shared_ptr<engine::AudioClip> Clip(const char* name, synth::Samples samples) {
    return engine::AudioClip::Create(name, std::move(samples), kMusicSampleRate);
}

}  // namespace

namespace {

/// Every piece of music a ride has, the tracks first and the pause music last.
using Pieces = std::array<std::shared_ptr<engine::AudioClip>, kRideTrackCount + 1>;

// The music is written at the first ride's load, each piece on a thread of its own: the
// pieces share nothing (every part has its own instruments and noise), and one after another
// they were the better half of that load.
const Pieces& RideMusic() {
    static const Pieces pieces = [] {
        using Piece = synth::Samples (*)();
        constexpr std::array<std::pair<const char*, Piece>, kRideTrackCount + 1> kPieces = {{
            {"Highway", &Highway},
            {"NightCruise", &NightCruise},
            {"Desert", &Desert},
            {"CityLights", &CityLights},
            {"Turbo", &Turbo},
            {"Sunset", &Sunset},
            {"RushHour", &RushHour},
            {"PauseMusic", &Pause},
        }};
        std::array<std::future<synth::Samples>, kPieces.size()> written;
        for (std::size_t i = 0; i < kPieces.size(); ++i)
            written[i] = std::async(engine::BackgroundLaunch(), kPieces[i].second);
        Pieces clips;
        for (std::size_t i = 0; i < kPieces.size(); ++i)
            clips[i] = Clip(kPieces[i].first, written[i].get());
        return clips;
    }();
    return pieces;
}

}  // namespace

const std::array<std::shared_ptr<engine::AudioClip>, kRideTrackCount>& RideTracks() {
    static const std::array<std::shared_ptr<engine::AudioClip>, kRideTrackCount> tracks = [] {
        std::array<std::shared_ptr<engine::AudioClip>, kRideTrackCount> first;
        std::copy_n(RideMusic().begin(), kRideTrackCount, first.begin());
        return first;
    }();
    return tracks;
}

std::shared_ptr<engine::AudioClip> PauseMusic() {
    return RideMusic().back();
}

}  // namespace game::sound
