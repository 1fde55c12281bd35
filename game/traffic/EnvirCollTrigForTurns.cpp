#include "game/traffic/EnvirCollTrigForTurns.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"

namespace game {

namespace {
constexpr size_t kListCapacity = 8;
}  // namespace

bool EnvirCollTrigForTurns::BlocksTurns(const engine::GameObject& object) const {
    return object.CompareTag(tag::Car) || object.CompareTag(tag::Player);
}

void EnvirCollTrigForTurns::Awake() {
    triggeredCars.reserve(kListCapacity);
}

void EnvirCollTrigForTurns::FixedUpdate() {
    std::erase_if(triggeredCars,
                  [](const engine::GameObject* object) { return !object->activeInHierarchy(); });
}

void EnvirCollTrigForTurns::OnDisable() {
    triggeredCars.clear();
}

void EnvirCollTrigForTurns::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (BlocksTurns(object) &&
        std::find(triggeredCars.begin(), triggeredCars.end(), &object) == triggeredCars.end())
        triggeredCars.push_back(&object);
}

void EnvirCollTrigForTurns::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (!BlocksTurns(object)) return;
    const auto found = std::find(triggeredCars.begin(), triggeredCars.end(), &object);
    if (found != triggeredCars.end()) triggeredCars.erase(found);
}

}  // namespace game
