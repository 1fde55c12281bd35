#include "game/world/RandomActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void RandomActivator::OnEnable() {
    for (engine::GameObject* prop : roadObstacles)
        prop->SetActive(engine::Random::Range(0, 2) == 0);
}

void RandomActivator::OnDisable() {
    for (engine::GameObject* prop : roadObstacles) prop->SetActive(true);
}

}  // namespace game
