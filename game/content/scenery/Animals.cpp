#include "game/content/scenery/Animals.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/scenery/ActorParts.h"
#include "game/scenery/AnimationFlags.h"
#include "game/scenery/CamelRotScript.h"
#include "game/scenery/LionStartRunScript.h"

namespace game::content {
namespace {

using engine::render::AnimationClip;
using engine::render::MeshBuilder;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

constexpr glm::vec4 kCamelHide{0.76f, 0.60f, 0.40f, 1.0f};
constexpr glm::vec4 kCamelDark{0.52f, 0.38f, 0.24f, 1.0f};
constexpr glm::vec4 kSaddleCloth{0.70f, 0.16f, 0.14f, 1.0f};
constexpr glm::vec4 kLionCoat{0.84f, 0.66f, 0.36f, 1.0f};
constexpr glm::vec4 kLionMane{0.46f, 0.28f, 0.12f, 1.0f};

float Wave(float t, float period, float phase = 0.0f) {
    return std::sin(kTau * (t / period + phase));
}

/// Camel space: +z its head's way, y = 0 its feet.
struct CamelMeshes {
    std::shared_ptr<engine::render::Mesh> body, neck, leg;
};

const CamelMeshes& Camel() {
    static const CamelMeshes meshes = [] {
        CamelMeshes m;
        MeshParts body;
        body.Add(MeshBuilder::Box({0.9f, 0.8f, 2.0f}, kCamelHide), {0.0f, 1.75f, 0.0f});
        body.Add(MeshBuilder::Box({0.7f, 0.55f, 0.8f}, kCamelHide), {0.0f, 2.35f, -0.1f});
        body.Add(MeshBuilder::Box({0.95f, 0.08f, 0.9f}, kSaddleCloth), {0.0f, 2.17f, 0.45f});
        body.Add(MeshBuilder::Box({0.12f, 0.5f, 0.12f}, kCamelDark), {0.0f, 1.6f, -1.05f},
                 glm::vec3(0.0f, -30.0f, 0.0f));
        m.body = body.Merge("CamelBody");
        MeshParts neck;  // from the shoulders, the head at its top
        neck.Add(MeshBuilder::Box({0.32f, 1.1f, 0.35f}, kCamelHide), {0.0f, 0.5f, 0.2f},
                 glm::vec3(0.0f, 30.0f, 0.0f));
        neck.Add(MeshBuilder::Box({0.34f, 0.32f, 0.7f}, kCamelHide), {0.0f, 1.0f, 0.65f});
        neck.Add(MeshBuilder::Box({0.3f, 0.22f, 0.2f}, kCamelDark), {0.0f, 0.95f, 1.05f});
        m.neck = neck.Merge("CamelNeck");
        m.leg = MeshBuilder::Box({0.18f, 1.4f, 0.2f}, kCamelHide);
        return m;
    }();
    return meshes;
}

void AddCamelClips(engine::render::Animator& animator, engine::Transform& neck) {
    // Chewing and looking about, all the time it is awake.
    constexpr float kChew = 5.0f;
    animator.AddClip(
        std::string(anim_flag::AllowIdle), true,
        {"CamelIdle", kChew, true, [&neck](float t) {
             neck.SetLocalEulerAngles({6.0f * Wave(t, kChew / 4), 20.0f * Wave(t, kChew), 0.0f});
         }});
    // The turn swings the neck round ahead of the body: it looks the new way first.
    constexpr float kTurn = 1.2f;
    animator.AddClip("CamelTurning", true,
                     {CamelRotScript::kTurnClip, kTurn, false, [&neck](float t) {
                          const float swing = std::sin(std::numbers::pi_v<float> * t / kTurn);
                          neck.SetLocalEulerAngles({-10.0f * swing, 35.0f * swing, 0.0f});
                      }});
}

/// Lion space: +z its head's way, y = 0 its feet.
struct LionMeshes {
    std::shared_ptr<engine::render::Mesh> body, leg;
};

const LionMeshes& Lion() {
    static const LionMeshes meshes = [] {
        LionMeshes m;
        MeshParts body;
        body.Add(MeshBuilder::Box({0.6f, 0.6f, 1.6f}, kLionCoat), {0.0f, 0.85f, 0.0f});
        body.Add(MeshBuilder::Box({0.9f, 0.9f, 0.6f}, kLionMane), {0.0f, 1.05f, 0.8f});
        body.Add(MeshBuilder::Box({0.45f, 0.45f, 0.5f}, kLionCoat), {0.0f, 1.05f, 1.2f});
        body.Add(MeshBuilder::Box({0.25f, 0.2f, 0.15f}, kLionMane), {0.0f, 0.95f, 1.48f});
        body.AddBeam({0.0f, 1.0f, -0.8f}, {0.0f, 0.6f, -1.6f}, {0.08f, 0.08f}, kLionCoat);
        body.Add(MeshBuilder::Box({0.16f, 0.16f, 0.2f}, kLionMane), {0.0f, 0.58f, -1.62f});
        m.body = body.Merge("LionBody");
        m.leg = MeshBuilder::Box({0.18f, 0.6f, 0.2f}, kLionCoat);
        return m;
    }();
    return meshes;
}

/// Four legs hanging from their hips at height hip, half a length apart at halfLength.
std::array<engine::Transform*, 4> AddLegs(engine::GameObject& animal,
                                          const std::shared_ptr<engine::render::Mesh>& leg,
                                          float hip, float halfWidth, float halfLength,
                                          float legLength) {
    std::array<engine::Transform*, 4> legs{};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 at{(i % 2 == 0 ? 1.0f : -1.0f) * halfWidth, hip,
                           (i < 2 ? 1.0f : -1.0f) * halfLength};
        engine::GameObject* pivot = AddPivot("Leg", animal.transform(), at);
        AddModel("LegMesh", pivot->transform(), leg, {0.0f, -legLength * 0.5f, 0.0f});
        legs[static_cast<size_t>(i)] = &pivot->transform();
    }
    return legs;
}

void AddLionClips(engine::render::Animator& animator, engine::Transform& body,
                  const std::array<engine::Transform*, 4>& legs, LionStartRunScript& script) {
    // Lying low with its head up, swaying, for the first moments of the ride; then it runs.
    constexpr float kRest = 2.0f;
    animator.AddClip(std::string(anim_flag::StartRun), false,
                     {"LionRest", kRest, true,
                      [&body, legs](float t) {
                          body.SetLocalPosition({0.0f, -0.35f, 0.0f});
                          body.SetLocalEulerAngles({0.0f, 0.0f, 2.0f * Wave(t, kRest)});
                          for (size_t i = 0; i < legs.size(); ++i)
                              legs[i]->SetLocalEulerAngles({i < 2 ? 70.0f : -70.0f, 0.0f, 0.0f});
                      },
                      "LionRested"});
    animator.AddEventHandler("LionRested", [&script] { script.StartRun(); });
    constexpr float kGallop = 0.45f;
    animator.AddClip(
        std::string(anim_flag::StartRun), true,
        {"LionRun", kGallop, true, [&body, legs](float t) {
             const float swing = Wave(t, kGallop);
             body.SetLocalPosition({0.0f, 0.12f * std::abs(swing), 0.0f});
             body.SetLocalEulerAngles({6.0f * swing, 0.0f, 0.0f});
             for (size_t i = 0; i < legs.size(); ++i)
                 legs[i]->SetLocalEulerAngles({(i < 2 ? 45.0f : -45.0f) * swing, 0.0f, 0.0f});
         }});
}

}  // namespace

engine::GameObject* AddCamel(engine::Transform& parent, glm::vec3 at, float yaw) {
    // The turn is to either side of the camel's spot, so the spot holds the way it stands.
    engine::GameObject* spot = AddPivot("CamelSpot", parent, at, {0.0f, yaw, 0.0f});
    engine::GameObject* camel = engine::GameObject::Create("Camel", &spot->transform());
    const CamelMeshes& meshes = Camel();
    AddModel("Body", camel->transform(), meshes.body);
    engine::GameObject* neck = AddPivot("Neck", camel->transform(), {0.0f, 2.0f, 0.9f});
    AddModel("NeckMesh", neck->transform(), meshes.neck);
    AddLegs(*camel, meshes.leg, 1.45f, 0.3f, 0.75f, 1.4f);
    auto* animator = camel->AddComponent<engine::render::Animator>();
    AddCamelClips(*animator, neck->transform());
    animator->SetBool(anim_flag::AllowIdle, true);
    auto* turn = camel->AddComponent<CamelRotScript>();
    turn->anim = animator;
    // Woken afresh each time its segment comes round, so it stands another way each time.
    AddWakeZone(*camel, 60.0f, {turn, animator});
    return camel;
}

engine::GameObject* AddLion(engine::Transform& parent, glm::vec3 at, float runDistance) {
    // The spot's +z points away from the road; the lion lies facing the road (170 degrees
    // about from the way it will run) and turns about before it runs.
    const float awayYaw = at.x >= 0.0f ? 90.0f : -90.0f;
    engine::GameObject* spot = AddPivot("LionSpot", parent, at, {0.0f, awayYaw, 0.0f});
    engine::GameObject* lion = AddPivot("Lion", spot->transform(), glm::vec3(0.0f),
                                        {0.0f, LionStartRunScript::kTurnDegrees, 0.0f});
    engine::GameObject* target =
        AddPivot("LionRunTarget", spot->transform(), {0.0f, 0.0f, runDistance});
    const LionMeshes& meshes = Lion();
    engine::GameObject* body = AddPivot("LionBody", lion->transform());
    AddModel("BodyMesh", body->transform(), meshes.body);
    const auto legs = AddLegs(*body, meshes.leg, 0.6f, 0.2f, 0.6f, 0.6f);
    auto* animator = lion->AddComponent<engine::render::Animator>();
    auto* run = lion->AddComponent<LionStartRunScript>();
    run->animator = animator;
    run->lionTransform = &lion->transform();
    run->moveTarget = &target->transform();
    AddLionClips(*animator, body->transform(), legs, *run);
    return lion;
}

}  // namespace game::content
