#pragma once
// The rider's own sounds besides the engine, made in code: the horn, the whoosh of a close
// pass, the squeal of a braking drift and the wheelie's lift, drop and hold. Each is made
// once and shared.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::content::sounds {

std::shared_ptr<engine::AudioClip> Horn();           ///< two-tone, loops while held
std::shared_ptr<engine::AudioClip> QuickWindBlow();  ///< a close pass
std::shared_ptr<engine::AudioClip> BrakesDrift();    ///< tyre squeal, loops
std::shared_ptr<engine::AudioClip> RearUp();         ///< the front wheel lifts
std::shared_ptr<engine::AudioClip> RearDown();       ///< and comes down
std::shared_ptr<engine::AudioClip> RearUpLoop();     ///< the engine held high in a wheelie

}  // namespace game::content::sounds
