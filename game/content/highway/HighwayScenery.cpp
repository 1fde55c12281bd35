#include "game/content/highway/HighwayScenery.h"

#include <array>

#include "engine/render/MeshBuilder.h"
#include "game/content/art/Palette.h"
#include "game/content/art/Shapes.h"

namespace game::content::scenery {
namespace {

using engine::render::MeshBuilder;

/// A box standing on base (its bottom face at base.y).
void AddStandingBox(MeshParts& parts, glm::vec3 base, glm::vec3 size, glm::vec4 color) {
    parts.Add(MeshBuilder::Box(size, color), base + glm::vec3(0.0f, size.y * 0.5f, 0.0f));
}

/// A shape centred at height y above base, with its own vertical size h.
void AddFrustumAt(MeshParts& parts, glm::vec3 base, float y, float bottomRadius, float topRadius,
                  float h, int segments, glm::vec4 color) {
    parts.Add(Frustum(bottomRadius, topRadius, h, segments, color),
              base + glm::vec3(0.0f, y + h * 0.5f, 0.0f));
}

/// A disc facing +z, centred on centre.
void AddDisc(MeshParts& parts, glm::vec3 centre, float radius, float thickness, glm::vec4 color) {
    parts.Add(Frustum(radius, radius, thickness, 12, color), centre, {90.0f, 0.0f, 0.0f});
}

float Uniform(std::mt19937& random, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
}

}  // namespace

void AddPine(MeshParts& parts, glm::vec3 base, float scale, bool light) {
    const glm::vec4 crown = light ? palette::PineLight : palette::Pine;
    AddFrustumAt(parts, base, 0.0f, 0.35f * scale, 0.25f * scale, 2.0f * scale, 5,
                 palette::TreeTrunk);
    AddFrustumAt(parts, base, 1.6f * scale, 2.4f * scale, 0.0f, 4.6f * scale, 7, crown);
    AddFrustumAt(parts, base, 4.0f * scale, 1.8f * scale, 0.0f, 4.4f * scale, 7, crown);
}

void AddBroadleaf(MeshParts& parts, glm::vec3 base, float scale) {
    AddFrustumAt(parts, base, 0.0f, 0.4f * scale, 0.3f * scale, 2.6f * scale, 5,
                 palette::TreeTrunk);
    AddFrustumAt(parts, base, 2.2f * scale, 1.4f * scale, 2.8f * scale, 1.6f * scale, 6,
                 palette::Leaves);
    AddFrustumAt(parts, base, 3.8f * scale, 2.8f * scale, 1.2f * scale, 2.2f * scale, 6,
                 palette::Leaves);
}

void AddBush(MeshParts& parts, glm::vec3 base, float scale) {
    AddFrustumAt(parts, base, 0.0f, 1.3f * scale, 0.6f * scale, 1.1f * scale, 6,
                 palette::GrassDark);
}

void AddSpeedSign(MeshParts& parts, glm::vec3 base) {
    AddStandingBox(parts, base, {0.14f, 3.0f, 0.14f}, palette::Metal);
    const glm::vec3 centre = base + glm::vec3(0.0f, 3.4f, 0.1f);
    AddDisc(parts, centre, 0.95f, 0.06f, palette::SignRed);
    AddDisc(parts, centre + glm::vec3(0.0f, 0.0f, 0.05f), 0.72f, 0.06f, palette::SignWhite);
    // The limit's two digits as dark blocks.
    for (float x : {-0.22f, 0.22f})
        parts.Add(MeshBuilder::Box({0.26f, 0.62f, 0.04f}, palette::Seat),
                  centre + glm::vec3(x, 0.0f, 0.1f));
}

void AddLampPost(MeshParts& parts, glm::vec3 base, float armSide) {
    AddStandingBox(parts, base, {0.25f, 9.0f, 0.25f}, palette::Metal);
    parts.Add(MeshBuilder::Box({3.0f, 0.2f, 0.25f}, palette::Metal),
              base + glm::vec3(armSide * 1.4f, 8.9f, 0.0f));
    parts.Add(MeshBuilder::Box({1.0f, 0.25f, 0.45f}, palette::HeadlightGlass),
              base + glm::vec3(armSide * 2.7f, 8.7f, 0.0f));
}

void AddSignGantry(MeshParts& parts, float z, const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    const float rightX = faces[0] - 1.6f, leftX = faces[1] + 1.6f;
    for (float x : {rightX, leftX})
        AddStandingBox(parts, {x, 0.0f, z}, {0.6f, 8.4f, 0.6f}, palette::Metal);
    const float span = leftX - rightX;
    const float midX = (leftX + rightX) * 0.5f;
    parts.Add(MeshBuilder::Box({span + 0.6f, 0.5f, 0.5f}, palette::Metal), {midX, 8.1f, z});
    parts.Add(MeshBuilder::Box({span + 0.6f, 0.3f, 0.3f}, palette::Metal), {midX, 5.0f, z});
    const std::array<float, 3> lines = highway.LaneLineXs();
    // One board over each pair of lanes, each with an arrow and three lines of "text".
    for (float x : {(lines[0] + highway.EdgeLineXs()[0]) * 0.5f + 3.6f,
                    (lines[2] + highway.EdgeLineXs()[1]) * 0.5f - 3.6f}) {
        const glm::vec3 board{x, 6.6f, z + 0.4f};
        parts.Add(MeshBuilder::Box({10.0f, 3.6f, 0.2f}, palette::SignGreen), board);
        parts.Add(MeshBuilder::Box({10.3f, 3.9f, 0.1f}, palette::SignWhite),
                  board - glm::vec3(0.0f, 0.0f, 0.1f));
        for (int row = 0; row < 3; ++row)
            parts.Add(MeshBuilder::Box({5.5f - static_cast<float>(row) * 1.2f, 0.38f, 0.05f},
                                       palette::SignWhite),
                      board + glm::vec3(-1.2f, 1.0f - static_cast<float>(row) * 0.9f, 0.12f));
        parts.Add(MeshBuilder::Box({0.35f, 2.2f, 0.05f}, palette::SignWhite),
                  board + glm::vec3(3.6f, -0.3f, 0.12f));
        parts.Add(MeshBuilder::Box({0.9f, 0.9f, 0.05f}, palette::SignWhite),
                  board + glm::vec3(3.6f, 0.9f, 0.12f), {0.0f, 0.0f, 45.0f});
    }
}

void AddOverpass(MeshParts& parts, float z, const HighwayTuning& highway) {
    constexpr float kDeckLength = 96.0f, kDeckDepth = 14.0f, kDeckY = 8.6f, kDeckThickness = 1.6f;
    parts.Add(MeshBuilder::Box({kDeckLength, kDeckThickness, kDeckDepth}, palette::Concrete),
              {0.0f, kDeckY, z});
    // The other road on the deck, and its parapets.
    parts.Add(MeshBuilder::Box({kDeckLength, 0.1f, kDeckDepth - 2.0f}, palette::Asphalt),
              {0.0f, kDeckY + kDeckThickness * 0.5f + 0.05f, z});
    for (float side : {-1.0f, 1.0f})
        parts.Add(MeshBuilder::Box({kDeckLength, 1.1f, 0.5f}, palette::ConcreteDark),
                  {0.0f, kDeckY + kDeckThickness * 0.5f + 0.55f, z + side * (kDeckDepth * 0.5f)});
    // Piers outside the barriers, and earth ramps that carry the road up to the deck.
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    for (float x : {faces[0] - 3.0f, faces[1] + 3.0f, faces[0] - 22.0f, faces[1] + 22.0f})
        for (float dz : {-4.5f, 4.5f})
            AddStandingBox(parts, {x, 0.0f, z + dz}, {1.6f, kDeckY, 1.6f}, palette::ConcreteDark);
    const float rampHeight = kDeckY + kDeckThickness * 0.5f;
    for (float side : {-1.0f, 1.0f})
        parts.Add(MeshBuilder::Wedge({kDeckDepth, rampHeight, 60.0f}, palette::GrassDark),
                  {side * (kDeckLength * 0.5f + 30.0f), rampHeight * 0.5f, z},
                  {0.0f, side > 0.0f ? -90.0f : 90.0f, 0.0f});
    // A stripe of warning paint under the deck's edge facing the rider.
    parts.Add(MeshBuilder::Box({kDeckLength, 0.4f, 0.1f}, palette::Billboard),
              {0.0f, kDeckY - kDeckThickness * 0.5f + 0.3f, z + kDeckDepth * 0.5f + 0.05f});
}

void AddBillboard(MeshParts& parts, glm::vec3 base, glm::vec4 accent) {
    for (float x : {-4.0f, 4.0f})
        AddStandingBox(parts, base + glm::vec3(x, 0.0f, -0.3f), {0.4f, 6.5f, 0.4f}, palette::Metal);
    const glm::vec3 board = base + glm::vec3(0.0f, 8.0f, 0.0f);
    parts.Add(MeshBuilder::Box({13.0f, 5.5f, 0.3f}, palette::Billboard), board);
    parts.Add(MeshBuilder::Box({11.0f, 1.4f, 0.05f}, accent), board + glm::vec3(0, 1.3f, 0.18f));
    parts.Add(MeshBuilder::Box({7.0f, 0.7f, 0.05f}, palette::SignWhite),
              board + glm::vec3(-1.5f, -0.6f, 0.18f));
    parts.Add(MeshBuilder::Box({2.6f, 2.6f, 0.05f}, palette::SignRed),
              board + glm::vec3(4.2f, -1.1f, 0.18f));
}

void AddHouse(MeshParts& parts, glm::vec3 base, float yawDegrees) {
    MeshParts house;
    house.Add(MeshBuilder::Box({9.0f, 4.2f, 6.0f}, palette::Wall), {0.0f, 2.1f, 0.0f});
    // A gable roof from two ramps meeting at the ridge.
    for (float side : {-1.0f, 1.0f})
        house.Add(MeshBuilder::Wedge({9.6f, 2.4f, 3.4f}, palette::Roof), {0.0f, 5.4f, side * -1.7f},
                  {0.0f, side > 0.0f ? 0.0f : 180.0f, 0.0f});
    house.Add(MeshBuilder::Box({1.4f, 2.4f, 0.1f}, palette::TreeTrunk), {-2.0f, 1.2f, 3.02f});
    for (float x : {1.0f, 3.0f})
        house.Add(MeshBuilder::Box({1.2f, 1.1f, 0.1f}, palette::SignBlue), {x, 2.6f, 3.02f});
    parts.Add(house.Merge("House"), base, {0.0f, yawDegrees, 0.0f});
}

void AddHill(MeshParts& parts, glm::vec3 base, float radius, float height) {
    AddFrustumAt(parts, base, -1.0f, radius, radius * 0.35f, height + 1.0f, 7, palette::Hill);
}

void AddMarkerPosts(MeshParts& parts, float length, const HighwayTuning& highway) {
    constexpr float kSpacing = 40.0f;
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    for (float z = -kSpacing * 0.5f; z > -length; z -= kSpacing)
        for (float x : {faces[0] - 1.2f, faces[1] + 1.2f}) {
            AddStandingBox(parts, {x, 0.0f, z}, {0.18f, 1.2f, 0.18f}, palette::SignWhite);
            parts.Add(MeshBuilder::Box({0.2f, 0.22f, 0.2f}, palette::Seat), {x, 0.95f, z});
        }
}

void AddWoods(MeshParts& parts, std::mt19937& random, float length, int countPerSide,
              float pineShare, const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        for (int i = 0; i < countPerSide; ++i) {
            const float nearness = Uniform(random, 0.0f, 1.0f);
            const float x =
                faces[static_cast<size_t>(side)] + sign * (5.0f + nearness * nearness * 140.0f);
            const glm::vec3 base{x, 0.0f, Uniform(random, -length, 0.0f)};
            const float scale = Uniform(random, 0.75f, 1.35f);
            if (Uniform(random, 0.0f, 1.0f) < pineShare)
                AddPine(parts, base, scale, Uniform(random, 0.0f, 1.0f) < 0.4f);
            else
                AddBroadleaf(parts, base, scale);
        }
        for (int i = 0; i < countPerSide / 3; ++i)
            AddBush(parts,
                    {faces[static_cast<size_t>(side)] + sign * Uniform(random, 2.5f, 6.0f), 0.0f,
                     Uniform(random, -length, 0.0f)},
                    Uniform(random, 0.6f, 1.1f));
    }
}

void AddHills(MeshParts& parts, std::mt19937& random, float length, int countPerSide) {
    for (float sign : {-1.0f, 1.0f})
        for (int i = 0; i < countPerSide; ++i)
            AddHill(parts,
                    {sign * Uniform(random, 190.0f, 300.0f), 0.0f, Uniform(random, -length, 0.0f)},
                    Uniform(random, 45.0f, 80.0f), Uniform(random, 14.0f, 30.0f));
}

}  // namespace game::content::scenery
