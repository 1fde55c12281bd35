#pragma once
// A tunnel's trigger volume: the rider coming in switches the bike's tunnel lights on,
// going out switches them off again, and the tunnel's echo is heard only while the ride
// runs.

#include "engine/core/Component.h"

namespace engine {
class AudioReverbZone;
}

namespace game {

class PlayerControls;

class TonnelTriggerController : public engine::Component {
  public:
    engine::AudioReverbZone* revervZone = nullptr;  ///< the tunnel's echo
    PlayerControls* playerControls = nullptr;       ///< the rider, found by name "Player"

    void Start() override;
    /// The echo follows the ride's state every frame, so that a paused ride, which runs no
    /// physics steps, is silent at once.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
