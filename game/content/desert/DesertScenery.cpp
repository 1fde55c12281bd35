#include "game/content/desert/DesertScenery.h"

#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/MeshBuilder.h"
#include "game/content/art/Shapes.h"

namespace game::content::desert {
namespace {

using engine::render::MeshBuilder;

float Uniform(std::mt19937& random, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
}

/// +1 or -1 for the left or right side of the road, by index 0 (right) or 1 (left).
float SideSign(int side) {
    return side == 0 ? -1.0f : 1.0f;
}

}  // namespace

void AddDune(MeshParts& parts, glm::vec3 base, float radius, float height) {
    parts.Add(Frustum(radius, radius * 0.35f, height, 7, colour::Sand),
              base + glm::vec3(0.0f, height * 0.5f, 0.0f), glm::vec3(0.0f, 20.0f, 0.0f),
              {1.0f, 1.0f, 1.7f});
    // A softer crest sunk into the dune's top, no wider than the dune is there.
    parts.Add(Frustum(radius * 0.45f, radius * 0.1f, height * 0.45f, 6, colour::SandLight),
              base + glm::vec3(radius * 0.1f, height * 0.85f, 0.0f), glm::vec3(0.0f, 50.0f, 0.0f),
              {1.0f, 1.0f, 1.4f});
}

void AddMesa(MeshParts& parts, glm::vec3 base, float radius, float height) {
    parts.Add(Frustum(radius * 1.35f, radius * 1.1f, height * 0.3f, 7, colour::RockPale),
              base + glm::vec3(0.0f, height * 0.15f, 0.0f));
    parts.Add(Frustum(radius, radius * 0.92f, height * 0.75f, 7, colour::Rock),
              base + glm::vec3(0.0f, height * 0.3f + height * 0.375f, 0.0f),
              glm::vec3(0.0f, 25.0f, 0.0f));
    parts.Add(Frustum(radius * 0.95f, radius * 0.95f, height * 0.05f, 7, colour::RockDark),
              base + glm::vec3(0.0f, height * 1.07f, 0.0f), glm::vec3(0.0f, 25.0f, 0.0f));
}

void AddRock(MeshParts& parts, glm::vec3 base, float size, float yawDegrees) {
    parts.Add(Frustum(size * 0.55f, size * 0.3f, size * 0.7f, 5, colour::Rock),
              base + glm::vec3(0.0f, size * 0.3f, 0.0f), glm::vec3(8.0f, yawDegrees, 0.0f));
    parts.Add(Frustum(size * 0.3f, size * 0.12f, size * 0.4f, 5, colour::RockDark),
              base + glm::vec3(size * 0.35f, size * 0.18f, size * 0.2f),
              glm::vec3(0.0f, yawDegrees + 40.0f, 0.0f));
}

void AddCactus(MeshParts& parts, glm::vec3 base, float scale, float yawDegrees) {
    MeshParts cactus;
    cactus.Add(Frustum(0.38f, 0.32f, 6.0f, 6, colour::Cactus), {0.0f, 3.0f, 0.0f});
    for (float side : {-1.0f, 1.0f}) {
        const float h = side < 0.0f ? 2.2f : 3.0f;
        cactus.Add(MeshBuilder::Box({1.1f, 0.5f, 0.5f}, colour::Cactus), {side * 0.75f, h, 0.0f});
        cactus.Add(Frustum(0.27f, 0.22f, 1.8f, 6, colour::Cactus), {side * 1.25f, h + 0.9f, 0.0f});
    }
    parts.Add(cactus.Merge("Cactus"), base, glm::vec3(0.0f, yawDegrees, 0.0f), glm::vec3(scale));
}

void AddPalm(MeshParts& parts, glm::vec3 base, float scale, float yawDegrees, float leanDegrees) {
    MeshParts palm;
    // The trunk in four pieces, each leaning a little more.
    glm::vec3 at(0.0f);
    for (int i = 0; i < 4; ++i) {
        const float lean = glm::radians(leanDegrees * static_cast<float>(i + 1) / 4.0f);
        const glm::vec3 step{std::sin(lean) * 2.2f, std::cos(lean) * 2.2f, 0.0f};
        palm.AddBeam(at, at + step, {0.45f - 0.05f * static_cast<float>(i), 0.45f},
                     colour::PalmTrunk);
        at += step;
    }
    for (int i = 0; i < 7; ++i) {
        const float yaw = static_cast<float>(i) * (360.0f / 7.0f);
        palm.Add(MeshBuilder::Box({0.9f, 0.12f, 3.6f}, colour::PalmLeaf),
                 at + glm::vec3(std::sin(glm::radians(yaw)) * 1.6f, -0.4f,
                                std::cos(glm::radians(yaw)) * 1.6f),
                 glm::vec3(20.0f, yaw, 0.0f));
    }
    parts.Add(palm.Merge("Palm"), base, glm::vec3(0.0f, yawDegrees, 0.0f), glm::vec3(scale));
}

void AddRockArch(MeshParts& parts, float z, const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    const float centreX = (faces[0] + faces[1]) * 0.5f;
    const float radius = (faces[1] - faces[0]) * 0.5f + 5.0f;
    constexpr float kSpringY = 6.0f;
    for (float side : {-1.0f, 1.0f}) {
        const float x = centreX + side * (radius + 1.0f);
        parts.Add(MeshBuilder::Box({7.0f, kSpringY + 2.0f, 9.0f}, colour::Rock),
                  {x, (kSpringY + 2.0f) * 0.5f, z});
        parts.Add(MeshBuilder::Box({9.0f, 3.0f, 11.0f}, colour::RockPale), {x, 1.5f, z + 0.5f});
    }
    constexpr int kStones = 14;
    for (int i = 0; i <= kStones; ++i) {
        const float a = glm::radians(180.0f * static_cast<float>(i) / kStones);
        const glm::vec3 at{centreX + std::cos(a) * (radius + 1.0f),
                           kSpringY + std::sin(a) * (radius * 0.55f), z};
        const float tilt = 90.0f - glm::degrees(a);
        parts.Add(
            MeshBuilder::Box({6.0f, 5.5f, 8.0f}, i % 3 == 0 ? colour::RockDark : colour::Rock), at,
            glm::vec3(0.0f, 0.0f, tilt));
    }
}

void AddOasis(MeshParts& parts, std::mt19937& random, glm::vec3 base, float radius) {
    parts.Add(Frustum(radius * 1.5f, radius * 1.5f, 0.1f, 12, colour::OasisGrass),
              base + glm::vec3(0.0f, 0.05f, 0.0f), glm::vec3(0.0f), {1.0f, 1.0f, 1.4f});
    parts.Add(Frustum(radius, radius, 0.1f, 12, colour::Water), base + glm::vec3(0.0f, 0.1f, 0.0f),
              glm::vec3(0.0f), {1.0f, 1.0f, 1.4f});
    for (int i = 0; i < 9; ++i) {
        const float a = Uniform(random, 0.0f, 6.283f);
        const float r = radius * Uniform(random, 1.05f, 1.45f);
        AddPalm(parts, base + glm::vec3(std::cos(a) * r, 0.0f, std::sin(a) * r * 1.4f),
                Uniform(random, 0.8f, 1.3f), Uniform(random, 0.0f, 360.0f),
                Uniform(random, 5.0f, 25.0f));
    }
}

void AddCanyonWalls(MeshParts& parts, std::mt19937& random, float length,
                    const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    for (int side = 0; side < 2; ++side) {
        const float sign = SideSign(side);
        for (float z = 10.0f; z > -length - 10.0f; z -= Uniform(random, 14.0f, 22.0f)) {
            const float near =
                faces[static_cast<size_t>(side)] + sign * Uniform(random, 9.0f, 14.0f);
            const float h = Uniform(random, 16.0f, 30.0f);
            parts.Add(MeshBuilder::Box({12.0f, h, 26.0f},
                                       z > -length * 0.5f ? colour::Rock : colour::RockPale),
                      {near + sign * 6.0f, h * 0.5f, z},
                      glm::vec3(0.0f, Uniform(random, -8.0f, 8.0f), 0.0f));
            const float h2 = h + Uniform(random, 10.0f, 24.0f);
            parts.Add(MeshBuilder::Box({18.0f, h2, 30.0f}, colour::RockDark),
                      {near + sign * 19.0f, h2 * 0.5f, z - 6.0f});
            parts.Add(MeshBuilder::Box({5.0f, 2.5f, 6.0f}, colour::RockPale),
                      {near - sign * 2.0f, 1.25f, z + Uniform(random, -6.0f, 6.0f)},
                      glm::vec3(0.0f, Uniform(random, 0.0f, 90.0f), 0.0f));
        }
    }
}

void AddDesertRoadside(MeshParts& parts, std::mt19937& random, float length, int cactiPerSide,
                       const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    for (int side = 0; side < 2; ++side) {
        const float sign = SideSign(side);
        const float face = faces[static_cast<size_t>(side)];
        for (int i = 0; i < 5; ++i)
            AddDune(parts,
                    {face + sign * Uniform(random, 35.0f, 260.0f), 0.0f,
                     Uniform(random, -length, 0.0f)},
                    Uniform(random, 14.0f, 34.0f), Uniform(random, 4.0f, 11.0f));
        for (int i = 0; i < cactiPerSide; ++i) {
            const float nearness = Uniform(random, 0.0f, 1.0f);
            AddCactus(parts,
                      {face + sign * (4.0f + nearness * nearness * 70.0f), 0.0f,
                       Uniform(random, -length, 0.0f)},
                      Uniform(random, 0.6f, 1.2f), Uniform(random, 0.0f, 360.0f));
        }
        for (int i = 0; i < 6; ++i)
            AddRock(
                parts,
                {face + sign * Uniform(random, 3.0f, 40.0f), 0.0f, Uniform(random, -length, 0.0f)},
                Uniform(random, 0.8f, 3.5f), Uniform(random, 0.0f, 360.0f));
        if (Uniform(random, 0.0f, 1.0f) < 0.5f)
            AddPalm(
                parts,
                {face + sign * Uniform(random, 6.0f, 20.0f), 0.0f, Uniform(random, -length, 0.0f)},
                Uniform(random, 0.9f, 1.2f), Uniform(random, 0.0f, 360.0f), 15.0f);
    }
}

void AddMesas(MeshParts& parts, std::mt19937& random, float length, int countPerSide) {
    for (float sign : {-1.0f, 1.0f})
        for (int i = 0; i < countPerSide; ++i)
            AddMesa(parts,
                    {sign * Uniform(random, 220.0f, 420.0f), 0.0f, Uniform(random, -length, 0.0f)},
                    Uniform(random, 30.0f, 60.0f), Uniform(random, 30.0f, 55.0f));
}

}  // namespace game::content::desert
