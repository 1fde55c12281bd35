#include "game/traffic/CarFrontCollTriger.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/traffic/CarsObstaclesMovement.h"

namespace game {

namespace {
// More cars than fit in front of one car at once, so entering never grows the list.
constexpr size_t kListCapacity = 8;
}  // namespace

void CarFrontCollTriger::Awake() {
    triggeredCars.reserve(kListCapacity);
}

void CarFrontCollTriger::Update() {
    CarsObstaclesMovement& car = *carsObstaclesMovement;
    if (triggeredCars.empty()) {
        car.needBrake = false;
        car.targetSpeed = car.maxSpeed;
        car.nearestCarDistnce = kOutOfReach;
        return;
    }
    car.needBrake = true;
    const glm::vec3 here = transform().position();
    engine::GameObject* nearest = nullptr;
    float nearestDistance = kOutOfReach;
    for (engine::GameObject* other : triggeredCars) {
        const float distance = glm::distance(here, GroundPointOf(*other).transform().position());
        if (distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    if (nearest->activeInHierarchy()) {
        car.targetSpeed = CurSpeedOf(*nearest, car.targetSpeed);
        car.nearestCarDistnce = nearestDistance;
        return;
    }
    // The car went back to the pool without leaving the trigger.
    triggeredCars.erase(std::find(triggeredCars.begin(), triggeredCars.end(), nearest));
    car.targetSpeed = car.maxSpeed;
    car.nearestCarDistnce = kOutOfReach;
}

void CarFrontCollTriger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag(tag::Player)) {
        carsObstaclesMovement->bikeCollisionDanger = true;
    } else if (object.CompareTag(tag::Car) && std::find(triggeredCars.begin(), triggeredCars.end(),
                                                        &object) == triggeredCars.end()) {
        triggeredCars.push_back(&object);
    }
}

void CarFrontCollTriger::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag(tag::Player)) {
        carsObstaclesMovement->bikeCollisionDanger = false;
    } else if (object.CompareTag(tag::Car)) {
        const auto found = std::find(triggeredCars.begin(), triggeredCars.end(), &object);
        if (found != triggeredCars.end()) triggeredCars.erase(found);
    }
}

const engine::GameObject& CarFrontCollTriger::GroundPointOf(const engine::GameObject& car) {
    const engine::Transform* shadow = car.transform().Find(kShadowChildName);
    return shadow ? shadow->gameObject() : car;
}

float CarFrontCollTriger::CurSpeedOf(const engine::GameObject& car, float fallback) {
    // The police car drives with a driver of its own; a car without the ordinary driver
    // leaves the target speed as it was.
    const auto* driver = car.GetComponent<CarsObstaclesMovement>();
    return driver ? driver->curSpeed : fallback;
}

}  // namespace game
