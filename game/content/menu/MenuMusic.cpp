#include "game/content/menu/MenuMusic.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "game/sound/BandMix.h"
#include "game/sound/Drums.h"
#include "game/sound/MusicInstruments.h"
#include "game/sound/Score.h"

namespace game::content {
namespace {

using namespace game::sound::instruments;
using engine::synth::Waveform;
using game::sound::Score;

/// A quieter peak than the ride's tracks: the menu is music and clicks only, but it should
/// sit back, not greet the player at full blast.
constexpr float kPeak = 0.42f;
constexpr int kLow = 4;  ///< parts with nothing much above 2 kHz, made at a quarter rate
constexpr int kMid = 2;  ///< ... above 5 kHz, at half rate

engine::synth::Samples Showroom() {
    Score s(100, 8);
    s.Hits(s.Part(Kick(130.0f, 50.0f, 0.4f), 0.85f, kLow), "X.......X.X.....");
    s.Hits(s.Part(Snare(200.0f, 0.25f), 0.35f), "....X.......X...");
    s.Hits(s.Part(HiHat(0.05f), 0.12f), "x.xxx.xxx.xxx.xx", 0.18f);
    s.Hits(s.Part(HiHat(0.3f, 5000.0f), 0.08f), "......X.......X.");
    const std::initializer_list<Score::Chord> chords = {
        {58, 62, 63, 67}, {56, 60, 63, 67}, {55, 58, 62, 63}, {55, 58, 62, 65}};
    s.Pattern(s.Part(Keys(), 0.32f, kLow), "X--.--x-X--.-x--", chords, {.swing = 0.18f});
    s.Pattern(s.Part(Synth({.waveform = Waveform::Saw,
                            .subLevel = 0.4f,
                            .cutoffHz = 380.0f,
                            .resonance = 0.9f,
                            .cutoffSweepHz = 500.0f,
                            .envelope = {0.004f, 0.22f, 0.55f, 0.08f}}),
                     0.5f, kLow),
              "0-..0.1-..0.1-0.", {{36, 48}, {32, 44}, {39, 51}, {34, 46}}, {.swing = 0.18f});
    auto& bell = s.Part(Bell(1.4f), 0.2f, kMid);
    s.Line(bell, {{75, 4}, {74, 2}, {72, 2}, {70, 8}}, 4);
    s.Line(bell, {{72, 4}, {75, 4}, {79, 8}}, 5);
    s.Line(bell, {{77, 4}, {75, 2}, {74, 2}, {72, 8}}, 6);
    s.Line(bell, {{70, 6}, {72, 2}, {67, 8}}, 7);
    return s.Render(kPeak);
}

}  // namespace

std::shared_ptr<engine::AudioClip> MenuMusic() {
    static const std::shared_ptr<engine::AudioClip> clip =
        engine::AudioClip::Create("Showroom", Showroom(), game::sound::kMusicSampleRate);
    return clip;
}

}  // namespace game::content
