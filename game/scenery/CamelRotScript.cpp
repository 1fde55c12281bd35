#include "game/scenery/CamelRotScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/scenery/SceneryRandom.h"

namespace game {

void CamelRotScript::OnEnable() {
    allowInit = true;
}

void CamelRotScript::FixedUpdate() {
    if (!allowInit) return;
    const float side = scenery_random::Range(0, 2) == 0 ? -90.0f : 90.0f;
    transform().SetLocalEulerAngles({0.0f, side, 0.0f});
    ++i;
    allowInit = false;
    if (anim) anim->Play(kTurnClip);
}

}  // namespace game
