#include "game/content/modes/GhostBike.h"

#include <array>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/GameLayers.h"
#include "game/content/bikes/MotorbikeModel.h"
#include "game/content/bikes/RiderFigure.h"

namespace game::content {
namespace {

constexpr glm::vec4 kGhostTint{0.55f, 0.85f, 1.0f, 0.38f};
constexpr glm::vec4 kGhostGlow{0.05f, 0.18f, 0.3f, 1.0f};

std::shared_ptr<engine::render::Mesh> GhostMesh(const BikeLook& look) {
    const auto body = BodyMesh(look);
    const auto rider = RiderBodyMesh(look);
    const auto front = FrontEndMesh(look);
    const auto forearms = ForearmsMesh(look);
    const glm::mat4 pivot = glm::translate(glm::mat4(1.0f), look.steeringPivot);
    const std::array<engine::render::MeshPart, 4> parts{{
        {body.get()},
        {rider.get()},
        {front.get(), pivot},
        {forearms.get(), pivot},
    }};
    return engine::render::MeshBuilder::Merge(parts);
}

}  // namespace

engine::Prefab GhostBike(std::string_view motorbikeName) {
    auto mesh = GhostMesh(LookOf(motorbikeName));
    auto material = std::make_shared<engine::render::Material>("GhostBike", kGhostTint);
    material->SetColor("_EmissionColor", kGhostGlow);
    material->transparent = true;
    return {kGhostBikeName, [mesh, material](engine::Transform* parent) {
                auto* ghost = engine::GameObject::Create(kGhostBikeName, parent);
                ghost->layer = layers::Ghost;
                ghost->AddComponent<engine::render::MeshRenderer>(mesh, material);
                return ghost;
            }};
}

}  // namespace game::content
