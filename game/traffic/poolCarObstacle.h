#pragma once

#include <vector>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

/// One kind of traffic car in the pool: its template and the clones made of it.
struct poolCarObstacle {
    engine::Prefab carPrefab;               ///< car template
    std::vector<engine::GameObject*> pool;  ///< clones, in creation order; an inactive one is idle
    int poolAmount = 5;                     ///< clones made when the game scene starts
};

}  // namespace game
