#include "game/content/cars/CarParts.h"

#include <array>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace game {

namespace {

using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshPart;

constexpr glm::vec4 kTyre{0.08f, 0.08f, 0.09f, 1.0f};
constexpr glm::vec4 kBumper{0.18f, 0.18f, 0.2f, 1.0f};
constexpr glm::vec4 kLampGlass{0.85f, 0.85f, 0.8f, 1.0f};
constexpr glm::vec4 kTailGlass{0.45f, 0.05f, 0.05f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kArch{0.06f, 0.06f, 0.07f, 1.0f};
constexpr glm::vec4 kGrille{0.12f, 0.12f, 0.13f, 1.0f};
constexpr glm::vec4 kPlate{0.95f, 0.95f, 0.9f, 1.0f};
constexpr float kLampInset = 0.3f;  ///< from the car's side to a lamp's middle

struct Placed {
    std::shared_ptr<Mesh> mesh;
    glm::vec3 at;
    float turnDegrees = 0.0f;  ///< about the car's vertical axis
};

std::shared_ptr<Mesh> MergePlaced(const std::vector<Placed>& placed) {
    std::vector<MeshPart> parts;
    parts.reserve(placed.size());
    for (const Placed& p : placed)
        parts.push_back({p.mesh.get(), glm::rotate(glm::translate(glm::mat4(1.0f), p.at),
                                                   glm::radians(p.turnDegrees), {0, 1, 0})});
    return MeshBuilder::Merge(parts);
}

Placed PlacedBlock(const CarBlock& block) {
    switch (block.shape) {
        case CarShape::RampUpToTheBack:
            return {MeshBuilder::Wedge(block.size, block.color), block.center, 180.0f};
        case CarShape::RampUpToTheFront:
            return {MeshBuilder::Wedge(block.size, block.color), block.center};
        case CarShape::Box:
            break;
    }
    return {MeshBuilder::Box(block.size, block.color), block.center};
}

/// The dark opening over each wheel, with a lip over its top; a truck's wheels sit under its
/// trailer and chassis, so it gets only the lips, as mudguards.
void AddWheelArches(const CarLook& look, std::vector<Placed>& placed) {
    const float r = look.wheelRadius;
    const auto opening = MeshBuilder::Box({0.01f, 2.0f * r - 0.1f, 2.3f * r}, kArch);
    const auto lip = MeshBuilder::Box({0.08f, 0.09f, 2.6f * r}, kArch);
    for (float axle : look.axles) {
        for (float side : {-1.0f, 1.0f}) {
            if (!look.semiTruck)
                placed.push_back({opening, {side * (look.width / 2 + 0.006f), r + 0.05f, axle}});
            placed.push_back({lip, {side * (look.width / 2 + 0.02f), 2.0f * r + 0.07f, axle}});
        }
    }
}

/// One lamp on each side of the car at the given height and z.
std::shared_ptr<Mesh> LampPair(const CarLook& look, float z, glm::vec3 size) {
    const auto lamp = MeshBuilder::Box(size, kWhite);
    const float x = look.width / 2 - kLampInset;
    return MergePlaced({{lamp, {-x, look.lampHeight, z}}, {lamp, {x, look.lampHeight, z}}});
}

/// Corner lamps at the front and rear of one side (-1 own left, +1 own right).
std::shared_ptr<Mesh> TurnLamps(const CarLook& look, float side) {
    const auto lamp = MeshBuilder::Box({0.12f, 0.12f, 0.08f}, kWhite);
    const float x = side * (look.width / 2 - 0.05f);
    const float z = look.length / 2;
    return MergePlaced(
        {{lamp, {x, look.lampHeight + 0.15f, z}}, {lamp, {x, look.lampHeight + 0.15f, -z}}});
}

std::shared_ptr<Mesh> Body(const CarLook& look) {
    std::vector<Placed> placed;
    for (const CarBlock& block : look.blocks) placed.push_back(PlacedBlock(block));
    AddWheelArches(look, placed);
    const float bumperY = look.wheelRadius;
    const auto bumper = MeshBuilder::Box({look.width + 0.04f, 0.2f, 0.16f}, kBumper);
    const auto plate = MeshBuilder::Box({0.52f, 0.12f, 0.02f}, kPlate);
    for (float end : {1.0f, -1.0f}) {
        placed.push_back({bumper, {0.0f, bumperY, end * look.length / 2}});
        placed.push_back({plate, {0.0f, bumperY + 0.02f, end * (look.length / 2 + 0.09f)}});
    }
    placed.push_back({MeshBuilder::Box({look.width * 0.42f, 0.16f, 0.03f}, kGrille),
                      {0.0f, look.lampHeight - 0.02f, look.length / 2 + 0.01f}});
    // The unlit lamp glass, just behind where the lit lamps appear.
    const float x = look.width / 2 - kLampInset;
    const auto head = MeshBuilder::Box({0.36f, 0.16f, 0.04f}, kLampGlass);
    const auto tail = MeshBuilder::Box({0.36f, 0.16f, 0.04f}, kTailGlass);
    for (float side : {-x, x}) {
        placed.push_back({head, {side, look.lampHeight, look.length / 2}});
        placed.push_back({tail, {side, look.lampHeight, -look.length / 2}});
    }
    return MergePlaced(placed);
}

std::shared_ptr<Mesh> Wheel(const CarLook& look) {
    const auto tyre = MeshBuilder::Cylinder(look.wheelRadius, look.wheelWidth, 8, kTyre);
    const std::array<MeshPart, 1> along{MeshPart{
        tyre.get(), glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1))}};
    return MeshBuilder::Merge(along);
}

std::shared_ptr<Material> Glowing(const char* name, glm::vec4 color, glm::vec4 emission,
                                  bool transparent = false) {
    auto material = std::make_shared<Material>(name, color);
    material->SetColor("_EmissionColor", emission);
    material->transparent = transparent;
    return material;
}

}  // namespace

CarParts CarParts::For(const CarLook& look) {
    CarParts parts;
    parts.body = Body(look);
    parts.wheel = Wheel(look);
    const float front = look.length / 2 + 0.03f;
    const float rear = -look.length / 2 - 0.03f;
    parts.headlamps = LampPair(look, front, {0.38f, 0.18f, 0.04f});
    parts.brakeLamps = LampPair(look, rear, {0.38f, 0.18f, 0.04f});
    parts.brakeBeams = LampPair(look, rear - 0.8f, {0.3f, 0.1f, 1.6f});
    parts.turnLampsLeft = TurnLamps(look, -1.0f);
    parts.turnLampsRight = TurnLamps(look, 1.0f);
    parts.shadow = MeshBuilder::Box({look.width + 0.3f, 0.02f, look.length + 0.3f}, kWhite);
    parts.paint = std::make_shared<Material>("CarPaint", kWhite);
    parts.headlight = Glowing("CarHeadlight", kWhite, {1.0f, 0.95f, 0.8f, 1.0f});
    parts.brakeLight =
        Glowing("CarBrakeLight", {1.0f, 0.1f, 0.1f, 1.0f}, {1.0f, 0.05f, 0.05f, 1.0f});
    parts.brakeBeam =
        Glowing("CarBrakeBeam", {1.0f, 0.1f, 0.1f, 0.3f}, {0.6f, 0.0f, 0.0f, 1.0f}, true);
    parts.turnLight = Glowing("CarTurnLight", {1.0f, 0.6f, 0.05f, 1.0f}, {1.0f, 0.55f, 0.0f, 1.0f});
    parts.shadowMaterial = std::make_shared<Material>("CarShadow", glm::vec4(0, 0, 0, 0.35f));
    parts.shadowMaterial->transparent = true;
    return parts;
}

}  // namespace game
