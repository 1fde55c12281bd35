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
    ReportCarsAhead(*carsObstaclesMovement, triggeredCars, transform(),
                    [this](const engine::GameObject& car, float fallback) {
                        return CurSpeedOf(car, fallback);
                    });
}

void CarFrontCollTriger::OnTriggerEnter(engine::Collider& other) {
    NoteFrontTriggerEnter(*carsObstaclesMovement, triggeredCars, other.gameObject());
}

void CarFrontCollTriger::OnTriggerExit(engine::Collider& other) {
    NoteFrontTriggerExit(*carsObstaclesMovement, triggeredCars, other.gameObject());
}

float CarFrontCollTriger::CurSpeedOf(const engine::GameObject& car, float fallback) {
    const Drivers& drivers = DriversOf(car);
    if (car.name == object_name::PoliceCar && drivers.police) return drivers.police->curSpeed;
    // A car without a driver leaves the target speed as it was.
    return drivers.driver ? drivers.driver->curSpeed : fallback;
}

const CarFrontCollTriger::Drivers& CarFrontCollTriger::DriversOf(const engine::GameObject& car) {
    const std::uint64_t version = car.treeVersion();
    if (drivers_.car != &car || drivers_.treeVersion != version) {
        drivers_.car = &car;
        drivers_.treeVersion = version;
        drivers_.police = car.GetComponent<CarsObstaclesMovementPolice>();
        drivers_.driver = car.GetComponent<CarsObstaclesMovement>();
    }
    return drivers_;
}

}  // namespace game
