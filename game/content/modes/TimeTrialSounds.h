#pragma once
// The time trial's sounds, made in code once and shared: the start signal (also heard when
// time is up), the jet whoosh and chime of a checkpoint, two victory fanfares to loop under
// the results, and the short tune of a loss.

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace game::content::sounds {

std::shared_ptr<engine::AudioClip> StartSignal();
std::shared_ptr<engine::AudioClip> CheckpointWhoosh();
std::vector<std::shared_ptr<engine::AudioClip>> VictoryMusic();
std::shared_ptr<engine::AudioClip> LossMusic();

}  // namespace game::content::sounds
