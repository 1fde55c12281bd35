#include "game/content/desert/DesertRoad.h"

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "game/content/desert/DesertScenery.h"
#include "game/content/roads/LocationSegment.h"
#include "game/content/roads/LocationWorldManager.h"
#include "game/content/roads/RoadStyle.h"
#include "game/content/scenery/DesertActors.h"
#include "game/sound/RideMusic.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;
namespace dc = desert::colour;

constexpr glm::vec4 kAsphalt{0.52f, 0.47f, 0.42f, 1.0f};
constexpr glm::vec4 kWornLine{0.86f, 0.80f, 0.64f, 1.0f};
constexpr glm::vec4 kPostWhite{0.95f, 0.94f, 0.90f, 1.0f};
constexpr glm::vec4 kPostReflector{0.90f, 0.20f, 0.12f, 1.0f};
constexpr float kPostSpacing = 24.0f;

/// The berm and marker posts, in the border wall's space.
std::shared_ptr<engine::render::Mesh> Berm(float side, float length) {
    MeshParts parts;
    parts.Add(MeshBuilder::PlaneStrip(2.4f, length, std::max(1, static_cast<int>(length / 8.0f)),
                                      dc::SandDark),
              {side * 0.7f, -0.2f, -length * 0.5f});
    parts.Add(MeshBuilder::Box({1.2f, 0.35f, length}, dc::SandDark), {side * 0.9f, -0.35f, 0.0f});
    const int posts = std::max(1, static_cast<int>(length / kPostSpacing));
    for (int i = 0; i < posts; ++i) {
        const float z = length * 0.5f - (static_cast<float>(i) + 0.5f) * kPostSpacing;
        parts.Add(MeshBuilder::Box({0.14f, 1.1f, 0.14f}, kPostWhite), {-side * 0.2f, 0.05f, z});
        parts.Add(MeshBuilder::Box({0.16f, 0.18f, 0.16f}, kPostReflector), {-side * 0.2f, 0.5f, z});
    }
    return parts.Merge("Berm");
}

RoadStyle DesertStyle() {
    RoadStyle style;
    style.asphalt = kAsphalt;
    style.laneLines = kWornLine;
    style.edgeLines = kWornLine;
    style.verge = {{3.0f, dc::SandDark},
                   {20.0f, dc::Sand},
                   {40.0f, dc::SandLight},
                   {60.0f, dc::Sand},
                   {330.0f, dc::SandDark}};
    style.border = Berm;
    return style;
}

/// A tumbleweed-sized shrub, a roadside shack or a wrecked car: props that may stand beside
/// the road, one of them at a time.
std::vector<Decor> Alternatives(const HighwayTuning& highway, float length) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    std::vector<Decor> alternatives;
    {
        MeshParts shack;
        const glm::vec3 at{faces[1] + 14.0f, 0.0f, -length * 0.45f};
        shack.Add(MeshBuilder::Box({6.0f, 3.2f, 5.0f}, dc::RockPale), at + glm::vec3(0, 1.6f, 0));
        shack.Add(MeshBuilder::Wedge({6.6f, 1.2f, 5.6f}, dc::RockDark), at + glm::vec3(0, 3.8f, 0));
        shack.Add(MeshBuilder::Box({1.2f, 2.0f, 0.1f}, dc::PalmTrunk),
                  at + glm::vec3(0, 1.0f, 2.55f));
        alternatives.push_back({shack.Merge("Shack"), nullptr});
    }
    {
        MeshParts wreck;
        const glm::vec3 at{faces[0] - 9.0f, 0.0f, -length * 0.6f};
        wreck.Add(MeshBuilder::Box({2.0f, 0.8f, 4.2f}, dc::RockDark), at + glm::vec3(0, 0.5f, 0),
                  glm::vec3(0.0f, 35.0f, 8.0f));
        wreck.Add(MeshBuilder::Box({1.6f, 0.6f, 2.0f}, dc::RockPale), at + glm::vec3(0, 1.1f, 0),
                  glm::vec3(0.0f, 35.0f, 8.0f));
        alternatives.push_back({wreck.Merge("Wreck"), nullptr});
    }
    {
        MeshParts sign;
        const glm::vec3 at{faces[0] - 6.0f, 0.0f, -length * 0.3f};
        for (float x : {-2.0f, 2.0f})
            sign.Add(MeshBuilder::Box({0.3f, 5.0f, 0.3f}, dc::PalmTrunk),
                     at + glm::vec3(x, 2.5f, 0));
        sign.Add(MeshBuilder::Box({6.0f, 2.6f, 0.2f}, dc::SandLight), at + glm::vec3(0, 5.2f, 0));
        sign.Add(MeshBuilder::Box({4.6f, 0.8f, 0.05f}, dc::Rock), at + glm::vec3(0, 5.4f, 0.12f));
        alternatives.push_back({sign.Merge("MotelSign"), nullptr});
    }
    return alternatives;
}

/// Cacti and boulders near the road, each shown by a coin toss on every placement.
std::vector<Decor> Tossed(std::mt19937& random, const HighwayTuning& highway, float length) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    std::vector<Decor> tossed;
    for (int i = 0; i < 6; ++i) {
        MeshParts parts;
        const int side = i % 2;
        const float x =
            faces[static_cast<size_t>(side)] +
            (side == 0 ? -1.0f : 1.0f) * std::uniform_real_distribution<float>(4.0f, 14.0f)(random);
        const glm::vec3 at{x, 0.0f, -length * (static_cast<float>(i) + 0.5f) / 6.0f};
        if (i % 3 == 0)
            desert::AddRock(parts, at, 2.5f, 30.0f * static_cast<float>(i));
        else
            desert::AddCactus(parts, at, 1.1f, 50.0f * static_cast<float>(i));
        tossed.push_back({parts.Merge("Tossed"), nullptr});
    }
    return tossed;
}

std::shared_ptr<engine::render::Mesh> Scenery(DesertSegmentKind kind, float length,
                                              const HighwayTuning& highway) {
    std::mt19937 random(31u + static_cast<unsigned>(kind) * 97u);
    MeshParts parts;
    switch (kind) {
        case DesertSegmentKind::Dunes:
            desert::AddDesertRoadside(parts, random, length, 10, highway);
            desert::AddMesas(parts, random, length, 2);
            break;
        case DesertSegmentKind::Mesas:
            desert::AddDesertRoadside(parts, random, length, 5, highway);
            desert::AddMesa(parts, {-95.0f, 0.0f, -length * 0.4f}, 28.0f, 42.0f);
            desert::AddMesa(parts, {120.0f, 0.0f, -length * 0.8f}, 35.0f, 50.0f);
            desert::AddMesas(parts, random, length, 2);
            break;
        case DesertSegmentKind::RockArch:
            desert::AddDesertRoadside(parts, random, length, 6, highway);
            desert::AddRockArch(parts, -length * 0.5f, highway);
            desert::AddMesas(parts, random, length, 1);
            break;
        case DesertSegmentKind::Canyon:
            desert::AddCanyonWalls(parts, random, length, highway);
            break;
        case DesertSegmentKind::Oasis:
            desert::AddDesertRoadside(parts, random, length, 3, highway);
            desert::AddOasis(parts, random,
                             {highway.BarrierFaceXs()[1] + 40.0f, 0.0f, -length * 0.5f}, 18.0f);
            desert::AddMesas(parts, random, length, 2);
            break;
    }
    return parts.Merge("Scenery");
}

std::shared_ptr<const SegmentArt> Art(float fromZ, float length,
                                      std::shared_ptr<engine::render::Mesh> scenery, unsigned seed,
                                      const HighwayTuning& highway,
                                      std::function<void(engine::Transform&)> actors) {
    std::mt19937 random(seed);
    auto art = std::make_shared<SegmentArt>(SegmentArt{
        StyledStretch(fromZ, length, highway, DesertStyle()), {{std::move(scenery), nullptr}}});
    art->tossed = Tossed(random, highway, length);
    art->alternatives = Alternatives(highway, length);
    art->alternativesMayBeNone = true;
    art->actors = std::move(actors);
    return art;
}

/// The people, animals and hazards of a kind of stretch.
std::function<void(engine::Transform&)> Life(DesertSegmentKind kind, float length,
                                             const HighwayTuning& highway) {
    return [kind, length, highway](engine::Transform& art) {
        switch (kind) {
            case DesertSegmentKind::Dunes:
                AddDesertVergeLife(art, highway, length, 0);
                break;
            case DesertSegmentKind::Mesas:
                AddDesertVergeLife(art, highway, length, 1);
                AddWarriorStand(art, highway, length);
                break;
            case DesertSegmentKind::RockArch:
                AddDesertVergeLife(art, highway, length, 2);
                AddDesertYard(art, highway, length);
                break;
            case DesertSegmentKind::Canyon:
                AddCanyonLogs(art, highway, length);
                break;
            case DesertSegmentKind::Oasis:
                AddOasisLife(art, highway, length);
                break;
        }
    };
}

/// Fewer road works out here; more fallen loads.
constexpr ObstacleDensity kDesertObstacles{40.0f, 0.2f, {0.6f, 1.0f, 1.3f}};

}  // namespace

std::string_view DesertSegmentName(DesertSegmentKind kind) {
    switch (kind) {
        case DesertSegmentKind::Dunes:
            return "DesertSegment_Dunes";
        case DesertSegmentKind::Mesas:
            return "DesertSegment_Mesas";
        case DesertSegmentKind::RockArch:
            return "DesertSegment_RockArch";
        case DesertSegmentKind::Canyon:
            return "DesertSegment_Canyon";
        case DesertSegmentKind::Oasis:
            return "DesertSegment_Oasis";
    }
    return "DesertSegment";
}

engine::Prefab DesertSegment(DesertSegmentKind kind, const HighwayTuning& highway) {
    const float length = highway.segmentLength;
    auto art = Art(0.0f, length, Scenery(kind, length, highway), 101u + static_cast<unsigned>(kind),
                   highway, Life(kind, length, highway));
    // A rock arch never comes twice in a row.
    std::vector<int> notFollowedBy;
    if (kind == DesertSegmentKind::RockArch) notFollowedBy = {2};
    return LocationSegment(std::string(DesertSegmentName(kind)), art, kDesertObstacles,
                           notFollowedBy);
}

engine::Prefab DesertStartRoad(const HighwayTuning& highway) {
    const float length = highway.startRoadLength + highway.startRoadBehind;
    std::mt19937 random(7u);
    MeshParts parts;
    desert::AddDesertRoadside(parts, random, length, 8, highway);
    desert::AddMesas(parts, random, length, 2);
    return LocationStartRoad(
        kDesertStartRoadName,
        Art(highway.startRoadBehind, length, parts.Merge("Scenery"), 9u, highway,
            [highway](engine::Transform& art) { AddDesertStartLife(art, highway); }));
}

engine::Prefab DesertWorldManager(const HighwayTuning& highway) {
    LocationGenerator generator;
    generator.name = kDesertWorldManagerName;
    generator.poolAmount = highway.poolAmount;
    generator.worlds = {
        MakeWorld({{DesertSegment(DesertSegmentKind::Dunes, highway), 1.0f},
                   {DesertSegment(DesertSegmentKind::Mesas, highway), 0.7f},
                   {DesertSegment(DesertSegmentKind::RockArch, highway), 0.35f}},
                  3, 6),
        MakeWorld({{DesertSegment(DesertSegmentKind::Canyon, highway), 1.0f},
                   {DesertSegment(DesertSegmentKind::Oasis, highway), 0.5f}},
                  2, 5),
    };
    // Long sweeping bends and dunes that hide the road beyond their crests.
    generator.bends = {.sideways = 6.0f, .hills = 2.6f, .distance = 100.0f};
    generator.air = {.skyTopColor = {0.40f, 0.62f, 0.88f},
                     .skyHorizonColor = {0.96f, 0.89f, 0.74f},
                     .fogStartDistance = 70.0f,
                     .fogEndDistance = 500.0f,
                     .ambientLight = {0.64f, 0.58f, 0.50f},
                     .sunColor = {1.0f, 0.94f, 0.80f},
                     .sunIntensity = 0.95f};
    generator.music = sound::RideTracks()[2];  // "Desert"
    generator.surroundings = AddDesertHorizon;
    return LocationWorldManager(std::move(generator));
}

}  // namespace game::content
