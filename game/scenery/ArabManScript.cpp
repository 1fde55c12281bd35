#include "game/scenery/ArabManScript.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/scenery/AnimationFlags.h"
#include "game/scenery/SceneryRandom.h"

namespace game {

void ArabManScript::Start() {
    startYRot = transform().localEulerAngles().y;
    startPos = transform().localPosition();
    player = &engine::FindRequired(*this, object_name::Player).transform();
    if (!anim) anim = &engine::GetRequiredComponent<engine::render::Animator>(*this, gameObject());
    audioSource_ = &engine::GetRequiredComponent<engine::AudioSource>(*this, gameObject());
    audioSource_->volume = keys::SoundVolSettings.Get();
}

void ArabManScript::FixedUpdate() {
    WalkStep();
}

float ArabManScript::WalkStep() {
    const float distance = glm::distance(transform().position(), player->position());
    bool lockPose = true;
    if (distance < signalDistance) {
        anim->SetBool(anim_flag::AllowWalk, true);
        anim->SetBool(anim_flag::AllowIdle, false);
        lockPose = !anim->GetBool(anim_flag::AllowFright);
    } else {
        anim->SetBool(anim_flag::AllowWalk, false);
        anim->SetBool(anim_flag::AllowIdle, true);
        anim->SetBool(anim_flag::AllowFright, false);
    }
    if (lockPose) LockPose();
    return distance;
}

void ArabManScript::LockPose() {
    transform().SetLocalEulerAngles({0.0f, startYRot, 0.0f});
    const glm::vec3 now = transform().localPosition();
    transform().SetLocalPosition({startPos.x, startPos.y, now.z});
}

void ArabManScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != object_name::Player) return;
    anim->SetBool(anim_flag::AllowWalk, false);
    anim->SetBool(anim_flag::AllowIdle, false);
    anim->SetBool(anim_flag::AllowFright, true);
    audioSource_->PlayOneShot(scenery_random::Range(0, 2) == 0 ? frightSound_1 : frightSound_2);
}

void ArabManScript::OnDisable() {
    if (!player) return;  // asleep before it ever woke: still where it was built
    transform().SetLocalEulerAngles({0.0f, startYRot, 0.0f});
    transform().SetLocalPosition(startPos);
}

}  // namespace game
