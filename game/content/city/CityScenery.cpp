#include "game/content/city/CityScenery.h"

#include <memory>

#include "engine/render/MeshBuilder.h"
#include "game/content/art/Palette.h"
#include "game/content/art/Shapes.h"

namespace game::content::city {
namespace {

using engine::render::MeshBuilder;

constexpr glm::vec4 kGlowPool{1.0f, 0.82f, 0.50f, 0.16f};
constexpr float kWindowWidth = 1.5f;
constexpr float kWindowHeight = 1.9f;
constexpr float kWindowColumn = 3.4f;  ///< from one window to the next along a face
constexpr float kFloorHeight = 4.2f;
constexpr std::array<glm::vec4, 3> kFacade{glm::vec4{0.52f, 0.50f, 0.50f, 1.0f},
                                           glm::vec4{0.46f, 0.36f, 0.32f, 1.0f},
                                           glm::vec4{0.36f, 0.40f, 0.46f, 1.0f}};
constexpr std::array<glm::vec4, 3> kNeon{glm::vec4{1.0f, 0.25f, 0.65f, 1.0f},
                                         glm::vec4{0.20f, 0.90f, 1.0f, 1.0f},
                                         glm::vec4{0.45f, 1.0f, 0.35f, 1.0f}};

float Uniform(std::mt19937& random, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
}

/// A flat quad of width × height (4 vertices), facing +y with its height along +z.
std::shared_ptr<engine::render::Mesh> Quad(float width, float height, glm::vec4 color) {
    return MeshBuilder::PlaneStrip(width, height, 1, color);
}

/// Where a window quad on a face goes: facing outward along x (sign) or +z.
enum class Facing { MinusX, PlusX, PlusZ };

void AddWindow(MeshParts& parts, const std::shared_ptr<engine::render::Mesh>& quad,
               glm::vec3 centre, Facing facing) {
    switch (facing) {
        case Facing::PlusX:  // the quad's width runs down y, its height along z
            parts.Add(quad, centre + glm::vec3(0.0f, 0.0f, -kWindowWidth * 0.5f),
                      glm::vec3(0.0f, 0.0f, -90.0f));
            break;
        case Facing::MinusX:
            parts.Add(quad, centre + glm::vec3(0.0f, 0.0f, -kWindowWidth * 0.5f),
                      glm::vec3(0.0f, 0.0f, 90.0f));
            break;
        case Facing::PlusZ:  // its height runs down y
            parts.Add(quad, centre + glm::vec3(0.0f, kWindowHeight * 0.5f, 0.0f),
                      glm::vec3(90.0f, 0.0f, 0.0f));
            break;
    }
}

/// One block: its body, and a window at every place of its two visible faces, each lit or
/// dark at random; lit ones go into one of the three lit groups.
void AddBlock(CityParts& parts, std::mt19937& random, glm::vec3 nearCorner, float sign,
              glm::vec3 size) {
    // nearCorner: the block's corner nearest the road and the rider (+z side).
    const glm::vec3 centre =
        nearCorner + glm::vec3(sign * size.x * 0.5f, size.y * 0.5f, -size.z * 0.5f);
    parts.blocks.Add(MeshBuilder::Box(size, kFacade[static_cast<size_t>(random() % 3)]), centre);
    parts.blocks.Add(MeshBuilder::Box({size.x * 0.9f, 1.2f, size.z * 0.9f}, palette::ConcreteDark),
                     centre + glm::vec3(0.0f, size.y * 0.5f + 0.6f, 0.0f));
    static const auto lit = Quad(kWindowHeight, kWindowWidth, colour::LitWindow);
    static const auto dark = Quad(kWindowHeight, kWindowWidth, colour::DarkWindow);
    static const auto litFront = Quad(kWindowWidth, kWindowHeight, colour::LitWindow);
    static const auto darkFront = Quad(kWindowWidth, kWindowHeight, colour::DarkWindow);
    const Facing side = sign < 0.0f ? Facing::PlusX : Facing::MinusX;
    const float faceX = nearCorner.x - sign * 0.04f;
    const int floors = static_cast<int>((size.y - 3.0f) / kFloorHeight);
    auto place = [&](bool front, glm::vec3 at) {
        const bool isLit = Uniform(random, 0.0f, 1.0f) < 0.55f;
        MeshParts& target =
            isLit ? parts.litWindows[static_cast<size_t>(random() % 3)] : parts.blocks;
        const auto& quad = front ? (isLit ? litFront : darkFront) : (isLit ? lit : dark);
        AddWindow(target, quad, at, front ? Facing::PlusZ : side);
    };
    for (int floor = 0; floor < floors; ++floor) {
        const float y = nearCorner.y + 3.0f + kFloorHeight * static_cast<float>(floor);
        for (float z = nearCorner.z - 2.0f; z > nearCorner.z - size.z + 1.5f; z -= kWindowColumn)
            place(false, {faceX, y, z});
        for (float x = 2.0f; x < size.x - 1.5f; x += kWindowColumn)
            place(true, {nearCorner.x + sign * x, y, nearCorner.z + 0.04f});
    }
}

}  // namespace

void AddBlocks(CityParts& parts, std::mt19937& random, float length, float minHeight,
               float maxHeight, float setBack, const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const float nearX = faces[static_cast<size_t>(side)] + sign * setBack;
        for (float z = -2.0f; z > -length;) {
            const glm::vec3 size{Uniform(random, 14.0f, 26.0f),
                                 Uniform(random, minHeight, maxHeight),
                                 Uniform(random, 16.0f, 30.0f)};
            AddBlock(parts, random, {nearX, 0.0f, z}, sign, size);
            // A neon sign on some fronts, low on the face towards the road.
            if (Uniform(random, 0.0f, 1.0f) < 0.6f) {
                const size_t set = static_cast<size_t>(random() % 3);
                const glm::vec3 at{nearX - sign * 0.5f, Uniform(random, 5.0f, 9.0f),
                                   z - size.z * 0.5f};
                parts.neon[set].Add(MeshBuilder::Box({0.3f, 1.6f, 7.0f}, kNeon[set]), at);
                parts.neon[set].Add(MeshBuilder::Box({0.3f, 0.25f, 8.0f}, kNeon[(set + 1) % 3]),
                                    at + glm::vec3(0.0f, -1.2f, 0.0f));
                // Its glow on the wet road, stretched towards the rider.
                parts.glowOnRoad.Add(
                    Quad(2.2f, 14.0f, glm::vec4(glm::vec3(kNeon[set]), 0.22f)),
                    {faces[static_cast<size_t>(side)] - sign * 2.5f, 0.04f, at.z - 5.0f});
            }
            z -= size.z + Uniform(random, 2.0f, 8.0f);
        }
    }
}

void AddStreetLamps(CityParts& parts, float length, float spacing, const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    // A soft pool: a wide faint disc under a smaller brighter one.
    const auto pool = Frustum(5.0f, 5.0f, 0.02f, 14, kGlowPool);
    const auto core = Frustum(2.6f, 2.6f, 0.02f, 12, kGlowPool);
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const float x = faces[static_cast<size_t>(side)] + sign * 1.4f;
        const float offset = side == 0 ? 0.0f : spacing * 0.5f;
        for (float z = -offset - 6.0f; z > -length; z -= spacing) {
            parts.blocks.Add(MeshBuilder::Box({0.25f, 8.5f, 0.25f}, colour::Pole), {x, 4.25f, z});
            parts.blocks.AddBeam({x, 8.4f, z}, {x - sign * 3.4f, 8.7f, z}, {0.18f, 0.18f},
                                 colour::Pole);
            parts.lampHeads.Add(MeshBuilder::Box({1.2f, 0.25f, 0.5f}, colour::LampHead),
                                {x - sign * 3.6f, 8.55f, z});
            parts.glowOnRoad.Add(pool, {x - sign * 4.5f, 0.03f, z}, glm::vec3(0.0f),
                                 {1.0f, 1.0f, 1.3f});
            parts.glowOnRoad.Add(core, {x - sign * 4.0f, 0.05f, z});
        }
    }
}

void AddFlyover(CityParts& parts, float z, const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    constexpr float kDeckY = 10.0f, kDeckDepth = 16.0f, kSpan = 240.0f;
    parts.blocks.Add(MeshBuilder::Box({kSpan, 1.8f, kDeckDepth}, palette::Concrete),
                     {0.0f, kDeckY, z});
    for (float dz : {-kDeckDepth * 0.5f, kDeckDepth * 0.5f})
        parts.blocks.Add(MeshBuilder::Box({kSpan, 1.2f, 0.5f}, palette::ConcreteDark),
                         {0.0f, kDeckY + 1.5f, z + dz});
    for (float x : {faces[0] - 4.0f, faces[1] + 4.0f, faces[0] - 40.0f, faces[1] + 40.0f})
        parts.blocks.Add(MeshBuilder::Box({2.4f, kDeckY, 6.0f}, palette::ConcreteDark),
                         {x, kDeckY * 0.5f, z});
    // Lamps along the deck's edge facing the rider, and their glow under it.
    for (float x = -60.0f; x <= 60.0f; x += 12.0f)
        parts.lampHeads.Add(MeshBuilder::Box({1.0f, 0.3f, 0.2f}, colour::LampHead),
                            {x, kDeckY - 0.6f, z + kDeckDepth * 0.5f + 0.15f});
    parts.glowOnRoad.Add(Quad(faces[1] - faces[0] - 2.0f, kDeckDepth, kGlowPool),
                         {(faces[0] + faces[1]) * 0.5f, 0.03f, z - kDeckDepth * 0.5f});
}

void AddPark(CityParts& parts, std::mt19937& random, float length, const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const float face = faces[static_cast<size_t>(side)];
        parts.blocks.Add(MeshBuilder::Box({0.15f, 1.0f, length}, colour::Pole),
                         {face + sign * 7.0f, 0.5f, -length * 0.5f});
        parts.blocks.Add(MeshBuilder::PlaneStrip(60.0f, length, 8, palette::GrassDark),
                         {face + sign * 37.5f, 0.02f, -length});
        for (int i = 0; i < 22; ++i) {
            const glm::vec3 base{face + sign * Uniform(random, 10.0f, 60.0f), 0.0f,
                                 Uniform(random, -length, 0.0f)};
            const float scale = Uniform(random, 0.8f, 1.4f);
            parts.blocks.Add(
                Frustum(0.3f * scale, 0.25f * scale, 2.4f * scale, 5, palette::TreeTrunk),
                base + glm::vec3(0.0f, 1.2f * scale, 0.0f));
            parts.blocks.Add(Frustum(2.2f * scale, 0.6f * scale, 4.0f * scale, 6, colour::Tree),
                             base + glm::vec3(0.0f, 4.2f * scale, 0.0f));
        }
    }
}

}  // namespace game::content::city
