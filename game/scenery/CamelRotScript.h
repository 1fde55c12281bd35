#pragma once
// A camel by the road: on the first physics step after it was made or woken it turns to face
// 90 degrees to the left or the right of its parent, by chance, and counts the turn. Its
// animator, when it has one, plays "CamelTurn" at each turn, so the body swings round from
// the way it faced to the new one instead of jumping.

#include "engine/core/Component.h"

namespace engine::render {
class Animator;
}

namespace game {

class CamelRotScript : public engine::Component {
  public:
    /// The clip played at each turn.
    static constexpr const char* kTurnClip = "CamelTurn";

    bool allowInit = true;                     ///< the next physics step turns it
    int i = 0;                                 ///< turns made
    engine::render::Animator* anim = nullptr;  ///< plays the turn; may be none

    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
