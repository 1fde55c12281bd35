#pragma once
// The trigger volume in front of a traffic car. It tells its car whether the rider is right
// in front (bikeCollisionDanger) and, once per frame, how far the nearest car ahead is and
// how fast it goes (needBrake, nearestCarDistnce, targetSpeed). Distances are measured from
// this trigger's position to each car's ground point, its child named kShadowChildName. The
// rules are FrontTriggerReport.h's, which the police car's trigger shares.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/traffic/FrontTriggerReport.h"

namespace engine {
class GameObject;
}

namespace game {

class CarsObstaclesMovement;
class CarsObstaclesMovementPolice;

class CarFrontCollTriger : public engine::Component {
  public:
    /// Name of the child that marks a car's ground point.
    static constexpr std::string_view kShadowChildName = kCarGroundPointName;
    /// Cars at least this far away are not followed (units).
    static constexpr float kOutOfReach = kFrontTriggerOutOfReach;

    CarsObstaclesMovement* carsObstaclesMovement = nullptr;  ///< the car this trigger leads
    std::vector<engine::GameObject*> triggeredCars;          ///< cars inside, each once

    void Awake() override;
    /// Reports the nearest car ahead to the owning car.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    /// The drivers found on the car asked about last. The nearest car ahead stays the same
    /// for many frames, so they are kept while that car's tree keeps its shape (no component
    /// added or destroyed) instead of being looked up every frame.
    struct Drivers {
        const engine::GameObject* car = nullptr;
        std::uint64_t treeVersion = 0;
        const CarsObstaclesMovementPolice* police = nullptr;
        const CarsObstaclesMovement* driver = nullptr;
    };

    /// The current speed of a listed car (units/s): the police car's from its own driver.
    float CurSpeedOf(const engine::GameObject& car, float fallback);
    const Drivers& DriversOf(const engine::GameObject& car);

    Drivers drivers_;
};

}  // namespace game
