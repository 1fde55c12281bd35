#pragma once
// The sounds of the rider's crashes, made in code from noise, tones and filters: each is
// rendered once, on first use, and shared by every source that plays it. The same pattern
// (layers rendered apart, shaped by envelopes and filters, mixed and normalised) makes any
// other one-shot effect.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::sounds {

/// A crash: a deep thud, crumpling metal and breaking glass tinkling down after it.
std::shared_ptr<engine::AudioClip> Crash();
/// A dull knock of a slow bump into a car or a road-side object.
std::shared_ptr<engine::AudioClip> Bump();
/// Metal grinding along a crash barrier, a seamless loop.
std::shared_ptr<engine::AudioClip> WallScrapeLoop();

}  // namespace game::sounds
