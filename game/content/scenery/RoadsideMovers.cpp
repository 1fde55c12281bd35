#include "game/content/scenery/RoadsideMovers.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/scenery/ActorParts.h"
#include "game/ride/CrashLayers.h"
#include "game/ride/ObstaclesTypeCol_GameOver.h"
#include "game/scenery/EnemyMovement.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

constexpr glm::vec4 kTractorRed{0.74f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kForkliftYellow{0.95f, 0.72f, 0.12f, 1.0f};
constexpr glm::vec4 kSteel{0.35f, 0.36f, 0.38f, 1.0f};
constexpr glm::vec4 kGlass{0.45f, 0.60f, 0.68f, 1.0f};
constexpr glm::vec4 kCartWood{0.58f, 0.42f, 0.26f, 1.0f};
constexpr glm::vec4 kHay{0.90f, 0.80f, 0.42f, 1.0f};

/// A wheel on the axle across x.
void AddWheel(MeshParts& parts, glm::vec3 at, float radius, float width) {
    parts.Add(MeshBuilder::Cylinder(radius, width, 12, palette::Tyre), at,
              glm::vec3(0.0f, 0.0f, 90.0f));
}

/// Rolling only while the rider is this near, even a rider at the slowest a bike goes is by
/// before a mover set out far enough has crossed the verge (see AddRoadsideMover).
constexpr float kSignalDistance = 60.0f;

struct MoverArt {
    std::shared_ptr<engine::render::Mesh> mesh;
    glm::vec3 size;  ///< of its solid box, standing on y = 0
    float speed;     ///< units/s
};

MoverArt Tractor() {
    MeshParts p;
    p.Add(MeshBuilder::Box({1.4f, 1.0f, 2.4f}, kTractorRed), {0.0f, 1.1f, 0.4f});
    p.Add(MeshBuilder::Box({1.3f, 1.3f, 1.2f}, kGlass), {0.0f, 2.25f, -0.5f});
    p.Add(MeshBuilder::Box({1.45f, 0.1f, 1.3f}, kTractorRed), {0.0f, 2.95f, -0.5f});
    p.Add(MeshBuilder::Box({0.12f, 0.9f, 0.12f}, kSteel), {0.35f, 2.0f, 1.2f});
    for (float x : {-0.95f, 0.95f}) {
        AddWheel(p, {x, 0.8f, -0.6f}, 0.8f, 0.5f);
        AddWheel(p, {x, 0.45f, 1.3f}, 0.45f, 0.35f);
    }
    return {p.Merge("Tractor"), {2.4f, 3.0f, 3.4f}, 2.0f};
}

MoverArt Forklift() {
    MeshParts p;
    p.Add(MeshBuilder::Box({1.2f, 0.9f, 2.0f}, kForkliftYellow), {0.0f, 0.75f, -0.2f});
    p.Add(MeshBuilder::Box({1.2f, 0.7f, 0.5f}, kSteel), {0.0f, 0.65f, -1.3f});
    for (float x : {-0.5f, 0.5f}) {
        p.Add(MeshBuilder::Box({0.08f, 1.8f, 0.08f}, kSteel), {x, 2.1f, -0.6f});
        p.Add(MeshBuilder::Box({0.1f, 2.6f, 0.12f}, kSteel), {x, 1.5f, 0.9f});
        p.Add(MeshBuilder::Box({0.12f, 0.06f, 1.1f}, kSteel), {x * 0.7f, 0.25f, 1.5f});
        AddWheel(p, {x * 1.1f, 0.35f, 0.5f}, 0.35f, 0.25f);
        AddWheel(p, {x * 1.1f, 0.3f, -0.9f}, 0.3f, 0.25f);
    }
    p.Add(MeshBuilder::Box({1.2f, 0.06f, 1.4f}, kForkliftYellow), {0.0f, 3.0f, -0.1f});
    return {p.Merge("Forklift"), {1.6f, 3.0f, 3.2f}, 2.0f};
}

MoverArt Cart() {
    MeshParts p;
    p.Add(MeshBuilder::Box({1.6f, 0.5f, 2.2f}, kCartWood), {0.0f, 0.95f, 0.0f});
    p.Add(MeshBuilder::Box({1.4f, 0.6f, 1.9f}, kHay), {0.0f, 1.45f, 0.0f});
    p.AddBeam({0.5f, 0.9f, 1.1f}, {0.4f, 0.5f, 2.6f}, {0.1f, 0.1f}, kCartWood);
    p.AddBeam({-0.5f, 0.9f, 1.1f}, {-0.4f, 0.5f, 2.6f}, {0.1f, 0.1f}, kCartWood);
    for (float x : {-0.95f, 0.95f})
        p.Add(MeshBuilder::Cylinder(0.7f, 0.12f, 10, kCartWood), {x, 0.7f, 0.0f},
              glm::vec3(0.0f, 0.0f, 90.0f));
    return {p.Merge("Cart"), {2.0f, 2.0f, 3.6f}, 1.8f};
}

const MoverArt& Art(MoverKind kind) {
    static const std::array<MoverArt, 3> art{Tractor(), Forklift(), Cart()};
    return art[static_cast<size_t>(kind)];
}

}  // namespace

engine::GameObject* AddRoadsideMover(engine::Transform& parent, MoverKind kind, glm::vec3 at) {
    const MoverArt& art = Art(kind);
    const float towardsRoad = at.x >= 0.0f ? -90.0f : 90.0f;
    // The wake zone stays at the mover's place, where it goes back to asleep, rather than
    // rolling out with it.
    engine::GameObject* spot = AddPivot("RoadsideMoverSpot", parent, at, {0.0f, towardsRoad, 0.0f});
    engine::GameObject* mover = AddPivot("RoadsideMover", spot->transform());
    mover->layer = crash_layers::Roadside;
    AddModel("Body", mover->transform(), art.mesh);
    auto* body = mover->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    auto* box = mover->AddComponent<engine::BoxCollider>();
    box->SetSize(art.size);
    box->SetCenter({0.0f, art.size.y * 0.5f, 0.0f});
    mover->AddComponent<ObstaclesTypeCol_GameOver>()->collisionType = CollisionType::Stone;
    auto* movement = mover->AddComponent<EnemyMovement>();
    movement->Speed = art.speed;
    movement->SignalDistance = kSignalDistance;
    // Asleep it leaves the physics world as well: a body there is tested against every
    // volume around it each step, the rider far or not.
    AddWakeZone(*spot, movement->SignalDistance + 5.0f, {movement, body, box});
    return mover;
}

}  // namespace game::content
