#pragma once
// A trigger volume on one side of a traffic car, covering the neighbouring lane: the car
// changes lanes towards that side only while nothing (another car, the rider) is listed.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnvirCollTrigForTurns : public engine::Component {
  public:
    std::vector<engine::GameObject*> triggeredCars;  ///< cars and the rider inside, each once

    void Awake() override;
    /// Drops listed objects that have left the scene without a trigger exit.
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// True when something is beside the car on this side.
    bool CheckObstclesForTurn() const { return !triggeredCars.empty(); }

  protected:
    /// What keeps the car in its lane: cars and the rider.
    virtual bool BlocksTurns(const engine::GameObject& object) const;
};

}  // namespace game
