#pragma once
// The three looping recordings of the motorbike's engine, made in code. Each is a train of
// exhaust pulses at a fixed firing rate, shaped by the pipe's resonances; the engine sound
// plays them faster or slower to follow the revs. Made once per process and shared by every
// bike, so loading the game scene again costs nothing.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::sound {

/// Firing rate of the low-load loop at pitch 1, Hz: the revs take it from 0.1 to 2 times this.
inline constexpr float kLowLoadFiringHz = 60.0f;
/// Firing rate of the high-load and throttle-push loops at pitch 1, Hz: played at 1 to 2.2 times.
inline constexpr float kPushFiringHz = 48.0f;

/// Part throttle: a round, even note; its pitch follows the revs.
std::shared_ptr<engine::AudioClip> LowAccelLoop();
/// The bark of the throttle opening: deep, lumpy, heavy in the lows.
std::shared_ptr<engine::AudioClip> LowDecelLoop();
/// Full throttle: harder pulses, intake roar and rasp.
std::shared_ptr<engine::AudioClip> HighAccelLoop();

}  // namespace game::sound
