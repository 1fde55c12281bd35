#include "game/scenery/WaterObstacle.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/ObstaclesTypeCol_GameOver.h"
#include "game/ride/PlayerControls.h"

namespace game {

void WaterObstacle::Start() {
    player = &engine::FindRequired(*this, object_name::Player);
    pc = &engine::GetRequiredComponent<PlayerControls>(*this, *player);
    audioSource_ = &engine::GetRequiredComponent<engine::AudioSource>(*this, gameObject());
    audioSource_->volume = keys::SoundVolSettings.Get();
}

void WaterObstacle::OnTriggerEnter(engine::Collider&) {
    audioSource_->PlayOneShot(lionWaterSplash);
    obstaclesTypeCol_GameOver->SetGameOverType();
    pc->DieOf(CrashCause::Other);
    allowFalling = true;
}

void WaterObstacle::FixedUpdate() {
    if (!allowFalling) return;
    // A crashed ride continued for money brings the rider back: it rides on out of the water
    // instead of being held at its centre for good, and the water is ready for the next fall.
    if (!pc->dead) {
        allowFalling = false;
        allowGetTime = true;
        return;
    }
    const float now = engine::Time::fixedTime();
    if (allowGetTime) {
        startFallingTime = now;
        startLionPos = player->transform().position();
        allowGetTime = false;
        engine::Transform& splash = splashParticles->transform();
        splash.SetPosition(startLionPos);
        const glm::vec3 local = splash.localPosition();
        splash.SetLocalPosition({local.x, kSplashHeight, local.z});
        splashParticles->SetActive(true);
    }
    newFallingPos = engine::math::Lerp(startLionPos, transform().position(),
                                       (now - startFallingTime) * kFallRate);
    player->transform().SetPosition(newFallingPos);
}

}  // namespace game
