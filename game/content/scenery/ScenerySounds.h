#pragma once
// The roadside's sounds, synthesised once and shared: frightened shouts (short bursts of a
// voice through the formants of a vowel), the warrior's cries, the splash of the water and
// the rumble of a sliding door.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::content::sounds {

/// A man's startled "ah!", falling.
std::shared_ptr<engine::AudioClip> FrightShout();
/// A higher "oh!" that rises and breaks.
std::shared_ptr<engine::AudioClip> FrightYelp();
/// The warrior's war cry: a long "ee-ya" with a trill.
std::shared_ptr<engine::AudioClip> WarCry();
/// A shorter, lower shout of the warrior.
std::shared_ptr<engine::AudioClip> WarShout();
/// A bike going into deep water: the slap, the spray, the gurgle.
std::shared_ptr<engine::AudioClip> WaterSplash();
/// A heavy sliding door rolling open on its track, ending in a clunk.
std::shared_ptr<engine::AudioClip> DoorSlide();

}  // namespace game::content::sounds
