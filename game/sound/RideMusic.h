#pragma once
// The music of the ride, made in code: seven looping tracks, each with its own tempo, key
// and band, and a quiet loop for the pause screen. Every track is a whole number of bars
// whose ringing notes wrap round to its start, so it loops without a seam. Made once per
// process on first use and shared, so loading the game scene again costs nothing.

#include <array>
#include <memory>

namespace engine {
class AudioClip;
}

namespace game::sound {

inline constexpr int kRideTrackCount = 7;

/// In order: "Highway" (126 bpm, A minor, four on the floor with a plucked arpeggio),
/// "NightCruise" (104 bpm, D minor, synth pads and a soaring lead), "Desert" (96 bpm,
/// E Phrygian, hand drums, plucked riff and a reed), "CityLights" (118 bpm, F major
/// sevenths, house piano stabs), "Turbo" (164 bpm, G minor, breakbeat and a wide bass),
/// "Sunset" (84 bpm, C major, swung and mellow), "RushHour" (140 bpm, E minor, guitars).
const std::array<std::shared_ptr<engine::AudioClip>, kRideTrackCount>& RideTracks();
/// 70 bpm, F major: a soft pad under a bell.
std::shared_ptr<engine::AudioClip> PauseMusic();

}  // namespace game::sound
