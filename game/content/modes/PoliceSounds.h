#pragma once
// The police car's sounds, made in code once and shared: the siren as it starts (two quick
// whoops and a rise), the looping wail (4 s from low to high and back, a horn speaker's
// square tone), and three short bursts of radio chatter: a voice-like babble of syllables
// squeezed through a radio's narrow band, with a squelch at each end.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::content::sounds {

std::shared_ptr<engine::AudioClip> SireneStart();
std::shared_ptr<engine::AudioClip> SireneLoop();
/// The radio voices 1 to 3.
std::shared_ptr<engine::AudioClip> PoliceVoice(int which);

}  // namespace game::content::sounds
