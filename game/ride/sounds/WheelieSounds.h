#pragma once
// The sounds of a wheelie, made in code: the engine revving as the front wheel comes up, the
// thump and falling revs of its coming down, and the engine's held note while the bike rides
// on its back wheel. Each is rendered once, on first use, and shared.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::sounds {

/// The throttle snapped open and the revs flaring as the front wheel lifts.
std::shared_ptr<engine::AudioClip> RearUp();
/// The front tyre landing: a thud, the fork's clunk, a chirp and the revs dropping.
std::shared_ptr<engine::AudioClip> RearDown();
/// High, steady revs held on the back wheel; a seamless loop.
std::shared_ptr<engine::AudioClip> RearUpLoop();

}  // namespace game::sounds
