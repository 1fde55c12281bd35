#pragma once
// The hazard lights of a broken-down car: every lamp blinks together, on for half of each
// period, on the game clock, so they freeze with the ride when it is paused.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class HazardLights : public engine::Component {
  public:
    std::vector<engine::GameObject*> lamps;  ///< the glowing lamps, shown while lit
    float period = 0.8f;                     ///< one on and off, seconds

    void Update() override;

  private:
    bool lit_ = true;
};

}  // namespace game
