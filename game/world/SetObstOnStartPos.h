#pragma once
// Puts a segment's movable props back where its template put them each time the segment is
// placed again, so a prop pushed or moved on one use starts the next use in its place.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class SetObstOnStartPos : public engine::Component {
  public:
    std::vector<engine::GameObject*> obstacles;  ///< the props kept in place
    std::vector<glm::vec3> startPositions;       ///< their local positions, in order
    bool allowNewSets = false;                   ///< the positions have been recorded

    /// Records the props' local positions.
    void Start() override;
    /// Every later time: puts the props back.
    void OnEnable() override;
};

}  // namespace game
