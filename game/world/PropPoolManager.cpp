#include "game/world/PropPoolManager.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

void PropPoolManager::Start() {
    for (poolObstacle& kind : pObstacle) {
        const int amount = static_cast<int>(std::ceil(kind.pooledAmount));
        for (int i = 0; i < amount; ++i) {
            engine::GameObject* clone = engine::Instantiate(
                kind.obstacle, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
            kind.pools.push_back(clone);
            clone->SetActive(false);
        }
    }
}

}  // namespace game
