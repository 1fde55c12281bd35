#pragma once

#include <vector>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

/// One kind of roadside prop shared by the obstacle seeders of all segments.
struct poolObstacle {
    engine::Prefab obstacle;                 ///< template of the prop
    std::vector<engine::GameObject*> pools;  ///< clones; an inactive one is free
    float pooledAmount = 5.0f;               ///< clones made up front, rounded up to a whole number
};

}  // namespace game
