#pragma once
// The rider's own sounds besides the engine, made in code: the horn, the whoosh of a close
// pass and the squeal of a braking drift. Each is made once and shared. The wheelie's and the
// crashes' sounds belong to the ride (game/ride/sounds).

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::content::sounds {

std::shared_ptr<engine::AudioClip> Horn();           ///< two-tone, loops while held
std::shared_ptr<engine::AudioClip> QuickWindBlow();  ///< a close pass
std::shared_ptr<engine::AudioClip> BrakesDrift();    ///< tyre squeal, loops

}  // namespace game::content::sounds
