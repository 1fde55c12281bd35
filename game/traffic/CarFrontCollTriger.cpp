#include "game/traffic/CarFrontCollTriger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/traffic/CarsObstaclesMovement.h"
#include "game/traffic/CarsObstaclesMovementPolice.h"

namespace game {

namespace {
// More cars than fit in front of one car at once, so entering never grows the list.
constexpr size_t kListCapacity = 8;
}  // namespace

void CarFrontCollTriger::Awake() {
    triggeredCars.reserve(kListCapacity);
}

void CarFrontCollTriger::Update() {
    ReportCarsAhead(*carsObstaclesMovement, triggeredCars, transform(), CurSpeedOf);
}

void CarFrontCollTriger::OnTriggerEnter(engine::Collider& other) {
    NoteFrontTriggerEnter(*carsObstaclesMovement, triggeredCars, other.gameObject());
}

void CarFrontCollTriger::OnTriggerExit(engine::Collider& other) {
    NoteFrontTriggerExit(*carsObstaclesMovement, triggeredCars, other.gameObject());
}

float CarFrontCollTriger::CurSpeedOf(const engine::GameObject& car, float fallback) {
    if (car.name == object_name::PoliceCar) {
        if (const auto* police = car.GetComponent<CarsObstaclesMovementPolice>())
            return police->curSpeed;
    }
    // A car without a driver leaves the target speed as it was.
    const auto* driver = car.GetComponent<CarsObstaclesMovement>();
    return driver ? driver->curSpeed : fallback;
}

}  // namespace game
