#include "game/content/scenery/RoadsideProps.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>

#include "engine/audio/AudioReverbZone.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Shapes.h"
#include "game/content/scenery/ActorParts.h"
#include "game/scenery/OverpassController.h"
#include "game/scenery/ROtate.h"
#include "game/scenery/ShaftsLookAt.h"
#include "game/scenery/SkyboxMountingCamMover.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

constexpr glm::vec4 kPost{0.30f, 0.26f, 0.22f, 1.0f};
constexpr glm::vec4 kTrunk{0.55f, 0.40f, 0.25f, 1.0f};
constexpr glm::vec4 kLeaf{0.30f, 0.58f, 0.26f, 1.0f};
/// Swaying props sleep beyond this: the sway is too small to see from farther.
constexpr float kSwaySeen = 60.0f;

/// Made once for each colour and shared by every sign painted so.
std::shared_ptr<engine::render::Mesh> SignBoard(glm::vec4 board) {
    static std::map<std::array<float, 4>, std::shared_ptr<engine::render::Mesh>> made;
    std::shared_ptr<engine::render::Mesh>& mesh = made[{board.r, board.g, board.b, board.a}];
    if (mesh) return mesh;
    MeshParts parts;
    parts.Add(MeshBuilder::Box({0.05f, 0.5f, 0.05f}, kPost), {0.0f, -0.25f, 0.0f});
    parts.Add(MeshBuilder::Box({0.08f, 1.0f, 1.4f}, board), {0.0f, -0.95f, 0.0f});
    mesh = parts.Merge("SignBoard");
    return mesh;
}

}  // namespace

engine::GameObject* AddSwayingSign(engine::Transform& parent, glm::vec3 at, glm::vec4 board) {
    static const auto post = [] {
        MeshParts p;
        p.Add(MeshBuilder::Box({0.2f, 4.0f, 0.2f}, kPost), {0.0f, 2.0f, 0.0f});
        p.Add(MeshBuilder::Box({1.8f, 0.15f, 0.15f}, kPost), {0.0f, 3.9f, 0.0f});
        return p.Merge("SignPost");
    }();
    engine::GameObject* sign = AddModel("SwayingSign", parent, post, at);
    // The arm reaches towards the road; the board hangs from its end.
    const float towardsRoad = at.x >= 0.0f ? -1.0f : 1.0f;
    engine::GameObject* hinge = AddPivot("Hinge", sign->transform(),
                                         {towardsRoad * 0.9f, 3.85f, 0.0f}, {0.0f, 90.0f, 0.0f});
    AddModel("Board", hinge->transform(), SignBoard(board), glm::vec3(0.0f), {0.0f, 90.0f, 0.0f});
    auto* sway = hinge->AddComponent<ROtate>();
    AddWakeZone(*sign, kSwaySeen, {sway});
    return sign;
}

engine::GameObject* AddSwayingPalm(engine::Transform& parent, glm::vec3 at, float scale) {
    static const auto trunk = [] {
        MeshParts p;
        for (int i = 0; i < 5; ++i)
            p.Add(MeshBuilder::Cylinder(0.28f - 0.03f * i, 1.65f, 7, kTrunk),
                  {0.06f * i * i * 0.1f, 0.8f + 1.6f * i, 0.0f});
        return p.Merge("PalmTrunk");
    }();
    static const auto crown = [] {
        MeshParts p;
        for (int i = 0; i < 7; ++i) {
            const float yaw = 360.0f / 7.0f * i;
            p.Add(MeshBuilder::Box({0.6f, 0.08f, 3.2f}, kLeaf), {0.0f, 0.0f, 0.0f},
                  glm::vec3(25.0f, yaw, 0.0f));
        }
        return p.Merge("PalmCrown");
    }();
    engine::GameObject* palm = AddModel("SwayingPalm", parent, trunk, at);
    palm->transform().SetLocalScale(glm::vec3(scale));
    engine::GameObject* top = AddPivot("Crown", palm->transform(), {0.0f, 8.0f, 0.0f});
    // Its own crown mesh under the swaying pivot: the leaves droop out from the top.
    engine::GameObject* leaves = AddModel("Leaves", top->transform(), crown);
    for (float yaw : {0.0f, 360.0f / 14.0f})
        leaves->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    auto* sway = top->AddComponent<ROtate>();
    AddWakeZone(*palm, kSwaySeen / scale, {sway});
    return palm;
}

engine::GameObject* AddLightShaft(engine::Transform& parent, glm::vec3 at, float height,
                                  glm::vec4 color) {
    static const auto beam = [] {
        MeshParts p;
        // Narrow at the lamp, wide at the ground: layers ever wider and shorter, standing on
        // the same ground line, so the light is strongest in its core.
        for (int i = 0; i < 3; ++i) {
            const float w = 1.0f + 0.8f * static_cast<float>(i);
            const float h = 1.0f - 0.3f * static_cast<float>(i);
            p.Add(MeshBuilder::Box({w, h, 0.01f}, glm::vec4(1.0f, 1.0f, 1.0f, 0.12f)),
                  {0.0f, (h - 1.0f) * 0.5f, 0.0f});
        }
        return p.Merge("LightShaft");
    }();
    // The pivot turns about the shaft's middle; the beam under it is stretched to its height.
    engine::GameObject* shaft =
        AddPivot("LightShaft", parent, at + glm::vec3(0.0f, height * 0.5f, 0.0f));
    engine::GameObject* glow = AddModel("Beam", shaft->transform(), beam);
    glow->transform().SetLocalScale({1.0f, height, 1.0f});
    glow->GetComponent<engine::render::MeshRenderer>()->SetSharedMaterial(
        GlowingMaterial("LightShaft", color, color * 0.8f, true));
    auto* look = shaft->AddComponent<ShaftsLookAt>();
    // Farther out the shaft turns too little to see.
    AddWakeZone(*shaft, 60.0f, {look});
    return shaft;
}

engine::GameObject* AddDistantMountains(engine::Transform& parent, float distance, glm::vec4 rock,
                                        glm::vec4 snow) {
    std::mt19937 random(53u);
    std::uniform_real_distribution<float> height(0.06f, 0.13f), jitter(-0.5f, 0.5f);
    MeshParts p;
    constexpr int kPeaks = 28;
    for (int i = 0; i < kPeaks; ++i) {
        const float angle =
            (static_cast<float>(i) + jitter(random)) / kPeaks * 2.0f * std::numbers::pi_v<float>;
        const float h = distance * height(random);
        const glm::vec3 at{std::sin(angle) * distance, 0.0f, std::cos(angle) * distance};
        const float yaw = angle * 180.0f / std::numbers::pi_v<float>;
        // A broad cone of rock, its snowy cap a smaller cone on the top part.
        p.Add(Frustum(h * 1.8f, 0.0f, h, 6, rock), at + glm::vec3(0, h * 0.5f, 0),
              glm::vec3(0.0f, yaw, 0.0f));
        p.Add(Frustum(h * 0.54f, 0.0f, h * 0.3f, 6, snow), at + glm::vec3(0, h * 0.86f, 0),
              glm::vec3(0.0f, yaw, 0.0f));
    }
    engine::GameObject* ring = AddModel("DistantMountains", parent, p.Merge("Mountains"));
    ring->AddComponent<SkyboxMountingCamMover>();
    return ring;
}

engine::GameObject* AddOverpassEcho(engine::Transform& parent, float z, float reach) {
    engine::GameObject* echo = AddPivot("OverpassEcho", parent, {0.0f, 3.0f, z});
    auto* zone = echo->AddComponent<engine::AudioReverbZone>();
    zone->reverbPreset = engine::ReverbPreset::StoneCorridor;
    zone->minDistance = reach * 0.5f;
    zone->maxDistance = reach;
    auto* controller = echo->AddComponent<OverpassController>();
    controller->revervZone = zone;
    AddWakeZone(*echo, reach + 5.0f, {controller});
    return echo;
}

}  // namespace game::content
