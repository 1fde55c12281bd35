#pragma once
// The warrior by the desert road: when the rider rides into his trigger he attacks
// ("AllowAttack") with a cry, and he gives up once the rider is farther than signalDistance.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine
namespace engine::render {
class Animator;
}

namespace game {

class ZuluManScript : public engine::Component {
  public:
    float signalDistance = 60.0f;                      ///< the attack ends beyond it, units
    engine::Transform* player = nullptr;               ///< the rider, found by name "Player"
    engine::render::Animator* anim = nullptr;          ///< the warrior's
    std::shared_ptr<engine::AudioClip> frightSound_1;  ///< one of the two cries, by chance
    std::shared_ptr<engine::AudioClip> frightSound_2;

    /// Finds the rider; the cry's volume follows the sound setting, as every effect's does.
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace game
