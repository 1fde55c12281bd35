#include "game/scenery/AnimationsEvents.h"

#include "engine/render/Animator.h"
#include "game/scenery/AnimationFlags.h"

namespace game {

void AnimationsEvents::StopGearChanging() {
    curAnimator->SetBool(anim_flag::StartGearChange, false);
}

}  // namespace game
