#include "game/content/bikes/RiderFigure.h"

#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/Palette.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

/// Where the arm bends, in the steering pivot's space: out beside the bar, back towards the
/// rider.
glm::vec3 ElbowFromPivot(const BikeLook& look, float side) {
    return {side * (look.barHalfWidth + 0.04f), 0.14f, -0.62f};
}

}  // namespace

std::shared_ptr<engine::render::Mesh> GloveMesh() {
    MeshParts parts;
    parts.Add(MeshBuilder::Box({0.13f, 0.08f, 0.12f}, palette::Glove), {0.0f, 0.04f, -0.02f});
    parts.Add(MeshBuilder::Box({0.12f, 0.06f, 0.05f}, palette::Glove), {0.0f, 0.0f, 0.05f});
    parts.Add(MeshBuilder::Box({0.12f, 0.025f, 0.05f}, palette::Seat), {0.0f, 0.085f, 0.015f});
    parts.Add(MeshBuilder::Box({0.1f, 0.1f, 0.09f}, palette::Seat), {0.0f, 0.04f, -0.12f});
    return parts.Merge("Glove");
}

std::shared_ptr<engine::render::Mesh> ForearmsMesh(const BikeLook& look) {
    MeshParts parts;
    for (float side : kSides) {
        const glm::vec3 wrist = GripPosition(look, side) + glm::vec3(0.0f, 0.04f, -0.15f);
        parts.AddBeam(wrist, ElbowFromPivot(look, side), {0.11f, 0.11f}, palette::Jacket);
    }
    return parts.Merge("Forearms");
}

std::shared_ptr<engine::render::Mesh> RiderBodyMesh(const BikeLook& look) {
    MeshParts parts;
    const float lean = look.build == BikeBuild::Sport ? 32.0f : 16.0f;
    parts.Add(MeshBuilder::Box({0.46f, 0.62f, 0.28f}, palette::Jacket), {0.0f, 1.72f, -0.6f},
              {lean, 0.0f, 0.0f});
    // No head: the camera is the rider's eyes, and in a wheelie it rises above where a
    // helmet would be and would look down into it. Nobody else sees the rider (the mirrors
    // leave the rider's layer out).
    for (float side : kSides) {
        const glm::vec3 shoulder{side * 0.24f, 2.0f, -0.48f};
        parts.AddBeam(shoulder, look.steeringPivot + ElbowFromPivot(look, side), {0.12f, 0.12f},
                      palette::Jacket);
        const glm::vec3 hip{side * 0.16f, look.seatY + 0.08f, -0.55f};
        const glm::vec3 knee{side * 0.28f, look.tankY - 0.02f, 0.18f};
        const glm::vec3 ankle{side * 0.25f, 0.5f, -0.22f};
        parts.AddBeam(hip, knee, {0.15f, 0.15f}, palette::Jeans);
        parts.AddBeam(knee, ankle, {0.12f, 0.12f}, palette::Jeans);
        parts.Add(MeshBuilder::Box({0.11f, 0.13f, 0.26f}, palette::Boot),
                  ankle + glm::vec3(0.0f, -0.04f, 0.06f));
    }
    return parts.Merge("Rider");
}

}  // namespace game::content
