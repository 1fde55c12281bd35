#include "game/content/scenery/RoadHazards.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/scenery/ActorParts.h"
#include "game/content/scenery/ScenerySounds.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/ObstaclesTypeCol_GameOver.h"
#include "game/scenery/DoorOpen.h"
#include "game/scenery/SceneryLayers.h"
#include "game/scenery/WaterObstacle.h"
#include "game/scenery/WoodLogRotate.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

constexpr glm::vec4 kWater{0.22f, 0.50f, 0.62f, 1.0f};
constexpr glm::vec4 kWaterLight{0.55f, 0.78f, 0.86f, 1.0f};
constexpr glm::vec4 kMud{0.50f, 0.40f, 0.28f, 1.0f};
constexpr glm::vec4 kShedWall{0.62f, 0.64f, 0.62f, 1.0f};
constexpr glm::vec4 kShedRoof{0.40f, 0.30f, 0.26f, 1.0f};
constexpr glm::vec4 kDoor{0.72f, 0.38f, 0.18f, 1.0f};
constexpr glm::vec4 kDoorRib{0.56f, 0.28f, 0.14f, 1.0f};
constexpr glm::vec4 kDark{0.08f, 0.08f, 0.09f, 1.0f};
constexpr glm::vec4 kBark{0.42f, 0.28f, 0.16f, 1.0f};
constexpr glm::vec4 kCutWood{0.82f, 0.66f, 0.44f, 1.0f};

/// The spray thrown up where the rider went in.
const engine::render::ParticleSettings kSplash{.duration = 1.5f,
                                               .looping = false,
                                               .startLifetimeMin = 0.7f,
                                               .startLifetimeMax = 1.3f,
                                               .startSpeedMin = 4.0f,
                                               .startSpeedMax = 8.0f,
                                               .startSizeMin = 0.3f,
                                               .startSizeMax = 0.7f,
                                               .startColor = {0.85f, 0.94f, 1.0f, 0.85f},
                                               .endColor = {0.85f, 0.94f, 1.0f, 0.0f},
                                               .endSizeScale = 2.5f,
                                               .gravity = {0.0f, -9.8f, 0.0f},
                                               .drag = 0.4f,
                                               .coneAngle = 35.0f,
                                               .shapeRadius = 0.8f,
                                               .maxParticles = 120,
                                               .rateOverTime = 0.0f,
                                               .bursts = {{0.0f, 80}, {0.25f, 30}}};

/// Made once for each size and shared by every clone of the segments that have it.
std::shared_ptr<engine::render::Mesh> WaterMesh(float width, float length) {
    static std::map<std::pair<float, float>, std::shared_ptr<engine::render::Mesh>> made;
    std::shared_ptr<engine::render::Mesh>& mesh = made[{width, length}];
    if (mesh) return mesh;
    MeshParts p;
    p.Add(MeshBuilder::Box({width + 1.2f, 0.04f, length + 1.2f}, kMud), {0.0f, 0.02f, 0.0f});
    p.Add(MeshBuilder::Box({width, 0.05f, length}, kWater), {0.0f, 0.05f, 0.0f});
    // Bands of light on the surface, across the way the water runs.
    for (int i = 0; i < 4; ++i)
        p.Add(MeshBuilder::Box({width * 0.8f, 0.052f, 0.3f}, kWaterLight),
              {0.0f, 0.05f, length * (-0.35f + 0.23f * static_cast<float>(i))},
              glm::vec3(0.0f, 8.0f * static_cast<float>(i % 2 == 0 ? 1 : -1), 0.0f));
    mesh = p.Merge("Water");
    return mesh;
}

}  // namespace

engine::GameObject* AddWaterCrossing(engine::Transform& parent, float x0, float x1, float z,
                                     float length) {
    const float width = x1 - x0;
    engine::GameObject* water =
        AddModel("WaterCrossing", parent, WaterMesh(width, length), {(x0 + x1) * 0.5f, 0.0f, z});
    // Only the rider's body reaches this layer: a car driving through changes nothing.
    water->layer = scenery_layers::RiderHazard;
    auto* trigger = water->AddComponent<engine::BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({width - 1.0f, 3.0f, length - 1.0f});
    trigger->SetCenter({0.0f, 1.5f, 0.0f});
    engine::AudioSource& voice = AddVoice(*water, 120.0f);
    auto* label = water->AddComponent<ObstaclesTypeCol_GameOver>();
    label->collisionType = CollisionType::Water;
    engine::GameObject* splash =
        AddPivot("Splash", water->transform(), glm::vec3(0.0f), {-90.0f, 0.0f, 0.0f});
    splash->AddComponent<engine::render::ParticleSystem>()->ApplySettings(kSplash);
    splash->SetActive(false);
    auto* hazard = water->AddComponent<WaterObstacle>();
    hazard->lionWaterSplash = sounds::WaterSplash();
    hazard->splashParticles = splash;
    hazard->obstaclesTypeCol_GameOver = label;
    AddWakeZone(*water, length + width + 10.0f, {hazard, &voice, trigger});
    return water;
}

engine::GameObject* AddDoorShed(engine::Transform& parent, glm::vec3 at) {
    constexpr float kWidth = 10.0f, kDepth = 8.0f, kHeight = 5.0f;
    constexpr float kDoorWidth = 4.2f, kDoorHeight = 3.8f;
    static const auto shed = [] {
        MeshParts p;
        // Its front (+z) faces the road; the doorway is a dark hole the door slides across.
        p.Add(MeshBuilder::Box({kWidth, kHeight, kDepth}, kShedWall), {0.0f, kHeight * 0.5f, 0.0f});
        p.Add(MeshBuilder::Box({kDoorWidth, kDoorHeight, 0.05f}, kDark),
              {0.0f, kDoorHeight * 0.5f, kDepth * 0.5f + 0.02f});
        p.Add(MeshBuilder::Wedge({kWidth + 0.6f, 1.4f, kDepth * 0.5f + 0.3f}, kShedRoof),
              {0.0f, kHeight + 0.7f, kDepth * 0.25f});
        p.Add(MeshBuilder::Wedge({kWidth + 0.6f, 1.4f, kDepth * 0.5f + 0.3f}, kShedRoof),
              {0.0f, kHeight + 0.7f, -kDepth * 0.25f}, glm::vec3(0.0f, 180.0f, 0.0f));
        p.Add(MeshBuilder::Box({kDoorWidth * 2.2f, 0.15f, 0.15f}, kDark),
              {kDoorWidth * 0.5f, kDoorHeight + 0.15f, kDepth * 0.5f + 0.1f});
        return p.Merge("Shed");
    }();
    static const auto door = [] {
        MeshParts p;
        p.Add(MeshBuilder::Box({kDoorWidth, kDoorHeight, 0.12f}, kDoor), glm::vec3(0.0f));
        for (int i = 0; i < 5; ++i)
            p.Add(MeshBuilder::Box({0.12f, kDoorHeight, 0.16f}, kDoorRib),
                  {kDoorWidth * (-0.4f + 0.2f * static_cast<float>(i)), 0.0f, 0.0f});
        return p.Merge("SlidingDoor");
    }();
    // Its door turned half towards the road and half towards the riders coming, so that they
    // see it slide open.
    const float facing = at.x >= 0.0f ? -45.0f : 45.0f;
    engine::GameObject* building = AddModel("DoorShed", parent, shed, at, {0.0f, facing, 0.0f});
    const glm::vec3 shut{0.0f, kDoorHeight * 0.5f, kDepth * 0.5f + 0.12f};
    engine::GameObject* panel = AddModel("Door", building->transform(), door, shut);
    engine::Transform* slide = &panel->transform();
    auto* animator = building->AddComponent<engine::render::Animator>();
    constexpr float kSlideSeconds = 1.6f;
    animator->AddClip("OpenDoor", true,
                      {DoorOpen::kOpenClip, kSlideSeconds, false, [slide, shut](float t) {
                           // Slow to start, rolling, then braked against its stop.
                           const float x = t / kSlideSeconds;
                           const float eased = x * x * (3.0f - 2.0f * x);
                           slide->SetLocalPosition(shut + glm::vec3(kDoorWidth * eased, 0, 0));
                       }});
    engine::AudioSource& voice = AddVoice(*building, 90.0f);
    auto* opener = building->AddComponent<DoorOpen>();
    opener->PlaySound = sounds::DoorSlide();
    opener->SignalDistance = 75.0f;
    // Awake long enough after it opens for the slide to finish in the mirrors.
    AddWakeZone(*building, opener->SignalDistance + 20.0f, {opener, animator, &voice});
    return building;
}

engine::GameObject* AddWoodLog(engine::Transform& parent, glm::vec3 at) {
    constexpr float kLength = 6.0f, kRadius = 0.45f;
    static const auto log = [] {
        MeshParts p;
        // Along z: WoodLogRotate lays it across the road.
        p.Add(MeshBuilder::Cylinder(kRadius, kLength, 9, kBark), glm::vec3(0.0f),
              glm::vec3(90.0f, 0.0f, 0.0f));
        for (float end : {-1.0f, 1.0f})
            p.Add(MeshBuilder::Cylinder(kRadius * 0.85f, 0.02f, 9, kCutWood),
                  {0.0f, 0.0f, end * kLength * 0.5f}, glm::vec3(90.0f, 0.0f, 0.0f));
        p.AddBeam({0.0f, 0.2f, 1.0f}, {0.35f, 0.7f, 1.3f}, {0.12f, 0.12f}, kBark);
        return p.Merge("WoodLog");
    }();
    engine::GameObject* wood =
        AddModel("WoodLog", parent, log, at + glm::vec3(0.0f, kRadius, 0.0f));
    wood->layer = crash_layers::Roadside;
    auto* box = wood->AddComponent<engine::BoxCollider>();
    box->SetSize({kRadius * 2.0f, kRadius * 2.0f, kLength});
    wood->AddComponent<ObstaclesTypeCol_GameOver>()->collisionType = CollisionType::Fallen;
    wood->AddComponent<WoodLogRotate>();
    return wood;
}

}  // namespace game::content
