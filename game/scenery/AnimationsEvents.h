#pragma once
// What the rider's hand's animation calls when its gear change is done.

#include "engine/core/Component.h"

namespace engine::render {
class Animator;
}

namespace game {

class AnimationsEvents : public engine::Component {
  public:
    engine::render::Animator* curAnimator = nullptr;  ///< the hand's

    /// Clears "StartGearChange", which the rider sets at every change of gear.
    void StopGearChanging();
};

}  // namespace game
