#include "game/traffic/CarFrontCollTrigerPolice.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/traffic/CarsObstaclesMovement.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"
#include "game/traffic/FrontTriggerReport.h"

namespace game {

namespace {
constexpr size_t kListCapacity = 8;

float OrdinarySpeedOf(const engine::GameObject& car, float fallback) {
    const auto* driver = car.GetComponent<CarsObstaclesMovement>();
    return driver ? driver->curSpeed : fallback;
}
}  // namespace

void CarFrontCollTrigerPolice::Awake() {
    triggeredCars.reserve(kListCapacity);
}

void CarFrontCollTrigerPolice::Update() {
    ReportCarsAhead(*carsObstaclesMovement, triggeredCars, transform(), OrdinarySpeedOf);
}

void CarFrontCollTrigerPolice::FixedUpdate() {
    CheckDeactivatedCars();
}

void CarFrontCollTrigerPolice::OnTriggerEnter(engine::Collider& other) {
    NoteFrontTriggerEnter(*carsObstaclesMovement, triggeredCars, other.gameObject());
}

void CarFrontCollTrigerPolice::OnTriggerExit(engine::Collider& other) {
    NoteFrontTriggerExit(*carsObstaclesMovement, triggeredCars, other.gameObject());
}

void CarFrontCollTrigerPolice::CheckDeactivatedCars() {
    std::erase_if(triggeredCars,
                  [](const engine::GameObject* car) { return !car->activeInHierarchy(); });
}

}  // namespace game
