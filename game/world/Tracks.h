#pragma once

#include <vector>

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

/// One segment template of a world together with its pool of clones.
struct Tracks {
    engine::Prefab track;                    ///< the segment template
    std::vector<engine::GameObject*> pools;  ///< clones of track; an inactive one is free
    float probability = 1.0f;                ///< weight of this segment within its world
};

}  // namespace game
