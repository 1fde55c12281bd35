#pragma once
// A sliding door by the road (a warehouse's, a hangar's): the first frame the rider is
// nearer than SignalDistance it slides open ("SlidingDoorAnimation") with its sound. It
// opens once; nothing closes it again.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::render {
class Animator;
}

namespace game {

class DoorOpen : public engine::Component {
  public:
    static constexpr const char* kOpenClip = "SlidingDoorAnimation";

    std::shared_ptr<engine::AudioClip> PlaySound;  ///< the slide
    engine::GameObject* Player = nullptr;          ///< the rider, found by name "Player"
    bool done = false;                             ///< it has opened
    float SignalDistance = 40.0f;                  ///< it opens once the rider is nearer, units

    /// Finds the rider, its animator and its audio source; the slide's volume follows the
    /// sound setting.
    void Start() override;
    void Update() override;

  private:
    engine::render::Animator* animator_ = nullptr;
    engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace game
