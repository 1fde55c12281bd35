#pragma once
// A HUD text that rises and fades out, then hides its object: the bonus shown at a close
// overtake. Each time the object is shown it plays the TweenPlayer on it again, from where the
// widget was placed, so a few labels made at the ride's start serve every overtake.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace game {

class FloatingLabel : public engine::Component {
  public:
    float riseHeight = 90.0f;  ///< virtual pixels it climbs
    float lifetime = 0.8f;     ///< seconds from showing to removal, on the game clock

    void Awake() override;
    void OnEnable() override;

  private:
    glm::vec2 start_{0.0f};
};

}  // namespace game
