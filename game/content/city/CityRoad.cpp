#include "game/content/city/CityRoad.h"

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/content/city/CityScenery.h"
#include "game/content/roads/LocationSegment.h"
#include "game/content/roads/LocationWorldManager.h"
#include "game/content/roads/RoadStyle.h"
#include "game/content/scenery/CityActors.h"
#include "game/sound/RideMusic.h"

namespace game::content {
namespace {

using engine::render::Material;
using engine::render::MeshBuilder;
namespace cc = city::colour;

constexpr glm::vec4 kAsphalt{0.21f, 0.22f, 0.26f, 1.0f};
constexpr glm::vec4 kLine{0.86f, 0.86f, 0.82f, 1.0f};

/// The kerb and a low concrete wall, in the border wall's space.
std::shared_ptr<engine::render::Mesh> KerbAndWall(float side, float length) {
    MeshParts parts;
    parts.Add(MeshBuilder::Box({0.5f, 0.25f, length}, cc::Kerb), {-side * 0.25f, -0.38f, 0.0f});
    parts.Add(MeshBuilder::Box({0.6f, 0.9f, length}, palette::Concrete),
              {side * 0.2f, -0.05f, 0.0f});
    parts.Add(MeshBuilder::Box({0.7f, 0.08f, length}, palette::ConcreteDark),
              {side * 0.2f, 0.42f, 0.0f});
    return parts.Merge("KerbAndWall");
}

RoadStyle CityStyle() {
    RoadStyle style;
    style.asphalt = kAsphalt;
    style.laneLines = kLine;
    style.edgeLines = kLine;
    style.verge = {{1.0f, cc::Kerb}, {6.0f, cc::Pavement}, {440.0f, cc::Ground}};
    style.border = KerbAndWall;
    return style;
}

/// The materials the city's lights share, made once.
struct CityLights {
    std::shared_ptr<Material> window =
        GlowingMaterial("CityWindow", {0.4f, 0.35f, 0.25f, 1.0f}, {0.85f, 0.68f, 0.38f, 1.0f});
    std::shared_ptr<Material> lamp =
        GlowingMaterial("CityLamp", {1, 1, 1, 1}, {1.0f, 0.88f, 0.62f, 1.0f});
    std::shared_ptr<Material> glow =
        GlowingMaterial("CityGlowOnRoad", {1, 1, 1, 1}, {0.55f, 0.42f, 0.30f, 1.0f}, true);
    std::array<std::shared_ptr<Material>, 3> neon{
        GlowingMaterial("NeonPink", {1, 1, 1, 1}, {1.0f, 0.20f, 0.60f, 1.0f}),
        GlowingMaterial("NeonCyan", {1, 1, 1, 1}, {0.15f, 0.85f, 1.0f, 1.0f}),
        GlowingMaterial("NeonGreen", {1, 1, 1, 1}, {0.40f, 1.0f, 0.30f, 1.0f})};

    static const CityLights& Shared() {
        static const CityLights lights;
        return lights;
    }
};

city::CityParts Roadside(CitySegmentKind kind, float length, const HighwayTuning& highway,
                         unsigned seed) {
    std::mt19937 random(seed);
    city::CityParts parts;
    switch (kind) {
        case CitySegmentKind::Towers:
            city::AddBlocks(parts, random, length, 35.0f, 90.0f, 7.0f, highway);
            break;
        case CitySegmentKind::Flyover:
            city::AddBlocks(parts, random, length, 20.0f, 60.0f, 9.0f, highway);
            city::AddFlyover(parts, -length * 0.5f, highway);
            break;
        case CitySegmentKind::Avenue:
            city::AddBlocks(parts, random, length, 10.0f, 22.0f, 6.0f, highway);
            break;
        case CitySegmentKind::Park:
            city::AddPark(parts, random, length, highway);
            city::AddBlocks(parts, random, length, 40.0f, 80.0f, 70.0f, highway);
            break;
    }
    city::AddStreetLamps(parts, length, 32.0f, highway);
    return parts;
}

std::shared_ptr<const SegmentArt> Art(float fromZ, float length, city::CityParts parts,
                                      const HighwayTuning& highway,
                                      std::function<void(engine::Transform&)> actors) {
    const CityLights& lights = CityLights::Shared();
    auto art = std::make_shared<SegmentArt>(
        SegmentArt{StyledStretch(fromZ, length, highway, CityStyle()), {}});
    art->scenery = {{parts.blocks.Merge("Blocks"), nullptr},
                    {parts.lampHeads.Merge("LampHeads"), lights.lamp},
                    {parts.glowOnRoad.Merge("GlowOnRoad"), lights.glow}};
    // Different windows are lit each time the segment comes round, and one neon colour shows.
    for (MeshParts& group : parts.litWindows)
        if (!group.empty()) art->tossed.push_back({group.Merge("LitWindows"), lights.window});
    for (size_t i = 0; i < parts.neon.size(); ++i)
        if (!parts.neon[i].empty())
            art->alternatives.push_back({parts.neon[i].Merge("Neon"), lights.neon[i]});
    art->actors = std::move(actors);
    return art;
}

/// The people, lights and machines of a kind of stretch.
std::function<void(engine::Transform&)> Life(CitySegmentKind kind, float length,
                                             const HighwayTuning& highway) {
    return [kind, length, highway](engine::Transform& art) {
        AddCityPavementLife(art, highway, length, static_cast<int>(kind));
        if (kind == CitySegmentKind::Flyover) AddFlyoverLife(art, highway, -length * 0.5f);
        if (kind == CitySegmentKind::Avenue) AddWarehouseYard(art, highway, length);
    };
}

/// Road works and broken-down cars are the city's usual; few loads fall here.
constexpr ObstacleDensity kCityObstacles{40.0f, 0.2f, {1.4f, 1.2f, 0.5f}};

}  // namespace

std::string_view CitySegmentName(CitySegmentKind kind) {
    switch (kind) {
        case CitySegmentKind::Towers:
            return "CitySegment_Towers";
        case CitySegmentKind::Flyover:
            return "CitySegment_Flyover";
        case CitySegmentKind::Avenue:
            return "CitySegment_Avenue";
        case CitySegmentKind::Park:
            return "CitySegment_Park";
    }
    return "CitySegment";
}

engine::Prefab CitySegment(CitySegmentKind kind, const HighwayTuning& highway) {
    const float length = highway.segmentLength;
    auto art =
        Art(0.0f, length, Roadside(kind, length, highway, 211u + static_cast<unsigned>(kind) * 53u),
            highway, Life(kind, length, highway));
    // A flyover never comes twice in a row.
    std::vector<int> notFollowedBy;
    if (kind == CitySegmentKind::Flyover) notFollowedBy = {1};
    return LocationSegment(std::string(CitySegmentName(kind)), art, kCityObstacles, notFollowedBy);
}

engine::Prefab CityStartRoad(const HighwayTuning& highway) {
    const float length = highway.startRoadLength + highway.startRoadBehind;
    return LocationStartRoad(
        kCityStartRoadName,
        Art(highway.startRoadBehind, length, Roadside(CitySegmentKind::Towers, length, highway, 3u),
            highway, Life(CitySegmentKind::Towers, length, highway)));
}

engine::Prefab CityWorldManager(const HighwayTuning& highway) {
    LocationGenerator generator;
    generator.name = kCityWorldManagerName;
    generator.poolAmount = highway.poolAmount;
    generator.worlds = {
        MakeWorld({{CitySegment(CitySegmentKind::Towers, highway), 1.0f},
                   {CitySegment(CitySegmentKind::Flyover, highway), 0.4f}},
                  3, 6),
        MakeWorld({{CitySegment(CitySegmentKind::Avenue, highway), 1.0f},
                   {CitySegment(CitySegmentKind::Park, highway), 0.45f}},
                  2, 5),
    };
    // Gentler bends between the blocks, and the low rises of the streets.
    generator.bends = {.sideways = 3.5f, .hills = 1.2f, .distance = 100.0f};
    // Dusk: the sun low and orange (its angle is the scene set-up's), a violet sky over a
    // glowing horizon, little ambient light so the windows and lamps stand out.
    generator.air = {.skyTopColor = {0.14f, 0.12f, 0.30f},
                     .skyHorizonColor = {0.86f, 0.50f, 0.40f},
                     .fogStartDistance = 60.0f,
                     .fogEndDistance = 470.0f,
                     .ambientLight = {0.30f, 0.28f, 0.38f},
                     .sunColor = {1.0f, 0.60f, 0.36f},
                     .sunIntensity = 0.6f};
    generator.music = sound::RideTracks()[3];  // "CityLights"
    return LocationWorldManager(std::move(generator));
}

}  // namespace game::content
