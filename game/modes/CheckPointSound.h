#pragma once
// A trigger zone at a time trial's gate: the rider riding into it hears the checkpoint's jet
// whoosh.

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class CheckPointSound : public engine::Component {
  public:
    engine::AudioSource* audioSource = nullptr;
    std::shared_ptr<engine::AudioClip> winFastJetSound;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
