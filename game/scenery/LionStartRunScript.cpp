#include "game/scenery/LionStartRunScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/scenery/AnimationFlags.h"

namespace game {

void LionStartRunScript::Start() {
    finishPos = moveTarget->localPosition();
}

void LionStartRunScript::StartRun() {
    animator->SetBool(anim_flag::StartRun, true);
    startRot = lionTransform->localEulerAngles();
    finishRot = startRot - glm::vec3(0.0f, kTurnDegrees, 0.0f);
    Invoke(&LionStartRunScript::AllowRot, kTurnDelay);
    Invoke(&LionStartRunScript::AllowMov, kRunDelay);
    Invoke(&LionStartRunScript::DeactivateLion, kGoneDelay);
}

void LionStartRunScript::AllowRot() {
    allowRotation = true;
    startRotTime = engine::Time::time();
}

void LionStartRunScript::AllowMov() {
    startPos = lionTransform->localPosition();
    allowMovement = true;
    startMovTime = engine::Time::time();
}

void LionStartRunScript::DeactivateLion() {
    lionTransform->gameObject().SetActive(false);
}

void LionStartRunScript::Update() {
    const float now = engine::Time::time();
    if (allowRotation && finishRot.y < lionTransform->localEulerAngles().y)
        lionTransform->SetLocalRotation(engine::math::Slerp(engine::math::EulerToQuat(startRot),
                                                            engine::math::EulerToQuat(finishRot),
                                                            (now - startRotTime) * kTurnRate));
    if (allowMovement && lionTransform->localPosition().z < moveTarget->localPosition().z)
        lionTransform->SetLocalPosition(
            engine::math::Lerp(startPos, finishPos, (now - startMovTime) * kRunRate));
}

}  // namespace game
