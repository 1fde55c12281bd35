#pragma once
// A shaft of light that always shows its face to the rider: each physics step it turns to
// look at the rider's camera, the world's up as its up.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class ShaftsLookAt : public engine::Component {
  public:
    /// The rider's camera (the camera object of the rider named "Player").
    engine::Transform* gameCamera_T = nullptr;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
