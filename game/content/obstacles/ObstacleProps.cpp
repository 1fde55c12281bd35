#include "game/content/obstacles/ObstacleProps.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/art/Shapes.h"
#include "game/ride/CrashLayers.h"
#include "game/world/HazardLights.h"
#include "game/world/SwitchOffBehindRider.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

constexpr glm::vec4 kConeOrange{1.0f, 0.42f, 0.08f, 1.0f};
constexpr glm::vec4 kStripeWhite{0.98f, 0.98f, 0.96f, 1.0f};
constexpr glm::vec4 kWarningYellow{1.0f, 0.80f, 0.10f, 1.0f};
constexpr glm::vec4 kWarningBlack{0.10f, 0.10f, 0.10f, 1.0f};
constexpr glm::vec4 kRollerYellow{0.95f, 0.70f, 0.10f, 1.0f};
constexpr glm::vec4 kRollerDrum{0.30f, 0.30f, 0.32f, 1.0f};
constexpr glm::vec4 kCarPaint{0.55f, 0.16f, 0.14f, 1.0f};
constexpr glm::vec4 kCarGlass{0.22f, 0.28f, 0.34f, 1.0f};
constexpr glm::vec4 kWood{0.66f, 0.47f, 0.26f, 1.0f};
constexpr glm::vec4 kWoodDark{0.50f, 0.34f, 0.18f, 1.0f};
constexpr glm::vec4 kHazardAmber{1.0f, 0.55f, 0.05f, 1.0f};

/// The meshes of one kind, and its collider's size and centre.
struct PropArt {
    std::shared_ptr<engine::render::Mesh> body;
    std::shared_ptr<engine::render::Mesh> lamps;  ///< blinking; none for most kinds
    glm::vec3 colliderSize{1.0f};
    glm::vec3 colliderCenter{0.0f};
};

/// A traffic cone with a white band, standing on the road at base.
void AddCone(MeshParts& parts, glm::vec3 base) {
    parts.Add(MeshBuilder::Box({0.55f, 0.06f, 0.55f}, kWarningBlack),
              base + glm::vec3(0, 0.03f, 0));
    parts.Add(Frustum(0.24f, 0.04f, 0.85f, 8, kConeOrange), base + glm::vec3(0, 0.48f, 0));
    parts.Add(Frustum(0.17f, 0.13f, 0.14f, 8, kStripeWhite), base + glm::vec3(0, 0.52f, 0));
}

PropArt RoadWorks() {
    MeshParts parts;
    // Cones taper in from the lane's edge towards the rider's side (-z).
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i);
        AddCone(parts, {-1.6f + t * 0.8f, 0.0f, -7.0f + t * 1.3f});
    }
    // The barrier board, striped, on two legs.
    for (float x : {-1.3f, 1.3f})
        parts.Add(MeshBuilder::Box({0.12f, 1.1f, 0.12f}, palette::Metal), {x, 0.55f, -0.6f});
    for (int i = 0; i < 6; ++i) {
        const glm::vec4 color = i % 2 == 0 ? palette::SignRed : kStripeWhite;
        parts.Add(MeshBuilder::Box({0.5f, 0.42f, 0.08f}, color),
                  {-1.25f + static_cast<float>(i) * 0.5f, 1.0f, -0.66f});
    }
    parts.Add(MeshBuilder::Box({0.35f, 0.25f, 0.25f}, kWarningYellow), {1.4f, 1.35f, -0.66f});
    // The road roller: drum in front, body and cab behind.
    parts.Add(MeshBuilder::Cylinder(0.75f, 2.0f, 10, kRollerDrum), {0.0f, 0.75f, 1.3f},
              glm::vec3(0.0f, 0.0f, 90.0f));
    parts.Add(MeshBuilder::Box({2.1f, 0.3f, 0.9f}, kRollerYellow), {0.0f, 1.55f, 1.3f});
    parts.Add(MeshBuilder::Box({1.8f, 1.0f, 2.2f}, kRollerYellow), {0.0f, 0.95f, 3.2f});
    parts.Add(MeshBuilder::Box({1.6f, 0.9f, 1.3f}, kCarGlass), {0.0f, 1.9f, 3.4f});
    parts.Add(MeshBuilder::Box({1.8f, 0.1f, 1.5f}, kRollerYellow), {0.0f, 2.4f, 3.4f});
    parts.Add(MeshBuilder::Cylinder(0.55f, 0.4f, 8, palette::Tyre), {-0.85f, 0.55f, 3.9f},
              glm::vec3(0.0f, 0.0f, 90.0f));
    parts.Add(MeshBuilder::Cylinder(0.55f, 0.4f, 8, palette::Tyre), {0.85f, 0.55f, 3.9f},
              glm::vec3(0.0f, 0.0f, 90.0f));
    return {parts.Merge("RoadWorks"), nullptr, {3.6f, 2.5f, 12.0f}, {0.0f, 1.25f, -1.6f}};
}

PropArt BrokenCar() {
    MeshParts parts;
    parts.Add(MeshBuilder::Box({1.9f, 0.7f, 4.4f}, kCarPaint), {0.0f, 0.65f, 0.0f});
    parts.Add(MeshBuilder::Box({1.7f, 0.6f, 2.2f}, kCarGlass), {0.0f, 1.3f, -0.2f});
    parts.Add(MeshBuilder::Box({1.72f, 0.08f, 2.0f}, kCarPaint), {0.0f, 1.62f, -0.2f});
    for (float x : {-0.85f, 0.85f}) {
        for (float z : {-1.4f, 1.4f})
            parts.Add(MeshBuilder::Cylinder(0.34f, 0.26f, 8, palette::Tyre), {x, 0.34f, z},
                      glm::vec3(0.0f, 0.0f, 90.0f));
    }
    // The bonnet stands open at the front.
    parts.Add(MeshBuilder::Box({1.7f, 0.05f, 1.1f}, kCarPaint), {0.0f, 1.35f, 1.75f},
              glm::vec3(-50.0f, 0.0f, 0.0f));
    // A warning triangle on the road behind the car, towards the traffic.
    for (float side : {-1.0f, 1.0f})
        parts.AddBeam({0.0f, 0.75f, -6.0f}, {side * 0.42f, 0.05f, -6.0f}, {0.08f, 0.08f},
                      palette::SignRed);
    parts.AddBeam({-0.42f, 0.05f, -6.0f}, {0.42f, 0.05f, -6.0f}, {0.08f, 0.08f}, palette::SignRed);
    MeshParts lamps;
    for (float x : {-0.78f, 0.78f}) {
        for (float z : {-2.22f, 2.22f})
            lamps.Add(MeshBuilder::Box({0.3f, 0.18f, 0.06f}, kHazardAmber), {x, 0.8f, z});
    }
    return {parts.Merge("BrokenCar"),
            lamps.Merge("HazardLamps"),
            {2.0f, 1.7f, 4.5f},
            {0.0f, 0.85f, 0.0f}};
}

PropArt Crates() {
    MeshParts parts;
    auto crate = [&](glm::vec3 at, float size, float yaw, glm::vec4 color) {
        parts.Add(MeshBuilder::Box(glm::vec3(size), color), at + glm::vec3(0, size * 0.5f, 0),
                  glm::vec3(0.0f, yaw, 0.0f));
        parts.Add(MeshBuilder::Box({size * 1.02f, size * 0.12f, size * 1.02f}, kWoodDark),
                  at + glm::vec3(0, size * 0.5f, 0), glm::vec3(0.0f, yaw, 0.0f));
    };
    crate({-0.6f, 0.0f, 0.2f}, 1.1f, 12.0f, kWood);
    crate({0.7f, 0.0f, -0.3f}, 1.0f, -20.0f, kWoodDark);
    crate({-0.4f, 1.1f, 0.1f}, 0.9f, 35.0f, kWood);
    crate({0.4f, 0.0f, 1.1f}, 0.8f, 50.0f, kWood);
    // Planks and a tipped crate spread towards the rider.
    parts.Add(MeshBuilder::Box({0.2f, 0.06f, 1.4f}, kWood), {1.2f, 0.03f, -1.4f},
              glm::vec3(0.0f, 30.0f, 0.0f));
    parts.Add(MeshBuilder::Box({0.8f, 0.8f, 0.8f}, kWoodDark), {-1.1f, 0.3f, -1.2f},
              glm::vec3(0.0f, 15.0f, 25.0f));
    return {parts.Merge("Crates"), nullptr, {2.8f, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f}};
}

PropArt ArtOf(ObstacleKind kind) {
    switch (kind) {
        case ObstacleKind::RoadWorks:
            return RoadWorks();
        case ObstacleKind::BrokenCar:
            return BrokenCar();
        case ObstacleKind::Crates:
            return Crates();
    }
    return Crates();
}

std::shared_ptr<engine::render::Material> HazardGlow() {
    static const auto glow = GlowingMaterial("HazardLamp", glm::vec4(1.0f), kHazardAmber);
    return glow;
}

}  // namespace

std::string_view ObstacleName(ObstacleKind kind) {
    switch (kind) {
        case ObstacleKind::RoadWorks:
            return "Obstacle_RoadWorks";
        case ObstacleKind::BrokenCar:
            return "Obstacle_BrokenCar";
        case ObstacleKind::Crates:
            return "Obstacle_Crates";
    }
    return "Obstacle";
}

engine::Prefab ObstacleProp(ObstacleKind kind) {
    auto art = std::make_shared<const PropArt>(ArtOf(kind));
    std::string name(ObstacleName(kind));
    return {name, [art, name](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create(name, parent);
                root->layer = crash_layers::Roadside;
                auto* collider = root->AddComponent<engine::BoxCollider>();
                collider->SetSize(art->colliderSize);
                collider->SetCenter(art->colliderCenter);
                AddModel("Body", root->transform(), art->body);
                if (art->lamps) {
                    engine::GameObject* lamps =
                        AddModel("HazardLamps", root->transform(), art->lamps);
                    lamps->GetComponent<engine::render::MeshRenderer>()->SetSharedMaterial(
                        HazardGlow());
                    root->AddComponent<HazardLights>()->lamps = {lamps};
                }
                root->AddComponent<SwitchOffBehindRider>();
                return root;
            }};
}

}  // namespace game::content
