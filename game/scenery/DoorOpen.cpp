#include "game/scenery/DoorOpen.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/render/Animator.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"

namespace game {

void DoorOpen::Start() {
    Player = &engine::FindRequired(*this, object_name::Player);
    animator_ = &engine::GetRequiredComponent<engine::render::Animator>(*this, gameObject());
    audioSource_ = &engine::GetRequiredComponent<engine::AudioSource>(*this, gameObject());
    audioSource_->volume = keys::SoundVolSettings.Get();
}

void DoorOpen::Update() {
    if (done) return;
    if (glm::distance(transform().position(), Player->transform().position()) >= SignalDistance)
        return;
    animator_->Play(kOpenClip);
    audioSource_->PlayOneShot(PlaySound);
    done = true;
}

}  // namespace game
