#pragma once
// A prop that sways in the wind (a hanging sign, a palm's crown): it turns about its own
// forward axis at 10 degrees a second, and every 3 s the way it turns is drawn again, either
// way as likely. Falling asleep (the rider gone by) it comes back to rest, so the swing
// never adds up over the times its segment comes round.

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace game {

class ROtate : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 10.0f;
    static constexpr float kTurnSeconds = 3.0f;  ///< between draws of the way it turns

    float timer = 0.0f;  ///< s since the last draw
    float sign = -1.0f;  ///< +1 or -1: the way it turns

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
