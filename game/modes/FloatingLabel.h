#pragma once
// A HUD text that rises and fades out, then removes its object: the bonus shown at a close
// overtake. It plays the TweenPlayer on its object, from where the widget was placed.

#include "engine/core/Component.h"

namespace game {

class FloatingLabel : public engine::Component {
  public:
    float riseHeight = 90.0f;  ///< virtual pixels it climbs
    float lifetime = 0.8f;     ///< seconds from showing to removal, on the game clock

    void Start() override;
};

}  // namespace game
