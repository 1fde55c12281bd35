#include "game/traffic/CarObstaclesDeactivator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarObstaclesGenerator.h"
#include "game/traffic/TrafficMode.h"

namespace game {

void CarObstaclesDeactivator::Start() {
    typeOfGameMode = CurrentTrafficMode();
    startPos = transform().localPosition();
}

void CarObstaclesDeactivator::Update() {
    if (!isItRearDeactivator) return;
    const glm::vec3 local = transform().localPosition();
    const glm::vec3 wanted =
        playerControls->pursuitActive ? glm::vec3(local.x, local.y, kPursuitRearZ) : startPos;
    // Only a real move touches the transform, so the rider's body is not rebuilt each frame.
    if (wanted != local) transform().SetLocalPosition(wanted);
}

void CarObstaclesDeactivator::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& car = other.gameObject();
    if (!car.CompareTag(tag::Car)) return;
    if (typeOfGameMode == kTwoWayModeIndex) {
        // Lanes 0 and 1, the rider's own direction, lie at negative x.
        int& count = car.transform().localPosition().x < 0.0f
                         ? carObstaclesGenerator->sameDirLanesCarsCount
                         : carObstaclesGenerator->rearLanesCarsCount;
        count = std::max(count - 1, 0);
    }
    const bool chasingPoliceCar = typeOfGameMode == kPolicePursuitModeIndex &&
                                  playerControls->pursuitActive &&
                                  car.name == object_name::PoliceCar;
    if (!chasingPoliceCar) car.SetActive(false);
}

}  // namespace game
