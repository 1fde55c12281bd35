#include "game/scenery/ZuluManScript.h"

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

void ZuluManScript::Start() {
    player = &engine::FindRequired(*this, object_name::Player).transform();
    audioSource_ = &engine::GetRequiredComponent<engine::AudioSource>(*this, gameObject());
    audioSource_->volume = keys::SoundVolSettings.Get();
}

void ZuluManScript::FixedUpdate() {
    if (glm::distance(transform().position(), player->position()) > signalDistance &&
        anim->GetBool(anim_flag::AllowAttack))
        anim->SetBool(anim_flag::AllowAttack, false);
}

void ZuluManScript::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name != object_name::Player) return;
    anim->SetBool(anim_flag::AllowAttack, true);
    audioSource_->PlayOneShot(scenery_random::Range(0, 2) == 0 ? frightSound_1 : frightSound_2);
}

}  // namespace game
