#include "game/ride/RideEffects.h"

#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "game/ride/DriftSvokeActivator.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/RearMirrors.h"
#include "game/ride/sounds/WheelieSounds.h"

namespace game {
namespace {

/// The held note sits under the engine sound rather than over it.
constexpr float kRearUpLoopVolume = 0.6f;
/// The glare's pivot at the rider's eye, turned and scaled so that the glare's resting place
/// (4.05 up and 3 back in the pivot's space) lies 60 units ahead, 12 degrees over the
/// horizon; the lean moves it 12 units sideways per unit.
constexpr glm::vec3 kFlarePivotPosition{0.0f, 1.8f, 0.0f};
constexpr glm::vec3 kFlarePivotAngles{-41.5f, 180.0f, 0.0f};
constexpr float kFlarePivotScale = 12.0f;
constexpr glm::vec3 kFlareRest{0.0f, 4.05f, -3.0f};

engine::GameObject* Child(const char* name, engine::Transform& parent, const glm::vec3& position,
                          const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->transform().SetLocalPosition(position);
    child->transform().SetLocalEulerAngles(eulerDegrees);
    return child;
}

engine::GameObject* AddRearUpLoop(engine::GameObject& bike) {
    engine::GameObject* loop = Child("RearUpLoop", bike.transform(), glm::vec3(0.0f));
    auto* source = loop->AddComponent<engine::AudioSource>();
    source->clip = sounds::RearUpLoop();
    source->loop = true;
    source->playOnAwake = true;
    source->volume = kRearUpLoopVolume;
    loop->SetActive(false);
    return loop;
}

/// Pale tyre smoke, growing as it thins.
const engine::render::ParticleSettings kDriftSmoke{.playOnAwake = false,
                                                   .startLifetimeMin = 1.2f,
                                                   .startLifetimeMax = 2.0f,
                                                   .startSpeedMin = 1.0f,
                                                   .startSpeedMax = 3.0f,
                                                   .startSizeMin = 0.6f,
                                                   .startSizeMax = 1.0f,
                                                   .startColor = {0.86f, 0.86f, 0.88f, 0.55f},
                                                   .endColor = {0.92f, 0.92f, 0.94f, 0.0f},
                                                   .endSizeScale = 4.0f,
                                                   .gravity = {0.0f, 0.6f, 0.0f},
                                                   .drag = 1.2f,
                                                   .coneAngle = 35.0f,
                                                   .shapeRadius = 0.3f,
                                                   .maxParticles = 150,
                                                   .rateOverTime = 60.0f};

/// The smoke the sliding bike rides through: thrown ahead at about the bike's speed, it slows
/// faster than the braking bike and rolls back past the rider, rising into the view.
const engine::render::ParticleSettings kDriftSmokeAlong{.playOnAwake = false,
                                                        .startLifetimeMin = 0.8f,
                                                        .startLifetimeMax = 1.2f,
                                                        .startSpeedMin = 48.0f,
                                                        .startSpeedMax = 64.0f,
                                                        .startSizeMin = 0.9f,
                                                        .startSizeMax = 1.5f,
                                                        .startColor = {0.9f, 0.9f, 0.92f, 0.6f},
                                                        .endColor = {0.94f, 0.94f, 0.96f, 0.0f},
                                                        .endSizeScale = 3.5f,
                                                        .gravity = {0.0f, 2.0f, 0.0f},
                                                        .drag = 1.0f,
                                                        .coneAngle = 20.0f,
                                                        .shapeRadius = 0.8f,
                                                        .maxParticles = 120,
                                                        .rateOverTime = 50.0f};

/// Pale tyre smoke from under the bike; off until a drift.
engine::render::ParticleSystem* AddDriftSmoke(const char* name, engine::Transform& pivot,
                                              const glm::vec3& at, const glm::vec3& eulerDegrees,
                                              const engine::render::ParticleSettings& settings) {
    engine::GameObject* smoke = Child(name, pivot, at, eulerDegrees);
    auto* particles = smoke->AddComponent<engine::render::ParticleSystem>();
    particles->ApplySettings(settings);
    smoke->SetActive(false);
    return particles;
}

/// Switches smoke on and off with the rider's drift sound object.
void ActivateWithTheDrift(const char* name, PlayerControls& rider,
                          engine::render::ParticleSystem& smoke) {
    auto* activator = Child(name, rider.brakesDriftSound->transform(), glm::vec3(0.0f))
                          ->AddComponent<DriftSvokeActivator>();
    activator->driftSmokeGO = &smoke.gameObject();
    activator->driftSmokeParticle = &smoke;
}

engine::render::LensFlare* AddSunFlare(engine::GameObject& bike) {
    engine::GameObject* pivot =
        Child("SunFlarePivot", bike.transform(), kFlarePivotPosition, kFlarePivotAngles);
    pivot->transform().SetLocalScale(glm::vec3(kFlarePivotScale));
    auto* flare = Child("LensFlare", pivot->transform(), kFlareRest)
                      ->AddComponent<engine::render::LensFlare>();
    flare->color = {1.0f, 0.93f, 0.75f};
    flare->size = 0.22f;
    flare->brightness = 0.9f;
    return flare;
}

}  // namespace

void AddRideEffects(engine::GameObject& bike, PlayerControls& rider, float wheelbase) {
    rider.rearUpSound = sounds::RearUp();
    rider.rearDownSound = sounds::RearDown();
    rider.rearUpLoopAudioSource = AddRearUpLoop(bike);

    // Billowing back from the rear tyre, and carried along with the bike from the front one.
    ActivateWithTheDrift("DriftSmokeActivator", rider,
                         *AddDriftSmoke("DriftSmoke", *rider.bikeAndCam_T, {0.0f, 0.15f, 0.0f},
                                        {-20.0f, 180.0f, 0.0f}, kDriftSmoke));
    ActivateWithTheDrift(
        "DriftSmokeAlongActivator", rider,
        *AddDriftSmoke("DriftSmokeAlong", *rider.bikeAndCam_T, {0.0f, 0.3f, wheelbase},
                       {-12.0f, 0.0f, 0.0f}, kDriftSmokeAlong));

    rider.lensFlare = AddSunFlare(bike);
    rider.lensFlareT = &rider.lensFlare->transform();

    if (rider.rearMirrorsCamGO)
        rider.rearMirrorsCamGO->AddComponent<RearMirrors>()->target =
            rider.rearMirrorsCamGO->GetComponent<engine::render::Camera>();
}

}  // namespace game
