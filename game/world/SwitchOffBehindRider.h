#pragma once
// On a seeded obstacle: switches the obstacle off once the rider has left it `behind`
// units behind, which frees it for the next seeding and keeps it from coming back when its
// segment is placed again. Far enough back that it leaves the mirrors small.

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class SwitchOffBehindRider : public engine::Component {
  public:
    float behind = 60.0f;  ///< distance behind the rider, along its way, that switches it off

    void Start() override;
    void Update() override;

  private:
    const engine::Transform* rider_ = nullptr;
};

}  // namespace game
