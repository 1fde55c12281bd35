#pragma once
// The needle of a rev counter: it follows the engine's revs across the dial's scale, as the
// rider's own needle follows the speed.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerControls;

class RevCounter : public engine::Component {
  public:
    float zeroDegrees = -135.0f;  ///< the needle's turn at no revs
    float fullDegrees = 135.0f;   ///< and at full revs

    PlayerControls* rider = nullptr;
    engine::Transform* needle = nullptr;  ///< turned about its z axis

    void Update() override;
};

}  // namespace game
