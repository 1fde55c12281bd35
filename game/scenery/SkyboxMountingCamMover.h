#pragma once
// Mountains on the horizon that never come nearer: every delay of physics time they are put
// back where they stood from the rider's camera at start, so the rider rides on under them.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class SkyboxMountingCamMover : public engine::Component {
  public:
    /// The rider's camera; when not given, the one of the rider named "Player".
    engine::Transform* playerCam = nullptr;
    glm::vec3 deltaPos{0.0f};   ///< camera position minus own position at start
    float delay = 0.05f;        ///< s of physics time between moves
    float nextIterTime = 0.0f;  ///< physics clock of the next move, s

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
