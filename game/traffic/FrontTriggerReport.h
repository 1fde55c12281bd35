#pragma once
// What a car's front trigger tells its car, shared by the ordinary cars' trigger and the
// police car's: the rider right in front (bikeCollisionDanger), and once per frame whether a
// car is ahead, how far the nearest is and how fast it goes (needBrake, nearestCarDistnce,
// targetSpeed). Distances run from the trigger's position to each car's ground point, its
// child named kCarGroundPointName. Car is the driver the trigger leads; it has those fields
// and maxSpeed.

#include <algorithm>
#include <string_view>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "game/core/GameNames.h"

namespace game {

/// Name of the child that marks a car's ground point.
inline constexpr std::string_view kCarGroundPointName = "Shadow";
/// Cars at least this far away are not followed (units).
inline constexpr float kFrontTriggerOutOfReach = 200.0f;

/// The car's ground point; its root when it has none.
inline const engine::GameObject& GroundPointOf(const engine::GameObject& car) {
    const engine::Transform* shadow = car.transform().Find(kCarGroundPointName);
    return shadow ? shadow->gameObject() : car;
}

/// A trigger contact began: the rider sets the danger, a car joins the list (once).
template <class Car>
void NoteFrontTriggerEnter(Car& car, std::vector<engine::GameObject*>& cars,
                           engine::GameObject& object) {
    if (object.CompareTag(tag::Player)) {
        car.bikeCollisionDanger = true;
    } else if (object.CompareTag(tag::Car) &&
               std::find(cars.begin(), cars.end(), &object) == cars.end()) {
        cars.push_back(&object);
    }
}

/// A trigger contact ended: the rider clears the danger, a car leaves the list.
template <class Car>
void NoteFrontTriggerExit(Car& car, std::vector<engine::GameObject*>& cars,
                          engine::GameObject& object) {
    if (object.CompareTag(tag::Player)) {
        car.bikeCollisionDanger = false;
    } else if (object.CompareTag(tag::Car)) {
        const auto found = std::find(cars.begin(), cars.end(), &object);
        if (found != cars.end()) cars.erase(found);
    }
}

/// The frame's report: the nearest listed car strictly nearer than the reach (the first of
/// equals), measured from the trigger's position. A nearest car that went back to the pool
/// without leaving is dropped from the list. speedOf(car, fallback) gives a listed car's
/// current speed.
template <class Car, class SpeedOf>
void ReportCarsAhead(Car& car, std::vector<engine::GameObject*>& cars,
                     const engine::Transform& trigger, SpeedOf speedOf) {
    if (cars.empty()) {
        car.needBrake = false;
        car.targetSpeed = car.maxSpeed;
        car.nearestCarDistnce = kFrontTriggerOutOfReach;
        return;
    }
    car.needBrake = true;
    // Read only with a car ahead: most cars have none, and their moved triggers need no
    // world pose this frame.
    const glm::vec3 here = trigger.position();
    engine::GameObject* nearest = nullptr;
    float nearestDistance = kFrontTriggerOutOfReach;
    for (engine::GameObject* other : cars) {
        const float distance = glm::distance(here, GroundPointOf(*other).transform().position());
        if (distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    if (nearest->activeInHierarchy()) {
        car.targetSpeed = speedOf(*nearest, car.targetSpeed);
        car.nearestCarDistnce = nearestDistance;
        return;
    }
    cars.erase(std::find(cars.begin(), cars.end(), nearest));
    car.targetSpeed = car.maxSpeed;
    car.nearestCarDistnce = kFrontTriggerOutOfReach;
}

}  // namespace game
