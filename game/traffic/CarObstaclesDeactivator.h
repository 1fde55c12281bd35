#pragma once
// A deactivation zone carried with the rider, ahead of it or behind it: every car that
// touches it goes back to the pool (in the two-way mode after lowering the spawn zone's
// count of its side of the road). During a police pursuit the police car passes through,
// and the rear zone drops further back so that the chase has traffic behind the rider.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class CarObstaclesGenerator;
class PlayerControls;

class CarObstaclesDeactivator : public engine::Component {
  public:
    /// Local z of the rear zone while a pursuit runs: behind the rider.
    static constexpr float kPursuitRearZ = -90.0f;

    CarObstaclesGenerator* carObstaclesGenerator = nullptr;  ///< whose counts it lowers
    PlayerControls* playerControls = nullptr;                ///< the rider
    bool isItRearDeactivator = false;  ///< the zone behind the rider, moved in a pursuit
    glm::vec3 startPos{0.0f};          ///< local position at start
    int typeOfGameMode = 1;            ///< mode index, read at start

    void Start() override;
    /// The rear zone follows the pursuit state.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
