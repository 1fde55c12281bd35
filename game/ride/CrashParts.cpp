#include "game/ride/CrashParts.h"

#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/CrashCameraFlight.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/HeadOnJolt.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/SidesTrigers.h"
#include "game/ride/sounds/CrashSounds.h"

namespace game {
namespace {

/// How far the side volumes reach out beyond the bike, and how far into it, so that a wall
/// being scraped is always inside one of them.
constexpr float kSideReach = 0.4f;
constexpr float kSideOverlap = 0.1f;
/// The side volumes cover this much of the bike's length, set back from its nose, so that a
/// car right ahead counts as ahead and not beside.
constexpr float kSideLengthShare = 0.8f;
/// The front volume: its reach ahead of the nose, and its width as a share of the bike's,
/// so that a car only grazing a side does not count as ahead.
constexpr float kFrontReach = 0.5f;
constexpr float kFrontWidthShare = 0.5f;
/// Edge of the camera's box for the crash throw.
constexpr float kCameraBoxSize = 0.3f;

engine::GameObject* Child(const char* name, engine::GameObject& parent, const glm::vec3& position,
                          const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent.transform());
    child->transform().SetLocalPosition(position);
    child->transform().SetLocalEulerAngles(eulerDegrees);
    return child;
}

void AddSideTrigger(const char* name, engine::GameObject& bike, PlayerControls& rider,
                    TriggerType type, const glm::vec3& center, const glm::vec3& size) {
    engine::GameObject* volume = Child(name, bike, center);
    volume->layer = crash_layers::IgnoreRaycast;
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    auto* trigger = volume->AddComponent<SidesTrigers>();
    trigger->playerControls = &rider;
    trigger->triggerType = type;
}

/// Sparks streaming back from where the bike grinds along the wall.
const engine::render::ParticleSettings kWallSparks{.startLifetimeMin = 0.15f,
                                                   .startLifetimeMax = 0.35f,
                                                   .startSpeedMin = 5.0f,
                                                   .startSpeedMax = 9.0f,
                                                   .startSizeMin = 0.04f,
                                                   .startSizeMax = 0.08f,
                                                   .startColor = {1.0f, 0.85f, 0.35f, 1.0f},
                                                   .endColor = {1.0f, 0.35f, 0.05f, 0.0f},
                                                   .endSizeScale = 0.5f,
                                                   .gravity = {0.0f, -12.0f, 0.0f},
                                                   .drag = 0.5f,
                                                   .coneAngle = 20.0f,
                                                   .maxParticles = 80,
                                                   .blend = engine::render::ParticleBlend::Additive,
                                                   .rateOverTime = 140.0f};

/// Sparks streaming back and out from where the bike grinds along the wall; off until then.
engine::GameObject* AddSparks(const char* name, engine::GameObject& bike, const glm::vec3& position,
                              float outward) {
    // Back along the road, a little outward and upward.
    engine::GameObject* sparks = Child(name, bike, position, {-15.0f, outward * 155.0f, 0.0f});
    auto* particles = sparks->AddComponent<engine::render::ParticleSystem>();
    particles->ApplySettings(kWallSparks);
    sparks->SetActive(false);
    return sparks;
}

}  // namespace

CheckDeathReservCollider& AddCrashParts(engine::GameObject& bike, PlayerControls& rider,
                                        engine::BoxCollider& body, engine::GameObject& bikeSkin) {
    auto* contact = bike.AddComponent<CheckDeathReservCollider>();
    contact->playerControls = &rider;
    contact->bikeSkin = &bikeSkin;
    contact->playerCollider = &body;
    contact->deathSound = sounds::Crash();
    contact->impactToObstacleSound = sounds::Bump();
    contact->audioSource = rider.audioSource;
    contact->gameCamera = rider.CameraObject;

    engine::GameObject* scrape = Child("SideBoardsScrapeAudio", bike, body.center());
    auto* loop = scrape->AddComponent<engine::AudioSource>();
    loop->clip = sounds::WallScrapeLoop();
    loop->loop = true;
    loop->playOnAwake = true;
    scrape->SetActive(false);
    contact->sideBoardsScrapeAudio = scrape;

    const glm::vec3 center = body.center();
    const glm::vec3 half = body.size() * 0.5f;
    const float sparkHeight = center.y - half.y + 0.3f;
    contact->collisionSparksRight =
        AddSparks("CollisionSparksRight", bike, {center.x + half.x, sparkHeight, center.z}, 1.0f);
    contact->collisionSparksLeft =
        AddSparks("CollisionSparksLeft", bike, {center.x - half.x, sparkHeight, center.z}, -1.0f);

    const float sideWidth = kSideReach + kSideOverlap;
    const float sideLength = body.size().z * kSideLengthShare;
    const float sideZ = center.z - half.z + sideLength * 0.5f;
    const glm::vec3 sideSize{sideWidth, body.size().y, sideLength};
    const float sideOffset = half.x - kSideOverlap + sideWidth * 0.5f;
    AddSideTrigger("RightTrigger", bike, rider, TriggerType::RightTrigger,
                   {center.x + sideOffset, center.y, sideZ}, sideSize);
    AddSideTrigger("LeftTrigger", bike, rider, TriggerType::LeftTrigger,
                   {center.x - sideOffset, center.y, sideZ}, sideSize);
    const float frontDepth = kFrontReach + kSideOverlap;
    AddSideTrigger("FrontTrigger", bike, rider, TriggerType::FrontTrigger,
                   {center.x, center.y, center.z + half.z - kSideOverlap + frontDepth * 0.5f},
                   {body.size().x * kFrontWidthShare, body.size().y, frontDepth});

    rider.CameraObject->layer = crash_layers::CrashCamera;
    auto* cameraBox = rider.CameraObject->AddComponent<engine::BoxCollider>();
    cameraBox->SetSize(glm::vec3(kCameraBoxSize));
    cameraBox->SetEnabled(false);
    // Made now, so that a crash allocates nothing: each waits switched off for its crash.
    contact->cameraFlight = rider.CameraObject->AddComponent<CrashCameraFlight>();
    contact->cameraFlight->SetEnabled(false);
    contact->headOnJolt = bike.AddComponent<HeadOnJolt>();
    contact->headOnJolt->camera = &rider.CameraObject->transform();
    contact->headOnJolt->bikeAndCamera = rider.bikeAndCam_T;
    contact->headOnJolt->SetEnabled(false);
    return *contact;
}

}  // namespace game
