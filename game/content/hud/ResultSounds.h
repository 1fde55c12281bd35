#pragma once
// The game-over screen's sounds, made by code: a bright two-note chime as each result line
// appears, and a short coin tick for each step of the money counting up.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::content::sounds {

std::shared_ptr<engine::AudioClip> ScoreLine();
std::shared_ptr<engine::AudioClip> CountTick();

}  // namespace game::content::sounds
