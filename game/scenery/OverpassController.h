#pragma once
// The echo under an overpass: every half second of physics time the reverb zone is switched
// on while the rider is Playing and off otherwise, so the echo follows the ride's state with
// up to delay of lag (a pause or a crash silences it a moment later).

#include "engine/core/Component.h"

namespace engine {
class AudioReverbZone;
}

namespace game {

class PlayerControls;

class OverpassController : public engine::Component {
  public:
    engine::AudioReverbZone* revervZone = nullptr;  ///< the echo under the deck
    PlayerControls* playerControls = nullptr;       ///< the rider, found by name "Player"
    float delay = 0.5f;                             ///< s of physics time between looks
    float nextIterTime = 0.0f;                      ///< physics clock of the next look, s

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
